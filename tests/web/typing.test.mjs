// Words as phones and input methods deliver them: an on-screen keyboard's
// keys that carry no key code (229), its words composed and committed with
// the blank after them, and a dead key composed inside a word at full speed.
//
//   node --test tests/web/typing.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  allowClipboard, open, pagePath, prompt, promptShown, rows, serve, texts, until, wrapped,
} from './page.mjs';
import { sharedBrowser } from './reader.mjs';

const desktop = { width: 1280, height: 800 };
const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });

// An on-screen keyboard as Android's browsers deliver it: every key a
// keydown with code 229 ("being composed"), its text inserted or composed.
const android = (cdp) => {
  const key = async () => {
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229,
      key: 'Unidentified', code: '' });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229,
      key: 'Unidentified', code: '' });
  };
  return {
    // A character inserted as it is typed, as with suggestions off.
    insert: async (text) => {
      for (const character of text) {
        await key();
        await cdp.send('Input.insertText', { text: character });
      }
    },
    // The key that deletes the character before the cursor.
    erase: async (page) => {
      await key();
      await page.evaluate(() => document.execCommand('delete'));
    },
    // A word composed letter by letter, then committed.
    word: async (word) => {
      for (let i = 1; i <= word.length; ++i) {
        await key();
        await cdp.send('Input.imeSetComposition', { text: word.slice(0, i), selectionStart: i,
          selectionEnd: i });
      }
      await key();
      await cdp.send('Input.insertText', { text: word });
    },
  };
};

let browser;
let chromium;
sharedBrowser((opened, cdp) => { browser = opened; chromium = cdp; });

describe('an on-screen keyboard', () => {
  const cases = [
    { name: 'letters inserted one by one', word: 'abacate',
      type: (k) => k.insert('abacate') },
    { name: 'a word committed, then its blank, then the next word', word: 'arma branca',
      type: async (k) => {
        await k.word('arma');
        await k.insert(' ');
        await k.word('branca');
      } },
    { name: 'a word committed with an accent inside', word: 'açúcar',
      type: (k) => k.word('açúcar') },
    { name: 'a typo erased and typed on', word: 'abacate',
      type: async (k, page) => {
        await k.insert('abz');
        await k.erase(page);
        await k.insert('acate');
      } },
  ];
  for (const c of cases) {
    test(`${c.name}: "${c.word}" echoed once, in order, and found`, async (t) => {
      if (!chromium) return t.skip('input methods are driven through the DevTools protocol');
      const page = await open(browser, { width: 390, height: 844, isMobile: true, hasTouch: true,
        deviceScaleFactor: 3 });
      await promptShown(page);
      const cdp = await page.createCDPSession();
      await c.type(android(cdp), page);
      await until(page, (r) => r[6] === c.word, `the echo "${c.word}"`);
      await page.keyboard.press('Enter');
      await ended(page);
      const screen = await rows(page);
      assert.equal(screen[6], c.word, 'the echo');
      assert.equal(screen.slice(9).join(' ').replace(/\s+/g, ' ').trim()
        .startsWith(texts.dicionario[c.word].slice(0, 20)), true, `the answer for "${c.word}"`);
      await cdp.detach();
      await page.close();
    });
  }
});

describe('a word being composed', () => {
  test('shows where it will go, at the cursor, until it is committed', async (t) => {
    if (!chromium) return t.skip('input methods are driven through the DevTools protocol');
    const page = await open(browser, desktop);
    await promptShown(page);
    const cdp = await page.createCDPSession();
    await page.keyboard.type('ab');
    await until(page, (r) => r[6] === 'ab', 'the echo "ab"');
    await cdp.send('Input.imeSetComposition', { text: 'ac', selectionStart: 2, selectionEnd: 2 });
    const preview = () => page.evaluate(() => {
      const view = document.querySelector('.composition-view');
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const box = view.getBoundingClientRect();
      const cell = { width: screen.width / 80, height: screen.height / 25 };
      return { shown: view.classList.contains('active') && box.width > 0, text: view.textContent,
        column: Math.round((box.left - screen.left) / cell.width) + 1,
        row: Math.round((box.top - screen.top) / cell.height) + 1 };
    });
    assert.deepEqual(await preview(), { shown: true, text: 'ac', column: 3, row: 7 });
    assert.equal((await rows(page))[6], 'ab', 'nothing sent while composing');
    await cdp.send('Input.insertText', { text: 'ac' });
    await until(page, (r) => r[6] === 'abac', 'the echo "abac"');
    assert.equal((await preview()).shown, false, 'the preview gone once committed');
    await cdp.detach();
    await page.close();
  });
});

