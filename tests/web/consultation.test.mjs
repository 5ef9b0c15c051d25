// The built page in a real browser, read as its reader sees it: the screen
// the terminal draws, its colours, the keys as a keyboard, an input method
// and an on-screen keyboard deliver them, the window's size, the button
// that starts again, the text a screen reader reads, and the page's privacy.
//
//   node --test tests/web/   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { isDeepStrictEqual } from 'node:util';
import { after, before, describe, test } from 'node:test';

import {
  colours, columnsShown, launch, needsCdp, open, pagePath, pageUrl, prompt, promptShown, rows,
  texts, typeAcuteAAsInsertedText, typeAcuteAByComposition, typeAcuteAByKeys, until, wrapped,
} from './page.mjs';

const desktop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// The text-mode colours the consultation writes in, as a VGA shows them,
// but for the red: the VGA's is too dark to read on black.
const red = 'rgb(213, 60, 36)';
const vgaGreen = 'rgb(0, 170, 0)';
const vgaWhite = 'rgb(255, 255, 255)';
const answerOf = (key) => {
  assert.ok(key in texts.dicionario, `"${key}" is a key of the dictionary`);
  return texts.dicionario[key];
};

// The 25 rows of the consultation's screen, `columns` wide, the word echoed
// on row 7 and `answer` (when there is one yet) from row 10.
function screenOf(columns, echo, answer) {
  const screen = Array(25).fill('');
  const place = (row, text) => wrapped(text, columns).forEach((line, i) => {
    screen[row - 1 + i] = line;
  });
  place(1, texts.titulo);
  place(3, texts.boas_vindas);
  place(4, texts.ajuda);
  place(6, prompt);
  place(7, echo);
  if (answer !== undefined) {
    place(9, texts.cabecalho);
    place(10, answer);
  }
  return screen;
}

const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });

// Nothing but the page itself was requested, and nothing went wrong in it.
function expectQuiet(page, url = pageUrl) {
  assert.deepEqual(page.seen.requests, [url], 'requests');
  assert.deepEqual(page.seen.errors, [], 'errors and warnings in the console');
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('the first screen', () => {
  test('shows the texts in their rows and colours on black, 80 x 25, filling the window', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    assert.deepEqual(await rows(page), screenOf(80, ''));
    assert.equal(await columnsShown(page), 80);
    const expectColours = async (row, colour, text) => {
      const shown = await colours(page, row);
      assert.equal(shown.length, [...text].filter((c) => c !== ' ').length, `row ${row} whole`);
      assert.deepEqual([...new Set(shown)], [colour], `row ${row} colour`);
    };
    await expectColours(1, red, texts.titulo);
    await expectColours(3, vgaGreen, texts.boas_vindas);
    await expectColours(4, vgaGreen, texts.ajuda);
    await expectColours(6, vgaWhite, prompt);

    const layout = await page.evaluate(() => {
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const row = document.querySelector('.xterm-rows > div').getBoundingClientRect();
      return {
        lang: document.documentElement.lang,
        title: document.title,
        rows: document.querySelectorAll('.xterm-rows > div').length,
        screen: { left: screen.left, right: screen.right, top: screen.top, bottom: screen.bottom },
        rowHeight: row.height,
        background: getComputedStyle(document.querySelector('.xterm-viewport')).backgroundColor,
        body: getComputedStyle(document.body).backgroundColor,
      };
    });
    assert.equal(layout.lang, 'pt-BR');
    assert.equal(layout.title, texts.titulo);
    assert.equal(layout.rows, 25);
    assert.equal(layout.background, 'rgb(0, 0, 0)');
    assert.equal(layout.body, 'rgb(0, 0, 0)');
    // The font is scaled to the window: the screen fills its width or its
    // height (the button takes its share), and stays inside it.
    const width = layout.screen.right - layout.screen.left;
    const height = layout.screen.bottom - layout.screen.top;
    assert.ok(width > 0.9 * desktop.width || height > 0.85 * desktop.height,
      `screen ${width} x ${height} fills the window`);
    assert.ok(layout.screen.left >= 0 && layout.screen.right <= desktop.width);
    assert.ok(layout.screen.top >= 0 && layout.screen.bottom <= desktop.height);
    // A cursor waits on row 7, column 1: the first key's echo lands there.
    await page.keyboard.type('x');
    await until(page, (r) => r[6] === 'x', 'the echo on row 7');
    expectQuiet(page);
    await page.close();
  });
});

