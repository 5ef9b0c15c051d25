// What the tests of the page's reach read off it, beside tests/web/page.mjs:
// the browser a file's tests share and whether it offers Chromium's DevTools
// protocol, the size of the letters, whether a text stands whole on the
// screen, and colours as WCAG weighs them.

import { after, before } from 'node:test';

import { launch, rows } from './page.mjs';

// Emulated media, font settings and input methods come through Chromium's
// DevTools protocol; in another browser those tests skip.
export async function devtools(browser) {
  return !/firefox/i.test(await browser.version());
}

// One browser for a file's tests, launched before them and closed after
// them; `opened` is handed it and whether it speaks the DevTools protocol.
export function sharedBrowser(opened) {
  let browser;
  before(async () => {
    browser = await launch();
    opened(browser, await devtools(browser));
  });
  after(async () => { await browser?.close(); });
}

// The terminal's letters: their font size in CSS pixels and in device pixels.
export function letters(page) {
  return page.evaluate(() => {
    const css = parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize);
    return { css, device: css * devicePixelRatio };
  });
}

// The row where `text` starts, if the screen shows it whole from column 1
// of some row on: its characters row after row, `columns` to a row, each
// row cut at the column. -1 when some part of it is missing or written over.
export function rowOfWhole(screen, text, columns) {
  const characters = [...text];
  const parts = [];
  for (let i = 0; i < characters.length; i += columns) {
    parts.push(characters.slice(i, i + columns).join('').trimEnd());
  }
  for (let row = 0; row + parts.length <= screen.length; ++row) {
    if (parts.every((part, i) => screen[row + i] === part)) return row;
  }
  return -1;
}

// Waits until the screen shows each of `texts` whole, in that order from
// the top; fails with the screen and what is missing.
export async function untilWhole(page, texts, columns, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const screen = await rows(page);
    const at = texts.map((text) => rowOfWhole(screen, text, columns));
    const inOrder = at.every((row, i) => row >= 0 && (i === 0 || row > at[i - 1]));
    if (inOrder) return screen;
    if (Date.now() > end) {
      const missing = texts.filter((_, i) => at[i] < 0);
      throw new Error(`not whole on ${columns} columns: ${JSON.stringify(missing)}; the screen:\n` +
        screen.join('\n'));
    }
    await new Promise((r) => setTimeout(r, 20));
  }
}

// "rgb(r, g, b)" or "rgba(r, g, b, a)" as numbers, a = 1 when absent.
export function rgba(css) {
  const m = css.match(/rgba?\(([^)]+)\)/);
  if (!m) throw new Error(`not an rgb() colour: ${css}`);
  const [r, g, b, a = 1] = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
  return { r, g, b, a };
}

// WCAG 2 relative luminance and contrast ratio.
const channel = (c) => {
  const v = c / 255;
  return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
};
export const luminance = ({ r, g, b }) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
export function contrast(one, other) {
  const [a, b] = [luminance(one), luminance(other)].sort((x, y) => y - x);
  return (a + 0.05) / (b + 0.05);
}

// CIEDE2000 between two sRGB colours.
function lab({ r, g, b }) {
  const [R, G, B] = [r, g, b].map(channel);
  const x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  const f = (t) => (t > 216 / 24389 ? Math.cbrt(t) : (24389 / 27 * t + 16) / 116);
  return [116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))];
}
export function deltaE2000(one, other) {
  const [L1, a1, b1] = lab(one);
  const [L2, a2, b2] = lab(other);
  const rad = Math.PI / 180;
  const Cm = (Math.hypot(a1, b1) + Math.hypot(a2, b2)) / 2;
  const G = 0.5 * (1 - Math.sqrt(Cm ** 7 / (Cm ** 7 + 25 ** 7)));
  const [A1, A2] = [a1 * (1 + G), a2 * (1 + G)];
  const [C1, C2] = [Math.hypot(A1, b1), Math.hypot(A2, b2)];
  const hue = (b, a) => (a === 0 && b === 0 ? 0 : (Math.atan2(b, a) / rad + 360) % 360);
  const [h1, h2] = [hue(b1, A1), hue(b2, A2)];
  let dh = 0;
  if (C1 * C2 !== 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
  const dH = 2 * Math.sqrt(C1 * C2) * Math.sin((dh / 2) * rad);
  const Lm = (L1 + L2) / 2;
  const Cpm = (C1 + C2) / 2;
  let hm = h1 + h2;
  if (C1 * C2 !== 0) {
    hm = Math.abs(h1 - h2) > 180 ? (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2 : (h1 + h2) / 2;
  }
  const T = 1 - 0.17 * Math.cos((hm - 30) * rad) + 0.24 * Math.cos(2 * hm * rad)
    + 0.32 * Math.cos((3 * hm + 6) * rad) - 0.2 * Math.cos((4 * hm - 63) * rad);
  const SL = 1 + (0.015 * (Lm - 50) ** 2) / Math.sqrt(20 + (Lm - 50) ** 2);
  const SC = 1 + 0.045 * Cpm;
  const SH = 1 + 0.015 * Cpm * T;
  const RT = -Math.sin(2 * 30 * Math.exp(-(((hm - 275) / 25) ** 2)) * rad)
    * 2 * Math.sqrt(Cpm ** 7 / (Cpm ** 7 + 25 ** 7));
  const [l, c, h] = [(L2 - L1) / SL, (C2 - C1) / SC, dH / SH];
  return Math.sqrt(l * l + c * c + h * h + RT * c * h);
}
