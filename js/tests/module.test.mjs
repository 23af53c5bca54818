// The JavaScript module against the command-line tool: same words, same listing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

const { load } = await import(process.env.ZIFFERLINGE_JS_MODULE);
const CLI = process.env.ZIFFERLINGE_CLI ?? 'zifferlinge-cli';
const z = await load();

function runCli(...args) {
  const result = spawnSync(CLI, args, { maxBuffer: 1 << 26 });
  assert.equal(result.status, 0, result.stderr.toString());
  return result;
}

// [numeral, words] per output line, words as bytes.
function cliRows(...args) {
  const out = runCli(...args).stdout;
  const rows = [];
  for (let start = 0; start < out.length;) {
    const end = out.indexOf(10, start);
    const line = out.subarray(start, end);
    const tab = line.indexOf(9);
    rows.push([line.subarray(0, tab).toString(), Uint8Array.from(line.subarray(tab + 1))]);
    start = end + 1;
  }
  return rows;
}

const cliLanguages = runCli('languages').stdout.toString().split('\n').slice(1, -1).map((line) => {
  const [, position, caption, code, font, fontSize] = line.match(/^\s*(\d+) {2}(.+?)\s+(\S+)\s+(\S+)\s+(\d+)$/);
  return { position: Number(position), code, caption, font, fontSize: Number(fontSize) };
});

// The edges of the 32-bit range and of the word groups, and a few in between.
const NUMBERS = [-2147483648, -1000001, -21, -1, 0, 1, 2, 7, 10, 11, 12, 16, 17, 20, 21, 30, 99, 100,
  101, 111, 200, 999, 1000, 1001, 1100, 2000, 21000, 100000, 101101, 999999, 1000000, 1000001,
  2000000, 21345678, 123456789, 999999999, 1000000000, 2147483647];
const utf8 = new TextEncoder();

// A language as the tool lists it, which has no column for the tag.
const withoutTag = ({ tag, ...rest }) => rest;

test('languages are the tool\'s', () => {
  assert.deepEqual(z.languages().map(withoutTag), cliLanguages);
});

test('language tags are the codes or private-use tags', () => {
  const tags = Object.fromEntries(z.languages().map(({ code, tag }) => [code, tag]));
  for (const [code, tag] of Object.entries(tags)) assert.ok(tag === code || tag.includes('-x-'), `${code}: ${tag}`);
  assert.deepEqual([tags.de, tags.uni, tags['zwanzig-eins']], ['de', 'art-x-uni', 'de-x-zwanzig']);
});

test('spell and spellBytes equal the tool in every language', () => {
  const numerals = NUMBERS.map(String);
  for (const { position, code } of cliLanguages) {
    const text = cliRows('spell', String(position), '--', ...numerals);
    const raw = cliRows('spell', '--bytes', String(position), '--', ...numerals);
    assert.deepEqual(NUMBERS.map((n) => [String(n), utf8.encode(z.spell(n, code))]), text, code);
    assert.deepEqual(NUMBERS.map((n) => [String(n), z.spellBytes(n, position)]), raw, code);
  }
});

test('spellRange equals single calls, edges included', () => {
  const ranges = [[990, 1020], [5, 5], [-2147483648, -2147483645], [2147483645, 2147483647]];
  for (const { position } of cliLanguages) {
    for (const [from, to] of ranges) {
      const single = [];
      for (let n = from; n <= to; n++) single.push(z.spell(n, position));
      assert.deepEqual(z.spellRange(from, to, position), single, `${position} ${from}..${to}`);
    }
  }
  assert.deepEqual(z.spellRange(5, 4, 'de'), []);
});

test('spellRange across several trips into the module', () => {
  const words = z.spellRange(-70000, 70000, 'es');
  assert.equal(words.length, 140001);
  for (const n of [-70000, -4465, 0, 4464, 70000]) assert.equal(words[n + 70000], z.spell(n, 'es'), String(n));
});