describe('a consultation', () => {
  // How each case types its word; every word ends the consultation.
  const keys = (text) => async (page) => page.keyboard.type(text);
  // Text as typed, and named keys pressed.
  const named = new Set(['Backspace', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'F5', 'Escape', 'Enter']);
  const press = (...keysOrText) => async (page) => {
    for (const k of keysOrText) {
      if (named.has(k)) await page.keyboard.press(k);
      else await page.keyboard.type(k);
    }
  };
  const cases = [
    { name: 'ABACATE in capitals finds abacate', type: keys('ABACATE\r'), echo: 'ABACATE',
      answer: answerOf('abacate') },
    // A dead key and a composition are sent through chromium's protocol.
    ...[['as a key event', typeAcuteAByKeys, needsCdp],
      ['by composition', typeAcuteAByComposition, needsCdp],
      ['as inserted text', typeAcuteAAsInsertedText, false]].map(([how, typeA, skip]) => ({
      name: `"água" with its "á" ${how} is found`,
      skip,
      type: async (page) => {
        await typeA(page);
        await page.keyboard.type('gua\r');
      },
      echo: 'água',
      answer: answerOf('água'),
    })),
    { name: 'Backspace corrects a typo on the screen and in the word',
      type: press('abz', 'Backspace', 'acate', 'Enter'), echo: 'abacate',
      answer: answerOf('abacate') },
    { name: 'arrows and function keys add nothing',
      type: press('ab', 'ArrowUp', 'a', 'ArrowLeft', 'F5', 'cate', 'ArrowDown', 'Enter'),
      echo: 'abacate', answer: answerOf('abacate') },
    { name: 'Escape is a character of the word, shown as its glyph',
      type: press('aba', 'Escape', 'cate', 'Enter'), echo: 'aba←cate',
      answer: texts.nao_encontrada },
    { name: 'Ctrl-C is a character of the word, shown as its glyph',
      type: async (page) => {
        await page.keyboard.type('aba');
        await page.keyboard.down('Control');
        await page.keyboard.press('c');
        await page.keyboard.up('Control');
        await page.keyboard.type('cate\r');
      },
      echo: 'aba♥cate', answer: texts.nao_encontrada },
    { name: '"arma branca" is read past its blank', type: keys('arma branca\r'),
      echo: 'arma branca', answer: answerOf('arma branca') },
    { name: 'a word longer than the word\'s room is echoed whole and not found',
      type: keys('abacateabacateabacate\r'), echo: 'abacateabacateabacate',
      answer: texts.nao_encontrada },
    { name: 'a word not in the dictionary gets the not-found message', type: keys('xyz\r'),
      echo: 'xyz', answer: texts.nao_encontrada },
    { name: '"abrir", the longest answer, wraps at column 80', type: keys('abrir\r'),
      echo: 'abrir', answer: answerOf('abrir') },
  ];
  for (const c of cases) {
    test(c.name, { skip: c.skip }, async () => {
      const page = await open(browser, desktop);
      await promptShown(page);
      await c.type(page);
      await ended(page);
      assert.deepEqual(await rows(page), screenOf(80, c.echo, c.answer));
      for (const row of [7, 9, 10]) {
        assert.deepEqual([...new Set(await colours(page, row))], [vgaWhite], `row ${row} colour`);
      }
      expectQuiet(page);
      await page.close();
    });
  }

  test('"abrir" fills rows 10 to 15, cut mid-word at column 80', async () => {
    const answer = answerOf('abrir');
    const page = await open(browser, desktop);
    await promptShown(page);
    await page.keyboard.type('abrir\r');
    await ended(page);
    const shown = (await rows(page)).slice(9, 16);
    assert.deepEqual(shown.slice(0, 6), wrapped(answer, 80), 'the answer');
    assert.equal(shown[6], '', 'row 16 blank');
    // Every row but the last is full, a blank at its end included.
    const cells = await page.$$eval('.xterm-rows > div', (divs) =>
      divs.slice(9, 14).map((div) => [...div.textContent].length));
    assert.deepEqual(cells, [80, 80, 80, 80, 80]);
    // Some row ends inside a word: the cut falls at the column, not at a blank.
    assert.ok(shown.slice(0, 5).some((row, i) => /\S$/.test(row) && /^\S/.test(shown[i + 1])));
    await page.close();
  });
});

