// The page's glue: the terminal that shows the program, sized to the
// window, the program started in it, and the buttons after the answer: one
// starts it again, one shares the answer.
// Every rule of the consultation lives in the program; this only arranges
// the page around it, for every reader: any width, zoom and text size, the
// keyboard alone, forced colours and a screen reader.
'use strict';

(() => {
  // The sixteen text-mode colours as a VGA shows them, in the terminal's
  // order (black, red, green, yellow, blue, magenta, cyan, white; then bright).
  const vga = {
    black: '#000000', red: '#AA0000', green: '#00AA00', yellow: '#AA5500',
    blue: '#0000AA', magenta: '#AA00AA', cyan: '#00AAAA', white: '#AAAAAA',
    brightBlack: '#555555', brightRed: '#FF5555', brightGreen: '#55FF55',
    brightYellow: '#FFFF55', brightBlue: '#5555FF', brightMagenta: '#FF55FF',
    brightCyan: '#55FFFF', brightWhite: '#FFFFFF',
  };
  // The VGA's red is 2.7:1 on black, too dark to read; this is the red
  // nearest to it (by CIEDE2000) that stands at 4.5:1. Every other colour
  // the program writes in passes as the VGA has it.
  const palette = { ...vga, red: '#D53C24' };
  const rows = 25;
  const columns = 80;
  // The welcome line is 41 characters and the next row has a text of its
  // own: on fewer columns its end would be written over.
  const fewestColumns = 41;
  // Under this many CSS pixels a cell is too narrow to read; the page then
  // scrolls sideways rather than shrink the letters further.
  const narrowestCell = 7;

  const box = document.getElementById('tela');
  const again = document.getElementById('nova');
  // The buttons after the answer, in a row under the screen.
  const actions = document.getElementById('acoes');
  // What a screen reader says of the terminal, in the page's language: the
  // input is the answer to the program's question.
  Terminal.strings.promptLabel = box.dataset.pergunta || 'Entrada do terminal';
  Terminal.strings.tooMuchOutput = box.dataset.textoLongo || 'Texto longo demais';

  const fontFamily = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';

  // The font and the columns for the window. The reader's text size (the
  // root's font size, which the browser's text-size setting and its zoom
  // set) is the least font while 80 columns fit at it, and half as much
  // again the most; in between the screen fills the window. Narrower, the
  // screen takes fewer columns at that size, down to 41, then smaller
  // letters down to cells of 7 CSS pixels, then the page scrolls. `per` is
  // the cell per pixel of font.
  const plan = (per) => {
    const main = document.querySelector('main');
    const style = getComputedStyle(main);
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const gap = parseFloat(style.rowGap) || 0;
    // The width inside the page's scrollbar, where one is drawn (the
    // root's clientWidth counts the gutter in Chromium).
    const page = document.documentElement;
    const width = main.clientWidth - padding;
    // The screen's height is what the lines under it leave.
    const under = [...main.children].filter((child) => child !== box && child.offsetParent !== null
      && getComputedStyle(child).position !== 'absolute');
    const height = page.clientHeight - padding
      - under.reduce((sum, child) => sum + child.offsetHeight, 0) - under.length * gap;
    const reading = parseFloat(getComputedStyle(page).fontSize) || 16;
    const widest = (count) => Math.min(1.5 * reading, width / (count * per.width));
    const byHeight = height / (rows * per.height);
    let wanted = columns;
    let size = Math.min(widest(wanted), byHeight);
    if (size < reading) {
      const fitting = Math.floor(width / (reading * per.width));
      wanted = Math.max(fewestColumns, Math.min(columns, fitting));
      // Too low for the reader's size: the page scrolls down instead.
      size = Math.min(widest(wanted), Math.max(reading, byHeight));
    }
    size = Math.max(narrowestCell / per.width, Math.floor(size * 4) / 4);
    return { size, wanted, width };
  };

  // The terminal is made at the size planned from its font's cell as a
  // line of text measures it, so that it is drawn once at about its size,
  // not at another first (each new size draws it again).
  const first = (() => {
    const probe = document.createElement('span');
    probe.textContent = 'W'.repeat(32);
    Object.assign(probe.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'pre',
      fontFamily, fontSize: '100px', lineHeight: 'normal' });
    box.append(probe);
    const line = probe.getBoundingClientRect();
    probe.remove();
    return plan({ width: line.width / 3200, height: line.height / 100 });
  })();

  const still = matchMedia('(prefers-reduced-motion: reduce)');
  const term = new Terminal({
    cols: first.wanted,
    rows,
    scrollback: 0,
    fontFamily,
    fontSize: first.size,
    lineHeight: 1,
    cursorStyle: 'underline',
    cursorBlink: !still.matches,
    // On once the first screen is drawn (below).
    screenReaderMode: false,
    theme: { ...palette, background: vga.black, foreground: vga.white, cursor: vga.white,
             cursorAccent: vga.black, selectionBackground: vga.white,
             selectionInactiveBackground: vga.white, selectionForeground: vga.black },
  });
  still.addEventListener('change', () => { term.options.cursorBlink = !still.matches; });
  term.open(box);

  // "Compartilhar", offered with "Nova consulta" after the answer.
  const share = quiravelShare(term, document.getElementById('compartilhar'),
    document.getElementById('copiado'));

  let run = null;     // the platform of the program running, until it ends
  let replay = null;  // after the end, the same consultation run again at a new size
  let done = null;    // the platform of the consultation that has ended

  // Keys and text as they arrive from a keyboard, an input method, an
  // on-screen keyboard or dictation, each character once and in order.
  //
  // The terminal takes the keys that carry a key code. A composition (a
  // dead key, an on-screen keyboard's word) is sent here, whole, the moment
  // it is committed: the terminal's own way, reading its input's value a
  // moment later, loses or reorders what comes in that moment. So do the
  // keys that an input method owns (key code 229): what they bring arrives
  // as a composition or as inserted text. Screen-reader mode drops inserted
  // text that no key event brought (on-screen keyboards, dictation, emoji
  // pickers); it is handed to the terminal here too.
  let sinceKeyDown = '';
  const composition = term.element.querySelector('.composition-view');
  const compose = (text) => {
    if (!composition) return;
    composition.textContent = text;
    composition.classList.toggle('active', text !== '');
    const unit = cell();
    Object.assign(composition.style, {
      left: `${term.buffer.active.cursorX * unit.width}px`,
      top: `${term.buffer.active.cursorY * unit.height}px`,
      height: `${unit.height}px`,
      lineHeight: `${unit.height}px`,
      fontFamily: term.options.fontFamily,
      fontSize: `${term.options.fontSize}px`,
    });
  };
  term.onData((data) => { sinceKeyDown += data; });
  // A key the input method owns is kept from the terminal on its keypress
  // too: that keypress can come after the composition has ended, and the
  // terminal, which saw no keydown, would send its character as well as
  // the text it inserts.
  let owned = false;
  term.element.addEventListener('keydown', (event) => {
    sinceKeyDown = '';
    owned = event.keyCode === 229 || event.isComposing;
    if (owned) event.stopImmediatePropagation();
  }, true);
  term.element.addEventListener('keypress', (event) => {
    if (owned) event.stopImmediatePropagation();
  }, true);
  for (const type of ['compositionstart', 'compositionupdate', 'compositionend']) {
    term.element.addEventListener(type, (event) => {
      event.stopImmediatePropagation();
      if (type === 'compositionend') {
        compose('');
        if (event.data) term.input(event.data, true);
      } else {
        compose(event.data ?? '');
      }
    }, true);
  }
  term.textarea.addEventListener('input', (event) => {
    if (event.isComposing) return;
    if (event.inputType === 'insertText' && event.data) {
      if (sinceKeyDown !== event.data) term.input(event.data, true);
    } else if (event.inputType === 'deleteContentBackward' && !sinceKeyDown.includes('\x7f')) {
      term.input('\x7f', true);
    }
    sinceKeyDown = '';
  });

  // The browser's own keys for the clipboard: Ctrl+V pastes (the text
  // reaches the program as typed), and Ctrl+C copies what the mouse
  // selected; without a selection Ctrl+C is the terminal's, as it is on
  // one. After the answer the screen is read, not typed on: Tab leaves it
  // for the buttons, and an on-screen keyboard stays down.
  term.attachCustomKeyEventHandler((event) => {
    const control = event.ctrlKey && !event.altKey && !event.metaKey;
    const key = event.key.toLowerCase();
    if (control && key === 'v') return false;
    if (control && key === 'c' && term.hasSelection()) return false;
    return run !== null || event.key !== 'Tab';
  });

  // What a screen reader hears: each line the program writes, as a line of
  // its own, in a polite live region of the page's own, which a move of the
  // focus neither clears nor cuts. The lines the reader types on are theirs
  // already; a screen laid out again for a new width says nothing new.
  const heard = document.createElement('div');
  heard.className = 'leitura';
  heard.setAttribute('aria-live', 'polite');
  box.after(heard);
  // The screen reader's copy of the rows, and its own live region (kept
  // quiet: the page's speaks), are made once the first screen is drawn: the
  // first frame needs only the screen, and the copy is as much to draw again.
  let wrote = false;
  const forReaders = term.onRender(() => {
    if (!wrote) return;
    forReaders.dispose();
    term.options.screenReaderMode = true;
    const own = term.element.querySelector('.live-region');
    if (own) {
      own.removeAttribute('aria-live');
      own.setAttribute('aria-hidden', 'true');
    }
  });
  // The screen's lines: a text cut at the last column goes on in the next
  // row, which the terminal cannot tell (the program places every row
  // itself), so a full row goes on where the cut falls at a blank or inside
  // a word, and a row that starts with a capital starts a line of its own.
  const screenLines = () => {
    const buffer = term.buffer.active;
    const lines = [];
    let wordLine = -1;
    let goesOn = false;
    for (let y = 0; y < term.rows; ++y) {
      const row = buffer.getLine(buffer.viewportY + y);
      if (!row) break;
      const text = row.translateToString(false);
      const trimmed = text.trimEnd();
      if (goesOn && trimmed !== '' && !/^\p{Lu}/u.test(trimmed)) {
        lines[lines.length - 1] += text;
      } else {
        lines.push(text);
      }
      if (y === quiravelWordRow) wordLine = lines.length - 1;
      goesOn = row.getCell(term.cols - 1)?.getChars() !== '';
    }
    return { lines: lines.map((line) => line.replace(/\s+/g, ' ').trim()), wordLine };
  };
  const known = new Set();
  const hear = () => {
    hearing = null;
    // The screen being laid out again (a new size at the end): heard once it is.
    if (replay !== null) {
      hearSoon(50);
      return;
    }
    if (relaying) return;
    const { lines, wordLine } = screenLines();
    lines.forEach((line, index) => {
      const key = line.replace(/ /g, '');
      if (key === '' || known.has(key)) return;
      known.add(key);
      // The word's row echoes the reader's own keys.
      if (index === wordLine) return;
      const said = document.createElement('div');
      said.textContent = line;
      heard.append(said);
    });
  };
  // A moment after the writes, so that the program's last lines wait for
  // the end, and the focus to settle on the button (below); while the
  // reader types, no later than that moment after the first of them.
  let hearing = null;
  const hearSoon = (delay) => {
    clearTimeout(hearing);
    hearing = setTimeout(hear, delay);
  };
  const hearWithin = (delay) => {
    if (hearing === null) hearing = setTimeout(hear, delay);
  };
  // Between a new width and the program's screen laid out for it, the rows
  // are the old layout's at the new width, cut where no text is: nothing to
  // hear until the program has written again.
  let relaying = false;
  term.onWriteParsed(() => {
    wrote = true;
    relaying = false;
    if (run !== null) hearWithin(100);
  });

  // The cell's size in CSS pixels at the terminal's font size.
  const cell = () => {
    const screen = term.element.querySelector('.xterm-screen').getBoundingClientRect();
    return { width: screen.width / term.cols, height: screen.height / term.rows };
  };
  // The cell per pixel of font, measured once for each device scale, so
  // that the same window always gets the same font.
  const perFont = new Map();
  const measured = () => {
    const unit = cell();
    const font = term.options.fontSize;
    return { width: unit.width / font, height: unit.height / font };
  };

  // The terminal laid out for the window, as planned.
  const layOut = (per) => {
    const main = document.querySelector('main');
    const { size, wanted, width } = plan(per);
    if (size !== term.options.fontSize) term.options.fontSize = size;
    // The font's own rounding may still overflow by a pixel.
    for (let tries = 0; tries < 8; ++tries) {
      const now = cell();
      if (now.width * wanted <= width + 0.5 || now.width <= narrowestCell) break;
      term.options.fontSize -= 0.25;
    }
    if (wanted !== term.cols) {
      term.resize(wanted, rows);
      const live = run ?? replay;
      if (live) {
        relaying = true;
        live.resized();
      } else if (done) {
        // After the end: the same screen, as the consultation would have
        // laid it out at this size.
        runAgain();
      }
    }
    // Narrower than 80, as on a phone, the screen stands at the top, above
    // where the on-screen keyboard comes up.
    main.classList.toggle('narrow', term.cols < columns);
  };
  const fit = () => {
    const scale = devicePixelRatio;
    // The cell measured at the size the font has, about the size it takes
    // (the terminal was made at the size planned for the window), where
    // its rounding weighs least.
    if (!perFont.has(scale)) perFont.set(scale, measured());
    layOut(perFont.get(scale));
  };

  let fitting = false;
  const refit = () => {
    if (fitting) return;
    fitting = true;
    requestAnimationFrame(() => {
      fitting = false;
      fit();
    });
  };
  window.addEventListener('resize', refit);
  // The buttons are set in the reader's text size: a new one changes their
  // row's height, as does the row wrapping on a narrow window.
  let actionsHeight = actions.offsetHeight;
  new ResizeObserver(() => {
    if (actions.offsetHeight === actionsHeight) return;
    actionsHeight = actions.offsetHeight;
    refit();
  }).observe(actions);

  // The program, compiled once; each consultation is a fresh instance of
  // it, made at once (the module is small), so that the program writes its
  // first screen before the page's first frame.
  const text = atob(quiravelWasm);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  const compiled = new WebAssembly.Module(bytes);

  // The program on `platform`, a fresh instance.
  const launch = (platform) => {
    createQuiravel({
      quiravel: platform,
      instantiateWasm: (imports, receive) => {
        receive(new WebAssembly.Instance(compiled, imports));
        return {};
      },
    }).catch((error) => console.error(error));
  };

  // The answer's rows in the window, the first of them at least, where a
  // low window cannot hold them with the buttons.
  const answerInView = () => {
    const shown = [...term.element.querySelectorAll('.xterm-rows > div')]
      .slice(quiravelAnswerRow).filter((row) => row.textContent.trim() !== '');
    if (shown.length === 0) return;
    const top = shown[0].getBoundingClientRect().top;
    const bottom = shown[shown.length - 1].getBoundingClientRect().bottom;
    const by = top < 0 ? top : Math.min(top, Math.max(0, bottom - innerHeight));
    if (by !== 0) window.scrollBy(0, by);
  };

  const runAgain = () => {
    replay?.abandon();
    const platform = quiravelPlatform(term, (stale) => {
      replay = null;
      // A new size once its word was read: once more at that size.
      if (stale) runAgain();
    }, done.typed());
    replay = platform;
    launch(platform);
  };

  const start = () => {
    again.disabled = true;
    share.withdraw();
    clearTimeout(hearing);
    hearing = null;
    heard.replaceChildren();
    known.clear();
    replay?.abandon();
    replay = null;
    done = null;
    term.textarea.readOnly = false;
    box.classList.remove('ended');
    const platform = quiravelPlatform(term, (stale) => {
      run = null;
      done = platform;
      again.disabled = false;
      share.offer();
      term.textarea.readOnly = true;
      // Nobody types any more: no cursor, steady or hollow (page.css).
      box.classList.add('ended');
      // The focus on the button, the answer kept in sight.
      again.focus({ preventScroll: true });
      answerInView();
      // The last lines are heard once the focus has moved and the button's
      // name is said, so that neither cuts the other.
      clearTimeout(hearing);
      term.write('', () => hearSoon(250));
      // A new size once the word was read: laid out again for it.
      if (stale) runAgain();
    });
    run = platform;
    fit();
    term.focus();
    launch(platform);
  };

  // Chromium keeps the undo history of the field the keys are typed into,
  // and each consultation's typing in it kept two nodes of the field's
  // former text: some two thousand by the thousandth consultation. Taken
  // out of the page and put back, the field starts the next one with none.
  const forgetTyping = () => {
    const field = term.textarea;
    field.parentNode.insertBefore(field, field.nextSibling);
  };
  again.addEventListener('click', () => {
    forgetTyping();
    start();
  });
  start();
})();
