// Assembles the one self-contained page: the template with the terminal's
// script and style, the program (its JavaScript and its WebAssembly, the
// latter in base64), the page's glue, the title from the program's texts,
// and a Content-Security-Policy that allows exactly these scripts and no
// connection of any kind.
//
//   node assemble.mjs --program quiravel.js --texts texts.json --xterm DIR \
//        --out quiravel.html page.html page.css page.js console.js

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { parseArgs } from 'node:util';

const { values, positionals } = parseArgs({
  options: {
    program: { type: 'string' },
    texts: { type: 'string' },
    xterm: { type: 'string' },
    out: { type: 'string' },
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
  PAGE_JS: script(`${source('console.js')}\n${source('page.js')}`),
};
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const csp = [
  "default-src 'none'",
  // Exactly the page's scripts, and the compiling of its WebAssembly.
  `script-src ${Object.values(scripts).map(hash).join(' ')} 'wasm-unsafe-eval'`,
  // The terminal sets its own styles as it draws.
  "style-src 'unsafe-inline'",
  "connect-src 'none'",
  "img-src 'none'",
  "font-src 'none'",
  "form-action 'none'",
  "base-uri 'none'",
].join('; ');

const fills = {
  CSP: csp,
  TITLE: escapeHtml(texts.titulo),
  // The program's question, which names the terminal's input for a screen reader.
  PERGUNTA: escapeHtml(texts.pedido.trim()),
  XTERM_CSS: read(`${values.xterm}/css/xterm.css`),
  PAGE_CSS: source('page.css'),
  ...scripts,
};
const page = source('page.html').replace(/@([A-Z_]+)@/g, (whole, name) => {
  if (!(name in fills)) throw new Error(`assemble.mjs: nothing to put for ${whole}`);
  return fills[name];
});
writeFileSync(values.out, page);
