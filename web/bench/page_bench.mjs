// Measures the page in headless Chromium: for every language, the time from
// pressing "Anzeigen" on a 25,000-row listing to the first painted rows
// (performance.now around the click, then the frame after it), and the
// page's transfer size.
//   node web/bench/page_bench.mjs WEB_DIR [RUNS]
import { stat, readdir } from 'node:fs/promises';
import path from 'node:path';
import { serve, openBrowser } from '../test/harness.mjs';

const [webDir, runsText = '7'] = process.argv.slice(2);
if (!webDir) {
    console.error('usage: node page_bench.mjs WEB_DIR [RUNS]');
    process.exit(2);
}
const runs = Number(runsText);

let transfer = 0;
for (const name of await readdir(webDir)) {
    if (/\.(html|js|mjs|css|wasm)$/.test(name)) transfer += (await stat(path.join(webDir, name))).size;
}

const server = await serve(webDir);
const browser = await openBrowser();
const page = await browser.context.newPage();
await page.goto(server.url);
await page.waitForFunction(() => document.body.dataset.ready === 'true');

const languages = await page.$$eval('#radiogroup1 input', (items) => items.map((i) => [i.value, i.dataset.code]));
const results = [];
for (const [position, code] of languages) {
    const times = await page.evaluate(async ({ position, runs }) => {
        document.querySelector(`#radiogroup1 input[value="${position}"]`).checked = true;
        const out = [];
        for (let run = 0; run <= runs; ++run) {  // run 0 warms up
            document.querySelector('#edit1').value = '1';
            document.querySelector('#edit2').value = run % 2 ? '25000' : '999999999';
            const started = performance.now();
            document.querySelector('#button1').click();
            // A callback queued from the next animation frame runs once that frame is painted.
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
            if (run > 0) out.push(performance.now() - started);
        }
        return out;
    }, { position, runs });
    times.sort((a, b) => a - b);
    results.push({ code, median: times[Math.floor(times.length / 2)], worst: times[times.length - 1] });
}
await browser.close();
await server.close();

console.log(`page transfer size: ${transfer} bytes (${(transfer / 1024).toFixed(0)} KiB) in ${webDir}`);
console.log('25,000 rows, "Anzeigen" to first painted rows (ms):');
console.log('language        median    worst');
for (const r of results) {
    console.log(`${r.code.padEnd(14)} ${r.median.toFixed(1).padStart(7)} ${r.worst.toFixed(1).padStart(8)}`);
}
const slowest = Math.max(...results.map((r) => r.median));
console.log(`slowest median: ${slowest.toFixed(1)} ms (target <= 30 ms); transfer ${transfer <= 500 * 1024 ? 'within' : 'over'} 500 KB`);
