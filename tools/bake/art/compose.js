// Turns a source and all that it embeds into one self-contained SVG document.
import { SourceError } from '../common.js';
import { formatAttributes, prefixIds, replaceEmbeds } from './markup.js';
import { findPicture } from './packages.js';

function findSource(sources, reference, user, chain) {
  const source = sources.get(reference.slice('art:'.length));
  if (!source) throw new SourceError(user.file, `there is no "${reference}"`);
  if (chain.includes(source)) throw new SourceError(user.file, `"${reference}" embeds itself`);
  return source;
}

/** All the text that decides how a source looks, found without opening the illustration package. */
export function fingerprint(sources, source, chain = [source]) {
  const embedded = new Set();
  replaceEmbeds(source.body, (reference) => {
    if (reference.startsWith('art:')) embedded.add(findSource(sources, reference, source, chain));
    return '';
  });
  return [source.viewBox, source.body, ...[...embedded].map((part) => fingerprint(sources, part, [...chain, part]))].join('\n');
}

/** Fits a drawing into an `<image>`'s box as SVG would, except that what overhangs is not clipped. */
function place({ id, viewBox: [left, top, fullWidth, fullHeight] }, attributes) {
  const { x = 0, y = 0, width, height, preserveAspectRatio, ...rest } = attributes;
  let scaleX = width ? width / fullWidth : height ? height / fullHeight : 1;
  let scaleY = height ? height / fullHeight : scaleX;
  const centre = [Number(x) + (scaleX * fullWidth) / 2, Number(y) + (scaleY * fullHeight) / 2];
  if (preserveAspectRatio !== 'none') scaleX = scaleY = Math.min(scaleX, scaleY);
  const transform = `translate(${centre}) scale(${scaleX} ${scaleY}) translate(${-left - fullWidth / 2} ${-top - fullHeight / 2})`;
  return `<g${formatAttributes(rest)}><use href="#${id}" transform="${transform}"/></g>`;
}

/** The document that draws `source` on `width` by `height` pixels. */
export function compose(sources, source, width, height) {
  const embeds = new Map();
  const definitions = [];

  const define = (reference, user, chain) => {
    const isPicture = reference.startsWith('emoji:');
    const drawing = isPicture ? findPicture(reference.slice('emoji:'.length)) : findSource(sources, reference, user, chain);
    if (!drawing) throw new SourceError(user.file, `there is no "${reference}"`);
    const id = `embed${embeds.size}`;
    embeds.set(reference, { id, viewBox: drawing.viewBox });
    const body = prefixIds(drawing.body, `${id}-`);
    definitions.push(`<g id="${id}">${isPicture ? body : expand(body, drawing, [...chain, drawing])}</g>`);
  };
  const expand = (body, user, chain) =>
    replaceEmbeds(body, (reference, attributes) => {
      if (!embeds.has(reference)) define(reference, user, chain);
      return place(embeds.get(reference), attributes);
    });

  const body = expand(source.body, source, [source]);
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    'xmlns:xlink': 'http://www.w3.org/1999/xlink',
    width,
    height,
    viewBox: source.viewBox.join(' '),
    preserveAspectRatio: 'none',
    'color-interpolation-filters': 'sRGB',
  };
  return `<svg${formatAttributes(root)}>${body}<defs>${definitions.join('')}</defs></svg>`;
}
