// Renders SVG documents in a few child processes. The renderer aborts on some drawings instead of
// throwing, and only from outside can the bake still say which drawing it was.
import { fork } from 'node:child_process';
import { Bitmap } from './bitmap.js';

const processLimit = 3;
const crash = 'the renderer crashed, as it does when a filtered, clipped or translucent shape lies far outside the canvas';
const queue = [];
let running = 0;

function startProcess() {
  const child = fork(new URL('renderer-process.js', import.meta.url), { serialization: 'advanced', stdio: 'ignore' });
  let job;
  const takeNext = () => {
    job = queue.shift();
    if (job) return child.send(job.svg);
    running--;
    child.disconnect();
  };
  child.on('message', ({ fault, width, height, pixels }) => {
    if (fault) job.reject(new Error(fault));
    else job.resolve(new Bitmap(width, height, pixels));
    takeNext();
  });
  child.on('exit', () => job?.reject(new Error(crash)));
  running++;
  takeNext();
}

export function renderDocument(svg) {
  return new Promise((resolve, reject) => {
    queue.push({ svg, resolve, reject });
    if (running < processLimit) startProcess();
  });
}
