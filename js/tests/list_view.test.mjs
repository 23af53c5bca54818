// listView against listRange: the same listing, its rows decoded on demand.
import assert from 'node:assert/strict';
import { test } from 'node:test';

const { load } = await import(process.env.ZIFFERLINGE_JS_MODULE);
const z = await load();

test('listView gives listRange\'s listing row by row', () => {
  const cases = [
    ['1', '200', 'de'], [' 12', '$1F', 'ru'], ['abc', '', 'ja'], ['100', '200000', 'el'],
    ['20', '10', 'tr'], ['999999990', '999999999', 'hu'], ['\u00e4', '5', 'fr'],
  ];
  for (const [fromText, toText, lang] of cases) {
    const listing = z.listRange(fromText, toText, lang);
    const view = z.listView(fromText, toText, lang);
    const what = `${lang} ${fromText}..${toText}`;
    for (const key of ['fromText', 'fromChanged', 'toText', 'toChanged', 'from', 'to']) {
      assert.equal(view[key], listing[key], `${what}: ${key}`);
    }
    assert.equal(view.count, listing.rows.length, what);
    const rows = Array.from({ length: view.count }, (_, i) => ({ numeral: view.numeral(i), words: view.words(i) }));
    assert.deepEqual(rows, listing.rows, what);
  }
});

test('listView rejects rows it does not have', () => {
  const view = z.listView('1', '3', 'en');
  for (const i of [-1, 3, 1.5, NaN]) {
    assert.throws(() => view.words(i), RangeError);
    assert.throws(() => view.numeral(i), RangeError);
  }
  assert.throws(() => z.listView('1', 3, 'en'), TypeError);
  assert.throws(() => z.listView('1', '3', 'xx'), RangeError);
});
