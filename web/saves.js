// The saves of the browser build live in IndexedDB: the save folder is an IDBFS mount,
// read in before the game starts and written back after each save of the game and
// whenever the page is hidden (a closed tab gives no later chance).
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/saves';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('emberdeck-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('emberdeck: the saves could not be read from the browser (' + err + ')');
    removeRunDependency('emberdeck-saves');
  });
});

(function () {
  var busy = false, again = false, waiting = [], next = [];
  // One write at a time; a request during a write is served by one more write after it.
  // done (optional) runs once a write begun after the request has finished.
  Module.emberWriteSaves = function (done) {
    if (busy) {
      again = true;
      if (done) next.push(done);
      return;
    }
    busy = true;
    waiting = done ? [done] : [];
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('emberdeck: the saves could not be written to the browser (' + err + ')');
      else Module.emberSavesWritten = (Module.emberSavesWritten || 0) + 1;
      waiting.forEach(function (f) { f(err); });
      if (again) {
        again = false;
        var later = next;
        next = [];
        Module.emberWriteSaves(function (e) { later.forEach(function (f) { f(e); }); });
      }
    });
  };
  // Hidden or leaving: the game saves as a closed window does (its commit writes the
  // folder back); the write after it covers a game that had nothing new to save.
  function leaving(done) {
    if (!Module.emberRunning) return;
    Module._emberdeck_save_now();
    Module.emberWriteSaves(done);
  }
  Module.emberSaveAndWrite = leaving;
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') leaving();
    });
    window.addEventListener('pagehide', function () { leaving(); });
  }
})();
