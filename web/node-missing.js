// Linux calls the store tests make for a file system of their own that Node's runtime
// lacks: they answer as a kernel without them would, so those tests (labelled web_skip)
// still link and, run by hand, fail with a clear status instead of an abort.
mergeInto(LibraryManager.library, {
  mount__deps: ["$setErrNo"],
  mount: function (source, target, type, flags, data) {
    setErrNo({{{ cDefine('ENOSYS') }}});
    return -1;
  },
  unshare__deps: ["$setErrNo"],
  unshare: function (flags) {
    setErrNo({{{ cDefine('ENOSYS') }}});
    return -1;
  },
});
