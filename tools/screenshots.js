// Retakes the README's picture from the game as it is: the island map, a level in play and the shop, side by side.
//
// Usage: node tools/screenshots.js [OUT]   (default docs/screenshots.jpg)
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { projectRoot } from './bake/common.js';

const out = path.resolve(process.argv[2] ?? path.join(projectRoot, 'docs/screenshots.jpg'));
const drive = path.join(projectRoot, 'build/release/driftwood-drive');
const level = 38;

/** A player well into the island: every tutorial seen, a quest under way and coins to spend. */
function savegame() {
  const levels = {};
  for (let number = 1; number < level; ++number) {
    levels[number] = { BestTime: 60.0, BestScore: 3000.0, MaxCombo: 4, MaxStars: 2 + (number % 3 === 0) };
  }
  const tutorials = Object.fromEntries(Array.from({ length: 16 }, (_, index) => [index + 1, true]));
  return {
    Id: '00000000-0000-4000-8000-00000000d0c5',
    Version: 8,
    Data: {
      Currencies: { Currencies: { 0: 2000 } },
      Energy: { CurrentAmount: 60 },
      PowerUpsSavegame: { InventoryAmount: { 0: 3, 1: 3, 2: 3, 3: 3 } },
      Progress: {
        CurrentLevel: level,
        HighestCompletedLevel: level - 1,
        LevelProgress: levels,
        HighestCollectedStarReward: 76,
      },
      Tutorial: { TutorialProgress: tutorials, MatchBarTutorialComplete: true },
      Flags: { IntroAnimationPlayed: true, RateUsTriggered: true, RateUsReviewTriggered: true },
      Analytics: {},
      Quests: { Current: 3, ResourcesCollected: { 1: 5, 2: 3, 3: 1 } },
      Iaps: {},
    },
    Medadata: { CreatedUtc: '2030-01-01T00:00:00+00:00', UpdatedUtc: '2030-01-01T00:00:00+00:00' },
  };
}

/** One run of the driver on `data`, answering each command with its parsed reply. */
class Driver {
  constructor(data) {
    this.process = spawn(drive, ['--data-dir', data], { stdio: ['pipe', 'pipe', 'ignore'] });
    this.replies = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
  }

  async send(command) {
    this.process.stdin.write(`${command}\n`);
    const { value, done } = await this.replies.next();
    if (done) throw new Error(`the driver ended at: ${command}`);
    const reply = JSON.parse(value);
    if (!reply.ok) throw new Error(`${command}: ${reply.error}`);
    return reply;
  }

  async quit() {
    await this.send('quit');
    await new Promise((resolve) => this.process.on('close', resolve));
  }
}

/** Taps two free tiles of one kind, so that the bar holds a pair, as it does a few moves in. */
async function startAPair(driver) {
  const { tiles } = await driver.send('look');
  const free = tiles.filter((tile) => tile.tappable && tile.element === 0);
  const kind = free.find((tile) => free.filter((other) => other.type === tile.type).length >= 2).type;
  for (const tile of free.filter((other) => other.type === kind).slice(0, 2)) await driver.send(`tile ${tile.id}`);
  await driver.send('settle');
}

async function takeShots(work) {
  const data = path.join(work, 'data');
  mkdirSync(data);
  writeFileSync(path.join(data, 'settings.json'), JSON.stringify({ 'Gdpr.Accepted': 1 }));
  writeFileSync(path.join(data, 'savegame.json'), JSON.stringify(savegame()));

  const shots = ['map', 'level', 'shop'].map((name) => path.join(work, `${name}.png`));
  const map = new Driver(data);
  await map.send('start');
  await map.send('settle');
  await map.send(`shot ${shots[0]}`);
  await map.send('press HudCoinsView/_button');
  await map.send('settle');
  await map.send(`shot ${shots[2]}`);
  await map.quit();

  const play = new Driver(data);
  await play.send('start');
  await play.send('settle');
  await play.send(`press SagaMapLevelView/${level}`);
  await play.send('settle');
  await play.send('press LevelInfoPanelView/_playButton');
  await play.send('settle');
  await startAPair(play);
  await play.send(`shot ${shots[1]}`);
  await play.quit();
  return shots;
}

execFileSync('bash', ['-c', 'source tools/setup.sh && install_packages imagemagick && build release driftwood-drive'], {
  cwd: projectRoot,
  stdio: 'inherit',
});
const work = mkdtempSync(path.join(tmpdir(), 'driftwood-shots-'));
try {
  const shots = await takeShots(work);
  // The three phone screens at 400 pixels wide, on white, as a store page shows them.
  execFileSync('montage', [...shots, '-tile', '3x1', '-geometry', '400x711+4+4', '-quality', '88', out]);
  console.log(`Wrote ${path.relative(process.cwd(), out)}`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
