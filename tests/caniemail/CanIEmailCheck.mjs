// Reads e-mail snippets as each kind of mail client reads them and looks up
// every element, attribute, CSS property and image format each reading uses
// in the caniemail data: no client may lack support for something its
// reading of the box uses.
//
//   modern: every client but classic Outlook; the parts inside
//           <!--[if mso]> ... <![endif]--> are comments to it.
//   classic: Outlook for Windows (Word), which opens those parts and skips
//           what stands between <!--[if !mso]><!--> and <!--<![endif]-->.
//
// A partly supported feature passes only where a rule below reads its note
// and finds that the snippet stays within it; a note no rule knows fails, so
// that a change in the data is looked at.
//
// Usage: node CanIEmailCheck.mjs CANIEMAIL.json SNIPPET.html...
import { readFileSync } from 'node:fs';

import { ClassicReading, ModernReading } from '../EmailReadings.mjs';

const kClients = {
  modern: [
    ['apple-mail', ['macos', 'ios']],
    ['gmail', ['desktop-webmail', 'ios', 'android', 'mobile-webmail']],
    ['outlook', ['outlook-com', 'macos', 'ios', 'android']],
    ['samsung-email', ['android']],
    ['yahoo', ['desktop-webmail', 'ios', 'android']],
  ],
  classic: [['outlook', ['windows']]],
};

// Names the data has no entry of its own for, and why that is fine.
const kNotInTheData = {
  'html-tr': 'a part of html-table',
  'html-td': 'a part of html-table',
  'html-bgcolor': 'the oldest colour attribute; every client keeps it, and the CSS background-color beside it is looked up',
  'html-border': 'border="0" on tables and images only keeps borders away',
  'html-alt': 'an empty alt keeps a blocked image from showing its name',
  'html-src': 'part of html-img',
  'html-colspan': 'a part of html-table',
  'html-rowspan': 'a part of html-table',
};

