// Texts of several megabytes, which make the module's memory grow while it
// takes them in: each call on a module of its own, whose memory is still
// small, gives what the same call gives for a short text.
import assert from 'node:assert/strict';
import { test } from 'node:test';

const path = process.env.ZIFFERLINGE_JS_MODULE;
let instances = 0;
// A module instance of its own: the same file under another URL.
const fresh = async () => (await import(`${path}?instance=${++instances}`)).load();

test('large inputs make the memory grow and are still read', async () => {
  const calls = [
    [(z, text) => z.parse(text, 'de'), []],
    [(z, text) => z.parse(new TextEncoder().encode(text), 'de', { exact: true }), []],
    [(z, text) => z.identify(text), []],
    [(z, text) => z.listRange(text, '3', 'de').rows.map((row) => row.numeral), ['1', '2', '3']],
    [(z, text) => z.listView('2', text, 'de').toText, '25000'],
  ];
  for (const megabytes of [2, 4, 8, 12]) {
    const text = 'zwei'.repeat(megabytes << 18);
    for (const [call, want] of calls) assert.deepEqual(call(await fresh(), text), want, `${megabytes} MB: ${call}`);
  }
});
