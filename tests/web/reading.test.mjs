// The page for readers who do not see it as its maker does: colours that
// stand out from the black, the keyboard alone, forced colours, reduced
// motion and a screen reader.
//
//   node --test tests/web/reading.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { launch, open, prompt, promptShown, rows, texts, until } from './page.mjs';
import { contrast, deltaE2000, rgba, sharedBrowser } from './reader.mjs';

const desktop = { width: 1280, height: 800 };
const black = { r: 0, g: 0, b: 0 };
const vgaRed = { r: 0xaa, g: 0, b: 0 };
const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });
const answered = async (page, word = 'abacate') => {
  await promptShown(page);
  await page.keyboard.type(`${word}\r`);
  await ended(page);
};

// Every character the page shows, with its colour and the colour behind
// it (the first opaque background among it and its ancestors).
const shownColours = (page) => page.evaluate(() => {
  const behind = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const colour = getComputedStyle(e).backgroundColor;
      if (!/rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent') return colour;
    }
    return getComputedStyle(document.documentElement).backgroundColor;
  };
  const out = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || element.closest('noscript, script, style')) continue;
    const style = getComputedStyle(element);
    const box = element.getBoundingClientRect();
    // Unseen: hidden, clipped to a pixel for a screen reader alone, or off the page.
    if (style.visibility !== 'visible' || box.width <= 1 || box.height <= 1 || box.right < 0
      || box.bottom < 0) continue;
    if (element.closest('.xterm-accessibility, .live-region, [aria-live]')) continue;
    out.push({ text: node.textContent.trim(), colour: style.color, background: behind(element) });
  }
  return out;
});

// The element with the focus, as a reader would name it.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  if (element?.classList.contains('xterm-helper-textarea')) return 'screen';
  return element?.id || element?.tagName || null;
});

// The live region a screen reader hears, line by line as it renders them.
const heard = (page) => page.evaluate(() => {
  const regions = [...document.querySelectorAll('[aria-live]')].filter((region) =>
    region.getAttribute('aria-live') !== 'off' && !region.closest('[aria-hidden="true"]'));
  return regions.map((region) => region.innerText.split('\n').map((line) => line.trim())
    .filter((line) => line !== ''));
});

let browser;
let chromium;
sharedBrowser((opened, cdp) => { browser = opened; chromium = cdp; });

// A page opened as a reader's setting has it: in Chromium emulated through
// its DevTools protocol (`media`), in Firefox set by its own
// preference (`firefox`) in a browser of its own, closed with the page.
async function withSetting(media, firefox) {
  if (chromium) {
    return open(browser, desktop, undefined, async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features: [media] });
    });
  }
  const own = await launch({ firefox });
  const page = await open(own, desktop);
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await own.close();
  };
  return page;
}

describe('colours', () => {
  test('every text shown stands at 4.5:1 or more on what is behind it', async () => {
    // With no share sheet, "Compartilhar" copies and says so, in text of its own.
    const page = await open(browser, desktop, undefined, (p) => p.evaluateOnNewDocument(() => {
      delete Navigator.prototype.share;
    }));
    await answered(page);
    await page.click('#compartilhar');
    await page.waitForFunction(() => document.getElementById('copiado').textContent !== '',
      { timeout: 5000 });
    const said = await page.$eval('#copiado', (element) => element.textContent);
    const shown = await shownColours(page);
    // The screen's rows, the buttons and what sharing said, at least.
    for (const text of [texts.titulo, texts.boas_vindas, prompt, texts.cabecalho, 'Nova consulta',
      'Compartilhar', said]) {
      assert.ok(shown.some((s) => text.includes(s.text)), `"${text}" among the texts shown`);
    }
    for (const { text, colour, background } of shown) {
      const ratio = contrast(rgba(colour), rgba(background));
      assert.ok(ratio >= 4.5, `"${text}": ${colour} on ${background} is ${ratio.toFixed(2)}:1`);
    }
    await page.close();
  });

  test('the title\'s red is the red nearest the VGA\'s that reads at 4.5:1 on black', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    const red = rgba((await shownColours(page)).find((s) => s.text.startsWith('Quiravel')).colour);
    assert.ok(contrast(red, black) >= 4.5, `${JSON.stringify(red)} at 4.5:1`);
    // No colour one step away in any channel is nearer the VGA's and passes.
    const distance = deltaE2000(vgaRed, red);
    for (const dr of [-1, 0, 1]) {
      for (const dg of [-1, 0, 1]) {
        for (const db of [-1, 0, 1]) {
          const other = { r: red.r + dr, g: red.g + dg, b: red.b + db };
          if ([other.r, other.g, other.b].some((c) => c < 0 || c > 255)) continue;
          if (deltaE2000(vgaRed, other) < distance) {
            assert.ok(contrast(other, black) < 4.5, `${JSON.stringify(other)} is nearer and passes`);
          }
        }
      }
    }
    await page.close();
  });
});