// What a reading uses: one entry per use, with the element it is on and,
// for CSS, the declaration's value and the element's other declarations.
function Uses(reading) {
  const uses = [];
  const open = [];
  if (/<!--[\s\S]*?-->/.test(reading)) uses.push({ feature: 'html-comments', element: null });
  const withoutComments = reading.replace(/<!--[\s\S]*?-->/g, '');
  for (const tag of withoutComments.matchAll(/<(\/?)([a-z0-9]+)([^>]*)>/gi)) {
    const name = tag[2].toLowerCase();
    if (tag[1]) {
      const at = open.map((e) => e.name).lastIndexOf(name);
      if (at >= 0) open.length = at;
      continue;
    }
    const attributes = {};
    for (const a of tag[3].matchAll(/([a-z-]+)(?:="([^"]*)")?/gi)) attributes[a[1].toLowerCase()] = a[2] ?? '';
    const declarations = {};
    for (const d of (attributes.style ?? '').split(';')) {
      const colon = d.indexOf(':');
      if (colon > 0) declarations[d.slice(0, colon).trim().toLowerCase()] = d.slice(colon + 1).trim();
    }
    const element = { name, attributes, declarations, parent: open[open.length - 1] ?? null };
    if (name !== 'img' && name !== 'br') open.push(element);
    uses.push({ feature: `html-${name}`, element });
    // The style attribute's properties are looked up one by one below
    // (html-style is the <style> element).
    for (const attribute of Object.keys(attributes)) {
      if (attribute !== 'style') uses.push({ feature: `html-${attribute}`, element });
    }
    if (name === 'img') {
      const extension = (attributes.src ?? '').split('.').pop().toLowerCase();
      uses.push({ feature: extension === 'jpg' || extension === 'jpeg' ? 'image-jpg' : `image-${extension}`, element });
    }
    for (const [property, value] of Object.entries(declarations)) {
      // Word's own properties, which only it reads.
      if (property.startsWith('mso-')) continue;
      uses.push({ feature: `css-${property}`, element, value });
      if (/\d+px\b/.test(value)) uses.push({ feature: 'css-unit-px', element, value });
      if (/\d+%/.test(value)) uses.push({ feature: 'css-unit-percent', element, value });
    }
  }
  return uses;
}

const quoted = (note) => [...note.matchAll(/`([^`]+)`/g)].map((m) => m[1].toLowerCase());
const on = (use) => use.element?.name;
const pixels = (value) => [...value.matchAll(/(\d+)px/g)].map((m) => Number(m[1]));

// Rules for the notes of partly supported features: each returns "" when the
// use stays within the note, else why it does not.
const kRules = [
  // Values named as unsupported, in back quotes.
  [/are not supported|not supported wit|values are not supported/, (use, note) =>
    quoted(note).some((word) => (use.value ?? '').toLowerCase().split(/\s+/).some((v) => v === word || v.endsWith(word)))
      ? `uses ${use.value}` : ''],
  [/`relative` and `percentage` size values not supported/, (use) =>
    /^(0|\d+px)$/.test(use.value ?? '') ? '' : `uses ${use.value}`],
  [/A border can not be bigger than 8px/, (use) =>
    pixels(use.value ?? '').some((p) => p > 8) ? `a border of ${use.value}` : ''],
  [/Unreliable if used on a `<p>` or a `<div>`/, (use) => (['p', 'div'].includes(on(use)) ? `on a <${on(use)}>` : '')],
  [/Only supported on table cells/, (use) => (['td', 'th'].includes(on(use)) ? '' : `on a <${on(use)}>`)],
  [/Only works on the `<table>` tag/, (use) => (on(use) === 'table' ? '' : `on a <${on(use)}>`)],
  [/Shorthand for setting elliptical borders/, (use) => ((use.value ?? '').includes('/') ? `uses ${use.value}` : '')],
  [/`display:none` does not inherit/, (use) => (use.value === 'none' ? 'uses display:none' : '')],
  // Images shown as blocks elsewhere; Word keeps them gap-free and whole by
  // their cell instead: no font, and a line exactly the image's height.
  [/Only supports `display:none` \(but not on `<img>`\)/, (use) => {
    const cell = use.element?.parent?.declarations ?? {};
    return on(use) === 'img' && cell['font-size'] === '0' &&
      cell['line-height'] === `${use.element.attributes.height}px` && cell['mso-line-height-rule'] === 'exactly'
      ? '' : `display:${use.value} on a <${on(use)}> whose cell does not close the gap`;
  }],
  [/`em` and `px` units behave weirdly/, (use) =>
    use.element?.declarations['mso-line-height-rule'] === 'exactly' ? '' : 'without mso-line-height-rule:exactly'],
  [/Percentage width on `<img>` elements/, (use) =>
    on(use) === 'img' && (use.element.attributes.width ?? '').includes('%') ? 'a percentage on an <img>' : ''],
  // overflow itself, not its logical longhands; and hidden, which never
  // scrolls.
  [/`overflow-block` & `overflow-inline` not supported/, (use) =>
    (use.feature === 'css-overflow' ? '' : `uses ${use.feature}`)],
  [/Cannot scroll through to hidden content/, (use) =>
    (use.value === 'hidden' ? '' : `overflow:${use.value}, which would scroll`)],
  // Every size is an attribute: at 120 DPI the box keeps its shape, unscaled.
  [/Sizes set in attributes don't scale in 120 dpi mode/, () => ''],
  // Word leaves the width to the table of that width round the element.
  [/Only works on `<table>` elements/, (use, note, reading) =>
    on(use) === 'table' || pixels(use.value ?? '').every((p) => reading.includes(`width="${p}"`))
      ? '' : `max-width:${use.value} on a <${on(use)}> without a table of that width`],
];

function Latest(versions) {
  const keys = Object.keys(versions);
  return versions[keys[keys.length - 1]];
}

function Check(data, name, readingName, reading) {
  const features = new Map(data.data.map((feature) => [feature.slug, feature]));
  const problems = new Set();
  for (const use of Uses(reading)) {
    const feature = features.get(use.feature);
    if (!feature) {
      if (!(use.feature in kNotInTheData)) problems.add(`${use.feature}: not in the data, and not known to be fine`);
      continue;
    }
    if (use.feature in kNotInTheData) problems.add(`${use.feature}: now in the data; look it up`);
    for (const [family, platforms] of kClients[readingName]) {
      for (const platform of platforms) {
        const versions = feature.stats[family]?.[platform];
        if (!versions) continue;
        const support = Latest(versions);
        const client = `${family}.${platform}`;
        if (support.startsWith('n')) {
          problems.add(`${use.feature}: unsupported in ${client}`);
          continue;
        }
        if (!support.startsWith('a')) continue;
        for (const number of support.match(/#(\d+)/g) ?? []) {
          const note = feature.notes_by_num?.[number.slice(1)] ?? '';
          const rule = kRules.find(([pattern]) => pattern.test(note));
          const why = rule ? rule[1](use, note, reading) : 'a note no rule reads';
          if (why) problems.add(`${use.feature} in ${client}: ${why} (${note})`);
        }
      }
    }
  }
  const used = [...new Set(Uses(reading).map((use) => use.feature))].sort();
  console.log(`${name}, ${readingName} reading: ${used.join(' ')}`);
  for (const problem of problems) console.log(`  ${problem}`);
  return problems.size === 0;
}

const [dataPath, ...snippets] = process.argv.slice(2);
if (!dataPath || snippets.length === 0) {
  console.error('usage: node CanIEmailCheck.mjs CANIEMAIL.json SNIPPET.html...');
  process.exit(2);
}
const data = JSON.parse(readFileSync(dataPath, 'utf8'));
let ok = true;
for (const path of snippets) {
  const text = readFileSync(path, 'utf8');
  ok = Check(data, path, 'modern', ModernReading(text)) && ok;
  ok = Check(data, path, 'classic', ClassicReading(text)) && ok;
}
console.log(ok ? 'every reading is supported where it is read' : 'unsupported features found');
process.exit(ok ? 0 : 1);
