// Runs inside the game's module, before main. The data folder lives in IndexedDB: it is mounted and
// filled from there before main reads anything, and written back after every file the game replaces
// (WebStorageSync calls Module.radarlineStorage.flush).

var radarlineDataFolder = '/data';
// Before the module reads its arguments: the game finds its data folder as on the command line.
Module['arguments'] = ['--data-dir', radarlineDataFolder].concat(Module['arguments'] || []);

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(radarlineDataFolder);
  FS.mount(IDBFS, {}, radarlineDataFolder);
  addRunDependency('radarline-data');
  FS.syncfs(true, function (error) {
    if (error) {
      // Private windows may have no IndexedDB: the game plays, and nothing lasts past the page.
      console.warn('radarline: saved data could not be read from the browser\'s storage: ' + error);
    }
    removeRunDependency('radarline-data');
  });
});

Module['radarlineStorage'] = {
  busy: false,
  again: false,
  // One copy at a time: a save writes two files, and a copy started meanwhile would only repeat work.
  flush: function () {
    var storage = this;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) {
        console.warn('radarline: the data folder could not be written to the browser\'s storage: ' + error);
      }
      if (storage.again) {
        storage.again = false;
        storage.flush();
      }
    });
  },
  idle: function () {
    return !this.busy && !this.again;
  },
};
