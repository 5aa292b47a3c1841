// Renders e-mail snippets in headless Chromium and has box_check look at
// every screenshot. Each snippet is read three ways:
//   css      as clients that draw border-radius read it (Chromium itself),
//   outlook  as classic Outlook reads it: its conditional parts opened, the
//            parts it skips left out, and border-radius taken away,
//   blocked  the same with every image removed, as Outlook shows it before
//            its reader allows images;
// over a white, a black and a patterned page, in standards and quirks mode,
// with content of one line and of forty, in windows 1000 and (css) 360 CSS
// pixels wide. Each screenshot must show the box whole (box_check outline);
// both modes must agree; the outlook reading must match the css one but for
// the anti-aliasing of the corners' arcs. Three faults planted in the
// snippet must be seen. The preview page of each box must show, in each of
// its panels with pictures (modern clients, classic Outlook, the dark mode's
// recolouring), the box whole with its tiles from disk, and must not without
// them (a planted fault).
//
// Usage: node EmailBoxRender.mjs MAKE BOX_CHECK BROWSER WORK [FIGURES]
// MAKE is orbelle-make; with FIGURES, pictures for the documents go there.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { ChromiumPipe } from './ChromiumPipe.mjs';
import { ClassicReading } from './EmailReadings.mjs';

const [make, boxCheck, browser, work, figures] = process.argv.slice(2);
const kBase = 'https://orbelle.test/tiles/';
const kFill = 'C03060';
const kBorder = '2040A0';
const kMargin = 8;  // the page's margin round the box, CSS pixels
const kHeight = 900;

const kBoxes = [
  { name: 'plain', n: 12, density: 1, border: 0, corners: 'rrrr', width: 600, args: ['--size', '12'] },
  { name: 'border', n: 16, density: 2, border: 3, corners: 'rrrr', width: 600,
    args: ['--size', '16', '--density', '2', '--border', '3', '--border-colour', `#${kBorder}`] },
  { name: 'tab', n: 20, density: 1, border: 2, corners: 'rrss', width: 600,
    args: ['--size', '20', '--border', '2', '--border-color', `#${kBorder}`, '--round', 'top-left,top-right',
      '--snippet-style', 'images'] },
  { name: 'diagonal', n: 30, density: 1, border: 0, corners: 'srrs', width: 480,
    args: ['--size', '30', '--round', 'top-right,bottom-left', '--width', '480'] },
];

const kPages = {
  white: '#FFFFFF',
  black: '#000000',
  // Fixed to the window, so that it lies alike in both modes and under any
  // content.
  pattern: 'repeating-linear-gradient(45deg,#208020 0 6px,#F0E040 6px 12px) fixed',
};

function Lines(count) {
  return Array.from({ length: count }, (_, i) => `Line ${i + 1} of the content`).join('<br>');
}

function Page(fragment, { page, mode, lines, visible }) {
  const doctype = mode === 'standards' ? '<!DOCTYPE html>' : '';
  const hidden = visible ? '' : '.content{visibility:hidden}';
  const content = `<div class="content" style="font-family:sans-serif;color:#FFFFFF">${Lines(lines)}</div>`;
  return `${doctype}<html><head><meta charset="utf-8"><style>html,body{background:${kPages[page]}}` +
    `body{margin:${kMargin}px}${hidden}</style></head><body><div id="box">` +
    `${fragment.replace('<!-- your content here -->', content)}</div></body></html>`;
}

