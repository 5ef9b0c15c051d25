// The page's glue: the terminal that shows the program, sized to the
// window, the program started in it, and the button that starts it again.
// Every rule of the consultation lives in the program; this only arranges
// the page around it.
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
  const rows = 25;
  const columns = 80;
  // Under this many CSS pixels a cell is too narrow to read; the screen then
  // takes as many columns as fit cells this wide.
  const narrowestCell = 7;
  const legibleCell = 8.5;

  // What a screen reader says of the terminal, in the page's language.
  Terminal.strings.promptLabel = 'Entrada do terminal';
  Terminal.strings.tooMuchOutput = 'Texto demais de uma vez para ser lido em voz alta';

  const box = document.getElementById('tela');
  const again = document.getElementById('nova');
  const term = new Terminal({
    cols: columns,
    rows,
    scrollback: 0,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    fontSize: 16,
    lineHeight: 1,
    cursorStyle: 'underline',
    cursorBlink: true,
    screenReaderMode: true,
    theme: { ...vga, background: vga.black, foreground: vga.white, cursor: vga.white,
             cursorAccent: vga.black },
  });
  term.open(box);

  // "Compartilhar", offered with "Nova consulta" after the answer.
  const share = quiravelShare(term, document.getElementById('compartilhar'),
    document.getElementById('copiado'));

  // Screen-reader mode drops the characters that arrive as plain inserted
  // text (on-screen keyboards, dictation, emoji pickers), with no key event
  // that the terminal took them from; they are handed to it here, so every
  // character typed arrives once.
  let sinceKeyDown = '';
  term.onData((data) => { sinceKeyDown += data; });
  term.element.addEventListener('keydown', () => { sinceKeyDown = ''; }, true);
  term.textarea.addEventListener('input', (event) => {
    if (event.inputType !== 'insertText' || !event.data || event.isComposing) return;
    if (sinceKeyDown !== event.data) term.input(event.data, true);
    sinceKeyDown = '';
  });

  let run = null;  // the platform of the program running, until it ends

  // The cell's size in CSS pixels at the terminal's font size.
  const cell = () => {
    const screen = term.element.querySelector('.xterm-screen').getBoundingClientRect();
    return { width: screen.width / term.cols, height: screen.height / term.rows };
  };

  // The font that fills the window with the screen, and the columns that
  // fit it: 80, or fewer where 80 would be too narrow to read.
  const fit = () => {
    const style = getComputedStyle(document.querySelector('main'));
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const gap = parseFloat(style.rowGap) || 0;
    // The layout viewport, which content wider than it cannot widen.
    const page = document.documentElement;
    const width = page.clientWidth - padding;
    const version = document.getElementById('versao');
    const height = page.clientHeight - padding - again.offsetHeight - version.offsetHeight - 2 * gap;
    const font = term.options.fontSize;
    const unit = cell();
    const perFont = { width: unit.width / font, height: unit.height / font };
    const byHeight = height / (rows * perFont.height);
    let wanted = run ? columns : term.cols;
    let size;
    let heightSets = false;  // the window's height, not its width, sets the font
    if (run && width / columns < narrowestCell) {
      // Too narrow for 80 columns (a phone held upright): as many as fit.
      wanted = Math.max(20, Math.floor(width / legibleCell));
      size = width / (wanted * perFont.width);
    } else {
      // 80 columns (or, ended, the columns the screen has), as large as
      // the window allows, and never narrower than legible: a window too
      // low for that (a phone on its side) scrolls instead.
      size = Math.min(width / (wanted * perFont.width), byHeight);
      const legible = Math.min(narrowestCell, width / wanted) / perFont.width;
      heightSets = size === byHeight && size >= legible;
      size = Math.max(size, legible);
    }
    size = Math.max(6, Math.floor(size * 4) / 4);
    if (size !== font) term.options.fontSize = size;
    // The font's own rounding may still overflow by a pixel or, where a
    // cell's height does not grow in proportion to the font (Firefox), by
    // a few: smaller until the screen fits.
    for (let tries = 0; tries < 8; ++tries) {
      const now = cell();
      if (now.width * wanted <= width + 0.5 && (!heightSets || now.height * rows <= height + 0.5)) break;
      term.options.fontSize -= 0.25;
    }
    if (wanted !== term.cols) {
      term.resize(wanted, rows);
      if (run) run.resized();
    }
    // Narrower than 80, as on a phone, the screen stands at the top, above
    // where the on-screen keyboard comes up.
    document.querySelector('main').classList.toggle('narrow', term.cols < columns);
  };

  let fitting = false;
  window.addEventListener('resize', () => {
    if (fitting) return;
    fitting = true;
    requestAnimationFrame(() => {
      fitting = false;
      fit();
    });
  });

  // The program, compiled once; each consultation is a fresh instance of it.
  const bytes = Uint8Array.from(atob(quiravelWasm), (c) => c.charCodeAt(0));
  const compiled = WebAssembly.compile(bytes);

  const start = () => {
    again.disabled = true;
    share.withdraw();
    const platform = quiravelPlatform(term, () => {
      run = null;
      again.disabled = false;
      share.offer();
      again.focus();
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
