// Zifferlinge from JavaScript: the number words of the C++ library, compiled
// to WebAssembly. Every word and every decision about a language or a bound
// comes from the library; this file only carries numbers and texts across,
// and keeps what the library gave it to hand out again.
import createZifferlingeWasm from './zifferlinge_wasm.mjs';
import { wasmOptions } from './wasm_binary.mjs';
import { boundTexts, checkInt32, checkString, typeName } from './arguments.mjs';

const INT32_MAX = 2147483647;
// Numbers per trip into the module: its result stays in the processor's caches.
const RANGE_CHUNK = 4096;
// The most numbers one spellRange call spells, some 60 bytes a word: more
// would not fit a JavaScript heap (Node's holds 2 to 4 GB) and would end the
// process rather than throw.
const RANGE_LIMIT = 2 ** 24;
// Up to this length an array made at its full length stays a plain one in V8.
const FULL_LENGTH_ARRAY = 65536;
// Letters decoded into one string at a time when a batch is cut into words:
// below 64 KiB a string is an ordinary young object in V8.
const PIECE_LETTERS = 32768;
// Strings up to this many UTF-16 units are written into the module directly.
const SHORT_TEXT = 4096;
// Language names remembered after their first look-up.
const LANGUAGE_CACHE_SIZE = 256;
// A language learns its pieces (a few milliseconds) once it has spelt about
// as much: LEARN_AFTER numbers of batches, a single call counting SINGLE_COST.
const LEARN_AFTER = 200000;
const SINGLE_COST = 8;
// Consecutive single calls are answered from batches spelt ahead once
// AHEAD_AFTER come in a row, each twice the last, so that no more is spelt
// ahead than has been asked for.
const AHEAD_AFTER = 3;
const AHEAD_FIRST = 16;
const AHEAD_LAST = 4096;
// The shortest string that V8 makes a rope when two are joined.
const ROPE_LETTERS = 13;
// The tables of a learnt model, in the module's order (word_pieces.h).
const HIGH_ALONE = 0;
const HIGH_BEFORE_MIDDLE = 1;
const HIGH_BEFORE_LAST = 2;
const MIDDLE_ALONE = 3;
const LAST_ALONE = 7;
const LAST_AFTER = 8;
const TABLE_COUNT = 9;

// The `exact` of parse's options: an object (or nothing) whose exact is a
// boolean (or missing).
function exactOption(options) {
  if (options === undefined) return false;
  if (options === null || typeof options !== 'object') {
    throw new TypeError(`options must be an object such as { exact: true }, not ${typeName(options)}`);
  }
  const { exact = false } = options;
  if (typeof exact !== 'boolean') throw new TypeError(`options.exact must be a boolean, not ${typeName(exact)}`);
  return exact;
}

// Letters of the module's memory as a string, from UTF-16 code units or from
// Latin-1 bytes: Node's Buffer does this fastest where it exists, TextDecoder
// everywhere else. The module's Latin-1 bytes leave out U+0080..U+009F, the
// one place where a browser's "latin1" (Windows-1252) decoder reads otherwise.
function textReader(width) {
  const [nodeName, webName] = width === 1 ? ['latin1', 'latin1'] : ['utf16le', 'utf-16le'];
  if (typeof Buffer === 'function' && typeof Buffer.from === 'function') {
    return (memory, start, letters) => Buffer.from(memory, start, width * letters).toString(nodeName);
  }
  const decoder = new TextDecoder(webName);
  return (memory, start, letters) => decoder.decode(new Uint8Array(memory, start, width * letters));
}

// A language's learnt pieces as strings, joined as the module's PartsOf
// joins them. One class for every language, so that the engine sees one
// kind of object where the words are joined and inlines the joining.
class Pieces {
  constructor(base, last, fetch) {
    this.base = base;
    this.square = base * base;
    this.last = last;
    this.fetch = fetch;
    this.tables = new Array(TABLE_COUNT).fill(null);
    // The most letters of a last part's piece after a higher part, once asked for.
    this.longestLast = -1;
  }

