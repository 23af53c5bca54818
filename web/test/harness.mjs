// Serves the built page on 127.0.0.1 and opens it in headless Chromium.
import { createServer } from 'node:http';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png',
};

// A static server for one folder on an ephemeral port of the loopback.
export async function serve(root) {
    const server = createServer(async (request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
        const target = file.endsWith(path.sep) ? path.join(file, 'index.html') : file;
        try {
            const body = await readFile(target);
            response.writeHead(200, { 'Content-Type': kTypes[path.extname(target)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// The chromium to drive: $CHROMIUM, else the first on PATH.
export function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        } catch { /* try the next */ }
    }
    throw new Error('no chromium found: install Debian\'s chromium or set CHROMIUM');
}

// A phone: a narrow screen whose page is laid out for its own width (the
// page's viewport meta element) and shown at the scale that asks for.
export async function openPhone() {
    const browser = await chromium.launch({
        executablePath: chromiumPath(), headless: true, args: ['--disable-gpu', '--no-first-run'],
    });
    const context = await browser.newContext({
        viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    return { context, close: () => browser.close() };
}

export async function openBrowser() {
    const userDataDir = await mkdtemp(path.join(tmpdir(), 'zifferlinge-chromium-'));
    const context = await chromium.launchPersistentContext(userDataDir, {
        executablePath: chromiumPath(),
        headless: true,
        // The scroll bars are part of what is tested.
        ignoreDefaultArgs: ['--hide-scrollbars'],
        viewport: { width: 1100, height: 620 },
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'],
    });
    return {
        context,
        close: async () => {
            await context.close();
            await rm(userDataDir, { recursive: true, force: true });
        },
    };
}
