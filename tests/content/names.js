// Checks the baked sprites, texts and clips against the code and the configuration: whatever they name exists, and
// whatever exists is named. Usage: node names.js SOURCE_FOLDER BAKED_ASSETS_FOLDER
import fs from 'node:fs';
import path from 'node:path';

const [sources, baked] = process.argv.slice(2);

/** Names that the code puts together. The first group of a pattern is the part that it spells out. */
const composed = [/^(ui\/(?:button|round)_)/, /^inline\/(.+)/, /^(brush_)\d$/];

const read = (file) => fs.readFileSync(file, 'utf8');
const readJson = (...parts) => JSON.parse(read(path.join(...parts)));
const filesIn = (folder) =>
  fs.readdirSync(folder, {recursive: true}).map((name) => path.join(folder, name)).filter((file) => fs.statSync(file).isFile());
const captures = (text, pattern) => [...text.matchAll(pattern)].map((match) => match[1]);

const code = filesIn(sources).map(read).join('\n').replace(/^#include.*$/gm, '');
const configuration = filesIn(path.join(baked, 'config')).map(read).join('\n');
const namedTerms = [...captures(code, /^ +TERM\((\w+)\)/gm), ...captures(code, /Localize\("(\w+)"/g)];
const named = new Set([...captures(code + configuration, /"((?:[^"\\\n]|\\.)*)"/g), ...namedTerms]);

const sprites = Object.keys(readJson(baked, 'atlas.json').sprites);
const terms = filesIn(path.join(baked, 'text/en')).flatMap((file) => Object.keys(readJson(file)));
const clips = Object.keys(readJson(baked, 'audio/clips.json').clips);

const isUsed = (name) => named.has(name) || composed.some((pattern) => named.has(name.match(pattern)?.[1]));
const groups = new Set(sprites.map((sprite) => sprite.split('/')[0]));
const namedSprites = [...named].filter((name) => groups.has(name.match(/^(\w+)\/\w*[a-z0-9]$/)?.[1]));

const problems = [
  ...[...sprites, ...terms, ...clips].filter((name) => !isUsed(name)).map((name) => `nothing uses ${name}`),
  ...namedSprites.filter((name) => !sprites.includes(name)).map((name) => `there is no sprite ${name}`),
  ...namedTerms.filter((name) => !terms.includes(name)).map((name) => `there is no text ${name}`),
];
for (const problem of problems) console.error(problem);
process.exitCode = problems.length ? 1 : 0;