describe('the keyboard alone', () => {
  test('after the answer Tab and Shift+Tab go between the screen and the buttons, each ringed', async () => {
    const page = await open(browser, desktop);
    await answered(page);
    const screen = await rows(page);
    assert.equal(await focused(page), 'nova');
    const ring = () => page.evaluate(() => {
      const element = document.activeElement.closest('.xterm') ?? document.activeElement;
      const style = getComputedStyle(element);
      return { style: style.outlineStyle, width: parseFloat(style.outlineWidth), colour: style.outlineColor };
    });
    const controls = ['screen', 'nova', 'compartilhar'];
    // Where the focus goes past the page's first control, or its last, is
    // the browser's.
    const steps = [['Shift+Tab', 'screen'], ['Tab', 'nova'], ['Tab', 'compartilhar'],
      ['Shift+Tab', 'nova'], ['Shift+Tab', 'screen'], ['Tab', 'nova'], ['Tab', 'compartilhar'],
      ['Shift+Tab', 'nova'], ['Shift+Tab', 'screen'], ['Shift+Tab', null]];
    for (const [keys, where] of steps) {
      if (keys === 'Shift+Tab') {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press('Tab');
      }
      const now = await focused(page);
      if (where === null) {
        assert.ok(!controls.includes(now), `${keys} leaves the page's controls (${now})`);
        continue;
      }
      assert.equal(now, where, `${keys} to ${where}`);
      const shown = await ring();
      assert.ok(shown.style !== 'none' && shown.width >= 2, `${where}'s focus ring ${JSON.stringify(shown)}`);
      assert.ok(contrast(rgba(shown.colour), black) >= 3, `${where}'s ring in ${shown.colour}`);
    }
    assert.deepEqual(await rows(page), screen, 'the keys changed nothing on the screen');
    await page.close();
  });
});

describe('forced colours', () => {
  test('only the screen shows, readable; the screen reader\'s copy stays unseen', async () => {
    const page = await withSetting({ name: 'forced-colors', value: 'active' },
      { 'browser.display.document_color_use': 2 });
    assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
    await answered(page);
    // The copy is in the page (it follows the screen a moment later), and
    // its text is transparent.
    await page.waitForFunction((answer) => document.querySelector('.xterm-accessibility-tree')
      .textContent.includes(answer), { timeout: 3000 }, texts.dicionario.abacate);
    const copy = await page.$$eval('.xterm-accessibility-tree > *', (items) => items
      .filter((item) => item.textContent.trim() !== '')
      .map((item) => getComputedStyle(item).color));
    assert.ok(copy.length >= 6, 'the copy holds the screen\'s rows');
    for (const colour of copy) assert.equal(rgba(colour).a, 0, `the copy's text in ${colour}`);
    for (const { text, colour, background } of await shownColours(page)) {
      const ratio = contrast(rgba(colour), rgba(background));
      assert.ok(ratio >= 4.5, `"${text}": ${colour} on ${background} is ${ratio.toFixed(2)}:1`);
    }
    // What is drawn is what the screen alone draws: hiding the copy changes no pixel.
    const clip = await page.$eval('#tela', (element) => {
      const box = element.getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
    const shot = () => page.screenshot({ clip });
    // The screen first settles: a loaded machine may still be drawing its last frame.
    let withCopy = await shot();
    for (let tries = 0; tries < 30; tries += 1) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const again = await shot();
      if (again.equals(withCopy)) break;
      withCopy = again;
    }
    await page.$eval('.xterm-accessibility', (element) => { element.style.display = 'none'; });
    const withoutCopy = await shot();
    assert.ok(withCopy.equals(withoutCopy), 'the copy draws nothing');
    await page.close();
  });
});

describe('motion and the cursor', () => {
  const cursor = (page) => page.evaluate(() => {
    const element = document.querySelector('.xterm-rows .xterm-cursor');
    if (!element) return null;
    const style = getComputedStyle(element);
    // The screen's own background, which a cell without a cursor shows.
    const screen = getComputedStyle(document.querySelector('.xterm-viewport')).backgroundColor;
    const seen = (colour) => colour !== screen && !/^rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent';
    return {
      blinks: style.animationName !== 'none',
      // An underline, an outline, a bar or a block: anything in a colour
      // other than the screen's background.
      drawn: (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0)
        || (parseFloat(style.borderBottomWidth) > 0 && style.borderBottomStyle !== 'none'
          && seen(style.borderBottomColor))
        || style.boxShadow !== 'none' || seen(style.backgroundColor),
    };
  });

  test('with reduced motion the cursor holds still, and blinks without', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    assert.deepEqual(await cursor(page), { blinks: true, drawn: true }, 'by default');
    // From the start of a page opened so.
    const still = await withSetting({ name: 'prefers-reduced-motion', value: 'reduce' },
      { 'ui.prefersReducedMotion': 1 });
    await promptShown(still);
    assert.deepEqual(await cursor(still), { blinks: false, drawn: true }, 'reduced from the start');
    await still.close();
    // Chromium's emulation changes it live, as a reader may.
    if (!chromium) {
      await page.close();
      return;
    }
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.waitForFunction(() => getComputedStyle(
      document.querySelector('.xterm-rows .xterm-cursor')).animationName === 'none', { timeout: 2000 })
      .catch(() => {});
    assert.deepEqual(await cursor(page), { blinks: false, drawn: true }, 'reduced');
    await page.close();
  });

  test('after the end no cursor is drawn, the screen focused or not', async () => {
    const page = await open(browser, desktop);
    await answered(page);
    const shown = await cursor(page);
    assert.ok(shown === null || !shown.drawn, `a cursor with the button focused: ${JSON.stringify(shown)}`);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    const again = await cursor(page);
    assert.ok(again === null || !again.drawn, `a cursor with the screen focused: ${JSON.stringify(again)}`);
    await page.close();
  });
});

