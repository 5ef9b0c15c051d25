// The page's nodes over many consultations: each "Nova consulta" must leave
// behind nothing of the one before, or a page kept open for a day of
// consultations grows without end. Counted by Chromium's DevTools protocol
// (its count of live DOM nodes, after a forced garbage collection), which
// Firefox lacks: there the test skips.
//
//   node --test tests/web/nodes.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launch, needsCdp, open, promptShown } from './page.mjs';

test('twenty consultations in a row keep the page at the nodes of one', { skip: needsCdp },
  async () => {
    const browser = await launch();
    try {
      const page = await open(browser);
      const cdp = await page.createCDPSession();
      const consult = async (word) => {
        await promptShown(page);
        await page.keyboard.type(`${word}\r`);
        await page.waitForFunction(() => !document.getElementById('nova').disabled,
          { timeout: 5000 });
        // The answer read out too, in the page's live region, as a reader
        // who waits for it hears it.
        await page.waitForFunction(() => document.querySelector('#tela + [aria-live]')
          .childElementCount > 0,
          { timeout: 5000 });
      };
      // Live nodes only: what nothing holds any more is collected first.
      const nodes = async () => {
        await cdp.send('HeapProfiler.collectGarbage');
        return (await cdp.send('Memory.getDOMCounters')).nodes;
      };
      // The first answer and one more, so that what is made once (the
      // copy for screen readers, the buttons' first use) is counted in.
      await consult('abacate');
      await page.click('#nova');
      await consult('abacate');
      const before = await nodes();
      const words = ['abacate', 'gato', 'casa', 'rio', 'xyz'];
      const runs = 20;
      for (let i = 0; i < runs; ++i) {
        await page.click('#nova');
        // The last of them the word counted before.
        await consult(words[(i + 1) % words.length]);
      }
      const grown = (await nodes()) - before;
      // A little slack for what the browser keeps for a while; a node kept
      // per consultation would be `runs`.
      assert.ok(grown <= 4, `${grown} more nodes after ${runs} consultations (${before} before)`);
      assert.deepEqual(page.seen.errors, []);
    } finally {
      await browser.close();
    }
  });
