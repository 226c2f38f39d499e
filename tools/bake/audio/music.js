// Plays the score on the sound font and closes it into a loop.
import { existsSync, writeFileSync } from 'node:fs';
import { RATE, encoded, filtered, normalized, run, samplesOf, throughFile } from './samples.js';
import { midiOf } from './score.js';

const SOUND_FONT = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';
const CHANNELS = 2;
/** Well under the effects: the game plays the music as it is baked. */
const PEAK = 0.18;
const SETTINGS = [
  'synth.dynamic-sample-loading=1', 'synth.chorus.active=0',
  'synth.reverb.room-size=0.65', 'synth.reverb.damp=0.4', 'synth.reverb.width=0.9', 'synth.reverb.level=0.6',
];

function performed(midi) {
  if (!existsSync(SOUND_FONT)) throw new Error(`${SOUND_FONT} is missing: install fluidr3mono-gm-soundfont`);
  // An empty command file keeps the user's own fluidsynth settings out of the bake.
  const options = ['-niq', '-f', '/dev/null', '-r', `${RATE}`, ...SETTINGS.flatMap((setting) => ['-o', setting])];
  return samplesOf(throughFile('take', (file) => {
    writeFileSync(`${file}.mid`, midi);
    run('fluidsynth', [...options, '-T', 'raw', '-O', 'float', '-F', file, SOUND_FONT, `${file}.mid`]);
  }));
}

/** The loop as an Ogg Vorbis file. What rings on after the last bar is mixed into the first. */
export function renderMusic(score) {
  const { midi, seconds } = midiOf(score);
  const loop = new Float32Array(Math.round(seconds * RATE) * CHANNELS);
  filtered(performed(midi), CHANNELS, ['highpass', '30']).forEach((sample, i) => (loop[i % loop.length] += sample));
  return encoded(normalized(loop, PEAK), CHANNELS, ['-t', 'ogg', '-C', '5']);
}