  table(t) {
    return this.tables[t] ?? (this.tables[t] = this.fetch(t));
  }

  // The words of n joined; with `flatOnly`, undefined where the joined
  // string would be a rope (two or three pieces, ROPE_LETTERS letters),
  // which V8 flattens when it is read, at more cost than a batch's word.
  words(n, flatOnly) {
    const high = (n / this.square) | 0;
    const rest = n - high * this.square;
    const middle = (rest / this.base) | 0;
    const low = rest - middle * this.base;
    const l = low === 0 ? '' : this.table((high | middle) !== 0 ? LAST_AFTER : LAST_ALONE)[low];
    const m = middle === 0 ? '' : this.table(MIDDLE_ALONE + (high !== 0 ? 2 : 0) + (low !== 0 ? 1 : 0))[middle];
    const h = high === 0 ? ''
      : this.table(middle !== 0 ? HIGH_BEFORE_MIDDLE : low !== 0 ? HIGH_BEFORE_LAST : HIGH_ALONE)[high];
    const joins = (h === '' ? 0 : 1) + (m === '' ? 0 : 1) + (l === '' ? 0 : 1);
    if (flatOnly && joins > 1 && h.length + m.length + l.length >= ROPE_LETTERS) return undefined;
    return h + m + l;
  }

  // The words of first .. first + n - 1, which the model covers and which
  // share their high and middle parts, into `words` from `at` on, where
  // each is one piece or joined short of a rope: the pieces' own strings, or
  // small flat ones. Else false, with nothing written.
  flatRun(first, n, words, at) {
    const front = (first / this.base) | 0;
    let low = first - front * this.base;
    if (front === 0) {
      const lasts = this.table(LAST_ALONE);
      for (let i = 0; i < n; i++) words[at + i] = lasts[low + i];
      return true;
    }
    const lasts = this.table(LAST_AFTER);
    if (this.longestLast < 0) this.longestLast = lasts.reduce((most, l) => Math.max(most, l.length), 0);
    const high = (front / this.base) | 0;
    const middle = front - high * this.base;
    const h = (t) => (high === 0 ? '' : this.table(t)[high]);
    const m = (t) => (middle === 0 ? '' : this.table(t + (high !== 0 ? 2 : 0))[middle]);
    const before = h(middle !== 0 ? HIGH_BEFORE_MIDDLE : HIGH_BEFORE_LAST) + m(MIDDLE_ALONE + 1);
    const alone = h(middle !== 0 ? HIGH_BEFORE_MIDDLE : HIGH_ALONE) + m(MIDDLE_ALONE);
    if (before.length + this.longestLast >= ROPE_LETTERS || alone.length >= ROPE_LETTERS) return false;
    for (let i = 0; i < n; i++, low++) words[at + i] = low === 0 ? alone : before + lasts[low];
    return true;
  }
}