test('a language by every name', () => {
  for (const { position, code, caption } of cliLanguages) {
    const words = z.spell(21, position);
    // Decomposed captions ("Tu" U+0308 "rkisch") are the same captions.
    for (const name of [code, code.toUpperCase(), caption, caption.toLowerCase(), String(position),
      caption.replaceAll('"', ''), caption.normalize('NFD'), caption.toUpperCase().normalize('NFD')]) {
      assert.equal(z.spell(21, name), words, name);
      assert.deepEqual(withoutTag(z.language(name)), cliLanguages[position], name);
    }
  }
});

test('an unknown language is quoted short and escaped', () => {
  const cases = [
    ['x'.repeat(10000000), /"x{60}\.\.\."/],
    ['a\nb\t"c"\\', /"a\\x0Ab\\x09\\x22c\\x22\\x5C"/],
    ['\u202Eevil\u200B', /"\\u\{202E\}evil\\u\{200B\}"/],
    ['Tu\u0308rkish', /"Tu\u0308rkish"/],
  ];
  for (const [name, quoted] of cases) {
    assert.throws(() => z.spell(1, name), (error) => {
      assert.ok(error instanceof RangeError);
      assert.match(error.message, quoted);
      assert.ok(error.message.length < 200, error.message.length);
      return true;
    });
  }
});

test('a bad language throws', () => {
  const calls = [(l) => z.spell(1, l), (l) => z.spellBytes(1, l), (l) => z.spellRange(1, 3, l),
    (l) => z.listRange('1', '3', l), (l) => z.language(l)];
  const past = z.languages().length;  // the first position past the table
  const cases = [['xx', RangeError], ['', RangeError], [past, RangeError], [-1, RangeError], [String(past), RangeError],
    [1.5, RangeError], [NaN, RangeError], ['de ', RangeError], [null, TypeError], [undefined, TypeError],
    [{}, TypeError]];
  for (const call of calls) {
    for (const [lang, error] of cases) assert.throws(() => call(lang), { name: error.name, message: /language/ }, String(lang));
  }
});

test('a bad number throws', () => {
  const calls = [(n) => z.spell(n, 'de'), (n) => z.spellBytes(n, 'de'), (n) => z.spellRange(n, 0, 'de'),
    (n) => z.spellRange(0, n, 'de')];
  const cases = [[2 ** 31, RangeError], [-(2 ** 31) - 1, RangeError], [1.5, RangeError], [NaN, RangeError],
    [Infinity, RangeError], ['1', TypeError], [1n, TypeError], [null, TypeError]];
  for (const call of calls) {
    for (const [n, error] of cases) assert.throws(() => call(n), error, String(n));
  }
});

test('listRange equals the tool\'s listing', () => {
  const cases = [
    ['1', '30', 'de'],
    [' 12', '$1F', 'ru'],            // a leading blank, hexadecimal
    ['abc', '10', 'ja'],             // not a number: replaced
    ['5', '1000000000', 'fr'],       // above the highest bound: replaced
    ['$10', '200000', 'el'],         // too many rows: cut
    ['999999990', '999999999', 'pl'],
    ['20', '10', 'tr'],              // lower above upper: one row
    ['', '', 'tlh'],
  ];
  for (const [fromText, toText, lang] of cases) {
    const listing = z.listRange(fromText, toText, lang);
    const tool = runCli('list', lang, '--', fromText, toText);
    const rows = tool.stdout.toString().split('\n').slice(0, -1).map((line) => {
      const tab = line.indexOf('\t');
      return { numeral: line.slice(0, tab), words: line.slice(tab + 1) };
    });
    // The tool reports each correction: 'lower bound "abc" replaced by "1"'.
    const corrections = {};
    for (const line of tool.stderr.toString().split('\n').filter(Boolean)) {
      const quoted = line.split('"');
      corrections[line.split(' ')[1]] = quoted[quoted.length - 2];
    }
    const what = `${fromText}..${toText}`;
    assert.deepEqual(listing.rows, rows, what);
    assert.equal(listing.fromChanged, 'lower' in corrections, what);
    assert.equal(listing.toChanged, 'upper' in corrections, what);
    assert.equal(listing.fromText, corrections.lower ?? fromText, what);
    assert.equal(listing.toText, corrections.upper ?? toText, what);
    assert.equal(listing.from, Number(rows[0].numeral), what);
    if (listing.to >= listing.from) assert.equal(listing.to, Number(rows.at(-1).numeral), what);
  }
  assert.throws(() => z.listRange(1, '2', 'de'), TypeError);
});

