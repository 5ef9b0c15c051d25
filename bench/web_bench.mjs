// The page's benchmark, in headless chromium: not a test. Each figure beside
// a bare xterm.js page that echoes keys itself (the same terminal, with the
// same options and the same first screen, and no program: the floor for any
// program in a browser), both measured in this run, taking turns.
//
//   node bench/web_bench.mjs [--runs N] [--keys K] [--also PAGE]   (after cmake --workflow --preset web)
//
// With --also, another build of the page (another commit's quiravel.html)
// is measured in the same run, taking its turn with the two others.
//
// - page load to the prompt shown: from the navigation's start to the
//   moment the prompt's row is in the terminal's drawn rows;
// - key to echo shown: from the key's keydown in the page to the moment its
//   echo is in the drawn rows, each key typed once the echo of the one
//   before is shown.

import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

import { launch, pagePath, prompt, texts } from '../tests/web/page.mjs';

const { values } = parseArgs({
  options: { runs: { type: 'string', default: '20' }, keys: { type: 'string', default: '40' },
    also: { type: 'string' } },
});
const runs = Number(values.runs);
const keysPerRun = Number(values.keys);

// The bare page: the terminal as the page makes it, the first screen
// written in one go, and every key echoed by the page itself.
const xterm = resolve('node_modules/@xterm/xterm');
const scratch = mkdtempSync(join(tmpdir(), 'quiravel-web-bench-'));
const barePath = join(scratch, 'bare.html');
const firstScreen = ['\x1b[2J\x1b[H\x1b[0;31;40m', texts.titulo, '\r\n\r\n\x1b[32m', texts.boas_vindas,
  '\r\n', texts.ajuda, '\r\n\r\n\x1b[97m', texts.pedido.replace('\n', '\r\n')].join('');
writeFileSync(barePath, `<!DOCTYPE html><html lang="pt-BR"><head><meta charset="utf-8">
<style>${readFileSync(join(xterm, 'css/xterm.css'), 'utf8')}
html, body { margin: 0; background: #000; }</style></head><body><div id="tela"></div>
<script>${readFileSync(join(xterm, 'lib/xterm.js'), 'utf8').replace(/\/\/# sourceMappingURL=.*$/, '')}</script>
<script>
const term = new Terminal({ cols: 80, rows: 25, scrollback: 0, fontSize: 28, lineHeight: 1,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  cursorStyle: 'underline', cursorBlink: true, screenReaderMode: true,
  theme: { background: '#000000', foreground: '#AAAAAA' } });
term.open(document.getElementById('tela'));
term.onData((data) => term.write(data));
term.write(${JSON.stringify(firstScreen)});
term.focus();
</script></body></html>`);

// Records, in the page, when the prompt is first drawn and when row 7 is
// first drawn `window.wanted` characters long.
function observe(promptText) {
  window.shownAt = { prompt: null, echo: null };
  window.wanted = -1;
  window.keyAt = 0;
  const check = () => {
    const rows = document.querySelectorAll('.xterm-rows > div');
    if (rows.length < 7) return;
    if (window.shownAt.prompt === null && rows[5].textContent.replace(/\u00a0/g, ' ').trimEnd() === promptText) {
      window.shownAt.prompt = performance.now();
    }
    if (window.wanted > 0 && rows[6].textContent.replace(/\u00a0/g, ' ').trimEnd().length === window.wanted) {
      window.shownAt.echo = performance.now() - window.keyAt;
      window.wanted = -1;
    }
  };
  new MutationObserver(check).observe(document, { subtree: true, childList: true, characterData: true });
  window.addEventListener('keydown', () => { window.keyAt = performance.now(); }, true);
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(p * xs.length))];

async function measure(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(observe, prompt);
  await page.goto(url);
  await page.waitForFunction(() => window.shownAt.prompt !== null, { timeout: 10000 });
  const load = await page.evaluate(() => window.shownAt.prompt);
  const echoes = [];
  for (let i = 0; i < keysPerRun; ++i) {
    await page.evaluate((n) => { window.wanted = n; window.shownAt.echo = null; }, i + 1);
    await page.keyboard.press(String.fromCharCode(97 + (i % 26)));
    await page.waitForFunction(() => window.shownAt.echo !== null, { timeout: 10000 });
    echoes.push(await page.evaluate(() => window.shownAt.echo));
  }
  await page.close();
  return { load, echoes };
}

const browser = await launch();
const result = { quiravel: { load: [], echoes: [] }, bare: { load: [], echoes: [] },
  also: { load: [], echoes: [] } };
try {
  const urls = { quiravel: pathToFileURL(pagePath).href, bare: pathToFileURL(barePath).href };
  if (values.also) urls.also = pathToFileURL(resolve(values.also)).href;
  const names = Object.keys(urls);
  for (const name of names) await measure(browser, urls[name]);  // warm the browser once
  for (let run = 0; run < runs; ++run) {
    // Each page first in turn, and last in turn.
    const order = names.map((_, i) => names[(i + run) % names.length]);
    for (const name of run % 2 ? order.reverse() : order) {
      const { load, echoes } = await measure(browser, urls[name]);
      result[name].load.push(load);
      result[name].echoes.push(...echoes);
    }
  }
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}

const row = (label, a, b) => console.log(`  ${label.padEnd(50)}${a.padStart(10)}${b.padStart(12)}`);
const ms = (x) => x.toFixed(2);
const q = result.quiravel;
const bare = result.bare;
const page = readFileSync(pagePath);
console.log('The page in headless chromium, beside a bare xterm.js page that echoes keys itself');
row('', 'quiravel', 'bare');
console.log(`  page load to the prompt shown, ms, ${runs} loads each, taking turns`);
row('  min', ms(Math.min(...q.load)), ms(Math.min(...bare.load)));
row('  median', ms(median(q.load)), ms(median(bare.load)));
row('  quiravel / bare, medians', (median(q.load) / median(bare.load)).toFixed(3), '');
console.log(`  key to echo shown, ms, ${runs} loads x ${keysPerRun} keys each`);
row('  min', ms(Math.min(...q.echoes)), ms(Math.min(...bare.echoes)));
row('  median', ms(median(q.echoes)), ms(median(bare.echoes)));
row('  90th percentile', ms(percentile(q.echoes, 0.9)), ms(percentile(bare.echoes, 0.9)));
row('  quiravel / bare, medians', (median(q.echoes) / median(bare.echoes)).toFixed(3), '');
console.log(`  the page: ${page.length} bytes`);
if (values.also) {
  const also = result.also;
  console.log(`  the other page, ${values.also}: ${readFileSync(values.also).length} bytes`);
  row('  its load to the prompt shown, median, ms', ms(median(also.load)), ms(median(bare.load)));
  row('  its load, other / bare, medians', (median(also.load) / median(bare.load)).toFixed(3), '');
  row('  its key to echo shown, median, ms', ms(median(also.echoes)), ms(median(bare.echoes)));
}
