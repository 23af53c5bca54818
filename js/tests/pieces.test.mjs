// What a language hands out once it has learnt the pieces of its words
// (joined pieces for a single number, copied pieces for a batch, batches
// spelt ahead for consecutive single calls) against the command-line tool,
// in every language, across the edges of the pieces and of the 32-bit range.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

const { load } = await import(process.env.ZIFFERLINGE_JS_MODULE);
const CLI = process.env.ZIFFERLINGE_CLI ?? 'zifferlinge-cli';
const z = await load();

// The words of each row the tool writes, as strings (or, with --bytes, bytes).
function cliWords(...args) {
  const result = spawnSync(CLI, args, { maxBuffer: 1 << 28 });
  assert.equal(result.status, 0, result.stderr.toString());
  const out = result.stdout;
  const words = [];
  for (let start = 0; start < out.length;) {
    const end = out.indexOf(10, start);
    words.push(out.subarray(out.indexOf(9, start) + 1, end));
    start = end + 1;
  }
  return args.includes('--bytes') ? words.map((w) => Uint8Array.from(w)) : words.map((w) => w.toString());
}

// Ranges over every edge where one piece gives way to another (a thousand, a
// million, a myriad, a hundred million), the end of what the pieces cover
// (1,000,000,000, or for myriads 2,100,000,000), and the 32-bit edges.
const RANGES = [[-1500, 3000], [9000, 11000], [999000, 1001500], [99999000, 100001000], [123456000, 123458000],
  [999998500, 1000001000], [2099999000, 2100001000], [2147482000, 2147483647], [-2147483648, -2147482000]];

// Numbers drawn from a fixed sequence over the whole 32-bit range, and more
// of them where the pieces are.
function sample(count) {
  let state = 20261218;
  const numbers = [];
  for (let i = 0; i < count; i++) {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    numbers.push(i % 2 === 0 ? state : Math.abs(state) % 1000000000);
  }
  return numbers;
}
const SAMPLE = sample(4000);

test('every language learns its pieces', () => {
  for (const { code } of z.languages()) assert.equal(z.prepare(code), true, code);
});

test('batches equal the tool', () => {
  for (const { code } of z.languages()) {
    for (const [from, to] of RANGES) {
      const want = cliWords('spell', code, '--from', String(from), '--to', String(to));
      assert.deepEqual(z.spellRange(from, to, code), want, `${code} ${from}..${to}`);
    }
  }
});

test('single calls equal the tool, one by one and consecutive', () => {
  const numerals = SAMPLE.map(String);
  for (const { code } of z.languages()) {
    const want = cliWords('spell', code, '--', ...numerals);
    assert.deepEqual(SAMPLE.map((n) => z.spell(n, code)), want, code);
    assert.deepEqual(SAMPLE.map((n) => z.spellBytes(n, code)), cliWords('spell', '--bytes', code, '--', ...numerals), code);
    // Consecutive numbers, which are spelt ahead, broken off now and then.
    for (const [from, to] of RANGES) {
      const words = cliWords('spell', code, '--from', String(from), '--to', String(to));
      for (let n = from; n <= to; n++) {
        if (z.spell(n, code) !== words[n - from]) assert.fail(`${code} ${n}: ${z.spell(n, code)} != ${words[n - from]}`);
        if (n % 997 === 0) {
          const i = Math.abs(n) % SAMPLE.length;
          assert.equal(z.spell(SAMPLE[i], code), want[i], `${code} ${SAMPLE[i]}`);
        }
      }
    }
  }
});
