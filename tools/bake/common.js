// What every bake shares: error messages, safe writes and the cache.
import { randomUUID } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = fileURLToPath(new URL('../../', import.meta.url));
const cacheFolder = process.env.DRIFTWOOD_BAKE_CACHE || path.join(projectRoot, '.cache/bake');

/** A fault in a source file, which its author can mend from its one line. */
export class SourceError extends Error {
  constructor(file, problem) {
    super(`${file}: ${problem}`);
  }
}

/** Runs `work`, and reports whatever goes wrong in it as a fault of `file`. */
export function blaming(file, work) {
  try {
    return work();
  } catch (error) {
    throw new SourceError(file, error.message.replaceAll('\n', ' '));
  }
}

/** Runs a command, and turns a fault in a source or a refused file into one line and a failing exit code. */
export async function runCommand(command) {
  try {
    await command(process.argv.slice(2));
  } catch (error) {
    if (!(error instanceof SourceError || error.syscall)) throw error;
    console.error(error.message);
    process.exit(1);
  }
}

/** The text of a file, named from the project's root. */
export const readText = (file) => readFileSync(path.join(projectRoot, file), 'utf8');

/** Writes a file so that no reader ever sees half of it. */
export function writeWhole(file, bytes) {
  mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  writeFileSync(temporary, bytes);
  renameSync(temporary, file);
}

/** Baked bytes by the hash of what they were made from. Several bakes may share the cache at once. */
export async function cached(key, make) {
  const file = path.join(cacheFolder, key);
  if (existsSync(file)) return readFileSync(file);
  const bytes = await make();
  writeWhole(file, bytes);
  return bytes;
}
