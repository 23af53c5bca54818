// Types of zifferlinge/practice: practice of a language's number words by the
// library's own scheduler (SM-2), checking (the lenient parse) and
// word-building cases, in a WebAssembly module of its own beside the main one.
// Languages and numbers are named and checked as in the main module (index.d.ts).
import type { Language, LanguageInfo } from './index.js';

/** A way of practising: what is shown or spoken, and what is typed back. */
export interface PracticeDirection {
  /** 0..3, in this order: number-words, words-number, hear-number, hear-words. */
  way: number;
  /** "number-words", "words-number", "hear-number" or "hear-words". */
  code: string;
  /** German, as the window and the page show it ("Zahl \u2192 W\u00f6rter"). */
  label: string;
  /** The number is spoken, not shown. */
  hearing: boolean;
  /** The answer is words (else a numeral). */
  answerInWords: boolean;
}

/** What the scheduler knows of one number (SM-2; days since 1970-01-01 of the local date). */
export interface PracticeCard {
  number: number;
  /** Right answers in a row. */
  repetitions: number;
  /** The E-Factor in hundredths (250 at the start, at least 130). */
  easiness: number;
  /** The last interval, in days. */
  interval: number;
  /** The day it is due again. */
  due: number;
  /** The day of its last answer; -1 when never answered. */
  lastDay: number;
  /** The grade of its last answer (0..5); -1 when never answered. */
  lastQuality: number;
}

/** A stretch of text, marked where it differs from the other side. */
export interface MarkedSegment {
  text: string;
  differs: boolean;
}

/** The check of an answer. */
export interface PracticeCheck {
  /** "right"; "rightOtherForm": right, but not the converter's own words (or another number with the same words); "wrong". */
  verdict: 'right' | 'rightOtherForm' | 'wrong';
  right: boolean;
  /** The SM-2 grade: 5 right, 4 in another form, one less after hearing it again; 2 wrong by at most two letters, 1 wrong, 0 none. */
  quality: number;
  /** The answer was read as kana (Japanese). */
  inKana: boolean;
  /** The right answer: the words in real letters (no blanks at the ends) or the numeral. */
  expected: string;
  /** What the marks compare the answer with: `expected`, or the kana for an answer in kana. */
  compared: string;
  /** For a wrong answer: `compared`, the letters the answer lacks marked. */
  rightMarks: MarkedSegment[];
  /** For a wrong answer: the answer, the letters `compared` lacks marked. */
  answerMarks: MarkedSegment[];
  /** What a wrong answer stands for instead: the numbers its words are, or its numeral's value. */
  answerMeans: number[];
}

export interface PracticeOptions {
  /** The bounds as typed ("1", "200" by default), corrected as listRange corrects them. */
  from?: string;
  to?: string;
  /** Cards kept from earlier practice, as record() and answer() gave them. */
  cards?: PracticeCard[];
  /** Today (see practice.today()). */
  day?: number;
  /** Makes the draws repeatable (an integer up to 2**53). */
  seed?: number;
}

/** One language in one direction over a range: which number to ask, and what an answer does. */
export interface PracticeSession {
  language: LanguageInfo;
  direction: PracticeDirection;
  /** The range after correction. */
  from: number;
  to: number;
  /** The number to ask: repeats of numbers missed today, then those due, then new ones drawn to meet every word-building case. */
  next(today?: number): number;
  /** Checks an answer to `n` (in the range; another throws a RangeError). */
  check(n: number, answer: string, options?: { heardAgain?: boolean }): PracticeCheck;
  /** Records an answer graded `quality` and returns the card to keep. */
  record(n: number, quality: number, today?: number): PracticeCard;
  /** check() and record() in one. */
  answer(n: number, answer: string, options?: { heardAgain?: boolean; today?: number }): PracticeCheck & { card: PracticeCard };
  /** The numbers due, in the order they come; how many cases the range and the cards meet. */
  due(today?: number): { numbers: number[]; casesInRange: number; casesMet: number };
  /** Frees the session; later calls throw. */
  close(): void;
}

/** Practice of a language's number words, by the library's own scheduler and checking. */
export interface Practice {
  directions(): PracticeDirection[];
  /** The day of `date` (now by default) as practice counts days: days since 1970-01-01 of its local date. */
  today(date?: Date): number;
  /** A direction is named by its code; an unknown one throws a RangeError. */
  session(lang: Language, direction: string, options?: PracticeOptions): PracticeSession;
  check(n: number, answer: string, lang: Language, direction: string, options?: { heardAgain?: boolean }): PracticeCheck;
  /**
   * What practice shows and says of `n`: its words, its numeral in groups, its kana (Japanese, else ""), the
   * espeak-ng voice that the window speaks it with and what that voice is given, and its word-building cases.
   */
  shown(n: number, lang: Language): { words: string; numeral: string; kana: string; voice: string; speech: string; cases: string[] };
  /** Answers per day and the cases missed most. */
  summary(answers: { day: number; number: number; right: boolean }[], lang: Language): {
    days: { day: number; answers: number; right: number }[];
    mostMissed: { name: string; answers: number; wrong: number }[];
  };
}

/** Instantiates practice's WebAssembly, and the main module's if not yet (once; later calls resolve to the same object). */
export function loadPractice(): Promise<Practice>;
