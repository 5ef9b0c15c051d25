// The page's icon, drawn from one description: a yellow crescent moon over
// a text-mode cursor, on black, in the colours of the screen. As SVG it is
// the page's own inline icon; as PNG, drawn here pixel by pixel, it is the
// installed app's, so that the build needs no image tool and fetches nothing.
//
// Coordinates are fractions of the icon's side. Shapes are painted in order,
// each over the ones before: the crescent is a disc with a black disc over it.

import { deflateSync } from 'node:zlib';

const black = '#000000';
const moon = '#FFFF55';   // bright yellow
const cursor = '#AAAAAA'; // white, as the terminal's text

const shapes = [
  { kind: 'circle', x: 0.47, y: 0.43, r: 0.27, fill: moon },
  { kind: 'circle', x: 0.60, y: 0.35, r: 0.23, fill: black },
  { kind: 'rect', x: 0.28, y: 0.76, w: 0.44, h: 0.07, fill: cursor },
];

// `maskable`: the background to every edge, and the drawing shrunk into
// the circle that a launcher's mask always keeps (80 % of the side);
// otherwise a square with rounded corners, clear outside them.
const layout = (maskable) => ({
  corner: maskable ? 0 : 0.16,
  scale: maskable ? 0.72 : 1,
});

const place = (value, scale) => 0.5 + (value - 0.5) * scale;

export function iconSvg({ maskable = false } = {}) {
  const { corner, scale } = layout(maskable);
  const n = (v) => +(v * 100).toFixed(2);
  const body = shapes.map((s) => (s.kind === 'circle'
    ? `<circle cx="${n(place(s.x, scale))}" cy="${n(place(s.y, scale))}" r="${n(s.r * scale)}" fill="${s.fill}"/>`
    : `<rect x="${n(place(s.x, scale))}" y="${n(place(s.y, scale))}" width="${n(s.w * scale)}" height="${n(s.h * scale)}" fill="${s.fill}"/>`));
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">`
    + `<rect width="100" height="100" rx="${n(corner)}" fill="${black}"/>${body.join('')}</svg>`;
}

const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

// The colour (RGBA) at the point (x, y) of the unit square.
function colourAt(x, y, corner, scale) {
  // Inside the square with rounded corners?
  const dx = Math.max(corner - x, 0, x - (1 - corner));
  const dy = Math.max(corner - y, 0, y - (1 - corner));
  if (corner > 0 && dx * dx + dy * dy > corner * corner) return [0, 0, 0, 0];
  let colour = black;
  for (const s of shapes) {
    const sx = place(s.x, scale);
    const sy = place(s.y, scale);
    const inside = s.kind === 'circle'
      ? (x - sx) ** 2 + (y - sy) ** 2 <= (s.r * scale) ** 2
      : x >= sx && x <= sx + s.w * scale && y >= sy && y <= sy + s.h * scale;
    if (inside) colour = s.fill;
  }
  return [...rgb(colour), 255];
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const chunk = (type, data) => {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
};

// The icon as a PNG `size` pixels square, RGBA, each pixel the mean of 4 x 4
// samples so that the edges are smooth.
export function iconPng(size, { maskable = false } = {}) {
  const { corner, scale } = layout(maskable);
  const samples = 4;
  const raw = Buffer.alloc(size * (1 + 4 * size));
  for (let py = 0; py < size; ++py) {
    const row = py * (1 + 4 * size);
    raw[row] = 0; // no filter
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const c = colourAt((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size,
            corner, scale);
          // Colours weighed by their opacity, so that clear samples add no black.
          for (let i = 0; i < 3; ++i) sum[i] += c[i] * c[3];
          sum[3] += c[3];
        }
      }
      const at = row + 1 + 4 * px;
      for (let i = 0; i < 3; ++i) raw[at + i] = sum[3] ? Math.round(sum[i] / sum[3]) : 0;
      raw[at + 3] = Math.round(sum[3] / (samples * samples));
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