describe('the window', () => {
  test('a new size while the word is typed lays the screen out again for it', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    await page.keyboard.type('abr');
    await until(page, (r) => r[6] === 'abr', 'the echo');

    await page.setViewport({ width: 390, height: 844 });
    const narrower = await until(page, (r) => r[3].length < texts.ajuda.length, 'the screen narrower');
    const columns = [...narrower[3]].length;
    assert.ok(columns < 80 && columns >= 30, `${columns} columns`);
    // The rows are drawn a frame or two apart: the screen as it settles.
    const narrow = await until(page, (r) => isDeepStrictEqual(r, screenOf(columns, 'abr')),
      'the screen laid out for its width', 1000).catch(() => rows(page));
    assert.deepEqual(narrow, screenOf(columns, 'abr'));
    assert.equal(await columnsShown(page), columns);

    await page.setViewport(desktop);
    assert.deepEqual(await until(page, (r) => r[3] === texts.ajuda, 'the screen 80 wide again'),
      screenOf(80, 'abr'));

    await page.setViewport({ width: 390, height: 844 });
    await until(page, (r) => r[3].length === columns, 'the screen narrow again');
    await page.keyboard.type('ir\r');
    await ended(page);
    assert.deepEqual(await rows(page), screenOf(columns, 'abrir', answerOf('abrir')));
    expectQuiet(page);
    await page.close();
  });

  test('a phone held upright: fewer columns at a legible size, the keyboard on a tap', async () => {
    const page = await open(browser, phone);
    await promptShown(page);
    const first = await rows(page);
    const columns = [...first[3]].length;
    assert.ok(columns < 80, `${columns} columns`);
    assert.deepEqual(first, screenOf(columns, ''));
    assert.equal(await columnsShown(page), columns);
    const layout = await page.evaluate(() => {
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const button = document.getElementById('acoes').getBoundingClientRect();
      return { left: screen.left, right: screen.right, bottom: screen.bottom, width: screen.width,
        buttonBottom: button.bottom };
    });
    assert.ok(layout.width / columns >= 7, `cells ${layout.width / columns} px wide`);
    assert.ok(layout.left >= 0 && layout.right <= phone.width, 'inside the width');
    assert.ok(layout.width > 0.9 * phone.width, 'the screen takes the width');
    assert.ok(layout.buttonBottom <= phone.height, 'the buttons on the screen');

    // Focus elsewhere; a tap on the screen gives it to the terminal's input,
    // which an on-screen keyboard serves.
    await page.evaluate(() => document.activeElement.blur());
    await page.tap('.xterm-screen');
    const focused = await page.evaluate(() => {
      const element = document.activeElement;
      return { tag: element.tagName, inputMode: element.inputMode, readOnly: element.readOnly,
        terminal: element.classList.contains('xterm-helper-textarea') };
    });
    assert.deepEqual(focused, { tag: 'TEXTAREA', inputMode: '', readOnly: false, terminal: true });

    await typeAcuteAAsInsertedText(page);
    for (const letter of 'gua') await page.keyboard.sendCharacter(letter);
    await until(page, (r) => r[6] === 'água', 'the echo');

    // On its side the phone is wide enough for 80 columns, as legible.
    await page.setViewport({ ...phone, width: phone.height, height: phone.width });
    assert.deepEqual(await until(page, (r) => r[3] === texts.ajuda, '80 columns'),
      screenOf(80, 'água'));
    assert.equal(await columnsShown(page), 80);
    const side = await page.evaluate(() => document.querySelector('.xterm-screen')
      .getBoundingClientRect().width);
    assert.ok(side / 80 >= 6.9 && side <= phone.height, `cells ${side / 80} px wide`);

    await page.setViewport(phone);
    await until(page, (r) => [...r[3]].length === columns, 'upright again');
    await page.keyboard.press('Enter');
    await ended(page);
    assert.deepEqual(await rows(page), screenOf(columns, 'água', answerOf('água')));
    expectQuiet(page);
    await page.close();
  });
});

describe('after the answer', () => {
  test('the screen stays, and "Nova consulta" starts a fresh consultation', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    await page.keyboard.type('abacate\r');
    await ended(page);
    const answered = screenOf(80, 'abacate', answerOf('abacate'));
    assert.deepEqual(await rows(page), answered);
    const button = await page.evaluate(() => ({
      focused: document.activeElement.id, text: document.activeElement.textContent,
    }));
    assert.deepEqual(button, { focused: 'nova', text: 'Nova consulta' });
    // Keys typed now reach no program: the screen stays as it was left.
    await page.keyboard.type('x');
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(await rows(page), answered);

    for (const [key, word] of [['Enter', 'azul'], [' ', 'água']]) {
      await page.focus('#nova');
      await page.keyboard.press(key);
      assert.deepEqual(await until(page, (r) => r[5] === prompt && r[9] === '', 'a new screen'),
        screenOf(80, ''));
      assert.equal(await page.evaluate(() => document.getElementById('nova').disabled), true);
      await page.keyboard.type(`${word}\r`);
      await ended(page);
      assert.deepEqual(await rows(page), screenOf(80, word, answerOf(word)));
    }
    expectQuiet(page);
    await page.close();
  });
});

