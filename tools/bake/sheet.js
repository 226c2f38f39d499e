// Draws a labelled contact sheet, for looking at art without starting the game.
//
// Usage: node tools/bake/sheet.js OUT.png GROUP_OR_SPRITE...
import { encodePng } from './art/png.js';
import { renderSprite } from './art/render.js';
import { renderDocument } from './art/renderer.js';
import { readSources } from './art/sources.js';
import { runCommand, SourceError, writeWhole } from './common.js';

const sheetWidth = 1800;
const largestSide = 1400;
const gap = 12;
const labelHeight = 22;
const letterWidth = 8;

function select(sources, name) {
  const found = [...sources.values()].filter((source) => source.name === name || (source.group === name && !source.isPart));
  if (!found.length) throw new SourceError(name, 'no such group or sprite');
  return found;
}

function arrange(chosen) {
  let [x, y, bottom] = [gap, gap, 0];
  const cells = chosen.map((source) => {
    const scale = Math.min(1, largestSide / Math.max(...source.size));
    const [width, height] = source.size.map((units) => Math.ceil(units * scale));
    const room = Math.max(width, source.name.length * letterWidth) + gap;
    if (x + room > sheetWidth) [x, y] = [gap, bottom];
    const cell = { source, x, y: y + labelHeight, width, height };
    x += room;
    bottom = Math.max(bottom, cell.y + height + gap);
    return cell;
  });
  return { cells, height: bottom };
}

await runCommand(async ([out, ...names]) => {
  if (!names.length) throw new SourceError('usage', 'node tools/bake/sheet.js OUT.png GROUP_OR_SPRITE...');
  const sources = readSources();
  const { cells, height } = arrange(names.flatMap((name) => select(sources, name)));
  const frames = cells.map(({ source, x, y, width, height }) =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="#6f97a3"/>
     <text x="${x}" y="${y - 6}" font-size="15" fill="#fff">${source.name}</text>`);
  const sheet = await renderDocument(`<svg xmlns="http://www.w3.org/2000/svg" width="${sheetWidth}" height="${height}">
    <rect width="100%" height="100%" fill="#5d8490"/>${frames.join('')}</svg>`);
  await Promise.all(cells.map(async ({ source, x, y, width, height }) =>
    sheet.blend(await renderSprite(sources, source, width, height), x, y)));
  writeWhole(out, await encodePng(sheet));
});
