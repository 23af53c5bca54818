// Zifferlinge from JavaScript: the number words of the C++ library, compiled
// to WebAssembly. Every word and every decision about a language or a bound
// comes from the library; this file only carries numbers and texts across.
import createZifferlingeWasm from './zifferlinge_wasm.mjs';

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
// Numbers per trip into the module in spellRange: bounds its result buffer.
const RANGE_CHUNK = 65536;
// Letters turned into one string at a time when a batch is cut into words:
// a string of up to 64 KiB is an ordinary young object in V8, which is a plain
// copy, where a larger one takes pages of its own.
const PIECE_LETTERS = 32768;
// Language names remembered after their first look-up.
const LANGUAGE_CACHE_SIZE = 256;

function checkInt32(value, name) {
  if (typeof value !== 'number') throw new TypeError(`${name} must be a number, not ${typeof value}`);
  if (!Number.isInteger(value) || value < INT32_MIN || value > INT32_MAX) {
    throw new RangeError(`${name} ${value} is not a signed 32-bit integer (${INT32_MIN}..${INT32_MAX})`);
  }
  return value;
}

function checkString(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string, not ${typeof value}`);
  return value;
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

function bindings(wasm) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const readUtf16 = textReader(2);
  const readLatin1 = textReader(1);
  const positions = new Map();

  // The module's memory may grow during a call, so its view is taken anew.
  const resultBytes = () => {
    const start = wasm._zl_bytes();
    return wasm.HEAPU8.subarray(start, start + wasm._zl_bytes_size());
  };
  const resultText = () => readUtf16(wasm.HEAPU8.buffer, wasm._zl_text(), wasm._zl_text_size());
  // The `count` words of a batch, cut out of the text (or, with width 1, the
  // narrow text) where the ends say, a piece of the text at a time.
  const resultWords = (count, width = 2) => {
    const memory = wasm.HEAPU8.buffer;
    const read = width === 1 ? readLatin1 : readUtf16;
    const text = width === 1 ? wasm._zl_narrow() : wasm._zl_text();
    const ends = new Uint32Array(memory, wasm._zl_ends(), count);
    const words = new Array(count);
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
        words[i] = piece.substring(start - pieceStart, end - pieceStart);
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
  const writeInput = (bytes) => wasm.HEAPU8.set(bytes, wasm._zl_input(bytes.length));

  // The two bound texts as one input: the lower bound's bytes, then the upper's.
  function boundTexts(fromText, toText) {
    const from = encoder.encode(checkString(fromText, 'fromText'));
    const to = encoder.encode(checkString(toText, 'toText'));
    const both = new Uint8Array(from.length + to.length);
    both.set(from);
    both.set(to, from.length);
    return { both, fromLength: from.length };
  }

  function position(lang) {
    let name = lang;
    if (typeof lang === 'number') {
      name = String(lang);
    } else if (typeof lang !== 'string') {
      throw new TypeError(`language must be a code, a caption or a position, not ${typeof lang}`);
    }
    let found = positions.get(name);
    if (found === undefined) {
      writeInput(encoder.encode(name));
      found = wasm._zl_find_language();
      if (found < 0) {
        throw new RangeError(`unknown language ${JSON.stringify(lang)}: give a position 0..${table.length - 1}, ` +
                             'a caption such as "Deutsch" or a code such as "de" (see languages())');
      }
      if (positions.size >= LANGUAGE_CACHE_SIZE) positions.clear();
      positions.set(name, found);
    }
    return found;
  }

  wasm._zl_languages();
  const table = lines(decoder.decode(resultBytes())).map((line) => {
    const [pos, code, caption, font] = line.split('\t');
    return { position: Number(pos), code, caption, font };
  });

  // A text to parse: a string of real letters, or the converter's bytes.
  function parseInput(text) {
    if (text instanceof Uint8Array) return text;
    return encoder.encode(checkString(text, 'text'));
  }
  const resultInt32s = (count) => {
    const view = new DataView(resultBytes().buffer, wasm._zl_bytes(), 4 * count);
    return Array.from({ length: count }, (_, i) => view.getInt32(4 * i, true));
  };

  return Object.freeze({
    languages: () => table.map((entry) => ({ ...entry })),

    spell(n, lang) {
      checkInt32(n, 'number');
      wasm._zl_spell(n, position(lang));
      return resultText();
    },

    spellBytes(n, lang) {
      checkInt32(n, 'number');
      wasm._zl_spell_bytes(n, position(lang));
      return resultBytes().slice();
    },

    spellRange(from, to, lang) {
      checkInt32(from, 'from');
      checkInt32(to, 'to');
      const p = position(lang);
      if (to < from) return [];
      let words = null;
      for (let first = from; first <= to; first += RANGE_CHUNK) {
        const count = Math.min(RANGE_CHUNK, to - first + 1);
        const chunk = resultWords(count, wasm._zl_spell_range(first, count, p));
        if (words === null) {
          words = chunk;
        } else {
          for (const w of chunk) words.push(w);
        }
      }
      return words;
    },

    listRange(fromText, toText, lang) {
      const { both, fromLength } = boundTexts(fromText, toText);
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
      const words = resultWords(numerals.length);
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
    parse(text, lang, { exact = false } = {}) {
      const input = parseInput(text);
      const p = position(lang);
      writeInput(input);
      return resultInt32s(wasm._zl_parse(p, exact ? 1 : 0, text instanceof Uint8Array ? 1 : 0));
    },

    identify(text) {
      writeInput(parseInput(text));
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
      const { both, fromLength } = boundTexts(fromText, toText);
      const p = position(lang);
      wasm.HEAPU8.set(both, wasm._zl_view_input(both.length));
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
  loading ??= createZifferlingeWasm().then(bindings, (error) => {
    loading = null;
    throw error;
  });
  return loading;
}
