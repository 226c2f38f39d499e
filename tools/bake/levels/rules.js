// What the game relies on in a level.
import { hasIceGoal } from './sketch.js';

const TILE_FACES = 16;
const STARS = 3;
const BASE_POINTS = 100;
const MAX_LAYERS = 6;
// In grid units. The camera would fit a larger board too, but its tiles would be too small to tap.
const MAX_WIDTH = 16;
const MAX_HEIGHT = 18;

function demand(condition, problem) {
  if (!condition) throw new Error(problem);
}

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);
const overlap = (a, b) => a.x < b.x + b.size && b.x < a.x + a.size && a.top < b.top + b.size && b.top < a.top + a.size;

function checkLayout(tiles) {
  const extent = (axis) => Math.max(...tiles.map((tile) => tile[axis] + tile.size)) - Math.min(...tiles.map((tile) => tile[axis]));
  const [width, height] = [extent('x'), extent('top')];
  demand(width <= MAX_WIDTH && height <= MAX_HEIGHT, `the board is ${width} x ${height} units; ${MAX_WIDTH} x ${MAX_HEIGHT} fit`);
  demand(tiles.at(-1).z < MAX_LAYERS, `there are more than ${MAX_LAYERS} layers`);
  for (const tile of tiles) {
    const clash = tiles.some((other) => other !== tile && other.z === tile.z && overlap(tile, other));
    demand(!clash, `line ${tile.line}: two tiles overlap at column ${tile.x + 1}`);
  }
}

function checkDeal({ types, tiles }, triples) {
  const fixed = tiles.map(({ fixedType }) => fixedType).filter((type) => type !== undefined);
  const distinct = [...new Set(fixed)];
  const reserved = sum(distinct.map((type) => Math.ceil(fixed.filter((other) => other === type).length / 3)));
  demand(distinct.every((type) => type < TILE_FACES), `a fixed type is beyond the ${TILE_FACES} tile faces`);
  demand(reserved <= triples, `the fixed types need ${reserved} triples, but there are ${triples}`);
  const most = Math.min(TILE_FACES, distinct.length + triples - reserved);
  demand(types >= distinct.length && types <= most, `"types" must be from ${distinct.length || 1} to ${most}`);
}

function checkIce(sketch, triples) {
  const ice = sketch.tiles.filter((tile) => tile.ice).length;
  demand(ice > 0 || !hasIceGoal(sketch), 'the goal is ice, but there is none');
  demand(ice <= 2 * triples, `${triples} triples cannot break ${ice} ice tiles`);
}

function checkStars(stars, triples) {
  const minScore = triples * BASE_POINTS;
  // In a perfect chain the fourth match doubles the points, and every later one adds a level.
  const maxScore = sum(Array.from({ length: triples }, (_, match) => BASE_POINTS * Math.max(1, match - 1)));
  demand(stars.length === STARS && stars.every((score, i) => i === 0 || score > stars[i - 1]), `"stars" takes ${STARS} ascending scores`);
  demand(stars[0] <= minScore, `the first star needs ${stars[0]}, but a win may score only ${minScore}`);
  demand(stars.at(-1) <= maxScore, `the last star needs ${stars.at(-1)}, but no game scores over ${maxScore}`);
}

/** Throws the first rule that the sketch breaks. */
export function checkRules(sketch) {
  const matchable = sketch.tiles.filter((tile) => !tile.ice).length;
  demand(matchable > 0 && matchable % 3 === 0, `${matchable} matchable tiles are not whole triples`);
  checkLayout(sketch.tiles);
  checkDeal(sketch, matchable / 3);
  checkIce(sketch, matchable / 3);
  checkStars(sketch.stars, matchable / 3);
}
