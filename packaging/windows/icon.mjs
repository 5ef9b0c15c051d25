// Draws packaging/windows/quiravel.ico, the icon of quiravel.exe, from the
// page's own drawing (page/icon.mjs), so that both editions look the same:
//   node packaging/windows/icon.mjs
// The icon is kept in git, so that the Windows build needs no node. Each
// size is a PNG inside the .ico, as Windows has read them since Vista.

import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { iconPng } from '../../page/icon.mjs';

const sizes = [16, 24, 32, 48, 256];
const images = sizes.map((size) => iconPng(size));

const header = Buffer.alloc(6);
header.writeUInt16LE(0, 0);  // reserved
header.writeUInt16LE(1, 2);  // an icon
header.writeUInt16LE(sizes.length, 4);
let offset = 6 + 16 * sizes.length;
const entries = sizes.map((size, i) => {
  const entry = Buffer.alloc(16);
  entry[0] = size % 256;  // 256 is written 0
  entry[1] = size % 256;
  entry.writeUInt16LE(1, 4);   // planes
  entry.writeUInt16LE(32, 6);  // bits per pixel
  entry.writeUInt32LE(images[i].length, 8);
  entry.writeUInt32LE(offset, 12);
  offset += images[i].length;
  return entry;
});

const out = join(dirname(fileURLToPath(import.meta.url)), 'quiravel.ico');
writeFileSync(out, Buffer.concat([header, ...entries, ...images]));
