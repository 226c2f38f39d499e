// Synthesizes a sound effect from its recipe. docs/audio.md describes recipes and voices.
import { hertzOf, keyOf } from './notes.js';
import { RATE, encoded, filtered, normalized } from './samples.js';

/** Half of full scale leaves room for several effects at once over the music. */
const PEAK = 0.5;
const INAUDIBLE = 0.002;
const DECAYS_TO_SILENCE = 8;
const REVERB_SECONDS = 1.5;
const FADE_SECONDS = 0.02;
const SPARK_SECONDS = 0.002;

const framesOf = (seconds) => Math.round(seconds * RATE);
const sampled = (seconds, valueAt) => Float32Array.from({ length: framesOf(seconds) }, (_, i) => valueAt(i / RATE));
const onset = (time, attack) => Math.sin((Math.min(time / attack, 1) * Math.PI) / 2) ** 2;

/** Uniform numbers in [0, 1), the same on every bake. */
function randomSource() {
  let state = 20011;
  return () => (state = (state * 48271) % 2147483647) / 2147483647;
}

function struck({ attack, partials, bend: [semitones, bendSeconds] = [0, 1] }, key) {
  const seconds = DECAYS_TO_SILENCE * Math.max(...partials.map(([, , decay]) => decay));
  let phase = 0;
  return sampled(seconds, (time) => {
    phase += (2 * Math.PI * hertzOf(key + semitones * Math.exp(-time / bendSeconds))) / RATE;
    let sum = 0;
    for (const [ratio, gain, decay] of partials) sum += gain * Math.sin(ratio * phase) * Math.exp(-time / decay);
    return sum * onset(time, attack);
  });
}

/** White noise through a state-variable band filter whose centre glides. */
function rustled({ attack, noise: { band: [from, to], width, length, crackle } }) {
  const random = randomSource();
  let low = 0;
  let band = 0;
  let spark = 1;
  return sampled(length, (time) => {
    if (crackle) spark = random() < crackle / RATE ? random() : spark * Math.exp(-1 / framesOf(SPARK_SECONDS));
    const tuning = 2 * Math.sin((Math.PI * from * (to / from) ** (time / length)) / RATE);
    low += tuning * band;
    band += tuning * ((2 * random() - 1) * spark - low - width * band);
    return band * onset(time, attack) * Math.min((length - time) / (length - attack), 1) ** 2;
  });
}

function strokesOf({ voice: name, notes = '', at = 0, step = 0, gain = 1 }, voices) {
  const voice = voices[name];
  if (!voice) throw new Error(`there is no voice "${name}"`);
  return notes.split(' ').flatMap((note, index) => {
    if (note === '.') return [];
    const sound = voice.noise ? rustled(voice) : struck(voice, keyOf(note));
    return { start: framesOf(at + index * step), samples: normalized(sound, gain) };
  });
}

function mixed(strokes) {
  const end = Math.max(...strokes.map(({ start, samples }) => start + samples.length));
  const mix = new Float32Array(end + framesOf(REVERB_SECONDS));
  for (const { start, samples } of strokes) samples.forEach((sample, i) => (mix[start + i] += sample));
  return normalized(mix, PEAK);
}

function trimmed(samples) {
  const end = samples.findLastIndex((sample) => Math.abs(sample) > INAUDIBLE);
  return samples.slice(0, end).map((sample, i) => sample * Math.min((end - i) / framesOf(FADE_SECONDS), 1));
}

/** The effect as a mono 16-bit WAV file. */
export function renderEffect({ room, peak = PEAK, layers }, voices) {
  const dry = mixed(layers.flatMap((layer) => strokesOf(layer, voices)));
  const reverb = ['reverb', `${room}`, '60', `${room + 20}`, '0', '8', '-5'];
  const wet = filtered(dry, 1, ['highpass', '35', 'lowpass', '9000', ...reverb]);
  return encoded(trimmed(normalized(wet, peak)), 1, ['-t', 'wav', '-e', 'signed', '-b', '16']);
}
