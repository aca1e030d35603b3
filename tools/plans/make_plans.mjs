// Writes the reading plans of every day on which the reading library gives a
// reading, in the diaspora and in Israel, as the book compiler reads them:
//   node make_plans.mjs OUT.tsv
// A day's readings depend only on its Hebrew year's type (the weekday of
// 1 Tishrei and the year's length) and the schedule, so each plan is written
// once and each type's days name the plans they read. The script checks
// this over every Hebrew year that touches 1900 to 2200 and stops where a
// day of some year reads otherwise than the same day of its type's first.
import {writeFileSync} from 'node:fs';
import {HDate} from '@hebcal/hdate';
import {getLeyningOnDate} from '@hebcal/leyning';
// The checks' own names of the books, so that the plans and the checks agree.
import {BOOKS, unpointed} from '../../tests/calendar/leyning/books.mjs';

const FIRST_YEAR = 1900, LAST_YEAR = 2200;
const MAX_SPANS = 6, MAX_PARTS = 32, MAX_LAYERS = 8;

function fail(message) {
  console.error(`make_plans: ${message}`);
  process.exit(1);
}

function span(a, where) {
  const book = BOOKS[a.k];
  if (!book || !/^\d+:\d+$/.test(a.b) || !/^\d+:\d+$/.test(a.e)) fail(`${where}: cannot read ${JSON.stringify(a)}`);
  return `${book} ${a.b}-${a.e}`;
}

const list = (h) => (h === undefined ? [] : Array.isArray(h) ? h : [h]);

function spans(h, where) {
  const all = list(h).map((a) => span(a, where));
  if (all.length > MAX_SPANS) fail(`${where}: ${all.length} spans in one part`);
  return all.join(',');
}

// The numbered readings in order, then the maftir ("M"); nothing else is known.
function torahParts(aliyot, where) {
  const keys = Object.keys(aliyot);
  for (const k of keys) if (k !== 'M' && !/^[1-9]\d*$/.test(k)) fail(`${where}: unknown reading "${k}"`);
  const numbered = keys.filter((k) => k !== 'M').sort((a, b) => Number(a) - Number(b));
  numbered.forEach((k, i) => {
    if (Number(k) !== i + 1) fail(`${where}: readings ${numbered.join(',')} are not 1 to ${numbered.length}`);
  });
  return {parts: numbered.map((k) => spans(aliyot[k], where)), maftir: aliyot.M ? spans(aliyot.M, where) : ''};
}


function timeOf(en) {
  if (/\(Mincha\)/.test(en)) return 'afternoon';
  if (/^Erev /.test(en)) return 'evening';
  return 'morning';
}

// One reading as its line's fields after the id; null for an entry with
// nothing to read (a note such as Shushan Purim's on the Sabbath).
function planOf(r, where) {
  const aliyot = r.fullkriyah || r.weekday || {};
  const {parts, maftir} = torahParts(aliyot, where);
  const haftarah = spans(r.haft, where);
  const seph = r.seph ? spans(r.seph, where) : '';
  const megillah = r.megillah ? torahParts(r.megillah, where) : {parts: [], maftir: ''};
  if (megillah.maftir) fail(`${where}: a Megillah with a maftir`);
  const count = parts.length + (maftir ? 1 : 0) + (haftarah ? 1 : 0) + (seph && seph !== haftarah ? 1 : 0)
                + megillah.parts.length;
  if (count === 0) return null;
  if (count > MAX_PARTS) fail(`${where}: ${count} parts`);
  return [timeOf(r.name.en), unpointed(r.name.he), parts.join(';'), maftir, haftarah,
          seph === haftarah ? '' : seph, megillah.parts.join(';')].join('\t');
}

const plans = new Map();  // a plan's fields -> its id
function planId(fields) {
  if (!plans.has(fields)) plans.set(fields, plans.size + 1);
  return plans.get(fields);
}

const firstHebrew = new HDate(new Date(FIRST_YEAR, 0, 1)).getFullYear();
const lastHebrew = new HDate(new Date(LAST_YEAR, 11, 31)).getFullYear();

