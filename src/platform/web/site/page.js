'use strict';
// The page around the game: the module's settings, the first touch (sound, full screen, landscape), the
// turn screen of a phone held upright, the phone's keyboard for the game's input fields, the service
// worker and lasting storage, and the hooks the browser test reads the game through.
(function () {
  const canvas = document.getElementById('canvas');
  const keyboard = document.getElementById('keyboard');
  const status = document.getElementById('status');

  // A developer site (tools/web-build.sh --developer) takes the game's options from its address, one
  // ?arg= each: ?arg=--seed&arg=7. The shipped site takes none: a link could otherwise open the table
  // under another player's name and save over that player's campaign. Anything but the build's own
  // word leaves them off.
  const addressOptions = '@ADDRESS_OPTIONS@' === 'on';
  const asked = new URLSearchParams(location.search).getAll('arg');
  if (asked.length > 0 && !addressOptions) {
    console.warn('radarline: this site takes no game options from its address; ignored: ' + asked.join(' '));
  }
  const args = addressOptions ? asked : [];

  function call(name, returns, types, values) {
    return Module.ccall(name, returns, ['number'].concat(types), [Module.radarlineGame].concat(values));
  }

  const Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => {
      status.textContent = 'Radarline stopped: ' + what;
      document.body.classList.remove('running');
    },
    onFirstFrame: () => {
      window.radarlineFirstFrameMs = performance.now();
      document.body.classList.add('running');
      followOrientation();
    },
    radarlineKeyboard: {
      wanted: false,
      setWanted(wanted) {
        this.wanted = wanted;
        if (!wanted && document.activeElement === keyboard) {
          keyboard.blur();
        }
      },
    },
  };
  window.Module = Module;

  // Browsers open the keyboard only from inside a touch's own handler; the frame that saw the touch
  // land on a field has run by the time the finger lifts.
  canvas.addEventListener('touchend', () => {
    if (Module.radarlineKeyboard.wanted) {
      keyboard.focus({ preventScroll: true });
    }
  });
  // The keyboard element's keys are the game's alone: SDL listens on the window as well and would type
  // them twice.
  for (const type of ['keydown', 'keypress', 'keyup']) {
    keyboard.addEventListener(type, (event) => event.stopPropagation());
  }
  const SDLK_BACKSPACE = 8;
  const SDLK_RETURN = 13;
  keyboard.addEventListener('keydown', (event) => {
    if (event.key === 'Backspace') {
      call('radarline_press_key', null, ['number'], [SDLK_BACKSPACE]);
      event.preventDefault();
    } else if (event.key === 'Enter') {
      call('radarline_press_key', null, ['number'], [SDLK_RETURN]);
      event.preventDefault();
    }
  });
  keyboard.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'insertText' && event.data) {
      call('radarline_type_text', null, ['string'], [event.data]);
      event.preventDefault();
    } else if (event.inputType === 'deleteContentBackward') {
      call('radarline_press_key', null, ['number'], [SDLK_BACKSPACE]);
      event.preventDefault();
    }
  });
  // Keyboards that compose words hand them over whole at the end.
  keyboard.addEventListener('compositionend', (event) => {
    if (event.data) {
      call('radarline_type_text', null, ['string'], [event.data]);
    }
    keyboard.value = '';
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // A phone held upright shows the turn screen in front of the game. The game cannot be played behind
  // it, so the game hears the window lose focus, as when another app comes in front: a battle pauses
  // through its own pause, and its panel waits for the player once the phone is turned back.
  const portrait = matchMedia('(orientation: portrait)');
  function followOrientation() {
    const upright = portrait.matches && navigator.maxTouchPoints > 0;
    document.body.classList.toggle('upright', upright);
    if (upright && Module.radarlineGame !== undefined) {
      call('radarline_lose_focus', null, [], []);
    }
  }
  portrait.addEventListener('change', followOrientation);
  followOrientation();

  // Sound may start only after a gesture; the first touch also asks for full screen and landscape,
  // which a browser grants only then, and not everywhere (a refusal changes nothing).
  let screenAsked = false;
  function gesture(event) {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume().catch(() => {});
    }
    if (event.type === 'touchend' && !screenAsked) {
      screenAsked = true;
      const installed = matchMedia('(display-mode: fullscreen)').matches;
      const element = document.documentElement;
      if (!installed && !document.fullscreenElement && element.requestFullscreen) {
        element.requestFullscreen({ navigationUI: 'hide' })
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
          .catch(() => {});
      } else if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').catch(() => {});
      }
    }
  }
  for (const type of ['touchend', 'mousedown', 'keydown']) {
    window.addEventListener(type, gesture, { capture: true, passive: true });
  }

  // The campaign is worth keeping: ask that the browser not clear it to make room.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(() => {});
  }
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('radarline: no offline play: ' + error));
    });
  }

  // For the browser test: the game's state as the command line's --dump shows it, and what it saw.
  window.radarlineTest = {
    running: () => Module.radarlineGame !== undefined && window.radarlineFirstFrameMs !== undefined,
    state: () => JSON.parse(call('radarline_state_json', 'string', [], [])),
    touches: () => JSON.parse(call('radarline_touches_json', 'string', [], [])).touches,
    saveCampaign: () => call('radarline_save_campaign', 'string', [], []),
    loadCampaign: () => call('radarline_load_campaign', 'string', [], []),
    storageIdle: () => Module.radarlineStorage.idle(),
  };
})();
