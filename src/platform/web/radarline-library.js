// Emscripten's JavaScript helpers that SDL's own code calls (its audio resumes the AudioContext on the
// first gesture, and calls back into the game through dynCall). Emscripten's SDL port would pull them
// in; with SDL built from source they are named here.
mergeInto(LibraryManager.library, {
  radarline_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  radarline_sdl_helpers: function () {},
});
