// Checks the baked sprites, texts and clips against the code and the configuration: whatever they name exists, and
// whatever exists is named. Usage: node names.js SOURCE_FOLDER BAKED_ASSETS_FOLDER
import fs from 'node:fs';
import path from 'node:path';

const [sources, baked] = process.argv.slice(2);

/** Names that the code puts together. The first group of a pattern is the part that it spells out. */
const composed = [/^inline\/(.+)/, /^(brush_)\d$/];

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

// Kit::BuildButton puts a button's sprites together from its look: the shape, the face's colour (green unless the
// look names one) with its pressed state, and the grey of a disabled button. A look is a designated initializer. A
// round button spells its face in its look; a square one may take it from a variable, spelled where that gets it.
const looks = captures(code, /(\{\s*\.(?:Face|Text|Icon|Round) = [^{}]*\})/g);
const isRound = (look) => /\.Round = true\b/.test(look);
const roundLooks = looks.filter(isRound);
const facesIn = (text, shapeLooks) => [
  ...captures(text, /ButtonColor::(\w+)/g).map((face) => face.toLowerCase()),
  ...(shapeLooks.some((look) => !look.includes('.Face')) ? ['green'] : []),
];
const buttonFaces = {
  round: facesIn(roundLooks.join('\n'), roundLooks),
  button: facesIn(
    roundLooks.reduce((text, look) => text.replace(look, ''), code),
    looks.filter((look) => !isRound(look)),
  ),
};
const buttonSprites = Object.entries(buttonFaces).flatMap(([shape, faces]) => [
  ...(faces.length ? [`ui/${shape}_grey`] : []),
  ...faces.flatMap((face) => [`ui/${shape}_${face}`, `ui/${shape}_${face}_pressed`]),
]);

const isUsed = (name) =>
  named.has(name) || buttonSprites.includes(name) || composed.some((pattern) => named.has(name.match(pattern)?.[1]));
const groups = new Set(sprites.map((sprite) => sprite.split('/')[0]));
const namedSprites = [
  ...[...named].filter((name) => groups.has(name.match(/^(\w+)\/\w*[a-z0-9]$/)?.[1])),
  ...new Set(buttonSprites),
];

const problems = [
  ...[...sprites, ...terms, ...clips].filter((name) => !isUsed(name)).map((name) => `nothing uses ${name}`),
  ...namedSprites.filter((name) => !sprites.includes(name)).map((name) => `there is no sprite ${name}`),
  ...namedTerms.filter((name) => !terms.includes(name)).map((name) => `there is no text ${name}`),
];
for (const problem of problems) console.error(problem);
process.exitCode = problems.length ? 1 : 0;
