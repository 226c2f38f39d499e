// Checks that no icon written into a text shows what a tile can show: beside a number, a tile's face or a quest
// resource reads as "collect this many of them". Usage: node icons.js ASSETS_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import {replaceEmbeds} from '../../tools/bake/art/markup.js';
import {readSources} from '../../tools/bake/art/sources.js';

const [assets] = process.argv.slice(2);
const readJson = (...parts) => JSON.parse(fs.readFileSync(path.join(assets, ...parts), 'utf8'));
const sources = readSources(path.join(assets, 'art'));

/** What a source shows: itself and every picture and source that it embeds, however deep. */
function shown(name, seen = new Set()) {
  if (seen.has(name)) return seen;
  seen.add(name);
  replaceEmbeds(sources.get(name)?.body ?? '', (reference) => {
    if (reference.startsWith('art:')) shown(reference.slice('art:'.length), seen);
    else seen.add(reference);
    return '';
  });
  return seen;
}

const tileFaces = [
  ...readJson('config', 'tiles.json')._tiles.map((tile) => tile._sprite),
  ...readJson('config', 'quests.json')._questItemConfigs.map((item) => item._tileSettings._sprite),
];
const onTiles = new Set(tileFaces.flatMap((face) => [...shown(face)]));

const problems = [...sources.values()]
  .filter(({group, isPart}) => group === 'inline' && !isPart)
  .flatMap(({name}) => [...shown(name)].filter((part) => onTiles.has(part)).map((part) => `${name} shows ${part}`));
for (const problem of problems) console.error(`${problem}, as a tile does`);
process.exitCode = problems.length ? 1 : 0;
