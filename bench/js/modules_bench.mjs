// The JavaScript module against n2words, in Node: the words of the same
// 25,000 numbers in every language that both have, for a range of small and
// one of nine-digit numbers, once by the batch call (spellRange) and once by
// a single call per number (spell), as most callers spell. Each figure is the
// fastest of 9 runs, taken in turns with the other sides', after 200 ms of
// runs to warm up: on a busy machine the other runs only measure the
// interruptions. The languages have learnt their pieces
// first, as they do once in steady use. Then single calls in a shuffled order
// (no batch spelt ahead helps them), what learning its pieces costs a
// language once, and the module's size, load time and memory, each in a
// fresh Node.
//   node bench/js/modules_bench.mjs MODULE [RESULTS.json]
// MODULE is the built index.mjs; n2words comes from bench/js/node_modules.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { gzipSync } from 'node:zlib';

const [modulePath, resultsPath] = process.argv.slice(2);
// What a fresh Node reports once it has loaded the module and done `work`
// (which may leave a result in `found`): its load time and memory.
function fresh(work = '') {
  const code = `const started = performance.now();
    const { load } = await import(${JSON.stringify(modulePath)});
    const z = await load();
    const loadMs = performance.now() - started;
    let found;
    ${work}
    globalThis.gc();
    console.log(JSON.stringify({ loadMs, memory: process.memoryUsage(), found }));`;
  return JSON.parse(execFileSync(process.execPath, ['--expose-gc', '--input-type=module', '-e', code]));
}
const { load } = await import(modulePath);
const z = await load();
// The languages measured are in steady use: their pieces learnt, which a
// language in use does by itself after 200,000 numbers. What the learning
// costs, once, is measured apart below.
for (const { code } of z.languages()) z.prepare(code);

// Our code -> n2words' module.
const PEERS = {
  de: 'de-DE', da: 'da-DK', en: 'en-GB', fr: 'fr-FR', el: 'el-GR', it: 'it-IT', ja: 'ja-JP', nl: 'nl-NL',
  pl: 'pl-PL', ru: 'ru-RU', sv: 'sv-SE', es: 'es-ES', cs: 'cs-CZ', tr: 'tr-TR', hu: 'hu-HU',
};
const RANGES = [['1..25,000', 1], ['123,456,789..123,481,788', 123456789]];
const COUNT = 25000;
const REPETITIONS = 9;
// How many times faster than n2words each call should be.
const TARGETS = { spellRange: 5, spell: 3 };

// Milliseconds of the fastest of REPETITIONS runs of each of `works`, after
// runs that warm up both engines (V8's optimizing tiers for JavaScript and
// WebAssembly take over only after code has run a while): for WARM_UP_MS, at
// least once each. The runs take turns, so that a busy spell of the machine
// falls on all sides alike.
const WARM_UP_MS = 200;
function time(...works) {
  for (const work of works) {
    for (const start = performance.now(); performance.now() - start < WARM_UP_MS;) work();
  }
  const fastest = works.map(() => Infinity);
  for (let i = 0; i < REPETITIONS; i++) {
    works.forEach((work, w) => {
      const start = performance.now();
      work();
      fastest[w] = Math.min(fastest[w], performance.now() - start);
    });
  }
  return fastest;
}

const peers = {};
for (const [code, peer] of Object.entries(PEERS)) peers[code] = (await import(`n2words/${peer}`)).toCardinal;

// Every side's words are read the same way before the clock stops: a string
// built by concatenation (as n2words builds its words) stays a rope until it
// is read, so a loop that only asked for the length would leave that side's
// joining undone and uncounted. Reading each string's last letter makes V8
// finish every string, as printing, joining or drawing the words would.
// The letters are summed in 32 bits: a sum past 2**31 would be a boxed
// double, a heap allocation for every word read on every side.
let sink = 0;  // keeps the words in use
const use = (words) => {
  sink = (sink + words.charCodeAt(words.length - 1)) | 0;
};
const results = { node: process.version, count: COUNT, targets: TARGETS, ranges: {} };
const rows = {};
for (const [name, from] of RANGES) {
  const to = from + COUNT - 1;
  results.ranges[name] = [];
  for (const [code, peer] of Object.entries(PEERS)) {
    const toCardinal = peers[code];
    const [n2wordsMs, spellRangeMs, spellMs] = time(() => {
      for (let n = from; n <= to; n++) use(toCardinal(n));
    }, () => {
      for (const words of z.spellRange(from, to, code)) use(words);
    }, () => {
      for (let n = from; n <= to; n++) use(z.spell(n, code));
    });
    const row = { code, peer, n2wordsMs, spellRangeMs, spellMs };
    results.ranges[name].push(row);
    (rows[code] ??= []).push(row);
  }
}

const ratio = (row, key) => row.n2wordsMs / row[`${key}Ms`];
const below = [];
const cell = (row, key) => {
  const r = ratio(row, key);
  if (r < TARGETS[key]) below.push(`${row.code} ${key} ${r.toFixed(1)}x`);
  return `${row[`${key}Ms`].toFixed(2)} (${r.toFixed(1)}x)`;
};
console.log(`\nJavaScript (Node ${process.version}): ${COUNT.toLocaleString('en')} numbers against n2words' ` +
            `toCardinal(), ms (times faster); targets: spellRange >= ${TARGETS.spellRange}x, ` +
            `spell >= ${TARGETS.spell}x`);