test('load gives one instance', async () => {
  assert.equal(await load(), z);
});

// The numbers of the table that the way back covers: the listing's range.
const PARSED = NUMBERS.filter((n) => n >= 1 && n <= 999999999);
const sameWords = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

test('parse undoes the tool\'s words in every language', () => {
  const numerals = PARSED.map(String);
  for (const { position } of cliLanguages) {
    const raw = cliRows('spell', '--bytes', String(position), ...numerals);
    const text = cliRows('spell', String(position), ...numerals);
    for (let i = 0; i < PARSED.length; i++) {
      const n = PARSED[i];
      const words = new TextDecoder().decode(text[i][1]);
      for (const found of [z.parse(words, position), z.parse(words, position, { exact: true }),
        z.parse(raw[i][1], position, { exact: true })]) {
        assert.ok(found.includes(n), `${position} ${n} ${words}: ${found}`);
        assert.deepEqual(found, [...found].sort((a, b) => a - b));
      }
      // Where a language writes several numbers alike, each found one reads the same.
      for (const m of z.parse(raw[i][1], position, { exact: true })) assert.ok(sameWords(z.spellBytes(m, position), raw[i][1]));
    }
  }
});

test('parse is lenient unless exact', () => {
  // Letter case and blanks; Cyrillic and Greek capitals ("DVADCAT' ODIN", "EIKOSI ENAS").
  const cases = [['de', 'Einundzwanzig', 21], ['de', '  ein hundert ', 100],
    ['ru', '\u0414\u0412\u0410\u0414\u0426\u0410\u0422\u042C \u041E\u0414\u0418\u041D', 21],
    ['el', '\u0395\u0399\u039A\u039F\u03A3\u0399 \u0395\u039D\u0391\u03A3', 21]];
  for (const [lang, typed, number] of cases) {
    assert.ok(z.parse(typed, lang).includes(number), typed);
    assert.ok(!z.parse(typed, lang, { exact: true }).includes(number), typed);
  }
  for (const text of ['', '   ', 'nonsense', 'einundzwanzig und', '21']) assert.deepEqual(z.parse(text, 'de'), [], text);
});

test('identify names language and number', () => {
  for (const { position, code, caption } of cliLanguages) {
    const found = z.identify(z.spell(4321, position));
    assert.ok(found.some((m) => m.code === code && m.caption === caption && m.position === position && m.number === 4321), code);
  }
  assert.deepEqual(z.identify('no number at all'), []);
});

test('parse and identify reject what they cannot read', () => {
  assert.throws(() => z.parse('eins', 'xx'), RangeError);
  assert.throws(() => z.parse(1, 'de'), TypeError);
  assert.throws(() => z.identify(null), TypeError);
});

test('parse takes its options as an object', () => {
  for (const options of [null, 5, 'exact', true, { exact: 'yes' }, { exact: 1 }, { exact: null }]) {
    assert.throws(() => z.parse('f\u00fcnf', 'de', options), { name: 'TypeError', message: /options/ }, String(options));
  }
  for (const options of [undefined, {}, { exact: false }, { exact: undefined }]) assert.deepEqual(z.parse('f\u00fcnf', 'de', options), [5]);
  assert.deepEqual(z.parse('F\u00fcnf', 'de', { exact: true }), []);
});

test('a range too large to hold is refused before any work', () => {
  for (const [from, to] of [[1, 2 ** 31 - 1], [-(2 ** 31), 2 ** 31 - 1], [0, 2 ** 24]]) {
    assert.throws(() => z.spellRange(from, to, 'de'), { name: 'RangeError', message: /in parts/ }, `${from}..${to}`);
  }
});
