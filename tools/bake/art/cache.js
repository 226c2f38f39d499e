// Baked bytes by the hash of what they were made from. Several bakes may share the folder at once.
import { createHash, randomUUID } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { packageVersions } from './packages.js';
import { projectRoot } from './sources.js';

const folder = path.join(process.env.DRIFTWOOD_BAKE_CACHE || path.join(projectRoot, '.cache/bake'), 'art');

// The code that makes pixels is part of every key, so that changing it never serves stale ones.
const toolchain = ['compose.js', 'markup.js', 'render.js', 'renderer-process.js', 'bitmap.js', 'png.js']
  .reduce((hash, file) => hash.update(readFileSync(new URL(file, import.meta.url))), createHash('sha256'))
  .update(packageVersions);

export function cacheKey(...ingredients) {
  return toolchain.copy().update(JSON.stringify(ingredients)).digest('hex');
}

/** Writes a file so that no reader ever sees half of it. */
export function writeWhole(file, bytes) {
  mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  writeFileSync(temporary, bytes);
  renameSync(temporary, file);
}

export async function cached(key, make) {
  const file = path.join(folder, key);
  if (existsSync(file)) return readFileSync(file);
  const bytes = await make();
  writeWhole(file, bytes);
  return bytes;
}