const [[small], [large]] = RANGES;
console.log(`| language | ${small}: n2words | our \`spellRange\` | our \`spell\` x ${COUNT.toLocaleString('en')} | ` +
            `${large}: n2words | \`spellRange\` | \`spell\` |`);
console.log('|---|---|---|---|---|---|---|');
for (const [code, [a, b]] of Object.entries(rows)) {
  console.log(`| ${code} | ${a.n2wordsMs.toFixed(2)} | ${cell(a, 'spellRange')} | ${cell(a, 'spell')} | ` +
              `${b.n2wordsMs.toFixed(2)} | ${cell(b, 'spellRange')} | ${cell(b, 'spell')} |`);
}
console.log(below.length === 0 ? 'every figure meets its target' : `below target: ${below.join(', ')}`);

// Single calls in a shuffled order: each number alone, as a template or a
// request handler asks for it.
const SHUFFLED = (from) => Array.from({ length: COUNT }, (_, i) => from + ((i * 7919) % COUNT));
console.log(`\nspell() x ${COUNT.toLocaleString('en')} in a shuffled order, ms (times faster than n2words in that order)`);
console.log(`| language | ${small}: n2words | \`spell\` | ${large}: n2words | \`spell\` |`);
console.log('|---|---|---|---|---|');
results.shuffled = {};
for (const [code, peer] of Object.entries(PEERS)) {
  const cells = [];
  for (const [, from] of RANGES) {
    const numbers = SHUFFLED(from);
    const toCardinal = peers[code];
    const [theirs, ours] = time(() => {
      for (const n of numbers) use(toCardinal(n));
    }, () => {
      for (const n of numbers) use(z.spell(n, code));
    });
    (results.shuffled[code] ??= []).push({ peer, n2wordsMs: theirs, spellMs: ours });
    cells.push(`${theirs.toFixed(2)} | ${ours.toFixed(2)} (${(theirs / ours).toFixed(1)}x)`);
  }
  console.log(`| ${code} | ${cells.join(' | ')} |`);
}

// Learning its pieces, once per language, in a fresh module; what the
// figures above do not count.
const learning = fresh(`found = {};
  for (const { code } of z.languages()) {
    const start = performance.now();
    z.prepare(code);
    found[code] = +(performance.now() - start).toFixed(1);
  }`).found;
results.learnMs = learning;
console.log(`\nlearning its pieces, once per language (ms): ` +
            Object.entries(learning).map(([code, ms]) => `${code} ${ms}`).join(', '));

// Size, load time and memory of the module: the files that load() loads
// (practice's module is apart and not counted).
const MODULE_FILES = ['index.mjs', 'arguments.mjs', 'wasm_binary.mjs', 'zifferlinge_wasm.mjs', 'zifferlinge_wasm.wasm'];
const files = MODULE_FILES.map((name) => readFileSync(join(dirname(modulePath), name)));
const bytes = files.reduce((sum, file) => sum + file.length, 0);
const gzipped = gzipSync(Buffer.concat(files), { level: 9 }).length;
const loads = Array.from({ length: 15 }, () => fresh().loadMs).sort((a, b) => a - b);
const mb = (value) => (value / 1048576).toFixed(1);
// The WebAssembly memory is no JavaScript object that Node counts: its size
// comes from an instance of the module's WebAssembly made for the purpose,
// given the same calls.
const wasmMemory = (calls) => fresh(`
  const { default: create } = await import(${JSON.stringify(join(dirname(modulePath), 'zifferlinge_wasm.mjs'))});
  const { wasmOptions } = await import(${JSON.stringify(join(dirname(modulePath), 'wasm_binary.mjs'))});
  const wasm = await create(await wasmOptions('zifferlinge_wasm.wasm'));
  for (let p = 0; p < z.languages().length; p++) { ${calls} }
  found = wasm.HEAPU8.length;`).found;
const loaded = { ...fresh(), wasmBytes: wasmMemory('') };
const spelt = { ...fresh('for (const { code } of z.languages()) z.spell(123456789, code);'),
  wasmBytes: wasmMemory('wasm._zl_spell(123456789, p);') };
const learnt = { ...fresh('for (const { code } of z.languages()) { z.prepare(code); z.spell(123456789, code); }'),
  wasmBytes: wasmMemory('wasm._zl_spell(123456789, p); wasm._zl_learn(p);') };
results.module = { bytes, gzipped, loadMs: loads, memory: { loaded, spelt, learnt } };
console.log(`\nmodule: ${bytes.toLocaleString('en')} bytes (${MODULE_FILES.join(', ')}), ` +
            `${gzipped.toLocaleString('en')} gzipped (-9)`);
console.log(`load (import and load() in a fresh Node, 15 runs): median ${loads[7].toFixed(1)} ms, ` +
            `fastest ${loads[0].toFixed(1)} ms`);
for (const [what, m] of [['loaded', loaded], ['every language spelt a number', spelt],
  ['every language learnt its pieces', learnt]]) {
  console.log(`memory, ${what}: resident ${mb(m.memory.rss)} MB, JavaScript heap ${mb(m.memory.heapUsed)} MB, ` +
              `WebAssembly memory ${mb(m.wasmBytes)} MB`);
}
if (resultsPath) writeFileSync(resultsPath, JSON.stringify(results, null, 2));
if (sink === 0.5) console.log(sink);  // never so (the sum is whole): only keeps the sum in use