describe('the page\'s own words', () => {
  // A heading naming the page, and the keys told under the screen.
  test('a heading of the first level names it, and a line tells the keys', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    const shown = await page.evaluate(() => ({
      headings: [...document.querySelectorAll('h1')].map((h) => h.textContent.trim()),
      text: document.body.innerText,
    }));
    assert.deepEqual(shown.headings, [texts.titulo]);
    for (const key of ['Enter', 'espaço', 'Backspace']) {
      assert.ok(shown.text.includes(key), `the keys' line names ${key}`);
    }
    await page.close();
  });

  test('without JavaScript it says what it is, readable, in the screen\'s letters', async () => {
    // Chromium turns scripts off for a page; Firefox by its preference.
    const own = chromium ? null : await launch({ firefox: { 'javascript.enabled': false } });
    const page = await open(own ?? browser, desktop, undefined, async (p) => {
      if (chromium) await p.setJavaScriptEnabled(false);
    });
    const said = await page.evaluate(() => {
      const p = document.querySelector('noscript p, noscript + p') ?? document.querySelector('#sem-script');
      if (!p) return null;
      const style = getComputedStyle(p);
      const box = p.getBoundingClientRect();
      return { text: p.textContent, font: style.fontFamily, colour: style.color,
        background: getComputedStyle(document.body).backgroundColor, shown: box.width > 0 && box.height > 0 };
    });
    assert.ok(said?.shown, 'a text shown');
    assert.match(said.text, /Quiravel/);
    assert.match(said.text, /sonh/, 'what it does');
    assert.match(said.text, /JavaScript/, 'what it needs');
    assert.match(said.font, /monospace/, `in the screen's letters: ${said.font}`);
    assert.ok(contrast(rgba(said.colour), rgba(said.background)) >= 4.5, `${said.colour} on ${said.background}`);
    await page.close();
    await own?.close();
  });
});

