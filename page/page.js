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

  const still = matchMedia('(prefers-reduced-motion: reduce)');
  const term = new Terminal({
    cols: columns,
    rows,
    scrollback: 0,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    fontSize: 16,
    lineHeight: 1,
    cursorStyle: 'underline',
    cursorBlink: !still.matches,
    screenReaderMode: true,
    theme: { ...palette, background: vga.black, foreground: vga.white, cursor: vga.white,
             cursorAccent: vga.black, selectionBackground: vga.white,
             selectionInactiveBackground: vga.white, selectionForeground: vga.black },
  });
  still.addEventListener('change', () => { term.options.cursorBlink = !still.matches; });
  term.open(box);

  // "Compartilhar", offered with "Nova consulta" after the answer.
  const share = quiravelShare(term, document.getElementById('compartilhar'),
    document.getElementById('copiado'));

  let run = null;  // the platform of the program running, until it ends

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

  // After the answer the screen is read, not typed on: Tab leaves it for
  // the buttons, and an on-screen keyboard stays down.
  term.attachCustomKeyEventHandler((event) => run !== null || event.key !== 'Tab');

  // What a screen reader hears: each line the program writes, as a line of
  // its own, in a polite live region of the page's own, which a move of the
  // focus neither clears nor cuts. The lines the reader types on are theirs
  // already; a screen laid out again for a new width says nothing new.
  const heard = document.createElement('div');
  heard.className = 'leitura';
  heard.setAttribute('aria-live', 'polite');
  box.after(heard);
  const own = term.element.querySelector('.live-region');
  if (own) {
    own.removeAttribute('aria-live');
    own.setAttribute('aria-hidden', 'true');
  }
  // The screen's lines: a text cut at the last column goes on in the next
  // row, which the terminal cannot tell (the program places every row
  // itself), so a full row goes on where the cut falls at a blank or inside
  // a word, and a row that starts with a capital starts a line of its own.
  const screenLines = () => {
    const buffer = term.buffer.active;
    const lines = [];
    let cursorLine = -1;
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
      if (y === buffer.cursorY) cursorLine = lines.length - 1;
      goesOn = row.getCell(term.cols - 1)?.getChars() !== '';
    }
    return { lines: lines.map((line) => line.replace(/\s+/g, ' ').trim()), cursorLine };
  };
  const known = new Set();
  let typedAt = -1;  // the line the keys were echoed on
  const hear = () => {
    if (relaying) return;
    const { lines, cursorLine } = screenLines();
    if (run !== null) typedAt = cursorLine;
    lines.forEach((line, index) => {
      const key = line.replace(/ /g, '');
      if (key === '' || known.has(key)) return;
      known.add(key);
      if (index === (run !== null ? cursorLine : typedAt)) return;
      const said = document.createElement('div');
      said.textContent = line;
      heard.append(said);
    });
  };
  // A moment after the writes, so that the program's last lines wait for
  // the end, and the focus to settle on the button (below).
  let hearing = null;
  const hearSoon = (delay) => {
    clearTimeout(hearing);
    hearing = setTimeout(hear, delay);
  };
  // Between a new width and the program's screen laid out for it, the rows
  // are the old layout's at the new width, cut where no text is: nothing to
  // hear until the program has written again.
  let relaying = false;
  term.onWriteParsed(() => {
    relaying = false;
    if (run !== null) hearSoon(100);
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

  // The font and the columns for the window. The reader's text size (the
  // root's font size, which the browser's text-size setting and its zoom
  // set) is the least font while 80 columns fit at it, and half as much
  // again the most; in between the screen fills the window. Narrower, the
  // screen takes fewer columns at that size, down to 41, then smaller
  // letters down to cells of 7 CSS pixels, then the page scrolls.
  const layOut = (per) => {
    const main = document.querySelector('main');
    const style = getComputedStyle(main);
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const gap = parseFloat(style.rowGap) || 0;
    // The layout viewport, which content wider than it cannot widen.
    const page = document.documentElement;
    const width = page.clientWidth - padding;
    const version = document.getElementById('versao');
    const height = page.clientHeight - padding - actions.offsetHeight - version.offsetHeight - 2 * gap;
    const reading = parseFloat(getComputedStyle(page).fontSize) || 16;
    const widest = (count) => Math.min(1.5 * reading, width / (count * per.width));
    const byHeight = height / (rows * per.height);
    let wanted = run ? columns : term.cols;
    let size = Math.min(widest(wanted), byHeight);
    if (size < reading) {
      if (run) {
        const fitting = Math.floor(width / (reading * per.width));
        wanted = Math.max(fewestColumns, Math.min(columns, fitting));
      }
      // Too low for the reader's size: the page scrolls down instead.
      size = Math.min(widest(wanted), Math.max(reading, byHeight));
    }
    size = Math.max(narrowestCell / per.width, Math.floor(size * 4) / 4);
    if (size !== term.options.fontSize) term.options.fontSize = size;
    // The font's own rounding may still overflow by a pixel.
    for (let tries = 0; tries < 8; ++tries) {
      const now = cell();
      if (now.width * wanted <= width + 0.5 || now.width <= narrowestCell) break;
      term.options.fontSize -= 0.25;
    }
    if (wanted !== term.cols) {
      term.resize(wanted, rows);
      if (run) {
        relaying = true;
        run.resized();
      }
    }
    // Narrower than 80, as on a phone, the screen stands at the top, above
    // where the on-screen keyboard comes up.
    main.classList.toggle('narrow', term.cols < columns);
  };
  const fit = () => {
    const scale = devicePixelRatio;
    if (!perFont.has(scale)) {
      // A first guess from the size the font has, then the cell measured
      // at about the size it takes, where its rounding weighs least.
      layOut(measured());
      perFont.set(scale, measured());
    }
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

  // The program, compiled once; each consultation is a fresh instance of it.
  const bytes = Uint8Array.from(atob(quiravelWasm), (c) => c.charCodeAt(0));
  const compiled = WebAssembly.compile(bytes);

  const start = () => {
    again.disabled = true;
    share.withdraw();
    clearTimeout(hearing);
    heard.replaceChildren();
    known.clear();
    typedAt = -1;
    term.textarea.readOnly = false;
    box.classList.remove('ended');
    const platform = quiravelPlatform(term, () => {
      run = null;
      again.disabled = false;
      share.offer();
      term.textarea.readOnly = true;
      // Nobody types any more: no cursor, steady or hollow (page.css).
      box.classList.add('ended');
      again.focus();
      // The last lines are heard once the focus has moved and the button's
      // name is said, so that neither cuts the other.
      clearTimeout(hearing);
      term.write('', () => hearSoon(250));
    });
    run = platform;
    fit();
    term.focus();
    createQuiravel({
      quiravel: platform,
      instantiateWasm: (imports, receive) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports))
          .then((instance) => receive(instance))
          .catch((error) => console.error(error));
        return {};
      },
    }).catch((error) => console.error(error));
  };

  again.addEventListener('click', start);
  start();
})();
