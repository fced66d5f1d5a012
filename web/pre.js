// Runs inside the game's module before main: the saved progress comes back
// from the browser's storage (IndexedDB) into /save, where the game reads and
// writes it (every save is copied back, see WebPage), and the page gets a few
// looks into the running game.
if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  if (typeof indexedDB === 'undefined') return;  // under node: a plain folder
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.error("saved progress: cannot read the browser's storage: " + error);
    removeRunDependency('saved-progress');
  });
});

Module.turnbuckle = {
  // dump-state's JSON: scene, run state, saved keys, screens, pressable buttons.
  dumpState: function () {
    return JSON.parse(UTF8ToString(Module._turnbuckle_dump_state()));
  },
  // A UI object: {rect: [left, top, right, bottom] in canvas pixels, pressable}, or null.
  widget: function (name) {
    return JSON.parse(Module.ccall('turnbuckle_widget', 'string', ['string'], [name]));
  },
  // Saves an integer of the progress through the game's own save; true when it was written.
  saveInt: function (key, value) {
    return Module.ccall('turnbuckle_save_int', 'number', ['string', 'number'], [key, value]) === 1;
  },
  // The pointers the UI holds down: id, position, the object under it, the one it pressed.
  pointers: function () {
    return JSON.parse(UTF8ToString(Module._turnbuckle_pointers()));
  },
};
