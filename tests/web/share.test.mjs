// "Compartilhar" after the answer: the title, the word, the heading and the
// interpretation, as plain text, to the Web Share API where the browser has
// it, or else to the clipboard, saying so in sight; the page sending nothing
// itself.
//
//   node --test tests/web/share.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  allowClipboard, columnsShown, launch, open, pagePath, promptShown, serve, texts,
} from './page.mjs';

const desktop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });

// The browser's Web Share API as each case has it: absent, or one that
// records what it was handed and then shares, or fails as `outcome` names.
function webShare(outcome) {
  return (page) => page.evaluateOnNewDocument((how) => {
    window.handed = [];
    if (how === 'absent') {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      return;
    }
    Object.defineProperty(Navigator.prototype, 'canShare', {
      configurable: true, value: (data) => typeof data?.text === 'string',
    });
    Object.defineProperty(Navigator.prototype, 'share', {
      configurable: true,
      value: async (data) => {
        window.handed.push(JSON.parse(JSON.stringify(data)));
        if (how !== 'shared') throw new DOMException('as the case has it', how);
      },
    });
  }, outcome);
}

const marker = 'what the clipboard held before';
const cases = [
  { name: 'no Web Share API: the text copied, and the page saying so', api: 'absent', word: 'abrir',
    handed: false, copied: true },
  { name: 'no Web Share API on a phone: the text whole from its narrower rows', api: 'absent',
    word: 'abrir', viewport: phone, handed: false, copied: true },
  { name: 'the Web Share API: the text handed to it, nothing copied', api: 'shared',
    word: 'arma branca', handed: true, copied: false },
  { name: 'the share sheet closed by the reader: nothing copied, nothing said', api: 'AbortError',
    word: 'abacate', handed: true, copied: false },
  { name: 'a share refused by the browser: the text copied instead', api: 'NotAllowedError',
    word: 'abacate', handed: true, copied: true },
  { name: 'a word that runs on into row 8: shared whole', api: 'absent',
    word: 'abacate'.repeat(13), answer: texts.nao_encontrada, handed: false, copied: true },
];

let browser;
let host;
before(async () => {
  browser = await launch();
  host = await serve({ '/': pagePath });
  await allowClipboard(browser, host.base);
});
after(async () => {
  await host?.stop();
  await browser?.close();
});

for (const c of cases) {
  test(c.name, async () => {
    host.asked.length = 0;
    const expected = [texts.titulo, c.word, texts.cabecalho, c.answer ?? texts.dicionario[c.word]]
      .join('\n');
    const page = await open(browser, c.viewport ?? desktop, `${host.base}/`, webShare(c.api));
    await promptShown(page);
    const state = () => page.evaluate(() => {
      const button = document.getElementById('compartilhar');
      const status = document.getElementById('copiado');
      const box = status.getBoundingClientRect();
      return {
        button: button.textContent, offered: !button.disabled
          && getComputedStyle(button).visibility === 'visible',
        status: status.textContent,
        statusShown: box.width > 0 && box.height > 0 && box.right <= innerWidth
          && getComputedStyle(status).visibility === 'visible',
        handed: window.handed,
      };
    });
    assert.equal((await state()).offered, false, 'not offered before the answer');

    await page.keyboard.type(`${c.word}\r`);
    await ended(page);
    if (c.viewport) assert.ok(await columnsShown(page) < 80, 'the answer over narrower rows');
    await page.evaluate((text) => navigator.clipboard.writeText(text), marker);
    assert.equal((await state()).offered, true, 'offered with the answer');
    await page.click('#compartilhar');
    if (c.copied) {
      await page.waitForFunction(() => document.getElementById('copiado').textContent !== '',
        { timeout: 5000 });
    } else {
      await new Promise((r) => setTimeout(r, 300));
    }
    const after = await state();
    assert.equal(after.button, 'Compartilhar');
    assert.deepEqual(after.handed, c.handed ? [{ text: expected }] : [], 'handed to the API');
    assert.equal(after.status, c.copied ? texts.pagina.copiado : '', 'what the page says');
    if (c.copied) assert.ok(after.statusShown, 'what it says in sight');
    const clipboard = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(clipboard, c.copied ? expected : marker, 'the clipboard');

    // A new consultation takes the button and the word away again.
    await page.click('#nova');
    await promptShown(page);
    const fresh = await state();
    assert.deepEqual([fresh.offered, fresh.status], [false, '']);

    assert.deepEqual(host.asked, ['/'], 'the server saw nothing but the page');
    assert.deepEqual(page.seen.requests, [`${host.base}/`]);
    assert.deepEqual(page.seen.errors, [], 'errors and warnings in the console');
    await page.close();
  });
}
