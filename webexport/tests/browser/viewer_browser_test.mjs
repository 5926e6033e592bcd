// The exported sample tour in a real browser: Debian's Chromium, headless
// with software WebGL, driven by playwright-core. The tour is exported by
// ql_ktx and served by `ql_ktx serve` on 127.0.0.1.
//
//   node viewer_browser_test.mjs QL_KTX SAMPLETOUR SHOT_FOLDER
//
// Screenshots of what the viewer showed are left in SHOT_FOLDER.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'noop.js'));
const { chromium } = require('playwright-core');

const [qlKtx, sampleTour, shots] = process.argv.slice(2);
const work = mkdtempSync(path.join(tmpdir(), 'viewer-browser-'));
const web = path.join(work, 'web');
const disk = path.join(work, 'disk');
let server;
let address;
let context;
let page;

function exportTour(project, folder, ...flags) {
  execFileSync(qlKtx, ['export', path.join(work, 'sample', project), folder, ...flags], { stdio: 'pipe' });
}

function serve(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn(qlKtx, ['serve', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /Serving the tour at (http:\/\/127\.0\.0\.1:\d+\/\S*)/.exec(out);
      if (match) resolve({ child, url: match[1] });
    });
    child.on('exit', (code) => reject(new Error(`ql_ktx serve ended with ${code}`)));
  });
}

async function ready(p) {
  await p.waitForSelector('#tourViewer[data-ready="true"]', { timeout: 20000 });
}

// Shows the panorama at a view and waits for the frame to be drawn.
async function look(p, yawDegrees, pitchDegrees = 0) {
  await p.evaluate(
    ([yaw, pitch]) =>
      new Promise((resolve) => {
        const { viewer } = window.tourViewer;
        viewer.addEventListener('render', () => requestAnimationFrame(() => resolve()), { once: true });
        viewer.rotate({ yaw: (yaw * Math.PI) / 180, pitch: (pitch * Math.PI) / 180 });
        viewer.needsUpdate();
      }),
    [yawDegrees, pitchDegrees],
  );
}

async function shot(p, name) {
  const file = path.join(shots, `${name}.png`);
  const bytes = await p.screenshot({ path: file, animations: 'disabled' });
  return bytes.toString('base64');
}

// Colour statistics of a region of a screenshot (fractions of the size).
async function regionStats(p, png, region = [0, 0, 1, 1]) {
  return p.evaluate(
    async ([data, [x0, y0, x1, y1]]) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = img.width;
      canvas.height = img.height;
      const g = canvas.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(
        Math.round(x0 * img.width),
        Math.round(y0 * img.height),
        Math.round((x1 - x0) * img.width),
        Math.round((y1 - y0) * img.height),
      ).data;
      let r = 0, gr = 0, b = 0, sq = 0;
      const n = px.length / 4;
      for (let i = 0; i < px.length; i += 4) {
        r += px[i];
        gr += px[i + 1];
        b += px[i + 2];
        const l = (px[i] + px[i + 1] + px[i + 2]) / 3;
        sq += l * l;
      }
      const mean = (r + gr + b) / 3 / n;
      return { r: r / n, g: gr / n, b: b / n, deviation: Math.sqrt(Math.max(0, sq / n - mean * mean)) };
    },
    [png, region],
  );
}

async function currentNode(p) {
  return p.evaluate(() => document.getElementById('tourViewer').dataset.node);
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  execFileSync(sampleTour, [path.join(work, 'sample'), '--width', '1024'], { stdio: 'pipe' });
  exportTour('sample.spi', web, '--full-screen', '--thumbs');
  // The same tour with the compass on and green arrows, for the disk.
  const text = readFileSync(path.join(work, 'sample', 'sample.spi'), 'latin1');
  writeFileSync(
    path.join(work, 'sample', 'compass.spi'),
    text.replace('##QL_COM = 0', '##QL_COM = 1').replace('##QL_VAC = 0', '##QL_VAC = 4'),
    'latin1',
  );
  exportTour('compass.spi', disk, '--full-screen', '--disk');
  ({ child: server, url: address } = await serve(web));
  context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 960, height: 600 },
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
  page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.goto(address);
  await ready(page);
});

after(async () => {
  if (context) await context.close();
  if (server) server.kill('SIGTERM');
  rmSync(work, { recursive: true, force: true });
});

test('the first panorama is drawn at its start view, the right way round', async () => {
  assert.equal(await currentNode(page), 'pano1');
  const credit = await page.locator('.tour-credit').textContent();
  const company = await page.evaluate(() => window.tourViewer.tour.main.company);
  assert.equal(credit.trim(), company);
  const position = await page.evaluate(() => window.tourViewer.viewer.getPosition());
  assert.ok(Math.abs(position.yaw) < 1e-6 && Math.abs(position.pitch) < 1e-6, JSON.stringify(position));
  const north = await regionStats(page, await shot(page, 'hall-north'), [0.35, 0.3, 0.65, 0.55]);
  assert.ok(north.deviation > 10, `the view is blank: ${JSON.stringify(north)}`);
  // Wall 1 of the hall (north) is red, wall 2 (east) green.
  assert.ok(north.r > north.g + 40 && north.r > north.b + 40, `north is not the red wall: ${JSON.stringify(north)}`);
  await look(page, 90);
  const east = await regionStats(page, await shot(page, 'hall-east'), [0.35, 0.3, 0.65, 0.55]);
  assert.ok(east.g > east.r + 30 && east.g > east.b + 10, `east is not the green wall: ${JSON.stringify(east)}`);
});

