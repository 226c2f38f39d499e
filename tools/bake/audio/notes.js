const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The MIDI key of a note name such as C4 (middle C) or A#3. */
export function keyOf(name) {
  const [, letter, sharp, octave] = /^([A-G])(#?)([0-8])$/.exec(name) ?? [];
  if (!letter) throw new Error(`"${name}" is not a note`);
  return 12 * (Number(octave) + 1) + SEMITONES[letter] + sharp.length;
}

export const hertzOf = (key) => 440 * 2 ** ((key - 69) / 12);
