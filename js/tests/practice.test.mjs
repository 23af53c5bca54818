// Practice through the module: the library's scheduler, checking and
// summary, the cards that keep a schedule between sessions, and the errors.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const { load } = await import(process.env.ZIFFERLINGE_JS_MODULE);
const { loadPractice } = await import(new URL('practice.mjs', pathToFileURL(process.env.ZIFFERLINGE_JS_MODULE)));
const CLI = process.env.ZIFFERLINGE_CLI ?? 'zifferlinge-cli';
const z = await load();
const practice = await loadPractice();
const DAY = 20000;

test('a missed number comes back after three others, and kept cards keep the schedule', () => {
  const session = practice.session('el', 'number-words', { seed: 5, day: DAY });
  assert.deepEqual([session.from, session.to], [1, 200]);
  const cards = new Map();
  const missed = session.next(DAY);
  const wrong = session.answer(missed, '\u03bb\u03b1\u03b8\u03bf\u03c2', { today: DAY });
  assert.equal(wrong.verdict, 'wrong');
  assert.ok(wrong.rightMarks.some((s) => s.differs));
  assert.equal(wrong.card.due, DAY + 1);
  cards.set(missed, wrong.card);
  assert.deepEqual(session.due(DAY).numbers, [missed]);
  const between = [];
  for (let i = 0; i < 3; i++) {
    const n = session.next(DAY);
    between.push(n);
    const { verdict, card } = session.answer(n, practice.shown(n, 'el').words, { today: DAY });
    assert.equal(verdict, 'right');
    cards.set(n, card);
  }
  assert.ok(!between.includes(missed));
  assert.equal(session.next(DAY), missed);
  session.close();
  assert.throws(() => session.next(DAY), /closed/);

  // The next day, from the kept cards: everything answered is due, the missed one first.
  const again = practice.session('el', 'number-words', { seed: 6, day: DAY + 1, cards: [...cards.values()] });
  assert.equal(again.due(DAY + 1).numbers[0], missed);
  assert.equal(new Set(again.due(DAY + 1).numbers).size, 4);
  again.close();
});

test('the verdicts are the lenient parse\'s, also for kana', () => {
  const cases = [
    ['de', 312, 'dreihundertzw\u00f6lf', 'right'],
    ['de', 312, 'DREI hundert zw\u00f6lf', 'rightOtherForm'],
    ['tlh', 11, "wa'maHwa'", 'rightOtherForm'],
    ['ja', 21, '\u306b\u3058\u3085\u3046\u3044\u3061', 'rightOtherForm'],
    ['ja', 21, '\u4e8c\u5341\u4e8c', 'wrong'],
  ];
  for (const [lang, n, answer, verdict] of cases) {
    const checked = practice.check(n, answer, lang, 'hear-words');
    assert.equal(checked.verdict, verdict, `${lang} ${answer}`);
    if (verdict === 'rightOtherForm' && !checked.inKana) {
      const parsed = spawnSync(CLI, ['parse', lang, answer], { encoding: 'utf8' });
      assert.equal(parsed.stdout.trim().split('\t').pop(), String(n), `the tool reads ${answer} as ${n}`);
    }
  }
  assert.deepEqual(practice.check(21, '\u4e8c\u5341\u4e8c', 'ja', 'number-words').answerMeans, [22]);
  const numeral = practice.check(21, '12', 'de', 'words-number');
  assert.deepEqual([numeral.verdict, numeral.quality, numeral.answerMeans], ['wrong', 2, [12]]);
});

test('shown and summary', () => {
  assert.deepEqual(practice.shown(1, 'pl'), {
    words: z.spell(1, 'pl').trim(), numeral: '1', kana: '', voice: 'pl', speech: z.spell(1, 'pl'),
    cases: ['Einer (1 bis 9)'],
  });
  const japanese = practice.shown(12345, 'ja');
  assert.equal(japanese.numeral, '12\u202f345');
  assert.equal(japanese.speech, japanese.kana);
  const summary = practice.summary([{ day: DAY, number: 45, right: false }, { day: DAY + 1, number: 7, right: true }], 'de');
  assert.deepEqual(summary.days, [{ day: DAY, answers: 1, right: 0 }, { day: DAY + 1, answers: 1, right: 1 }]);
  assert.deepEqual(summary.mostMissed, [{ name: 'Zehner mit Einern', answers: 1, wrong: 1 }]);
  assert.equal(practice.today(new Date(1970, 0, 2, 23, 59)), 1);
});

test('bad arguments throw before the module is asked', () => {
  assert.throws(() => practice.session('de', 'sideways'), RangeError);
  assert.throws(() => practice.session('de', 1), TypeError);
  assert.throws(() => practice.session('xx', 'number-words'), RangeError);
  assert.throws(() => practice.session('de', 'number-words', { cards: [{ number: 'x' }] }), TypeError);
  const session = practice.session('de', 'words-number', { from: '5', to: '3' });
  assert.deepEqual([session.from, session.to], [5, 5]);
  assert.throws(() => session.record(6, 5), RangeError);
  assert.throws(() => session.check(5, 21), TypeError);
  session.close();
});
