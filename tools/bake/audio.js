// Bakes assets/audio into sound effects and the music loop, with their index.
//
// Usage: node tools/bake/audio.js OUT
import { createHash } from 'node:crypto';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { renderEffect } from './audio/effect.js';
import { renderMusic } from './audio/music.js';
import { blaming, cached, projectRoot, readText, runCommand, SourceError, writeWhole } from './common.js';

const SYNTHESIZER = 'tools/bake/audio';
const EFFECTS = 'assets/audio/effects.json';
const SCORE = 'assets/audio/music.score';

// The code that makes the sound is part of every key, so that changing it never serves stale clips.
const code = readdirSync(path.join(projectRoot, SYNTHESIZER)).map((name) => readText(`${SYNTHESIZER}/${name}`));
const cacheKey = (inputs) => createHash('sha256').update(JSON.stringify([code, inputs])).digest('hex');
const readJson = (file) => blaming(file, () => JSON.parse(readText(file)));

await runCommand(async ([out, ...extra]) => {
  if (!out || extra.length) throw new SourceError('usage', 'node tools/bake/audio.js OUT');
  const bake = async (name, source, render, ...inputs) => {
    const bytes = await cached(cacheKey(inputs), () => blaming(source, () => render(...inputs)));
    writeWhole(path.join(out, 'audio', name), bytes);
    return name;
  };

  const voices = readJson('assets/audio/voices.json');
  const clips = {};
  for (const [clip, recipe] of Object.entries(readJson(EFFECTS))) {
    clips[clip] = await bake(`${clip}.wav`, `${EFFECTS}: ${clip}`, renderEffect, recipe, voices);
  }
  const music = await bake('music.ogg', SCORE, renderMusic, readText(SCORE));
  // The build takes the index for its stamp, so it is written last.
  writeWhole(path.join(out, 'audio/clips.json'), `${JSON.stringify({ music, clips })}\n`);
});