// Every year's days, by type: "weekday\tlength" -> [{year, schedule, days: [day of year -> "id+id"]}].
const types = new Map();
let empty = 0;
for (let year = firstHebrew; year <= lastHebrew; year++) {
  const newYear = new HDate(1, 'Tishrei', year);
  const length = new HDate(1, 'Tishrei', year + 1).abs() - newYear.abs();
  const key = `${newYear.getDay()}\t${length}`;
  if (!types.has(key)) types.set(key, []);
  for (const il of [false, true]) {
    const days = [];
    for (let n = 0; n < length; n++) {
      const hd = new HDate(newYear.abs() + n);
      const where = `${hd.greg().toDateString()} (${il ? 'Israel' : 'diaspora'})`;
      const read = list(getLeyningOnDate(hd, il, true)).map((r) => planOf(r, where));
      empty += read.filter((fields) => fields === null).length;
      days.push(read.filter((fields) => fields !== null).map(planId).join('+'));
    }
    types.get(key).push({year, schedule: il ? 'I' : 'D', days});
  }
}
if (types.size !== 14) fail(`${types.size} year types, not 14`);

// What the reader makes of a type's layers for a year: a day reads what the
// last layer that holds it and applies to the schedule and year says.
function simulate(layers, year, schedule, length) {
  const days = new Array(length).fill('');
  for (const layer of layers) {
    if (!layer.schedules.includes(schedule) || layer.from > year) continue;
    for (const [n, ids] of layer.entries) days[n] = ids;
  }
  return days;
}

// Each type's layers: the diaspora's first year for both schedules, then
// only what differs, from the first year it differs (a day added to the
// calendar in some year reads from then on). Checked by the reader's rule
// for every year of the type; too many layers means the type is not the key.
function layersOf(years) {
  const layers = [];
  const firstYear = years[0].year;
  for (const {year, schedule, days} of years) {
    const from = year === firstYear ? 0 : year;
    const before = simulate(layers, year, schedule, days.length);
    const entries = days.map((ids, n) => [n, ids]).filter(([n, ids]) => ids !== before[n]);
    if (entries.length === 0) continue;
    const last = layers[layers.length - 1];
    const same = last && last.from === from && last.schedules !== schedule
                 && JSON.stringify(last.entries) === JSON.stringify(entries);
    if (same) last.schedules += schedule;
    else layers.push({schedules: layers.length ? schedule : 'DI', from, entries});
    if (layers.length > MAX_LAYERS) fail(`${year} (${schedule}) adds a ${layers.length}th layer to its year type`);
  }
  for (const {year, schedule, days} of years) {
    const read = simulate(layers, year, schedule, days.length);
    days.forEach((ids, n) => {
      if (read[n] !== ids) fail(`day ${n} of ${year} (${schedule}) reads ${ids || 'nothing'}, its layers ${read[n] || 'nothing'}`);
    });
  }
  return layers;
}

const lines = [
  '# The reading plans of every day on which the reading library (tools/plans, pinned in its package-lock.json)',
  '# gives a reading, written by tools/plans/make_plans.mjs; do not edit.',
  '# "plan" lines: id, time (morning, afternoon or evening), Hebrew name, the Torah readings in order (";" between',
  '# readings, "," between the ranges of one), the maftir, the haftarah, the Sephardi haftarah where it differs,',
  '# the Megillah\'s parts.',
  '# "days" lines, by the year\'s type: the weekday of 1 Tishrei (0 Sunday), the year\'s days, the schedules the line',
  '# holds for (D diaspora, I Israel), the Hebrew year from which it holds (0: all), then days as the day of the',
  '# year (0 for 1 Tishrei) "=" its plans joined by "+" in the day\'s order ("-": none). A day reads what the last',
  '# line that gives it and holds for the schedule and year says.',
];
for (const [fields, id] of plans) lines.push(`plan\t${id}\t${fields}`);
let layerCount = 0;
for (const key of [...types.keys()].sort()) {
  for (const layer of layersOf(types.get(key))) {
    const entries = layer.entries.map(([n, ids]) => `${n}=${ids || '-'}`);
    lines.push(`days\t${key}\t${layer.schedules}\t${layer.from}\t${entries.join(' ')}`);
    layerCount++;
  }
}
const [, , outPath] = process.argv;
if (!outPath) fail('usage: node make_plans.mjs OUT.tsv');
writeFileSync(outPath, lines.join('\n') + '\n');
console.log(`make_plans: ${plans.size} plans; the years ${firstHebrew} to ${lastHebrew} in both schedules as ` +
            `${layerCount} lines of days over 14 year types; ${empty} entries without a reading left out`);
