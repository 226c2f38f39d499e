// Reads a level sketch. docs/levels.md describes the format.

const MATCHABLE_TILE = 0;
const ICE_TILE = 1;
const RANDOM_TYPE = -1;
const GOALS = ['tiles', 'ice'];
const DIFFICULTIES = ['normal', 'hard'];
const SIZES = [2, 3, 4];
const FLAGS = { '?': 'Mystery', '*': 'Frozen' };
const FIELDS = ['id', 'goal', 'difficulty', 'types', 'size', 'fuse', 'stars'];

function readHeader(lines) {
  const fields = new Map();
  for (const line of lines.filter((text) => text.trim() && !text.startsWith('//'))) {
    const [, name, value] = /^(\w+): *(.+)$/.exec(line) ?? [];
    if (!FIELDS.includes(name) || fields.has(name)) throw new Error(`unexpected line "${line}"`);
    fields.set(name, value);
  }
  const text = (name) => {
    if (!fields.has(name)) throw new Error(`"${name}" is missing`);
    return fields.get(name);
  };
  const number = (name, word = text(name)) => {
    if (!/^[1-9]\d*$/.test(word)) throw new Error(`"${name}" takes positive whole numbers, not "${word}"`);
    return Number(word);
  };
  const choice = (name, words) => {
    if (!words.includes(text(name))) throw new Error(`"${name}" is ${words.join(' or ')}, not "${text(name)}"`);
    return words.indexOf(text(name));
  };
  return {
    id: text('id'),
    goal: choice('goal', GOALS),
    difficulty: choice('difficulty', DIFFICULTIES),
    types: number('types'),
    size: number('size'),
    fuse: fields.has('fuse') ? number('fuse') : undefined,
    stars: text('stars').split(/ +/).map((word) => number('stars', word)),
  };
}

/** The tiles in drawing order. `top` counts grid units down from the top of the sketch. */
function readTiles(lines, firstLine, header) {
  const tiles = [];
  let [z, size, top] = [-1, 0, 0];
  lines.forEach((text, index) => {
    const line = firstLine + index;
    const layer = /^layer(?: size (\d+))?(?: down (\d+))?$/.exec(text);
    if (layer) {
      [z, size, top] = [z + 1, Number(layer[1] ?? header.size), Number(layer[2] ?? 0)];
      if (!SIZES.includes(size)) throw new Error(`line ${line}: tiles are of size ${SIZES.join(', ')}, not ${size}`);
      return;
    }
    for (const { 0: mark, 1: stray, index: x } of text.matchAll(/[A-Z][?*!]?|[o#?*!]|([^ .])/g)) {
      if (stray) throw new Error(`line ${line}: "${stray}" is not a tile`);
      if (mark.endsWith('!') && !header.fuse) throw new Error(`line ${line}: a bomb needs a "fuse" in the header`);
      const fixedType = /^[A-Z]/.test(mark) ? mark.charCodeAt(0) - 'A'.charCodeAt(0) : undefined;
      tiles.push({ line, x, top, z, size, fixedType, ice: mark === '#', modifier: mark.at(-1) });
    }
    top += size;
  });
  return tiles;
}

export function readSketch(text) {
  const lines = text.split('\n').map((line) => line.trimEnd());
  const gridStart = lines.findIndex((line) => line.startsWith('layer'));
  if (gridStart < 0) throw new Error('there is no layer');
  const header = readHeader(lines.slice(0, gridStart));
  return { ...header, tiles: readTiles(lines.slice(gridStart), gridStart + 1, header) };
}

export const hasIceGoal = (sketch) => GOALS[sketch.goal] === 'ice';

/** The sketch as the game's LevelData, whose y points up. */
export function levelDataOf({ goal, difficulty, types, fuse, stars, tiles }) {
  const height = Math.max(...tiles.map(({ top, size }) => top + size));
  const property = (_name, _value) => ({ _name, _value });
  return {
    _numberOfTileTypes: types,
    _levelGoal: goal,
    _levelDifficulty: difficulty,
    _starsScoreRequirement: stars,
    _elements: tiles.map(({ x, top, z, size, fixedType, ice, modifier }) => ({
      _elementType: ice ? ICE_TILE : MATCHABLE_TILE,
      _position: { x, y: height - top - size, z },
      _size: { x: size, y: size },
      _intProperties: [
        ...(ice ? [] : [property('TileType', fixedType ?? RANDOM_TYPE)]),
        ...(modifier === '!' ? [property('Bomb', fuse)] : []),
      ],
      _boolProperties: modifier in FLAGS ? [property(FLAGS[modifier], true)] : [],
    })),
  };
}
