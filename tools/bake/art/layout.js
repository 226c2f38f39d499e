// Decides which page each sprite is on, and where. All measures are high-density pixels, and even,
// so that the low density is the same layout halved.
import { SourceError } from '../common.js';

const pageLimit = 4096;
export const margin = 4;
export const glyphArea = { page: 0, x: 0, y: 0, width: pageLimit, height: 512 };

/** Keeps the free rectangles of a page, and puts each box as near the top left as it fits. */
class Page {
  sprites = [];

  constructor(name, reserved = { width: 0, height: 0 }) {
    this.name = name;
    this.width = reserved.width;
    this.height = reserved.height;
    this.free = [{ left: 0, top: reserved.height, right: pageLimit, bottom: pageLimit }];
  }

  tryAdd(sprite) {
    const width = sprite.width + 2 * margin;
    const height = sprite.height + 2 * margin;
    const [spot] = this.free
      .filter(({ left, top, right, bottom }) => right - left >= width && bottom - top >= height)
      .sort((a, b) => a.top - b.top || a.left - b.left);
    if (!spot) return false;

    const box = { left: spot.left, top: spot.top, right: spot.left + width, bottom: spot.top + height };
    this.#occupy(box);
    this.width = Math.max(this.width, box.right);
    this.height = Math.max(this.height, box.bottom);
    this.sprites.push({ ...sprite, x: box.left + margin, y: box.top + margin });
    return true;
  }

  #occupy(box) {
    const overlaps = (a) => a.left < box.right && box.left < a.right && a.top < box.bottom && box.top < a.bottom;
    const contains = (a, b) => a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
    const around = (a) => [{ ...a, right: box.left }, { ...a, left: box.right }, { ...a, bottom: box.top }, { ...a, top: box.bottom }];
    const pieces = this.free.flatMap((a) => (overlaps(a) ? around(a) : [a])).filter((a) => a.left < a.right && a.top < a.bottom);
    this.free = pieces.filter((a, i) => !pieces.some((b, j) => contains(b, a) && (j < i || !contains(a, b))));
  }
}

function pageFamily({ group, name }) {
  if (group === 'backdrops') return name.replace('backdrops/', 'backdrop_');
  return group.split('/')[0] === 'map' ? 'map' : 'common';
}

function measure(source) {
  const [width, height] = source.size.map((units) => Math.max(2, 2 * Math.round((units * source.scale) / 2)));
  if (Math.max(width, height) > pageLimit - 2 * margin)
    throw new SourceError(source.file, `${width}x${height} pixels do not fit on a page; lower its data-scale`);
  return { source, width, height };
}

/** The pages, the common one first, each with its `sprites` as `{ source, x, y, width, height }`. */
export function layOut(sources) {
  const families = new Map([['common', [new Page('common', glyphArea)]]]);
  const sprites = [...sources.values()].filter((source) => !source.isPart).map(measure);
  for (const sprite of sprites.sort((a, b) => b.height - a.height || b.width - a.width)) {
    const family = pageFamily(sprite.source);
    if (!families.has(family)) families.set(family, []);
    const pages = families.get(family);
    if (pages.some((page) => page.tryAdd(sprite))) continue;
    pages.push(new Page(pages.length ? `${family}${pages.length + 1}` : family));
    pages.at(-1).tryAdd(sprite);
  }
  return [...families.values()].flat();
}
