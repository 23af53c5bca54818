// Builds the page into one self-contained index.html: the style, the page's
// code and the modules' WebAssembly in one file, so that it works from any
// static host, from disk and offline.
//   node build_page.mjs OUT_DIR JS_MODULE
// JS_MODULE is the index.mjs of the built JavaScript module.
import { build } from 'esbuild';
import { readFile, writeFile, mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [outDir, jsModule] = process.argv.slice(2);
if (!outDir || !jsModule) {
    console.error('usage: node build_page.mjs OUT_DIR JS_MODULE');
    process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const moduleDir = path.dirname(path.resolve(jsModule));

// The module reads its .wasm files beside it (wasm_binary.mjs); in the page
// they come inline instead, as base64 decoded when a module loads.
const inlineWasm = {
    name: 'inline-wasm',
    setup(build) {
        build.onResolve({ filter: /[/\\]wasm_binary\.mjs$/ }, () => ({ path: 'wasm_binary', namespace: 'inline-wasm' }));
        build.onLoad({ filter: /.*/, namespace: 'inline-wasm' }, async () => {
            const files = ['zifferlinge_wasm.wasm', 'zifferlinge_practice_wasm.wasm'];
            const inlined = {};
            for (const file of files) inlined[file] = (await readFile(path.join(moduleDir, file))).toString('base64');
            return {
                loader: 'js',
                contents: `const inlined = ${JSON.stringify(inlined)};
export async function wasmOptions(file) {
  const text = atob(inlined[file]);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return { wasmBinary: bytes };
}`,
            };
        });
    },
};

const bundle = await build({
    entryPoints: [path.join(here, 'app.js')],
    bundle: true,
    format: 'esm',
    platform: 'browser',
    minify: true,
    write: false,
    // Practice's module is imported when its section comes into view; bundled
    // without splitting, its code runs and its WebAssembly compiles only then.
    alias: {
        zifferlinge: path.resolve(jsModule),
        'zifferlinge/practice': path.join(moduleDir, 'practice.mjs'),
    },
    plugins: [inlineWasm],
    // The module's code for Node is never reached in a browser.
    external: ['fs', 'path', 'crypto', 'url', 'module', 'node:*'],
    logLevel: 'warning',
});
const script = bundle.outputFiles[0].text;
const style = await readFile(path.join(here, 'style.css'), 'utf8');
// The page's icon is the program's, inlined: nothing is fetched for it.
const icon = await readFile(path.join(here, '..', 'resources', 'zifferlinge.svg'));
let page = await readFile(path.join(here, 'index.html'), 'utf8');

// Inline pieces must not close their own element early.
const safe = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);
page = page
    .replace('<link rel="stylesheet" href="style.css">', () => `<style>\n${safe(style, 'style')}</style>`)
    .replace('href="icon.svg"', () => `href="data:image/svg+xml;base64,${icon.toString('base64')}"`)
    .replace('<script type="module" src="app.js"></script>', () => `<script type="module">${safe(script, 'script')}</script>`);
if (page.includes('src="app.js"') || page.includes('href="style.css"') || page.includes('href="icon.svg"')) {
    throw new Error('index.html no longer has the places where the style and the code go');
}
await mkdir(outDir, { recursive: true });
await writeFile(path.join(outDir, 'index.html'), page);
console.log(`${path.join(outDir, 'index.html')}: ${Buffer.byteLength(page)} bytes`);
