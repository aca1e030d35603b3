// Writes the reading library's answer for every Sabbath of the years given,
// in the diaspora and in Israel, one line each:
// date, D or I, Torah reading, maftir, haftarah, Sephardi haftarah.
// Ranges are written as the book's tables write them ("Isa 66:1-66:24",
// parts joined by ";"); a Sephardi haftarah that does not differ repeats
// the Ashkenazi one.
import {writeFileSync} from 'node:fs';
import {HDate} from '@hebcal/hdate';
import {getLeyningOnDate} from '@hebcal/leyning';
import {BOOKS} from './books.mjs';

const TORAH = ['Genesis', 'Exodus', 'Leviticus', 'Numbers', 'Deuteronomy'];

function bookOf(k) {
  const name = typeof k === 'number' ? TORAH[k - 1] : k;
  if (!BOOKS[name]) throw new Error(`unknown book ${k}`);
  return BOOKS[name];
}

const verse = (cv) => cv.split(':').map(Number);
const before = (a, b) => verse(a)[0] < verse(b)[0] || (verse(a)[0] === verse(b)[0] && verse(a)[1] < verse(b)[1]);
const text = (parts) => parts.map((p) => `${bookOf(p.k)} ${p.b}-${p.e}`).join(';');

// The seven readings as ranges: a reading that goes on from the one before
// in the same book extends it, any other starts a part.
function torahOf(aliyot) {
  const parts = [];
  for (const n of ['1', '2', '3', '4', '5', '6', '7']) {
    const a = aliyot[n];
    if (!a) continue;
    const last = parts[parts.length - 1];
    if (last && last.k === bookOf(a.k) && !before(a.b, last.b) && !before(a.b, last.e)) {
      last.e = before(last.e, a.e) ? a.e : last.e;
    } else if (last && last.k === bookOf(a.k) && !before(a.b, last.b) && !before(a.e, last.e)) {
      last.e = a.e;  // overlaps the last: some readings repeat a verse
    } else {
      parts.push({k: bookOf(a.k), b: a.b, e: a.e});
    }
  }
  return parts.map((p) => `${p.k} ${p.b}-${p.e}`).join(';');
}

// Readings after the seventh: a second scroll's, in order.
function maftirOf(aliyot) {
  const extra = Object.keys(aliyot).filter((n) => !['1', '2', '3', '4', '5', '6', '7'].includes(n));
  extra.sort((a, b) => (a === 'M' ? 1 : b === 'M' ? -1 : Number(a) - Number(b)));
  return text(extra.map((n) => aliyot[n]));
}

const list = (h) => (h === undefined ? [] : Array.isArray(h) ? h : [h]);

const [, , outPath, firstYear, lastYear] = process.argv;
const lines = [];
const end = new Date(Date.UTC(Number(lastYear), 11, 31));
for (let d = new Date(Date.UTC(Number(firstYear), 0, 1)); d <= end; d.setUTCDate(d.getUTCDate() + 1)) {
  if (d.getUTCDay() !== 6) continue;
  const hd = new HDate(new Date(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate()));
  const date = d.toISOString().slice(0, 10);
  for (const il of [false, true]) {
    const r = getLeyningOnDate(hd, il);
    if (!r || !r.fullkriyah) {
      lines.push(`${date}\t${il ? 'I' : 'D'}\t\t\t\t`);
      continue;
    }
    const haft = text(list(r.haft));
    const seph = r.seph ? text(list(r.seph)) : haft;
    lines.push(`${date}\t${il ? 'I' : 'D'}\t${torahOf(r.fullkriyah)}\t${maftirOf(r.fullkriyah)}\t${haft}\t${seph}`);
  }
}
writeFileSync(outPath, lines.join('\n') + '\n');
