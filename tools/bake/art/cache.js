// The keys under which baked pixels are cached.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { packageVersions } from './packages.js';

// The code that makes pixels is part of every key, so that changing it never serves stale ones.
const toolchain = ['compose.js', 'markup.js', 'render.js', 'renderer-process.js', 'bitmap.js', 'png.js']
  .reduce((hash, file) => hash.update(readFileSync(new URL(file, import.meta.url))), createHash('sha256'))
  .update(packageVersions);

export function cacheKey(...ingredients) {
  return toolchain.copy().update(JSON.stringify(ingredients)).digest('hex');
}
