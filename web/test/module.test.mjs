// The JavaScript package as a browser imports it from a web server, and as a
// bundler for browsers takes it in: the modules load their .wasm files from
// beside them (streamed, as application/wasm), and give the same words as
// under Node. Environment: JS_MODULE (the built package's index.mjs).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFile, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { build } from 'esbuild';
import { serve, openBrowser } from './harness.mjs';

const moduleDir = path.dirname(process.env.JS_MODULE);
const { load } = await import(process.env.JS_MODULE);
const { loadPractice } = await import(new URL('practice.mjs', pathToFileURL(process.env.JS_MODULE)));
const z = await load();
const practice = await loadPractice();
let server;
let browser;

before(async () => {
    server = await serve(moduleDir);
    browser = await openBrowser();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test('the package imported from a server fetches its WebAssembly and spells as under Node', async () => {
    const page = await browser.context.newPage();
    const wasmResponses = [];
    page.on('response', (response) => {
        if (response.url().endsWith('.wasm')) {
            wasmResponses.push([path.basename(new URL(response.url()).pathname), response.status(),
                response.headers()['content-type']]);
        }
    });
    const problems = [];
    page.on('console', (message) => problems.push(message.text()));
    await page.route(`${server.url}blank.html`, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html>' }));
    await page.goto(`${server.url}blank.html`);
    const numbers = [1, 22, 1000, 123456789, 999999999, -1, 2147483647, -2147483648];
    const got = await page.evaluate(async ({ numbers }) => {
        const { load } = await import('./index.mjs');
        const { loadPractice } = await import('./practice.mjs');
        const z = await load();
        const practice = await loadPractice();
        return {
            words: z.languages().map(({ code }) => numbers.map((n) => z.spell(n, code))),
            parsed: z.parse('zweiundzwanzig', 'de'),
            verdict: practice.check(1234, 'x', 'ru', 'number-words').verdict,
        };
    }, { numbers });
    assert.deepEqual(got.words, z.languages().map(({ code }) => numbers.map((n) => z.spell(n, code))));
    assert.deepEqual(got.parsed, z.parse('zweiundzwanzig', 'de'));
    assert.equal(got.verdict, practice.check(1234, 'x', 'ru', 'number-words').verdict);
    assert.deepEqual(wasmResponses.sort(), [
        ['zifferlinge_practice_wasm.wasm', 200, 'application/wasm'],
        ['zifferlinge_wasm.wasm', 200, 'application/wasm'],
    ]);
    // The loader says so when streaming fails and it falls back.
    assert.deepEqual(problems, []);
    await page.close();
});

test('a module whose .wasm is missing fails its load, and loads once the file is back', async () => {
    const page = await browser.context.newPage();
    await page.route(`${server.url}blank.html`, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html>' }));
    let missing = true;
    await page.route(`${server.url}zifferlinge_wasm.wasm`, (route) => (missing ? route.fulfill({ status: 404 }) : route.continue()));
    await page.goto(`${server.url}blank.html`);
    const first = await page.evaluate(async () => {
        const { load } = await import('./index.mjs');
        try {
            await load();
            return 'loaded';
        } catch (error) {
            return 'failed';
        }
    });
    assert.equal(first, 'failed');
    missing = false;
    const again = await page.evaluate(async () => {
        const { load } = await import('./index.mjs');
        return (await load()).spell(7, 'de');
    });
    assert.equal(again, z.spell(7, 'de'));
    await page.close();
});

test('a browser bundle of the package runs with the .wasm files copied beside it', async () => {
    const dir = await mkdtemp(path.join(tmpdir(), 'zifferlinge-bundle-'));
    try {
        await writeFile(path.join(dir, 'app.js'), `import { load } from ${JSON.stringify(process.env.JS_MODULE)};
            window.words = load().then((z) => z.spell(21, 'de'));`);
        await build({ entryPoints: [path.join(dir, 'app.js')], bundle: true, format: 'esm', platform: 'browser',
            outfile: path.join(dir, 'bundle.js'), logLevel: 'error' });
        await copyFile(path.join(moduleDir, 'zifferlinge_wasm.wasm'), path.join(dir, 'zifferlinge_wasm.wasm'));
        await writeFile(path.join(dir, 'index.html'), '<!doctype html><script type="module" src="bundle.js"></script>');
        const bundleServer = await serve(dir);
        const page = await browser.context.newPage();
        try {
            await page.goto(bundleServer.url);
            assert.equal(await page.evaluate(() => window.words), z.spell(21, 'de'));
        } finally {
            await page.close();
            await bundleServer.close();
        }
    } finally {
        await rm(dir, { recursive: true, force: true });
    }
});
