// The saves of the browser build live in IndexedDB: the save folder is an IDBFS mount,
// read in before the game starts. Writing back is our own: one transaction put
// together at once from the files as they stand, so that a write begun as the page
// goes (a reload, a link, the browser closing) is already in the browser's hands
// before the page is torn down; IDBFS's own write first lists the database and
// would still be waiting for that answer. While the game plays it is saved and
// written every two seconds, so a page that is killed without a word loses no more.
//
// One tab holds the saves (the browser's lock manager); another tab reads them but
// plays without writing, and says so. Without IndexedDB (switched off, blocked, full)
// the game plays all the same and says once that its progress will not be kept.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];

(function () {
  var dir = '/saves';
  var kStore = 'FILE_DATA';  // IDBFS's own layout, so saves written before stay readable
  var kEvery = 2000;         // ms of play at most lost to a page that is killed
  var db = null;             // the open database, once the saves are read
  var stored = {};           // path -> the modification time last written (ms)
  var lastWrite = 0;         // Date.now() when the last write was put together
  var saving = 'pending';    // 'on', or why not: 'none', 'blocked', 'full', 'other-tab'

  // Saving is off for good: the page tells the player (index.html) and logs it once.
  function stopSaving(why, detail) {
    if (saving === why) return;
    saving = why;
    console.warn('emberdeck: progress is not kept in this browser (' + why +
      (detail ? ': ' + detail : '') + ')');
    if (Module.emberSavingOff) Module.emberSavingOff(why);
  }

  function isQuota(err) {
    return err && (err.name === 'QuotaExceededError' || /quota/i.test(String(err)));
  }

  // The files of the save folder as they stand: path -> stat.
  function localFiles() {
    var out = {};
    var check = [dir];
    while (check.length) {
      var d = check.pop();
      FS.readdir(d).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = d + '/' + name;
        var st = FS.stat(path);
        out[path] = st;
        if (FS.isDir(st.mode)) check.push(path);
      });
    }
    return out;
  }

  // Puts every changed file and every removal in one transaction, issued before this
  // returns. done(err) runs once the browser has committed it (or failed).
  function writeNow(done) {
    var cbs = done ? [done] : [];
    if (saving !== 'on' || !db) {
      cbs.forEach(function (f) { f(saving === 'on' ? null : saving); });
      return;
    }
    var files = localFiles();
    var since = lastWrite;
    var changed = Object.keys(files).filter(function (path) {
      var t = files[path].mtime.getTime();
      // Changed since it was stored, or in the very millisecond of the last write.
      return stored[path] !== t || t >= since;
    });
    var removed = Object.keys(stored).filter(function (path) { return !files[path]; });
    if (!changed.length && !removed.length) {
      cbs.forEach(function (f) { f(null); });
      return;
    }
    lastWrite = Date.now();
    var tx;
    try {
      tx = db.transaction([kStore], 'readwrite');
    } catch (e) {
      // A database the browser closed under us (storage cleared): saving is over.
      stopSaving('blocked', e.message || String(e));
      cbs.forEach(function (f) { f(saving); });
      return;
    }
    var store = tx.objectStore(kStore);
    var wrote = {};
    changed.forEach(function (path) {
      var st = files[path];
      var entry = { timestamp: st.mtime, mode: st.mode };
      if (FS.isFile(st.mode)) entry.contents = FS.readFile(path);
      store.put(entry, path);
      wrote[path] = st.mtime.getTime();
    });
    removed.forEach(function (path) { store.delete(path); });
    tx.oncomplete = function () {
      Object.keys(wrote).forEach(function (p) { stored[p] = wrote[p]; });
      removed.forEach(function (p) { delete stored[p]; });
      Module.emberSavesWritten = (Module.emberSavesWritten || 0) + 1;
      cbs.forEach(function (f) { f(null); });
    };
    tx.onabort = tx.onerror = function (e) {
      if (e && e.preventDefault) e.preventDefault();
      if (tx.done) return;
      tx.done = true;
      var err = tx.error || (e && e.target && e.target.error);
      stopSaving(isQuota(err) ? 'full' : 'blocked', err ? err.message || String(err) : '');
      cbs.forEach(function (f) { f(err || 'failed'); });
    };
    // Committed now rather than when this task ends: the page may not see it end.
    if (tx.commit) tx.commit();
  }

  Module.emberWriteSaves = function (done) { writeNow(done); };

  // The game saves as a closed window does, then the folder goes to the browser.
  function saveAndWrite(done) {
    if (Module.emberRunning && saving === 'on') Module._emberdeck_save_now();
    writeNow(done);
  }
  Module.emberSaveAndWrite = saveAndWrite;

  // Which tab holds the saves; answered before the game starts.
  function askForTheSaves(then) {
    if (typeof navigator === 'undefined' || !navigator.locks) {
      then(true);  // a browser without the lock manager: every tab saves, as before
      return;
    }
    navigator.locks.request('emberdeck-saves', { ifAvailable: true }, function (lock) {
      then(!!lock);
      // Held for as long as the page lives.
      return lock ? new Promise(function () {}) : undefined;
    }).catch(function () { then(true); });
  }

  function readSaves(then) {
    var idb = null;
    try {
      idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {
      idb = null;  // some browsers throw on the mere look in a locked-down mode
    }
    if (!idb) {
      stopSaving('none');
      then();
      return;
    }
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, function (err) {
      if (err) {
        stopSaving(isQuota(err) ? 'full' : 'blocked', err.message || String(err));
        then();
        return;
      }
      db = IDBFS.dbs[dir] || null;
      var files = localFiles();
      Object.keys(files).forEach(function (p) { stored[p] = files[p].mtime.getTime(); });
      lastWrite = Date.now();
      then();
    });
  }

  Module.preRun.push(function () {
    FS.mkdir(dir);
    addRunDependency('emberdeck-saves');
    readSaves(function () {
      if (saving !== 'pending') {
        removeRunDependency('emberdeck-saves');
        return;
      }
      askForTheSaves(function (mine) {
        if (saving !== 'pending') return;
        if (mine) saving = 'on';
        else stopSaving('other-tab');
        removeRunDependency('emberdeck-saves');
      });
    });
  });

  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') saveAndWrite();
    });
    window.addEventListener('pagehide', function () { saveAndWrite(); });
    setInterval(function () {
      if (document.visibilityState !== 'hidden') saveAndWrite();
    }, kEvery);
  }
})();
