import { deflateSync, inflateSync } from 'node:zlib';
import { Bitmap } from './bitmap.js';
import { cached, SourceError } from '../common.js';
import { cacheKey } from './cache.js';
import { compose, fingerprint } from './compose.js';
import { renderDocument } from './renderer.js';

// Inner shadows harden a shape's alpha, which leaves stairs on its edge unless it is rendered larger.
const largestOversampledArea = 600 * 600;

export function spriteKey(sources, source, width, height) {
  return cacheKey(fingerprint(sources, source), width, height);
}

export async function renderSprite(sources, source, width, height) {
  const packed = await cached(spriteKey(sources, source, width, height), async () => {
    const factor = width * height <= largestOversampledArea ? 2 : 1;
    const bitmap = await renderDocument(compose(sources, source, width * factor, height * factor)).catch((error) => {
      throw new SourceError(source.file, error.message);
    });
    return deflateSync((factor === 2 ? bitmap.halved() : bitmap).pixels, { level: 1 });
  });
  return new Bitmap(width, height, inflateSync(packed));
}
