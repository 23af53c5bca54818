// The JavaScript module against n2words in headless Chromium: the table of
// modules_bench.mjs (spellRange and spell beside n2words for 25,000 numbers
// of both ranges, every shared language), without its other parts. Needs
// web/'s npm tools (playwright-core) and Chromium, as the page's tests do.
//   node bench/js/browser_bench.mjs [MODULE]
// MODULE is the module's path below the worktree (default
// build/js/zifferlinge/index.mjs); the worktree is served on the loopback.
import { openBrowser, serve } from '../../web/test/harness.mjs';

const root = new URL('../../', import.meta.url).pathname;
const modulePath = `/${process.argv[2] ?? 'build/js/zifferlinge/index.mjs'}`;
const server = await serve(root);
const browser = await openBrowser();
try {
  const page = await browser.context.newPage();
  // An empty page of the server's origin, to import from.
  await page.route(`${server.url}blank.html`, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html>' }));
  await page.goto(`${server.url}blank.html`);
  const rows = await page.evaluate(async (modulePath) => {
    const PEERS = {
      de: 'de-DE', da: 'da-DK', en: 'en-GB', fr: 'fr-FR', el: 'el-GR', it: 'it-IT', ja: 'ja-JP', nl: 'nl-NL',
      pl: 'pl-PL', ru: 'ru-RU', sv: 'sv-SE', es: 'es-ES', cs: 'cs-CZ', tr: 'tr-TR', hu: 'hu-HU',
    };
    const { load } = await import(modulePath);
    const z = await load();
    for (const code of Object.keys(PEERS)) z.prepare?.(code);
    let sink = 0;
    // Summed in 32 bits, as in modules_bench.mjs.
    const use = (words) => { sink = (sink + words.charCodeAt(words.length - 1)) | 0; };
    // As in modules_bench.mjs: 200 ms of warm-up, then the fastest of 9 runs in turns.
    const time = (...works) => {
      for (const work of works) for (const start = performance.now(); performance.now() - start < 200;) work();
      const fastest = works.map(() => Infinity);
      for (let i = 0; i < 9; i++) {
        works.forEach((work, w) => {
          const start = performance.now();
          work();
          fastest[w] = Math.min(fastest[w], performance.now() - start);
        });
      }
      return fastest;
    };
    const out = [];
    for (const [code, peer] of Object.entries(PEERS)) {
      const { toCardinal } = await import(`/bench/js/node_modules/n2words/src/${peer}.js`);
      const cells = [];
      for (const from of [1, 123456789]) {
        const to = from + 24999;
        const [theirs, range, spell] = time(() => {
          for (let n = from; n <= to; n++) use(toCardinal(n));
        }, () => {
          for (const words of z.spellRange(from, to, code)) use(words);
        }, () => {
          for (let n = from; n <= to; n++) use(z.spell(n, code));
        });
        cells.push(`${theirs.toFixed(2)} | ${range.toFixed(2)} (${(theirs / range).toFixed(1)}x) | ` +
                   `${spell.toFixed(2)} (${(theirs / spell).toFixed(1)}x)`);
      }
      out.push(`| ${code} | ${cells.join(' | ')} |`);
    }
    return sink === 0.5 ? [] : out;  // never so (the sum is whole): only keeps the sum in use
  }, modulePath);
  console.log(`Chromium ${browser.context.browser()?.version() ?? ''}, 25,000 numbers, ms (times faster than n2words)`);
  console.log('| language | 1..25,000: n2words | `spellRange` | `spell` | 123,456,789..: n2words | `spellRange` | `spell` |');
  console.log('|---|---|---|---|---|---|---|');
  for (const row of rows) console.log(row);
} finally {
  await browser.close();
  await server.close();
}