function bindings(wasm) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const readUtf16 = textReader(2);
  const readLatin1 = textReader(1);
  const positions = new Map();
  // The last language asked for and its position; no caller holds the first.
  let lastLang = Symbol('none');
  let lastPosition = -1;

  // The module's memory may grow during any call that allocates in it, which
  // detaches every view of the old memory: a view is taken only after the
  // calls that may grow it.
  const resultBytes = () => {
    const start = wasm._zl_bytes();
    return wasm.HEAPU8.subarray(start, start + wasm._zl_bytes_size());
  };
  const resultText = () => readUtf16(wasm.HEAPU8.buffer, wasm._zl_text(), wasm._zl_text_size());
  // The `count` words of a batch, cut out of the text at `text` (UTF-16, or
  // with width 1 Latin-1) where the ends say, a piece of the text at a time;
  // into `words` from `at` on, or a new array.
  const resultEnds = (count) => new Uint32Array(wasm.HEAPU8.buffer, wasm._zl_ends(), count);
  const resultWords = (count, width, text, words = new Array(count), at = 0) => {
    const memory = wasm.HEAPU8.buffer;
    const read = width === 1 ? readLatin1 : readUtf16;
    const ends = resultEnds(count);
    let start = 0;
    let i = 0;
    while (i < count) {
      // The piece: whole words, PIECE_LETTERS letters or, for a longer
      // word, that word.
      let last = i;
      while (last + 1 < count && ends[last + 1] - start <= PIECE_LETTERS) last++;
      const pieceStart = start;
      const piece = read(memory, text + width * pieceStart, ends[last] - pieceStart);
      for (; i <= last; i++) {
        const end = ends[i];
        words[at + i] = piece.substring(start - pieceStart, end - pieceStart);
        start = end;
      }
    }
    return words;
  };
  // Lines that each end with a line feed.
  const lines = (all) => {
    const parts = all.split('\n');
    parts.pop();
    return parts;
  };
  // Hands the bytes to the module as its input: room first, which may grow
  // the memory, then the view to write through.
  const writeInput = (bytes) => {
    const at = wasm._zl_input(bytes.length);
    wasm.HEAPU8.set(bytes, at);
  };
  // The same for a string, in UTF-8: a short one written straight into the
  // room (three bytes a UTF-16 unit at most), which is then cut to size.
  const writeString = (text) => {
    if (text.length > SHORT_TEXT) return writeInput(encoder.encode(text));
    const room = 3 * text.length;
    const at = wasm._zl_input(room);
    wasm._zl_input(encoder.encodeInto(text, wasm.HEAPU8.subarray(at, at + room)).written);
    return undefined;
  };

  function lookUp(lang) {
    let name = lang;
    if (typeof lang === 'number') {
      name = String(lang);
    } else if (typeof lang !== 'string') {
      throw new TypeError(`language must be a code, a caption or a position, not ${typeName(lang)}`);
    }
    let found = positions.get(name);
    if (found === undefined) {
      writeString(name);
      found = wasm._zl_find_language();
      if (found < 0) {
        // The name as the command-line tool quotes what it was given:
        // escaped, and cut when long.
        wasm._zl_quote_input();
        throw new RangeError(`unknown language ${decoder.decode(resultBytes())}: give a position ` +
                             `0..${table.length - 1}, a caption such as "Deutsch" or a code such as "de" ` +
                             '(see languages())');
      }
      if (positions.size >= LANGUAGE_CACHE_SIZE) positions.clear();
      positions.set(name, found);
    }
    lastLang = lang;
    lastPosition = found;
    return found;
  }
  // The last language asked for is known without a look-up.
  const position = (lang) => (lang === lastLang ? lastPosition : lookUp(lang));

  wasm._zl_languages();
  const table = lines(decoder.decode(resultBytes())).map((line) => {
    const [pos, code, caption, font, fontSize, tag] = line.split('\t');
    return { position: Number(pos), code, caption, font, fontSize: Number(fontSize), tag };
  });

  // Each language's model: undefined until learnt, null where none fits.
  const models = new Array(table.length).fill(undefined);
  const spelt = new Array(table.length).fill(0);

  // A model's pieces as strings, each table fetched from the module when
  // first needed.
  function learnt(p, [base, last, width, ...starts]) {
    return new Pieces(base, last, (t) => resultWords(starts[t + 1] - starts[t], width, wasm._zl_pieces(p, t)));
  }

  // Has the language learn the pieces of its words, once.
  function learn(p) {
    if (models[p] === undefined) {
      models[p] = wasm._zl_learn(p) === 0 ? null : learnt(p, [...resultEnds(4 + TABLE_COUNT)]);
    }
    return models[p] !== null;
  }

  // Counts what a language spells; it learns once it has spelt enough.
  function count(p, numbers) {
    spelt[p] += numbers;
    if (spelt[p] >= LEARN_AFTER) learn(p);
  }

  // The words of first .. first + n - 1 (into `words` from `at` on, or a
  // new array).
  function spellChunk(first, n, p, words = new Array(n), at = 0) {
    count(p, n);
    const model = models[p];
    if (model === undefined || model === null || first < 1 || first + n - 1 > model.last) {
      return spellBatch(first, n, p, words, at);
    }
    // Runs of numbers with the same high and middle parts: joined here where
    // their words are short, the rest in batches of the module.
    let batchFrom = 0;
    let batchCount = 0;
    for (let i = 0; i < n;) {
      const run = Math.min(n - i, model.base - ((first + i) % model.base));
      if (model.flatRun(first + i, run, words, at + i)) {
        if (batchCount > 0) spellBatch(first + batchFrom, batchCount, p, words, at + batchFrom);
        batchCount = 0;
      } else {
        if (batchCount === 0) batchFrom = i;
        batchCount += run;
      }
      i += run;
    }
    if (batchCount > 0) spellBatch(first + batchFrom, batchCount, p, words, at + batchFrom);
    return words;
  }

  // The words of first .. first + n - 1 from one trip into the module.
  function spellBatch(first, n, p, words, at) {
    const width = wasm._zl_spell_range(first, n, p);
    return resultWords(n, width, wasm._zl_batch(), words, at);
  }

  // Per language, the batch spelt ahead for consecutive single calls.
  const ahead = table.map(() => ({ from: 0, words: [], next: NaN, run: 0, size: AHEAD_FIRST }));

  function spellOne(n, p) {
    const state = ahead[p];
    const at = n - state.from;
    if (at >= 0 && at < state.words.length) {
      state.next = n + 1;
      return state.words[at];
    }
    if (n === state.next) {
      state.run++;
    } else {
      state.run = 0;
      state.size = AHEAD_FIRST;
    }
    state.next = n + 1;
    const model = models[p];
    const covered = model !== undefined && model !== null && n >= 1 && n <= model.last;
    if (covered) {
      const words = model.words(n, true);
      if (words !== undefined) return words;
    }
    if (state.run >= AHEAD_AFTER) {
      state.from = n;
      state.words = spellChunk(n, Math.min(state.size, INT32_MAX - n + 1), p);
      state.size = Math.min(2 * state.size, AHEAD_LAST);
      return state.words[0];
    }
    if (covered) return model.words(n, false);
    count(p, SINGLE_COST);
    wasm._zl_spell(n, p);
    return resultText();
  }

  // A text to parse, real letters or the converter's bytes, as the input.
  function writeParseInput(text) {
    if (text instanceof Uint8Array) {
      writeInput(text);
    } else {
      writeString(checkString(text, 'text'));
    }
  }
  const resultInt32s = (count) => {
    const view = new Int32Array(wasm.HEAPU8.buffer, wasm._zl_ends(), count);
    const numbers = new Array(count);
    for (let i = 0; i < count; i++) numbers[i] = view[i];
    return numbers;
  };

  return Object.freeze({
    languages: () => table.map((entry) => ({ ...entry })),

    prepare: (lang) => learn(position(lang)),

    language: (lang) => ({ ...table[position(lang)] }),

    spell(n, lang) {
      if (typeof n !== 'number' || (n | 0) !== n) checkInt32(n, 'number');
      return spellOne(n, position(lang));
    },

    spellBytes(n, lang) {
      if (typeof n !== 'number' || (n | 0) !== n) checkInt32(n, 'number');
      wasm._zl_spell_bytes(n, position(lang));
      const start = wasm._zl_bytes();
      return wasm.HEAPU8.slice(start, start + wasm._zl_bytes_size());
    },

    spellRange(from, to, lang) {
      checkInt32(from, 'from');
      checkInt32(to, 'to');
      const p = position(lang);
      if (to < from) return [];
      if (to - from >= RANGE_LIMIT) {
        throw new RangeError(`${from}..${to} is ${to - from + 1} numbers, more than spellRange spells at once ` +
                             `(${RANGE_LIMIT}); spell it in parts`);
      }
      const total = to - from + 1;
      const words = total <= FULL_LENGTH_ARRAY ? new Array(total) : [];
      for (let first = from; first <= to; first += RANGE_CHUNK) {
        spellChunk(first, Math.min(RANGE_CHUNK, to - first + 1), p, words, first - from);
      }
      return words;
    },

    listRange(fromText, toText, lang) {
      const { both, fromLength } = boundTexts(encoder, fromText, toText);
      const p = position(lang);
      writeInput(both);
      wasm._zl_list_range(fromLength, p);

      const bytes = resultBytes();
      const head = new DataView(bytes.buffer, bytes.byteOffset, 24);
      let at = 24;
      const next = (size) => decoder.decode(bytes.subarray(at, (at += size)));
      const correctedFrom = next(head.getUint32(12, true));
      const correctedTo = next(head.getUint32(16, true));
      const numerals = lines(decoder.decode(bytes.subarray(at)));
      const words = resultWords(numerals.length, 2, wasm._zl_text());
      return {
        fromText: correctedFrom,
        fromChanged: head.getUint8(8) !== 0,
        toText: correctedTo,
        toChanged: head.getUint8(9) !== 0,
        from: head.getInt32(0, true),
        to: head.getInt32(4, true),
        rows: numerals.map((numeral, i) => ({ numeral, words: words[i] })),
      };
    },

    parse(text, lang, options) {
      if (!(text instanceof Uint8Array)) checkString(text, 'text');
      const exact = exactOption(options);
      const p = position(lang);
      writeParseInput(text);
      return resultInt32s(wasm._zl_parse(p, exact ? 1 : 0, text instanceof Uint8Array ? 1 : 0));
    },

    identify(text) {
      writeParseInput(text);
      const pairs = resultInt32s(2 * wasm._zl_identify());
      const matches = [];
      for (let i = 0; i < pairs.length; i += 2) {
        const { code, caption, position: at } = table[pairs[i]];
        matches.push({ code, caption, position: at, number: pairs[i + 1] });
      }
      return matches;
    },

    // The same listing with its rows decoded only when asked for: for a page
    // that draws the rows in view out of 25,000.
    listView(fromText, toText, lang) {
      const { both, fromLength } = boundTexts(encoder, fromText, toText);
      const p = position(lang);
      const input = wasm._zl_view_input(both.length);
      wasm.HEAPU8.set(both, input);
      wasm._zl_list_view(fromLength, p);
      const start = wasm._zl_view_result();
      const bytes = wasm.HEAPU8.slice(start, start + wasm._zl_view_result_size());
      const head = new DataView(bytes.buffer, 0, 24);
      const fromSize = head.getUint32(12, true);
      const toSize = head.getUint32(16, true);
      const count = head.getUint32(20, true);
      const textsEnd = 24 + fromSize + toSize;
      const offsetsStart = (textsEnd + 3) & ~3;
      const offsets = new Uint32Array(bytes.buffer, offsetsStart, count + 1);
      const wordsStart = offsetsStart + 4 * (count + 1);
      const first = head.getInt32(0, true);
      const row = (i) => {
        if (!Number.isInteger(i) || i < 0 || i >= count) throw new RangeError(`row ${i} is not one of 0..${count - 1}`);
        return i;
      };
      return {
        fromText: decoder.decode(bytes.subarray(24, 24 + fromSize)),
        fromChanged: head.getUint8(8) !== 0,
        toText: decoder.decode(bytes.subarray(24 + fromSize, textsEnd)),
        toChanged: head.getUint8(9) !== 0,
        from: first,
        to: head.getInt32(4, true),
        count,
        numeral: (i) => String(first + row(i)),
        words: (i) => decoder.decode(bytes.subarray(wordsStart + offsets[row(i)], wordsStart + offsets[i + 1])),
      };
    },
  });
}

let loading = null;

// Instantiates the WebAssembly module once; later calls get the same object.
export function load() {
  loading ??= wasmOptions('zifferlinge_wasm.wasm').then(createZifferlingeWasm).then(bindings, (error) => {
    loading = null;
    throw error;
  });
  return loading;
}
