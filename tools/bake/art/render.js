import { deflateSync, inflateSync } from 'node:zlib';
import { renderAsync } from '@resvg/resvg-js';
import { Bitmap } from './bitmap.js';
import { cached, cacheKey } from './cache.js';
import { compose, fingerprint } from './compose.js';
import { SourceError } from './errors.js';
import { fonts } from './packages.js';

const options = {
  font: { loadSystemFonts: false, fontFiles: Object.values(fonts), defaultFontFamily: 'Lilita One' },
  logLevel: 'off',
};

export async function renderDocument(svg) {
  const image = await renderAsync(svg, options);
  return new Bitmap(image.width, image.height, image.pixels);
}

export function spriteKey(sources, source, width, height) {
  return cacheKey(fingerprint(sources, source), width, height);
}

export async function renderSprite(sources, source, width, height) {
  const packed = await cached(spriteKey(sources, source, width, height), async () => {
    const bitmap = await renderDocument(compose(sources, source, width, height)).catch((error) => {
      throw new SourceError(source.file, error.message);
    });
    return deflateSync(bitmap.pixels, { level: 1 });
  });
  return new Bitmap(width, height, inflateSync(packed));
}
