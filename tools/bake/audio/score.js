// Turns a text score into a standard MIDI file. The score's own header describes the notation.
import { keyOf } from './notes.js';

const BEATS_PER_BAR = 4;
const TICKS_PER_BEAT = 480;
const TICKS_PER_BAR = BEATS_PER_BAR * TICKS_PER_BEAT;
const STRUM_TICKS = 9;
const DRUM_CHANNEL = 9;
const REVERB_SEND = 70;
const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM] = [0x80, 0x90, 0xb0, 0xc0];
const [VOLUME, PAN, REVERB] = [7, 10, 91];

function parse(text) {
  const phrases = new Map();
  const parts = [];
  let tempo = 0;
  for (const line of text.split('\n')) {
    const [command, ...words] = line.trim().split(/\s+/);
    if (command === 'tempo') {
      tempo = Number(words[0]);
    } else if (command === 'phrase') {
      const bars = line.split('|').slice(1, -1).map((bar) => bar.trim().split(/\s+/));
      phrases.set(words[0], [...(phrases.get(words[0]) ?? []), ...bars]);
    } else if (command === 'part') {
      parts.push({ instrument: words[0], volume: Number(words[1]), pan: Number(words[2]), bars: [] });
    } else if (command === 'play' && parts.length > 0) {
      for (const [name, times = 1] of words.map((word) => word.split('*'))) {
        if (!phrases.has(name)) throw new Error(`there is no phrase "${name}"`);
        for (let i = 0; i < times; i++) parts.at(-1).bars.push(...phrases.get(name));
      }
    } else if (command && !command.startsWith('#')) {
      throw new Error(`cannot read "${line}"`);
    }
  }
  if (!(tempo > 0)) throw new Error('the tempo is missing');
  const lengths = parts.map(({ bars }) => bars.length);
  if (new Set(lengths).size !== 1) throw new Error(`the parts must be equally long, but have [${lengths}] bars`);
  return { tempo, parts };
}

function chordsOf(bars) {
  const chords = [];
  bars.forEach((steps, bar) => steps.forEach((step, index) => {
    const [start, end] = [index, index + 1].map((i) => Math.round((bar + i / steps.length) * TICKS_PER_BAR));
    if (step === '-' && chords.length > 0) {
      chords.at(-1).end = end;
    } else if (step !== '.') {
      // Leaning on the first beat keeps the playing from sounding mechanical.
      const velocity = (step.endsWith('?') ? 56 : 72) + (index === 0 ? 6 : 0) + ((bar * 5 + index * 3) % 7);
      chords.push({ start, end, velocity, keys: step.replace('?', '').split('+').map(keyOf) });
    }
  }));
  return chords;
}

function eventsOf({ instrument, volume, pan, bars }, index) {
  const drums = instrument === 'drums';
  const channel = drums ? DRUM_CHANNEL : index + (index >= DRUM_CHANNEL ? 1 : 0);
  const event = (tick, status, ...data) => ({ tick, bytes: [status | channel, ...data] });
  return [
    event(0, PROGRAM, drums ? 0 : Number(instrument)),
    event(0, CONTROL, VOLUME, volume),
    event(0, CONTROL, PAN, pan),
    event(0, CONTROL, REVERB, REVERB_SEND),
    ...chordsOf(bars).flatMap(({ start, end, velocity, keys }) => keys.flatMap((key, string) => [
      event(start + string * STRUM_TICKS, NOTE_ON, key, velocity),
      event(end, NOTE_OFF, key, 0),
    ])),
  ];
}

const bigEndian = (value, size) => Array.from({ length: size }, (_, i) => (value >> (8 * (size - 1 - i))) & 0xff);
const chunk = (tag, bytes) => [...Buffer.from(tag), ...bigEndian(bytes.length, 4), ...bytes];

function variableLength(value) {
  const bytes = [value & 0x7f];
  while ((value >>= 7) > 0) bytes.unshift((value & 0x7f) | 0x80);
  return bytes;
}

/** Returns the MIDI file, which rings on for two bars after the score, and the score's length in seconds. */
export function midiOf(text) {
  const { tempo, parts } = parse(text);
  const barCount = parts[0].bars.length;
  const setTempo = { tick: 0, bytes: [0xff, 0x51, 3, ...bigEndian(Math.round(60e6 / tempo), 3)] };
  const endOfTrack = { tick: (barCount + 2) * TICKS_PER_BAR, bytes: [0xff, 0x2f, 0] };
  const events = [setTempo, ...parts.flatMap(eventsOf), endOfTrack].sort((a, b) => a.tick - b.tick);
  const track = events.flatMap(({ tick, bytes }, i) => [...variableLength(tick - (events[i - 1]?.tick ?? 0)), ...bytes]);
  const header = [0, 1, TICKS_PER_BEAT].flatMap((field) => bigEndian(field, 2));
  return {
    midi: Buffer.from([...chunk('MThd', header), ...chunk('MTrk', track)]),
    seconds: (barCount * BEATS_PER_BAR * 60) / tempo,
  };
}
