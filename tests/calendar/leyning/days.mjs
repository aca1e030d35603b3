// Writes the reading library's readings of every day of the years given, in
// the diaspora and in Israel, one line per reading in the day's order:
// date, D or I, time, Hebrew name (unpointed), Torah readings, haftarah,
// Sephardi haftarah, Megillah. Readings as "KEY:RANGE" joined by ";" (the
// maftir's key is M), a reading of several ranges with "," between them;
// ranges as the book's tables write them. A Sephardi haftarah that does not
// differ repeats the haftarah. Entries with nothing to read (a note alone)
// are left out.
import {writeFileSync} from 'node:fs';
import {HDate} from '@hebcal/hdate';
import {getLeyningOnDate} from '@hebcal/leyning';
import {BOOKS, unpointed} from './books.mjs';


const list = (h) => (h === undefined ? [] : Array.isArray(h) ? h : [h]);
const ranges = (h) => list(h).map((a) => `${BOOKS[a.k] || a.k} ${a.b}-${a.e}`).join(',');
const keyed = (readings) =>
  Object.keys(readings || {})
    .sort((a, b) => (a === 'M' ? 1 : b === 'M' ? -1 : Number(a) - Number(b)))
    .map((k) => `${k}:${ranges(readings[k])}`)
    .join(';');
const time = (en) => (/\(Mincha\)/.test(en) ? 'afternoon' : /^Erev /.test(en) ? 'evening' : 'morning');

const [, , outPath, firstYear, lastYear] = process.argv;
const lines = [];
const end = new Date(Date.UTC(Number(lastYear), 11, 31));
for (let d = new Date(Date.UTC(Number(firstYear), 0, 1)); d <= end; d.setUTCDate(d.getUTCDate() + 1)) {
  const hd = new HDate(new Date(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate()));
  const date = d.toISOString().slice(0, 10);
  for (const il of [false, true]) {
    for (const r of list(getLeyningOnDate(hd, il, true))) {
      const torah = keyed(r.fullkriyah || r.weekday);
      const haft = ranges(r.haft);
      const megillah = keyed(r.megillah);
      if (!torah && !haft && !megillah) continue;
      const seph = r.seph ? ranges(r.seph) : haft;
      lines.push([date, il ? 'I' : 'D', time(r.name.en), unpointed(r.name.he), torah, haft, seph, megillah].join('\t'));
    }
  }
}
writeFileSync(outPath, lines.join('\n') + '\n');