describe('the release', () => {
  // The version of the project's one VERSION file, under the button.
  const version = readFileSync(new URL('../../VERSION', import.meta.url), 'utf8').trim();
  // A window whose height sets the screen's size as well as ones whose width does.
  const low = { width: 1600, height: 620 };
  for (const [name, viewport] of [['a desktop', desktop], ['a wide, low window', low],
    ['a phone held upright', phone]]) {
    test(`its version under the button, inside the window of ${name}`, async () => {
      const page = await open(browser, viewport);
      await promptShown(page);
      const measure = () => page.evaluate(() => {
        const line = document.getElementById('versao');
        const button = document.getElementById('nova').getBoundingClientRect();
        const box = line.getBoundingClientRect();
        return { text: line.textContent, top: box.top, bottom: box.bottom, buttonBottom: button.bottom,
          visible: getComputedStyle(line).visibility };
      });
      // The screen may be fitted again once the font is in (Firefox does).
      let shown = await measure();
      for (const end = Date.now() + 5000; shown.bottom > viewport.height && Date.now() < end;) {
        await new Promise((r) => setTimeout(r, 50));
        shown = await measure();
      }
      assert.equal(shown.text, `${texts.pagina.versao} ${version}`);
      assert.equal(shown.visible, 'visible');
      assert.ok(shown.top >= shown.buttonBottom, 'under the button');
      assert.ok(shown.bottom <= viewport.height, `inside the window: ${shown.bottom}`);
      expectQuiet(page);
      await page.close();
    });
  }
});

describe('for a screen reader', () => {
  test('the screen\'s text is in the accessibility tree, the answer included', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    await page.keyboard.type('abacate\r');
    await ended(page);
    const expected = screenOf(80, 'abacate', answerOf('abacate'));
    const read = () => page.evaluate(() => {
      const tree = document.querySelector('.xterm-accessibility-tree');
      return {
        role: tree?.getAttribute('role'),
        rows: [...(tree?.children ?? [])].map((row) => row.textContent.replace(/\u00a0/g, ' ').trimEnd()),
        live: document.querySelector('[aria-live]:not([aria-live="off"])')?.getAttribute('aria-live'),
      };
    });
    // The tree follows the screen a moment later.
    let tree = await read();
    for (let tries = 0; tries < 100 && tree.rows[9] !== expected[9]; ++tries) {
      await new Promise((r) => setTimeout(r, 20));
      tree = await read();
    }
    assert.equal(tree.role, 'list');
    assert.deepEqual(tree.rows, expected);
    assert.ok(tree.live === 'assertive' || tree.live === 'polite', 'a live region');
    expectQuiet(page);
    await page.close();
  });
});

describe('offline and private', () => {
  let server;
  let base;
  const asked = [];
  before(async () => {
    const html = readFileSync(pagePath);
    server = createServer((request, response) => {
      asked.push(request.url);
      if (request.url === '/') {
        response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
        response.end(html);
      } else {
        response.writeHead(200, { 'content-type': 'text/plain' });
        response.end('reached');
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    base = `http://127.0.0.1:${server.address().port}`;
  });
  after(() => server?.close());

  test('from a static server it works and asks for nothing but itself', async () => {
    asked.length = 0;
    const page = await open(browser, desktop, `${base}/`);
    await promptShown(page);
    await page.keyboard.type('abacate\r');
    await ended(page);
    assert.deepEqual(await rows(page), screenOf(80, 'abacate', answerOf('abacate')));
    assert.deepEqual(asked, ['/']);
    expectQuiet(page, `${base}/`);
    const stored = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0 });
    await page.close();
  });

  test('the page\'s policy refuses every connection', async () => {
    asked.length = 0;
    const page = await open(browser, desktop, `${base}/`);
    await promptShown(page);
    const tried = await page.evaluate(async (origin) => {
      const outcome = (promise) => promise.then(() => 'reached', () => 'refused');
      const image = new Promise((resolve, reject) => {
        const img = new Image();
        img.onload = resolve;
        img.onerror = reject;
        img.src = `${origin}/image`;
      });
      const socket = new Promise((resolve, reject) => {
        const ws = new WebSocket(`${origin.replace('http', 'ws')}/socket`);
        ws.onopen = resolve;
        ws.onerror = reject;
      });
      // A beacon is queued whatever the policy; the server tells whether it left.
      navigator.sendBeacon(`${origin}/beacon`, 'x');
      return {
        fetch: await outcome(fetch(`${origin}/fetch`)),
        image: await outcome(image),
        socket: await outcome(socket),
      };
    }, base);
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(tried, { fetch: 'refused', image: 'refused', socket: 'refused' });
    assert.deepEqual(asked, ['/'], 'the server saw nothing but the page');
    await page.close();
  });
});
