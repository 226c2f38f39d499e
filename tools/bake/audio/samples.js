// Sound in memory is a Float32Array at RATE, with the channels interleaved.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const RATE = 44100;

/** Scales the samples so that the loudest is `peak`. */
export function normalized(samples, peak) {
  const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  if (!(loudest > 0)) throw new Error('the sound is silent');
  return samples.map((sample) => (sample * peak) / loudest);
}

export const samplesOf = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);

/** Runs a program to its end and returns its standard output. */
export function run(program, args, input) {
  const { error, status, stdout, stderr } = spawnSync(program, args, { input, maxBuffer: Infinity });
  if (error?.code === 'ENOENT') throw new Error(`${program} is not installed`);
  if (status !== 0) throw new Error(`${program} failed: ${String(stderr).trim().split('\n')[0] || error?.message}`);
  return stdout;
}

/** The bytes that `write(file)` puts in a temporary file, for programs that cannot write to a pipe. */
export function throughFile(name, write) {
  const folder = mkdtempSync(path.join(tmpdir(), 'driftwood-'));
  try {
    write(path.join(folder, name));
    return readFileSync(path.join(folder, name));
  } finally {
    rmSync(folder, { recursive: true });
  }
}

const sox = (samples, channels, args) =>
  run('sox', ['-R', '-D', '-t', 'f32', '-r', `${RATE}`, '-c', `${channels}`, '-', ...args], samples);

/** The samples after a chain of sox effects. */
export const filtered = (samples, channels, effects) => samplesOf(sox(samples, channels, ['-t', 'f32', '-', ...effects]));

/** The samples as a sound file in the format that these sox options describe. */
export const encoded = (samples, channels, format) => throughFile('sound', (file) => sox(samples, channels, [...format, file]));
