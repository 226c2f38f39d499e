// The child process behind renderer.js: one document in, its pixels or its fault out.
import { Resvg } from '@resvg/resvg-js';
import { fonts } from './packages.js';

const options = {
  font: { loadSystemFonts: false, fontFiles: Object.values(fonts), defaultFontFamily: 'Lilita One' },
  logLevel: 'off',
};

process.on('message', (svg) => {
  try {
    const { width, height, pixels } = new Resvg(svg, options).render();
    process.send({ width, height, pixels });
  } catch (error) {
    process.send({ fault: error.message });
  }
});
