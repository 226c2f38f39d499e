// Bakes assets/art into atlas pages at two densities, with their index and the fonts.
//
// Usage: node tools/bake/art.js OUT
import { readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { Bitmap } from './art/bitmap.js';
import { cacheKey } from './art/cache.js';
import { glyphArea, layOut, margin } from './art/layout.js';
import { fonts } from './art/packages.js';
import { encodePng } from './art/png.js';
import { renderSprite, spriteKey } from './art/render.js';
import { readSources } from './art/sources.js';
import { cached, runCommand, SourceError, writeWhole } from './common.js';

const densities = { high: 1, low: 0.5 };

function bakePage(sources, page, density) {
  const contents = page.sprites.map(({ source, x, y, width, height }) => [spriteKey(sources, source, width, height), x, y]);
  return cached(cacheKey(page.width, page.height, margin, density, contents), async () => {
    const bitmap = new Bitmap(page.width * density, page.height * density);
    await Promise.all(page.sprites.map(async ({ source, x, y, width, height }) => {
      const image = await renderSprite(sources, source, width * density, height * density);
      bitmap.pasteExtruded(image, x * density, y * density, margin * density);
    }));
    return encodePng(bitmap);
  });
}

function describe(pages) {
  const sprites = pages.flatMap(({ sprites }, page) =>
    sprites.map(({ source: { name, size, border, pivot, opaque }, x, y, width, height }) =>
      [name, { page, x, y, width, height, size, border, pivot, opaque }]));
  return {
    pages: pages.map(({ name, width, height }) => ({ name, width, height })),
    glyphs: glyphArea,
    sprites: Object.fromEntries(sprites.sort(([a], [b]) => (a < b ? -1 : 1))),
  };
}

await runCommand(async ([out, ...extra]) => {
  if (!out || extra.length) throw new SourceError('usage', 'node tools/bake/art.js OUT');
  const sources = readSources();
  const pages = layOut(sources);
  const images = await Promise.all(pages.flatMap((page) =>
    Object.entries(densities).map(async ([suffix, density]) => [`${page.name}-${suffix}.png`, await bakePage(sources, page, density)])));

  rmSync(path.join(out, 'atlas'), { recursive: true, force: true });
  for (const [name, png] of images) writeWhole(path.join(out, 'atlas', name), png);
  for (const [name, file] of Object.entries(fonts)) writeWhole(path.join(out, 'fonts', `${name}.ttf`), readFileSync(file));
  // The build takes the index for its stamp, so it is written last.
  writeWhole(path.join(out, 'atlas.json'), `${JSON.stringify(describe(pages))}\n`);
});
