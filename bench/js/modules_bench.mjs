// The JavaScript module's batch call against n2words, in Node: the words of
// the same 25,000 numbers in every language that both have, for a range of
// small and one of nine-digit numbers. Each figure is the fastest of a few runs:
// on a busy machine the other runs only measure the interruptions.
//   node bench/js/modules_bench.mjs MODULE [RESULTS.json]
// MODULE is the built index.mjs; n2words comes from bench/js/node_modules.
import { writeFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';

const [modulePath, resultsPath] = process.argv.slice(2);
const { load } = await import(modulePath);
const z = await load();

// Our code -> n2words' module.
const PEERS = {
  de: 'de-DE', da: 'da-DK', en: 'en-GB', fr: 'fr-FR', el: 'el-GR', it: 'it-IT', ja: 'ja-JP', nl: 'nl-NL',
  pl: 'pl-PL', ru: 'ru-RU', sv: 'sv-SE', es: 'es-ES', cs: 'cs-CZ', tr: 'tr-TR', hu: 'hu-HU',
};
const RANGES = { '1..25,000': 1, '123,456,789..123,481,788': 123456789 };
const COUNT = 25000;
const REPETITIONS = 9;
const TARGET = 3;

// Milliseconds of the fastest of a few runs of `work`, after a run to warm up.
function time(work) {
  work();
  let fastest = Infinity;
  for (let i = 0; i < REPETITIONS; i++) {
    const start = performance.now();
    work();
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
}

const peers = {};
for (const [code, peer] of Object.entries(PEERS)) peers[code] = (await import(`n2words/${peer}`)).toCardinal;

// Both sides' words are read the same way before the clock stops: a string
// built by concatenation (as n2words builds its words) stays a rope until it
// is read, so a loop that only asks for the length would leave that side's
// joining undone and uncounted. Reading each string's last letter makes V8
// finish every string, as printing, joining or drawing the words would.
let sink = 0;  // keeps the words in use
const use = (words) => {
  sink += words.charCodeAt(words.length - 1);
};
const results = { node: process.version, count: COUNT, target: TARGET, ranges: {} };
for (const [name, from] of Object.entries(RANGES)) {
  const to = from + COUNT - 1;
  const rows = [];
  for (const [code, peer] of Object.entries(PEERS)) {
    const toCardinal = peers[code];
    const theirs = time(() => {
      for (let n = from; n <= to; n++) use(toCardinal(n));
    });
    const ours = time(() => {
      for (const words of z.spellRange(from, to, code)) use(words);
    });
    rows.push({ code, peer, n2wordsMs: theirs, spellRangeMs: ours, ratio: theirs / ours });
  }
  results.ranges[name] = rows;

  console.log(`\nJavaScript (Node ${process.version}), numbers ${name}: spellRange() against n2words' ` +
              `toCardinal() for ${COUNT.toLocaleString('en')} numbers (target >= ${TARGET}x)`);
  console.log('lang  n2words          ms  spellRange ms   faster');
  for (const r of rows) {
    console.log(`${r.code.padEnd(5)} ${r.peer.padEnd(6)} ${r.n2wordsMs.toFixed(2).padStart(12)} ` +
                `${r.spellRangeMs.toFixed(2).padStart(14)} ${r.ratio.toFixed(1).padStart(7)}x ` +
                `${r.ratio >= TARGET ? 'ok' : 'BELOW TARGET'}`);
  }
}
if (resultsPath) writeFileSync(resultsPath, JSON.stringify(results, null, 2));
if (sink < 0) console.log(sink);
