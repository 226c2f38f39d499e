// Checks the sketches in assets/levels and bakes them into the level catalogue.
//
// Usage: node tools/bake/levels.js OUT
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { blaming, projectRoot, readText, runCommand, SourceError, writeWhole } from './common.js';
import { checkRules } from './levels/rules.js';
import { levelDataOf, readSketch } from './levels/sketch.js';

const FOLDER = 'assets/levels';
/** Sent with every analytics event. Raise it when a released level changes. */
const VERSION = '1';

await runCommand(([out, ...extra]) => {
  if (!out || extra.length) throw new SourceError('usage', 'node tools/bake/levels.js OUT');
  const names = readdirSync(path.join(projectRoot, FOLDER)).filter((name) => name.endsWith('.txt'));
  const ids = new Set();
  const levels = names.sort((a, b) => parseInt(a) - parseInt(b)).map((name, index) => blaming(`${FOLDER}/${name}`, () => {
    if (parseInt(name) !== index + 1) throw new Error(`expected the file of level ${index + 1} here`);
    const sketch = readSketch(readText(`${FOLDER}/${name}`));
    if (ids.has(sketch.id)) throw new Error(`an earlier level has the id "${sketch.id}"`);
    ids.add(sketch.id);
    checkRules(sketch);
    return { _levelId: sketch.id, _data: levelDataOf(sketch) };
  }));
  writeWhole(path.join(out, 'config/levels.json'), `${JSON.stringify({ _version: VERSION, _levels: levels })}\n`);
});