test('a click on a hot spot arrives at its target at the arrival yaw', async () => {
  const link = await page.evaluate(() => {
    const node = window.tourViewer.tourPlugin.getCurrentNode();
    const l = node.links[0];
    return { nodeId: l.nodeId, yaw: l.position.yaw, pitch: l.position.pitch, arrival: l.data.arrivalYaw };
  });
  await look(page, (link.yaw * 180) / Math.PI, (link.pitch * 180) / Math.PI);
  await shot(page, 'hall-hot-spot');
  const arrow = page.locator('.psv-virtual-tour-link').first();
  await arrow.waitFor({ state: 'visible' });
  const box = await arrow.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction((id) => document.getElementById('tourViewer').dataset.node === id, link.nodeId, {
    timeout: 15000,
  });
  await page.waitForFunction(() => !window.tourViewer.viewer.loader.isVisible?.() ?? true, null, { timeout: 15000 });
  const position = await page.evaluate(() => window.tourViewer.viewer.getPosition());
  const expected = ((link.arrival || 0) * Math.PI) / 180;
  assert.ok(Math.abs(position.yaw - expected) < 0.02, `arrived at yaw ${position.yaw}, expected ${expected}`);
  await page.waitForTimeout(1500);  // the cross-fade
  const view = await regionStats(page, await shot(page, 'arrival'));
  assert.ok(view.deviation > 10, 'the target panorama is not drawn');
  // The target's own sound is the one playing now (after the click that unlocked sound).
  const sound = await page.evaluate(() => window.tourViewer.sounds.panorama.src);
  assert.ok(sound.endsWith(`Panoramas/${link.nodeId}/sound.wav`), sound);
});

test('an object opens in the lightbox with its title', async () => {
  const marker = await page.evaluate(() => {
    const m = window.tourViewer.markers.getMarkers().find((x) => x.data && x.data.object);
    return m && { id: m.id, yaw: m.state.position.yaw, pitch: m.state.position.pitch, title: m.data.object.title };
  });
  assert.ok(marker, 'this panorama has no object');
  await look(page, (marker.yaw * 180) / Math.PI, (marker.pitch * 180) / Math.PI);
  const element = page.locator(`[data-psv-marker="${marker.id}"], #psv-marker-${marker.id}`).first();
  await element.waitFor({ state: 'visible' });
  await element.click();
  const picture = page.locator('.tour-object:not([hidden]) img.tour-object-picture');
  await picture.waitFor({ state: 'visible' });
  await page.waitForFunction(() => document.querySelector('.tour-object-picture').naturalWidth > 0);
  assert.equal(await page.locator('.tour-object-title').textContent(), marker.title);
  await shot(page, 'object');
  await page.keyboard.press('Escape');
  await page.locator('.tour-object').waitFor({ state: 'hidden' });
});

test('the gallery lists every thumbnail', async () => {
  await page.locator('.psv-gallery-button').click();
  await page.locator('.psv-gallery-item').first().waitFor({ state: 'visible' });
  const thumbs = await page.$$eval('.psv-gallery-item', (items) =>
    items.map((i) => {
      const t = i.querySelector('.psv-gallery-item-thumb[data-src], .psv-gallery-item-thumb[style]');
      return t ? t.getAttribute('data-src') || t.style.backgroundImage : '';
    }),
  );
  assert.equal(thumbs.length, 4);
  for (let i = 1; i <= 4; ++i) {
    const name = `Thumb/00${i}.jpg`;
    assert.ok(thumbs.some((t) => t.includes(name)), `${name} is not in the gallery: ${thumbs}`);
    const response = await page.request.get(new URL(name, address).href);
    assert.equal(response.status(), 200);
  }
  await page.waitForTimeout(500);
  await shot(page, 'gallery');
  await page.locator('.psv-gallery-button').click();
});

test('the plan shows every panorama with a point', async () => {
  const hotspots = await page.evaluate(() => window.tourViewer.viewer.getPlugin('map').config.hotspots.length);
  assert.equal(hotspots, 4);
  const map = page.locator('.psv-map');
  await map.waitFor({ state: 'visible' });
  const png = (await map.screenshot({ path: path.join(shots, 'plan.png'), animations: 'disabled' })).toString('base64');
  const stats = await regionStats(page, png);
  assert.ok(stats.deviation > 10, 'the plan is blank');
});

test('opened from the disk: the help page, or the tour with the disk scripts', async () => {
  const plain = await context.newPage();
  await plain.goto(pathToFileURL(path.join(web, 'index.html')).href);
  await plain.locator('.tour-problem').waitFor({ timeout: 10000 });
  assert.match(await plain.locator('.tour-problem h1').textContent(), /How to view this tour/);
  await plain.close();

  const scripted = await context.newPage();
  await scripted.goto(pathToFileURL(path.join(disk, 'index.html')).href);
  await ready(scripted);
  const stats = await regionStats(scripted, await shot(scripted, 'from-disk'), [0.35, 0.3, 0.65, 0.55]);
  assert.ok(stats.r > stats.g + 40, `the hall's north wall is not shown from the disk: ${JSON.stringify(stats)}`);
  await scripted.locator('.psv-compass').waitFor({ state: 'visible' });
  const tint = await scripted.getAttribute('#tour-arrow-tint feColorMatrix', 'values');
  assert.equal(tint, '0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 1 0');
  await scripted.close();
});
