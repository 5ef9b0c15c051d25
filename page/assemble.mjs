// Assembles the one self-contained page: the template with the terminal's
// script and style, the program (its JavaScript and its WebAssembly, the
// latter in base64), the page's glue, the title from the program's texts,
// its icon inline, and a Content-Security-Policy that allows exactly these
// scripts and no connection of any kind.
//
// With --site, also the folder that a static host serves: the same page as
// index.html with its web app manifest beside it, the icons that the
// manifest names, and the service worker that keeps them all for offline.
//
//   node assemble.mjs --program quiravel.js --texts texts.json --xterm DIR \
//        --version 1.0.0 --out quiravel.html [--site DIR] page.html page.css share.css \
//        console.js share.js page.js site.js sw.js

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';

import { iconPng, iconSvg } from './icon.mjs';

const { values, positionals } = parseArgs({
  options: {
    program: { type: 'string' },
    texts: { type: 'string' },
    xterm: { type: 'string' },
    out: { type: 'string' },
    version: { type: 'string' },
    site: { type: 'string' },
  },
  allowPositionals: true,
});
const source = (name) => {
  const path = positionals.find((p) => basename(p) === name);
  if (!path) throw new Error(`assemble.mjs: no ${name} among ${positionals.join(' ')}`);
  return readFileSync(path, 'utf8');
};
const read = (path) => readFileSync(path, 'utf8');

// An inline script ends at the first "</script" in it.
const script = (text) => {
  if (/<\/script/i.test(text)) throw new Error('assemble.mjs: a script holds </script');
  // No map to fetch: the page fetches nothing.
  return text.replace(/\/\/# sourceMappingURL=\S*\s*$/, '');
};
const escapeHtml = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

const texts = JSON.parse(read(values.texts));
const wasm = readFileSync(values.program.replace(/\.js$/, '.wasm')).toString('base64');
const scripts = {
  XTERM_JS: script(read(`${values.xterm}/lib/xterm.js`)),
  PROGRAM_JS: script(`const quiravelWasm = "${wasm}";\n${read(values.program)}`),
  PAGE_JS: script(['console.js', 'share.js', 'page.js', 'site.js'].map(source).join('\n')),
};
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const csp = [
  "default-src 'none'",
  // Exactly the page's scripts, and the compiling of its WebAssembly.
  `script-src ${Object.values(scripts).map(hash).join(' ')} 'wasm-unsafe-eval'`,
  // The terminal sets its own styles as it draws.
  "style-src 'unsafe-inline'",
  "connect-src 'none'",
  // The page's icon, inline (with its site, see below).
  'img-src data:',
  // Served with its site: its manifest, and the service worker beside it.
  "manifest-src 'self'",
  "worker-src 'self'",
  "font-src 'none'",
  "form-action 'none'",
  "base-uri 'none'",
].join('; ');

const fills = {
  CSP: csp,
  TITLE: escapeHtml(texts.titulo),
  VERSAO: escapeHtml(`${texts.pagina.versao} ${values.version}`),
  COPIADO: escapeHtml(texts.pagina.copiado),
  NAO_COPIADO: escapeHtml(texts.pagina.nao_copiado),
  TEXTO_LONGO: escapeHtml(texts.pagina.texto_longo),
  // The program's question, which names the terminal's input for a screen reader.
  PERGUNTA: escapeHtml(texts.pedido.trim()),
  XTERM_CSS: read(`${values.xterm}/css/xterm.css`),
  PAGE_CSS: source('page.css'),
  ...scripts,
};
// "Compartilhar"'s style after the page's, and the page's icon, inline.
fills.PAGE_CSS += `\n${source('share.css')}`;
fills.ICON = `data:image/svg+xml,${encodeURIComponent(iconSvg())}`;
const fill = (more) => source('page.html').replace(/@([A-Z_]+)@/g, (whole, name) => {
  const all = { ...fills, ...more };
  if (!(name in all)) throw new Error(`assemble.mjs: nothing to put for ${whole}`);
  return all[name];
});
// On its own the page names no manifest: from disk, or alone on a server,
// it has no site to install or keep.
writeFileSync(values.out, fill({ MANIFEST: '' }));

if (values.site) {
  const icons = [
    { src: 'icon-192.png', size: 192, purpose: 'any' },
    { src: 'icon-512.png', size: 512, purpose: 'any' },
    { src: 'icon-maskable-512.png', size: 512, purpose: 'maskable' },
  ];
  // The colours of the page's own screen and bar.
  const black = '#000000';
  const manifest = {
    id: './',
    name: texts.titulo,
    // The program's name, as the title begins with it.
    short_name: texts.titulo.split(' - ')[0],
    lang: 'pt-BR',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: black,
    theme_color: black,
    icons: icons.map(({ src, size, purpose }) => ({
      src, sizes: `${size}x${size}`, type: 'image/png', purpose,
    })),
  };
  const files = {
    // Its policy lets the icons of its manifest load too: chromium loads
    // them under the page's policy.
    'index.html': fill({ CSP: csp.replace('img-src data:', "img-src 'self' data:"),
      // Named for site.js, which links it where it can be read: from disk
      // it has no origin to be read from.
      MANIFEST: '<meta name="quiravel-manifest" content="manifest.webmanifest">' }),
    'manifest.webmanifest': `${JSON.stringify(manifest, null, 2)}\n`,
    ...Object.fromEntries(icons.map(({ src, size, purpose }) =>
      [src, iconPng(size, { maskable: purpose === 'maskable' })])),
  };
  // What the service worker keeps: the page by its folder's address, the
  // rest by their names; the cache is named after their contents.
  const kept = ['./', ...Object.keys(files).filter((name) => name !== 'index.html')];
  const version = createHash('sha256');
  for (const name of Object.keys(files).sort()) version.update(name).update(files[name]);
  files['sw.js'] = `const version = '${version.digest('hex').slice(0, 16)}';\n`
    + `const files = ${JSON.stringify(kept)};\n${source('sw.js')}`;
  mkdirSync(values.site, { recursive: true });
  for (const [name, data] of Object.entries(files)) writeFileSync(join(values.site, name), data);
}