const readings = {
  css: (text) => text,
  outlook: (text) => ClassicReading(text).replace(/border-radius:[^;"]*;?/g, ''),
  blocked: (text) => readings.outlook(text).replace(/<img[^>]*>/g, ''),
};

let failed = 0;
function Verdict(name, ok, details = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${ok || !details ? '' : `\n${details}`}`);
  if (!ok) failed++;
  return ok;
}

function BoxCheck(args) {
  const run = spawnSync(boxCheck, args.map(String), { encoding: 'utf8' });
  return { ok: run.status === 0, out: run.stdout.trim(), err: run.stderr.trim() };
}

function MakeSnippet(box) {
  const dir = join(work, box.name);
  mkdirSync(dir, { recursive: true });
  execFileSync(make, [...box.args, '--corner', `#${kFill}`, '--snippet', kBase, join(dir, 'snippet.html')]);
  return { dir, text: readFileSync(join(dir, 'snippet.html'), 'utf8').replaceAll(kBase, '') };
}

const patternShots = new Map();

// Loads the page and takes a screenshot of the box and the page's margin
// round it, and for a patterned page one of the page alone there (the box
// hidden); returns what box_check needs.
async function Shoot(chromium, file, html, width, scale, mode, boxWidth) {
  writeFileSync(file, html);
  await chromium.load(file, width, kHeight, scale);
  const [compat, scrollWidth, innerWidth, bottom] = await chromium.evaluate(
    "[document.compatMode, document.scrollingElement.scrollWidth, window.innerWidth," +
    " Math.ceil(document.getElementById('box').getBoundingClientRect().bottom)]");
  const shot = file.replace(/\.html$/, '.png');
  const clip = [Math.min(width, boxWidth + 2 * kMargin), Math.min(kHeight, bottom + kMargin)];
  await chromium.screenshot(shot, ...clip);
  const expected = mode === 'standards' ? 'CSS1Compat' : 'BackCompat';
  let pageShot = null;
  if (html.includes(kPages.pattern)) {
    // Fixed to the window, the pattern is the same in every window of a size.
    const key = [width, scale, ...clip].join(' ');
    pageShot = patternShots.get(key);
    if (!pageShot) {
      await chromium.evaluate("document.getElementById('box').style.visibility = 'hidden'");
      pageShot = shot.replace(/\.png$/, '-page.png');
      await chromium.screenshot(pageShot, ...clip);
      patternShots.set(key, pageShot);
    }
  }
  return { shot, pageShot, compatOk: compat === expected, fits: scrollWidth <= innerWidth, scrollWidth };
}

function Outline(box, reading, result, pageShot, width) {
  const corners = reading === 'blocked' ? box.corners.replaceAll('r', 'b') : box.corners;
  return BoxCheck(['outline', result.shot, pageShot, kFill, kBorder, box.border, box.n, box.density, corners, width]);
}

async function CheckBox(chromium, box) {
  const { dir, text } = MakeSnippet(box);
  const css1000 = new Map();
  for (const reading of ['css', 'outlook', 'blocked']) {
    const fragment = readings[reading](text);
    const widths = reading === 'css' ? [1000, 360] : [1000];
    for (const width of widths) {
      for (const page of Object.keys(kPages)) {
        for (const lines of [1, 40]) {
          const shots = {};
          for (const mode of ['standards', 'quirks']) {
            const name = `${box.name} ${reading} ${width} ${page} ${lines} ${mode}`;
            const file = join(dir, `${reading}-${width}-${page}-${lines}-${mode}.html`);
            const boxWidth = width === 360 ? 360 - 2 * kMargin : box.width;
            const result = await Shoot(chromium, file, Page(fragment, { page, mode, lines }), width, box.density, mode,
              boxWidth);
            const outline = Outline(box, reading, result, result.pageShot ?? kPages[page], boxWidth);
            Verdict(`${name}: in ${mode} mode, no scrolling, box whole`,
              result.compatOk && result.fits && outline.ok,
              `${result.compatOk ? '' : 'not in that mode; '}${result.fits ? '' : `scrolls to ${result.scrollWidth}; `}` +
              outline.err);
            shots[mode] = { ...result, rect: outline.out.split(' ').slice(1) };
          }
          const same = BoxCheck(['same', shots.standards.shot, shots.quirks.shot]);
          Verdict(`${box.name} ${reading} ${width} ${page} ${lines}: both modes alike`, same.ok, same.err);
          const key = `${page} ${lines}`;
          if (reading === 'css' && width === 1000) css1000.set(key, shots.standards);
          if (reading === 'outlook') {
            const css = css1000.get(key);
            const alike = BoxCheck(['same', css.shot, shots.standards.shot, box.border, box.n, box.density, box.corners,
              ...css.rect]);
            Verdict(`${box.name} outlook ${page} ${lines}: the css box but for its arcs' anti-aliasing`,
              alike.ok, alike.err);
          }
        }
      }
    }
  }
  return { dir, text };
}

// A fault the checks must see: the snippet changed, read, and checked.
async function Planted(chromium, box, snippet, name, reading, width, change) {
  const file = join(snippet.dir, `planted-${name.replaceAll(' ', '-')}.html`);
  const html = Page(change(readings[reading](snippet.text)), { page: 'white', mode: 'standards', lines: 40 });
  const boxWidth = width === 360 ? 360 - 2 * kMargin : box.width;
  const result = await Shoot(chromium, file, html, width, box.density, 'standards', boxWidth);
  const outline = Outline(box, reading, result, kPages.white, boxWidth);
  Verdict(`planted fault seen: ${name}`, !(result.fits && outline.ok));
}

const chromium = await ChromiumPipe.start(browser);
try {
  const checked = [];
  for (const box of kBoxes) checked.push(await CheckBox(chromium, box));
  const [plain, border] = checked;
  // The sides as cells without a colour: page shows between the corners.
  await Planted(chromium, kBoxes[0], plain, 'uncoloured side cells', 'outlook', 1000,
    (html) => html.replaceAll(/ bgcolor="[^"]*" style="background-color:[^;]*;/g, ' style="'));
  // A fixed width: the box runs off a narrow screen.
  await Planted(chromium, kBoxes[0], plain, 'a fixed width', 'css', 360,
    (html) => html.replace('max-width:', 'width:'));
  // Tiles of twice the pixels at their own size.
  await Planted(chromium, kBoxes[1], border, 'images without their sizes', 'outlook', 1000,
    (html) => html.replaceAll(/(<img[^>]*?) width="\d+" height="\d+"/g, '$1'));
  for (const box of kBoxes) await CheckPreview(chromium, box);
  if (figures) await Figures(chromium, checked);
} finally {
  await chromium.close();
}
console.log(failed === 0 ? 'every render as it should be' : `${failed} renders not as they should be`);
process.exit(failed === 0 ? 0 : 1);

// The preview's panels that show pictures, each named for its reading and
// its page.
function PicturePanels(box) {
  const readings = box.args.includes('images') ? ['modern', 'dark'] : ['modern', 'outlook', 'dark'];
  return readings.flatMap((reading) => [[`${reading}-light`, '#FFFFFF'], [`${reading}-dark`, '#202124']]);
}

// Loads the preview with its sample text hidden and has box_check look at
// each panel with pictures; returns the names of those that do not show the
// box whole.
async function PreviewPanelsNotWhole(chromium, box, file) {
  await chromium.load(file, 1400, kHeight, box.density);
  await chromium.evaluate("document.querySelectorAll('p').forEach((p) => { p.style.visibility = 'hidden'; })");
  const notWhole = [];
  for (const [id, page] of PicturePanels(box)) {
    const [x, y, width, height] = await chromium.evaluate(
      `(() => { const r = document.getElementById('${id}').getBoundingClientRect();` +
      ' return [r.x, r.y, r.width, r.height]; })()');
    const shot = file.replace(/\.html$/, `-${id}.png`);
    await chromium.screenshot(shot, width, height, x, y);
    const outline = BoxCheck(['outline', shot, page, kFill, kBorder, box.border, box.n, box.density, box.corners,
      box.width]);
    if (!outline.ok) notWhole.push(`${id}: ${outline.err}`);
  }
  return notWhole;
}

// The preview page of the box: Outlook's pictures outside every comment,
// each panel with pictures the box whole; and, with the tiles gone from
// disk, not.
async function CheckPreview(chromium, box) {
  const dir = join(work, `preview-${box.name}`);
  mkdirSync(dir, { recursive: true });
  const file = join(dir, 'preview.html');
  const printed = execFileSync(make, [...box.args, '--corner', `#${kFill}`, '--snippet', kBase, '--preview', file,
    join(dir, 'snippet.html')], { encoding: 'utf8' });
  const html = readFileSync(file, 'utf8');
  const uncommented = html.replace(/<!--[\s\S]*?-->/g, '');
  const images = (html.match(/<img/g) ?? []).length;
  Verdict(`${box.name} preview: its ${images} pictures outside every comment`,
    images > 0 && (uncommented.match(/<img/g) ?? []).length === images);
  const notWhole = await PreviewPanelsNotWhole(chromium, box, file);
  Verdict(`${box.name} preview: the box whole with its tiles in ${PicturePanels(box).length} panels`,
    notWhole.length === 0, notWhole.join('\n'));
  // Planted: the tiles not where the preview names them.
  const tiles = printed.split('\n').filter((line) => line.endsWith('.png'));
  for (const tile of tiles) renameSync(tile, `${tile}.away`);
  const without = await PreviewPanelsNotWhole(chromium, box, file);
  Verdict(`planted fault seen: ${box.name} preview without its tiles`,
    without.some((panel) => !panel.startsWith('modern')) && (box.args.includes('images') ||
      without.every((panel) => !panel.startsWith('modern'))));
  for (const tile of tiles) renameSync(`${tile}.away`, tile);
}

// The pictures of docs/email.md: the boxes with their content shown.
async function Figures(chromium, checked) {
  const shots = [
    ['email-box-light.png', 0, 'css', 'white', 640],
    ['email-box-dark.png', 0, 'css', 'black', 640],
    ['email-box-pattern.png', 0, 'css', 'pattern', 640],
    ['email-box-outlook.png', 0, 'outlook', 'white', 640],
    ['email-box-blocked.png', 0, 'blocked', 'white', 640],
    ['email-box-narrow.png', 0, 'css', 'white', 360],
    ['email-box-border.png', 1, 'css', 'white', 640],
    ['email-box-border-outlook.png', 1, 'outlook', 'white', 640],
    ['email-box-tab.png', 2, 'css', 'pattern', 640],
    ['email-box-diagonal.png', 3, 'css', 'black', 520],
  ];
  for (const [name, index, reading, page, width] of shots) {
    const { dir, text } = checked[index];
    const file = join(dir, `figure-${name.replace(/\.png$/, '.html')}`);
    writeFileSync(file, Page(readings[reading](text), { page, mode: 'standards', lines: 4, visible: true }));
    await chromium.load(file, width, kHeight, 1);
    const bottom = await chromium.evaluate("document.getElementById('box').getBoundingClientRect().bottom");
    await chromium.screenshot(join(figures, name), width, Math.ceil(bottom) + kMargin);
  }
  // The example of docs/email.md and its preview page, two readings abreast.
  const dir = join(work, 'example');
  mkdirSync(dir, { recursive: true });
  execFileSync(make, ['--size', '12', '--corner', '#F4D9E4', '--border', '2', '--border-colour', '#C03060',
    '--snippet', 'https://example.com/mail/', '--preview', join(dir, 'preview.html'), join(dir, 'box.html')]);
  await chromium.load(join(dir, 'preview.html'), 1360, kHeight, 1);
  const bottom = await chromium.evaluate('document.body.getBoundingClientRect().bottom');
  await chromium.screenshot(join(figures, 'email-preview.png'), 1360, Math.ceil(bottom));
}
