// Reads assets/art, where `<group>/<name>.svg` is the sprite "<group>/<name>".
//
// The root's width and height are canvas units. It may also carry:
//   data-border="left top right bottom"   the nine-slice border, in units
//   data-pivot="x y"                      0..1 with y up; the centre by default
//   data-scale="0.7"                      texels per unit at the high density; 1 by default
//   data-opaque="true"                    no pixel is translucent
//   data-variants="true"                  one sprite for each key of `<name>.variants.json`,
//                                         whose values fill the `{{placeholders}}`
// `<image href="emoji:palm-tree"/>` embeds a package picture and `<image href="art:icons/coin"/>`
// another source. A name that starts with `_` is a part: it can be embedded, but is not baked.
// A group's `pictures.json` makes sprites of package pictures: {"banana": {"emoji": "banana", "size": 192}}.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { projectRoot, SourceError } from '../common.js';
import { formatAttributes, splitRoot } from './markup.js';


function readJson(file) {
  try {
    return JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    throw new SourceError(file, error.message);
  }
}

function parseSource(name, file, text) {
  const root = splitRoot(text);
  if (!root) throw new SourceError(file, 'expected an <svg> root element');

  const numbers = (attribute, count, fallback) => {
    const values = root.attributes[attribute]?.trim().split(/[\s,]+/).map(Number) ?? fallback;
    if (values?.length !== count || !values.every(Number.isFinite))
      throw new SourceError(file, `expected ${count === 1 ? 'a number' : `${count} numbers`} in ${attribute}`);
    return values;
  };
  const size = [...numbers('width', 1), ...numbers('height', 1)];
  const [scale] = numbers('data-scale', 1, [1]);
  const border = numbers('data-border', 4, [0, 0, 0, 0]);
  if (Math.min(...size, scale) <= 0) throw new SourceError(file, 'expected a positive width, height and data-scale');
  if (border[0] + border[2] > size[0] || border[1] + border[3] > size[1])
    throw new SourceError(file, 'data-border is larger than the sprite');

  const inherited = Object.entries(root.attributes).filter(([key]) => !/^(width$|height$|viewBox$|xmlns|data-)/.test(key));
  return {
    name,
    group: path.posix.dirname(name),
    isPart: path.posix.basename(name).startsWith('_'),
    file,
    size,
    scale,
    border,
    pivot: numbers('data-pivot', 2, [0.5, 0.5]),
    opaque: root.attributes['data-opaque'] === 'true',
    viewBox: numbers('viewBox', 4, [0, 0, ...size]),
    body: `<g${formatAttributes(Object.fromEntries(inherited))}>${root.body}</g>`,
  };
}

function readDrawing(group, file) {
  const text = readFileSync(file, 'utf8');
  if (!/\sdata-variants\b/.test(text)) return [parseSource(`${group}/${path.basename(file, '.svg')}`, file, text)];

  const variantsFile = file.replace(/\.svg$/, '.variants.json');
  return Object.entries(readJson(variantsFile)).map(([name, values]) => {
    const filled = text.replace(/\sdata-variants(?=[\s>])/, '').replace(/\{\{([\w-]+)\}\}/g, (_, key) => {
      if (values[key] === undefined) throw new SourceError(variantsFile, `"${name}" has no value for {{${key}}}`);
      return values[key];
    });
    return parseSource(`${group}/${name}`, file, filled);
  });
}

function readPictures(group, file) {
  return Object.entries(readJson(file)).map(([name, { emoji, size }]) => {
    if (typeof emoji !== 'string' || !(size > 0)) throw new SourceError(file, `expected "emoji" and "size" in "${name}"`);
    const box = `width="${size}" height="${size}"`;
    return parseSource(`${group}/${name}`, file, `<svg ${box}><image href="emoji:${emoji}" ${box}/></svg>`);
  });
}

/** Every sprite and part under `folder`, by name, in a fixed order. */
export function readSources(folder = path.join(projectRoot, 'assets/art')) {
  const sources = new Map();
  for (const entry of readdirSync(folder, { recursive: true }).sort()) {
    const file = path.join(folder, entry);
    const group = path.dirname(entry).replaceAll(path.sep, '/');
    const read = entry.endsWith('.svg') ? readDrawing : path.basename(entry) === 'pictures.json' ? readPictures : null;
    for (const source of read?.(group, file) ?? []) {
      const twin = sources.get(source.name);
      if (twin) throw new SourceError(file, `"${source.name}" is already defined by ${twin.file}`);
      sources.set(source.name, source);
    }
  }
  return sources;
}
