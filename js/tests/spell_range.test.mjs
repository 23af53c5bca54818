// spellRange's batches: one byte per letter while a batch stays in Latin-1,
// UTF-16 from the first letter beyond it, and words cut out of pieces of the
// batch. Whatever the path, every word must equal the single call's.
import assert from 'node:assert/strict';
import { test } from 'node:test';

const { load } = await import(process.env.ZIFFERLINGE_JS_MODULE);
const z = await load();

test('spellRange equals single calls wherever a batch starts and however long it is', () => {
  // 1..3000: many pieces, and in most Latin-script languages a first letter
  // beyond Latin-1 after some words. The others start on words whose bytes
  // are all printable ASCII, which the display fonts read as their letters.
  const ranges = [[1, 3000], [2147483000, 2147483647], [-2147483648, -2147482000], [123456789, 123457789]];
  for (const { code } of z.languages()) {
    for (const [from, to] of ranges) {
      const words = z.spellRange(from, to, code);
      assert.equal(words.length, to - from + 1);
      for (let n = from; n <= to; n++) {
        if (words[n - from] !== z.spell(n, code)) assert.fail(`${code} ${n}: ${words[n - from]} != ${z.spell(n, code)}`);
      }
    }
  }
});
