// Types of the zifferlinge module: number words in many languages from the
// Zifferlinge C++ library, compiled to WebAssembly.
//
// A language is named as the command-line tool takes it: its position (see languages())
// (a number or a string), its caption ("Deutsch", "Russisch") or its code
// ("de", "ja-Latn", "hsb"); letter case is ignored, and so is the difference
// between composed and decomposed letters ("T\u00FCrkisch", "Tu\u0308rkisch").
// An unknown language throws a RangeError, which quotes the name as the
// command-line tool does (escaped, cut after 60 bytes); a language of another
// type throws a TypeError. Numbers are signed 32-bit integers: another number
// throws a RangeError, a value that is not a number a TypeError.
//
// Single calls cost about what a batch costs a number: a language in steady
// use (some 200,000 numbers in batches, or 25,000 single calls) learns the
// pieces of its words from the library once, in a few milliseconds, and joins
// them; consecutive numbers are spelt ahead in batches. prepare() does the
// learning at once.
//
// Practice (the scheduler, checking and word-building cases) is a module of
// its own, zifferlinge/practice (practice.d.ts), which only callers that
// practise load.

/** A position (see languages()), a caption or a code. */
export type Language = string | number;

export interface LanguageInfo {
  /** Position in the window's language group, from 0. */
  position: number;
  /** Short code: BCP 47 where the language has one ("de", "ja-Latn", "hsb"). */
  code: string;
  /** The caption of the window's radio item, in real letters ("Deutsch", "Russisch"). */
  caption: string;
  /** The face in which the window shows the words ("Verdana", "NumCyril", ...). */
  font: string;
  /** The size of that face in the window, in points. */
  fontSize: number;
  /** The BCP 47 tag of the words, for a lang attribute: the code, or a private-use tag ("art-x-uni"). */
  tag: string;
}

export interface ListingRow {
  /** Decimal numeral of the row's number. */
  numeral: string;
  /** Its words in real letters. */
  words: string;
}

/** The window's listing: the two bounds as corrected and cut, and the rows. */
export interface Listing {
  /** The lower bound's text after correction (the typed text, or its replacement). */
  fromText: string;
  /** Whether the lower bound's text was replaced. */
  fromChanged: boolean;
  /** The upper bound's text after correction and cutting. */
  toText: string;
  /** Whether the upper bound's text was replaced or cut. */
  toChanged: boolean;
  /** The lower bound's value. */
  from: number;
  /** The upper bound's value; the rows run from `from` to `to`, or are `from` alone when `to` < `from`. */
  to: number;
  rows: ListingRow[];
}

/** The window's listing with rows decoded on demand (see Zifferlinge.listView). */
export interface ListingView {
  fromText: string;
  fromChanged: boolean;
  toText: string;
  toChanged: boolean;
  from: number;
  to: number;
  /** Number of rows, 1..25000. */
  count: number;
  /** Decimal numeral of row i (0 <= i < count); another i throws a RangeError. */
  numeral(i: number): string;
  /** Words of row i in real letters; another i throws a RangeError. */
  words(i: number): string;
}

/** A language and a number whose words a text is. */
export interface Identification {
  code: string;
  caption: string;
  position: number;
  number: number;
}

/** The options of parse: an object (another value throws a TypeError). */
export interface ParseOptions {
  /** Whether the text must be the words exactly as spell (or spellBytes) gives them, blanks included (a boolean). */
  exact?: boolean;
}

export interface Zifferlinge {
  /** The languages in position order (a fresh array each call). */
  languages(): LanguageInfo[];
  /** The words of `n` in real letters. */
  spell(n: number, lang: Language): string;
  /** The words of `n` as the converter writes them: its single-byte text. */
  spellBytes(n: number, lang: Language): Uint8Array;
  /**
   * The words of every number from `from` to `to`, both included, in real letters; [] when `to` < `from`.
   * At most 16,777,216 numbers (2**24) a call, about 1 GB of strings: a longer range throws a RangeError
   * before any work, as its strings would not fit a JavaScript heap.
   */
  spellRange(from: number, to: number, lang: Language): string[];
  /**
   * Learns the pieces of the language's words now (a few milliseconds) rather than once the language is in
   * steady use; true when they fit, as they do for every language today.
   */
  prepare(lang: Language): boolean;
  /** The language that `lang` names (a fresh object); an unknown one throws as every call does. */
  language(lang: Language): LanguageInfo;
  /**
   * The numbers from 1 to 999,999,999 whose words in `lang` are `text`, ascending: real letters (a
   * string) or the converter's single-byte text (a Uint8Array). Leniently (the default) letter case
   * (the sharp s is ss), blanks, hyphens, commas, invisible characters and accents do not count, and each
   * language's standard spellings stand beside the converter's ("forty" for "fourty", English
   * without "and"); with `exact` the words must be exactly as spell or spellBytes gives them.
   * Where a language writes several numbers alike, all come.
   */
  parse(text: string | Uint8Array, lang: Language, options?: ParseOptions): number[];
  /**
   * Every language and number whose words `text` is (leniently): first those by the words' own
   * letters, then those that need accents or a variant spelling, each by position and number.
   */
  identify(text: string | Uint8Array): Identification[];
  /** The listing that the window shows for the two bound texts ("1", "$1F", " 25000"). */
  listRange(fromText: string, toText: string, lang: Language): Listing;
  /** The same listing, its rows decoded only when read: for drawing the rows in view. */
  listView(fromText: string, toText: string, lang: Language): ListingView;
}

/** Instantiates the WebAssembly module (once; later calls resolve to the same object). */
export function load(): Promise<Zifferlinge>;