describe('a screen reader', () => {
  test('the input is labelled with the question', async () => {
    const page = await open(browser, desktop);
    await promptShown(page);
    const label = await page.$eval('.xterm-helper-textarea', (element) => ({
      label: element.getAttribute('aria-label'), by: element.getAttribute('aria-labelledby'),
    }));
    assert.deepEqual(label, { label: prompt, by: null });
    await page.close();
  });

  // A word typed at once after the prompt: the first screen is heard as it
  // is typed, not held back until the keys stop, and the word, which is
  // the reader's own, never.
  for (const [name, type] of [
    ['key by key, each under 100 ms after the last', (page) => page.keyboard.type('abacate', { delay: 40 })],
    ['with its Enter, in one go', (page) => page.keyboard.type('abacate\r')],
  ]) {
    test(`a word typed as the prompt shows, ${name}: the first screen heard, the word never`, async () => {
      const page = await open(browser, desktop);
      await promptShown(page);
      const first = [texts.titulo, texts.boas_vindas, texts.ajuda, prompt];
      const answer = [texts.cabecalho, texts.dicionario.abacate];
      await type(page);
      const typed = await heard(page);
      if (!name.includes('Enter')) {
        assert.deepEqual(typed, [first], 'heard while typing');
        await page.keyboard.press('Enter');
      }
      await ended(page);
      const end = Date.now() + 3000;
      let now = await heard(page);
      while (now[0]?.length !== first.length + answer.length && Date.now() < end) {
        await new Promise((r) => setTimeout(r, 50));
        now = await heard(page);
      }
      await new Promise((r) => setTimeout(r, 300));
      assert.deepEqual(await heard(page), [[...first, ...answer]], 'heard after the answer');
      await page.close();
    });
  }

  test('the region that says "copiado" is in the page before it speaks', async () => {
    const page = await open(browser, desktop);
    await answered(page);
    const region = await page.$eval('#copiado', (element) => ({
      role: element.getAttribute('role'), text: element.textContent,
      display: getComputedStyle(element).display, hidden: element.closest('[aria-hidden="true"]') !== null,
    }));
    assert.equal(region.role, 'status');
    assert.equal(region.text, '');
    assert.notEqual(region.display, 'none', 'out of the accessibility tree while empty');
    assert.equal(region.hidden, false);
    await page.close();
  });

  test('on a phone, a text cut at the last column is heard as one line', async () => {
    const page = await open(browser, { width: 360, height: 780, isMobile: true, hasTouch: true,
      deviceScaleFactor: 3 });
    await promptShown(page);
    const first = [texts.titulo, texts.boas_vindas, texts.ajuda, prompt];
    await page.waitForFunction((count) => document.querySelector('.leitura, [aria-live]')
      && [...document.querySelectorAll('[aria-live]')].some((r) => r.innerText.split('\n')
        .filter((l) => l.trim()).length >= count), { timeout: 3000 }, first.length).catch(() => {});
    assert.deepEqual(await heard(page), [first]);
    await page.close();
  });

  test('hears each line of the first screen as a line, then the answer whole and once, after the focus moved', async () => {
    const page = await open(browser, desktop);
    await page.evaluate(() => {
      // When each line came, and where the focus was then.
      window.lines = [];
      new MutationObserver((changes) => {
        for (const change of changes) {
          for (const node of change.addedNodes) {
            const region = (node.nodeType === 1 ? node : node.parentElement)?.closest('[aria-live]');
            if (!region || region.getAttribute('aria-live') === 'off') continue;
            window.lines.push({ text: node.textContent, focus: document.activeElement?.id || 'screen' });
          }
        }
      }).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    await promptShown(page);
    const first = [texts.titulo, texts.boas_vindas, texts.ajuda, prompt];
    const until = async (want, what) => {
      const end = Date.now() + 3000;
      let now = await heard(page);
      while (JSON.stringify(now) !== JSON.stringify(want) && Date.now() < end) {
        await new Promise((r) => setTimeout(r, 50));
        now = await heard(page);
      }
      assert.deepEqual(now, want, what);
    };
    await until([first], 'the first screen, one live region, a line for each text');
    // Typed keys are the reader's own; a new width lays the same screen out again.
    await page.keyboard.type('abac');
    await page.setViewport({ width: 390, height: 844 });
    await page.waitForFunction(() => document.querySelector('.xterm-rows > div').parentElement
      .getBoundingClientRect().width < 400);
    await page.keyboard.type('ate');
    await page.setViewport(desktop);
    await new Promise((r) => setTimeout(r, 300));
    await until([first], 'nothing more while typing and laid out again');
    await page.keyboard.press('Enter');
    await ended(page);
    const answer = texts.dicionario.abacate;
    await until([[...first, texts.cabecalho, answer]], 'the answer, after the first screen');
    const came = (await page.evaluate(() => window.lines))
      .filter((l) => l.text === answer || l.text === texts.cabecalho);
    assert.deepEqual(came.map((l) => [l.text, l.focus]), [[texts.cabecalho, 'nova'], [answer, 'nova']],
      'the answer\'s lines, each once, with the focus on the button');
    // The focus going back to the screen clears nothing.
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await new Promise((r) => setTimeout(r, 300));
    await until([[...first, texts.cabecalho, answer]], 'still there with the focus on the screen');
    // A new consultation starts a new reading.
    await page.click('#nova');
    await until([first], 'the next consultation\'s first screen');
    await page.close();
  });
});
