// Practice from JavaScript (the library's practice/): sessions of its SM-2
// scheduler, the checking of answers with their marks, the word-building
// cases and the summary of progress. The caller keeps the cards and answers.
// Its WebAssembly is a module of its own, so that callers who only spell do
// not load it; languages are named and checked by the main module.
import createPracticeWasm from './zifferlinge_practice_wasm.mjs';
import { wasmOptions } from './wasm_binary.mjs';
import { boundTexts, checkInt32, checkString, typeName } from './arguments.mjs';
import { load } from './index.mjs';

const VERDICTS = ['wrong', 'rightOtherForm', 'right'];
const CARD_FIELDS = ['number', 'repetitions', 'easiness', 'interval', 'due', 'lastDay', 'lastQuality'];

const todayOf = (date = new Date()) => Math.floor(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 86400000);
const checkDay = (day) => checkInt32(day, 'day');

function bindings(wasm, z) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const position = (lang) => z.language(lang).position;

  // The module's memory may grow during a call, which detaches the views of
  // the old one: a view is taken only after the calls.
  const result = () => {
    const start = wasm._zl_practice_result();
    return wasm.HEAPU8.subarray(start, start + wasm._zl_practice_result_size());
  };
  const writeInput = (bytes) => {
    const at = wasm._zl_practice_input(bytes.length);
    wasm.HEAPU8.set(bytes, at);
  };
  // Reads a result in order; done before the next call into the module.
  const reader = () => {
    const bytes = result();
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let at = 0;
    const u32 = () => { at += 4; return view.getUint32(at - 4, true); };
    const i32 = () => { at += 4; return view.getInt32(at - 4, true); };
    const text = () => {
      const size = u32();
      at += size;
      return decoder.decode(bytes.subarray(at - size, at));
    };
    const list = (item) => Array.from({ length: u32() }, item);
    return { u32, i32, text, list };
  };
  const int32s = (values) => new Uint8Array(Int32Array.from(values).buffer);
  const readCard = (r) => Object.fromEntries(CARD_FIELDS.map((field) => [field, r.i32()]));

  wasm._zl_practice_directions();
  const directions = (() => {
    const r = reader();
    return r.list((_, way) => {
      const code = r.text();
      const label = r.text();
      const hearing = r.u32() === 1;
      return { way, code, label, hearing, answerInWords: r.u32() === 1 };
    });
  })();
  function directionOf(direction) {
    if (typeof direction !== 'string') {
      throw new TypeError(`direction must be one of ${directions.map((d) => d.code).join(', ')}, not ${typeName(direction)}`);
    }
    const found = directions.find((d) => d.code === direction);
    if (!found) throw new RangeError(`unknown direction "${direction}": one of ${directions.map((d) => d.code).join(', ')}`);
    return found.way;
  }

  function checkAnswer(p, way, n, text, heardAgain) {
    writeInput(encoder.encode(checkString(text, 'answer')));
    wasm._zl_practice_check(p, way, n, heardAgain ? 1 : 0);
    const r = reader();
    const verdict = VERDICTS[r.u32()];
    const quality = r.u32();
    const inKana = r.u32() === 1;
    const expected = r.text();
    const compared = r.text();
    const segments = () => r.list(() => {
      const differs = r.u32() === 1;
      return { text: r.text(), differs };
    });
    const rightMarks = segments();
    const answerMarks = segments();
    return { verdict, right: verdict !== 'wrong', quality, inKana, expected, compared, rightMarks, answerMarks,
      answerMeans: r.list(() => r.i32()) };
  }

  function openSession(lang, direction, options = {}) {
    if (options === null || typeof options !== 'object') throw new TypeError(`options must be an object, not ${typeName(options)}`);
    const { from = '1', to = '200', cards = [], day = todayOf(), seed = Math.floor(Math.random() * 2 ** 53) } = options;
    const language = z.language(lang);
    const p = language.position;
    const way = directionOf(direction);
    checkDay(day);
    const { both, fromLength } = boundTexts(encoder, from, to);
    if (!Array.isArray(cards)) throw new TypeError(`options.cards must be an array, not ${typeName(cards)}`);
    const cardNumbers = int32s(cards.flatMap((card) => CARD_FIELDS.map((field) => checkInt32(card?.[field], `card.${field}`))));
    writeInput(both);
    const handle = wasm._zl_practice_open(p, fromLength, seed);
    const r = reader();
    const first = r.i32();
    const last = r.i32();
    writeInput(cardNumbers);
    wasm._zl_practice_load(handle, day);
    let open = true;
    const live = () => {
      if (!open) throw new Error('this practice session is closed');
    };
    const inRange = (n) => {
      checkInt32(n, 'number');
      if (n < first || n > last) throw new RangeError(`number ${n} is not in the practice range ${first}..${last}`);
      return n;
    };
    const check = (n, text, { heardAgain = false } = {}) => {
      live();
      return checkAnswer(p, way, inRange(n), text, heardAgain);
    };
    const record = (n, quality, today = todayOf()) => {
      live();
      checkInt32(quality, 'quality');
      wasm._zl_practice_answer(handle, inRange(n), quality, checkDay(today));
      return readCard(reader());
    };
    return Object.freeze({
      language,
      direction: { ...directions[way] },
      from: first,
      to: last,
      next(today = todayOf()) {
        live();
        return wasm._zl_practice_next(handle, checkDay(today));
      },
      check,
      record,
      answer(n, text, { heardAgain = false, today = todayOf() } = {}) {
        const checked = check(n, text, { heardAgain });
        return { ...checked, card: record(n, checked.quality, today) };
      },
      due(today = todayOf()) {
        live();
        wasm._zl_practice_due(handle, checkDay(today));
        const due = reader();
        const casesInRange = due.u32();
        const casesMet = due.u32();
        return { numbers: due.list(() => due.i32()), casesInRange, casesMet };
      },
      close() {
        if (open) wasm._zl_practice_close(handle);
        open = false;
      },
    });
  }

  return Object.freeze({
    directions: () => directions.map((d) => ({ ...d })),
    today: todayOf,
    session: openSession,
    check(n, text, lang, direction, { heardAgain = false } = {}) {
      checkInt32(n, 'number');
      return checkAnswer(position(lang), directionOf(direction), n, text, heardAgain);
    },
    shown(n, lang) {
      checkInt32(n, 'number');
      wasm._zl_practice_shown(position(lang), n);
      const r = reader();
      const words = r.text();
      const numeral = r.text();
      const kana = r.text();
      const voice = r.text();
      const speech = r.text();
      return { words, numeral, kana, voice, speech, cases: r.list(() => r.text()) };
    },
    summary(answers, lang) {
      if (!Array.isArray(answers)) throw new TypeError(`answers must be an array, not ${typeName(answers)}`);
      const p = position(lang);
      writeInput(int32s(answers.flatMap((a) => [a.day, a.number, a.right ? 1 : 0])));
      wasm._zl_practice_summary(p);
      const r = reader();
      const days = r.list(() => {
        const day = r.i32();
        const count = r.i32();
        return { day, answers: count, right: r.i32() };
      });
      const mostMissed = r.list(() => {
        const name = r.text();
        const count = r.i32();
        return { name, answers: count, wrong: r.i32() };
      });
      return { days, mostMissed };
    },
  });
}

let loading = null;

// Instantiates practice's WebAssembly (and the main module, if not yet) once;
// later calls get the same object.
export function loadPractice() {
  const practiceWasm = () => wasmOptions('zifferlinge_practice_wasm.wasm').then(createPracticeWasm);
  loading ??= Promise.all([practiceWasm(), load()]).then(([wasm, z]) => bindings(wasm, z), (error) => {
    loading = null;
    throw error;
  });
  return loading;
}