describe('a dead key composed inside a word', () => {
  test('"acácia" typed with no pause between the keys comes out right every time', async (t) => {
    if (!chromium) return t.skip('input methods are driven through the DevTools protocol');
    const page = await open(browser, desktop);
    const cdp = await page.createCDPSession();
    const wrong = [];
    // A race shows in a few runs of many: each run is one consultation.
    for (let run = 0; run < 30; ++run) {
      await promptShown(page);
      await page.keyboard.type('ac');
      await cdp.send('Input.imeSetComposition', { text: '´', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.imeSetComposition', { text: 'á', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.insertText', { text: 'á' });
      await page.keyboard.type('cia\r');
      await ended(page);
      const echo = (await rows(page))[6];
      if (echo !== 'acácia') wrong.push(echo);
      await page.click('#nova');
      await until(page, (r) => r[6] === '' && r[9] === '', 'a new consultation');
    }
    assert.deepEqual(wrong, [], 'echoes other than "acácia"');
    await cdp.detach();
    await page.close();
  });
});

describe('a key typed while a composition is still open', () => {
  // A key pressed before the input method has committed what it composed,
  // as fast typing on a slow machine gets: its keydown comes while the
  // composition is open (key code 229, or composing), the composition then
  // ends, and only then come the key's keypress and the text it inserts.
  // The events are dispatched in that order in one go, so that no timing of
  // the browser's can hide it.
  const cases = [
    { name: 'its keydown "being composed" (229)', keyCode: 229 },
    { name: 'its keydown with its own code, inside the composition', keyCode: 71 },
  ];
  for (const c of cases) {
    test(`${c.name}: "água" echoed once, in order, and found`, async () => {
      const page = await open(browser, desktop);
      await promptShown(page);
      await page.evaluate((keyCode) => {
        const textarea = document.querySelector('.xterm-helper-textarea');
        const send = (event) => textarea.dispatchEvent(event);
        const composition = (type, data) => send(new CompositionEvent(type, { data, bubbles: true }));
        const key = (type, code, composing) => send(new KeyboardEvent(type, {
          key: 'g', code: 'KeyG', keyCode: code, which: code, charCode: type === 'keypress' ? code : 0,
          isComposing: composing, bubbles: true, cancelable: true }));
        composition('compositionstart', '');
        composition('compositionupdate', '´');
        composition('compositionupdate', 'á');
        key('keydown', keyCode, true);
        composition('compositionend', 'á');
        key('keypress', 'g'.charCodeAt(0), false);
        send(new InputEvent('input', { inputType: 'insertText', data: 'g', bubbles: true }));
        key('keyup', keyCode, false);
      }, c.keyCode);
      await page.keyboard.type('ua');
      await until(page, (r) => r[6].length >= 4, 'the echo');
      await page.keyboard.press('Enter');
      await ended(page);
      const screen = await rows(page);
      assert.equal(screen[6], 'água', 'the echo');
      assert.equal(screen.slice(9).join(' ').replace(/\s+/g, ' ').trim()
        .startsWith(texts.dicionario['água'].slice(0, 20)), true, 'the answer for "água"');
      await page.close();
    });
  }
});

describe('the clipboard\'s keys', () => {
  // Ctrl and a letter, as a reader presses them. Headless Chromium maps no
  // key to the editing commands that a desktop's keyboard map gives it: the
  // key carries the command, which it runs unless the page keeps the key.
  const control = async (page, letter) => {
    const commands = { c: ['copy'], v: ['paste'] }[letter];
    await page.keyboard.down('Control');
    await page.keyboard.down(letter, chromium ? { commands } : {});
    await page.keyboard.up(letter);
    await page.keyboard.up('Control');
  };
  // Drags the mouse over row `row` (1-based) of the screen, from its first
  // cell to its last.
  const select = async (page, row) => {
    const box = await page.evaluate((index) => {
      const line = document.querySelectorAll('.xterm-rows > div')[index].getBoundingClientRect();
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      return { left: screen.left + 1, right: screen.right - 1, y: line.top + line.height / 2 };
    }, row - 1);
    await page.mouse.move(box.left, box.y);
    await page.mouse.down();
    await page.mouse.move((box.left + box.right) / 2, box.y, { steps: 4 });
    await page.mouse.move(box.right, box.y, { steps: 4 });
    await page.mouse.up();
  };

  test('Ctrl+V pastes the word, Ctrl+C copies the mouse\'s selection, and is the terminal\'s without one', async (t) => {
    const host = await serve({ '/': pagePath });
    t.after(() => host.stop());
    await allowClipboard(browser, host.base);
    const page = await open(browser, desktop, `${host.base}/`);
    await promptShown(page);
    // No selection: the program has the key, as on a terminal, and echoes it.
    await control(page, 'c');
    await until(page, (r) => r[6] !== '', 'Ctrl+C echoed by the program');
    await page.keyboard.press('Backspace');
    await until(page, (r) => r[6] === '', 'Ctrl+C erased');
    await page.evaluate(() => navigator.clipboard.writeText('abacate'));
    await control(page, 'v');
    await until(page, (r) => r[6] === 'abacate', 'the pasted word echoed');
    await page.keyboard.press('Enter');
    await ended(page);
    const answer = wrapped(texts.dicionario.abacate, 80);
    const screen = await rows(page);
    assert.deepEqual([screen[5], screen[6], screen[9]], [prompt, 'abacate', answer[0]]);
    await page.evaluate(() => navigator.clipboard.writeText('before'));
    await select(page, 10);
    await control(page, 'c');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied.trimEnd(), answer[0], 'the selected row copied');
    await page.close();
  });

  test('a paste of 300 letters and its Enter, in one go: echoed and answered', async (t) => {
    const host = await serve({ '/': pagePath });
    t.after(() => host.stop());
    await allowClipboard(browser, host.base);
    const page = await open(browser, desktop, `${host.base}/`);
    await promptShown(page);
    const letters = Array.from({ length: 300 }, (_, i) => 'abcdefghij'[i % 10]).join('');
    await page.evaluate((text) => navigator.clipboard.writeText(text), `${letters}\r`);
    await control(page, 'v');
    await ended(page);
    const screen = await rows(page);
    // The echo from row 7, 80 to a row, until the answer's heading writes over it.
    const echo = wrapped(letters, 80);
    assert.deepEqual(screen.slice(6, 8), echo.slice(0, 2), 'the echo');
    assert.ok(screen[8].startsWith(texts.cabecalho), 'the heading');
    assert.equal(screen[9], texts.nao_encontrada, 'the answer');
    await page.close();
  });
});
