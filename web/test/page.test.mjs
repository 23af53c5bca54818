// The web edition in a real browser: listings against the command-line
// tool, bound corrections, linked scrolling and selection, Enter, copy and
// downloads, the layout on small screens and what a screen reader is told.
// Environment: WEB_DIR (the built page), CLI (zifferlinge-cli), JS_MODULE (the
// module, for its languages), SCREENSHOT_DIR.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { serve, openBrowser, openPhone } from './harness.mjs';

const webDir = process.env.WEB_DIR;
const cli = process.env.CLI;
// The module the page is built on, for its table of languages.
const { load } = await import(process.env.JS_MODULE);
const z = await load();
const screenshotDir = process.env.SCREENSHOT_DIR ?? webDir;
let server;
let browser;
let page;

before(async () => {
    assert.ok(webDir && cli, 'WEB_DIR and CLI must be set');
    server = await serve(webDir);
    browser = await openBrowser();
    page = await browser.context.newPage();
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.ready);
    assert.equal(await page.evaluate(() => document.body.dataset.ready), 'true');
});

after(async () => {
    await browser?.close();
    await server?.close();
});

// The radio item of a language, by its code.
const languageItem = (code) => `#radiogroup1 input[data-code="${code}"]`;

async function list(code, from, to) {
    await page.locator(languageItem(code)).check();
    await page.fill('#edit1', from);
    await page.fill('#edit2', to);
    await page.click('#button1');
}

// The rows drawn in a list, in order: [index, text].
function shownRows(listId) {
    return page.$$eval(`#${listId} .row:not([hidden])`, (rows) =>
        rows.map((r) => [Number(r.dataset.index), r.textContent, r.lang]).sort((a, b) => a[0] - b[0]));
}

const topIndex = (listId) => page.$eval(`#${listId}`, (e) => Math.round(e.scrollTop / 16));
// The words list follows the numerals list (and back) on scroll events,
// which an animated scroll keeps sending for a while, slower on a busy
// machine: waits until two looks 100 ms apart find both lists at the same
// top row and neither moving.
const scrollSettled = () => page.waitForFunction(() => {
    const tops = ['#listbox1', '#listbox2'].map((id) => Math.round(document.querySelector(id).scrollTop / 16)).join();
    const settled = window.lastTops === tops && tops.split(',')[0] === tops.split(',')[1];
    window.lastTops = tops;
    return settled;
}, null, { polling: 100, timeout: 10000 });
const selectedIndex = (listId) => page.$$eval(`#${listId} .row.selected`, (rows) => rows.map((r) => Number(r.dataset.index)));

// What `zifferlinge-cli list` writes, as bytes.
const cliBytes = (code, from, to, format = 'text') =>
    execFileSync(cli, ['list', '--format', format, code, from, to], { stdio: ['ignore', 'pipe', 'ignore'] });

// Both lists' scroll positions, read when the browser has run this frame's
// scroll events, just before it paints.
const scrollTops = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
    resolve(['#listbox1', '#listbox2'].map((id) => document.querySelector(id).scrollTop)))));

function cliRows(code, from, to) {
    const out = execFileSync(cli, ['list', code, from, to], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return out.split('\n').filter((l) => l !== '').map((line) => {
        const tab = line.indexOf('\t');
        return [line.slice(0, tab), line.slice(tab + 1)];
    });
}

test('every language lists the same rows as the command-line tool, in its tag and size', async () => {
    const codes = await page.$$eval('#radiogroup1 input', (items) => items.map((i) => i.dataset.code));
    assert.deepEqual(codes, z.languages().map((l) => l.code));
    for (const { code, tag, fontSize } of z.languages()) {
        for (const [from, to] of [['1', '22'], ['777777770', '777777789'], ['$3B9AC9F0', '999999999']]) {
            await list(code, from, to);
            const expected = cliRows(code, from, to);
            const numerals = await shownRows('listbox2');
            const words = await shownRows('listbox1');
            assert.deepEqual(numerals.map((r) => r[1]), expected.map((r) => r[0]), `${code} ${from}..${to} numerals`);
            assert.deepEqual(words.map((r) => r[1]), expected.map((r) => r[1]), `${code} ${from}..${to} words`);
            assert.ok(words.every((r) => r[2] === tag), `${code}: words rows carry the lang attribute ${tag}`);
        }
        // The window's points at 96 dots per inch, in whole pixels.
        const size = await page.$eval('#listbox1', (e) => getComputedStyle(e).fontSize);
        assert.equal(size, `${Math.round(fontSize * 4 / 3)}px`, `${code}: words list font size`);
    }
});

test('bounds are corrected and cut as the window does', async () => {
    const cases = [
        // typed from, typed to, shown from, shown to, rows
        ['1', '200', '1', '200', 200],
        ['abc', '5', '1', '5', 5],
        [' 12', '20', ' 12', '20', 9],
        ['$10', 'x12', '$10', 'x12', 3],
        ['-$10', '3', '1', '3', 3],
        ['1', '999999999', '1', '25000', 25000],
        ['100', '200000', '100', '25099', 25000],
        ['500', '200', '500', '200', 1],
        ['999990000', '', '999990000', '25000', 1],
        ['$FFFFFFFF', '2147483648', '1', '25000', 25000],
    ];
    for (const [from, to, shownFrom, shownTo, rows] of cases) {
        await list('de', from, to);
        assert.equal(await page.inputValue('#edit1'), shownFrom, `from ${JSON.stringify(from)}`);
        assert.equal(await page.inputValue('#edit2'), shownTo, `to ${JSON.stringify(to)}`);
        const count = await page.$eval('#listbox1 .row:not([hidden])', (r) => r.getAttribute('aria-setsize'));
        assert.equal(count, String(rows), `rows of ${JSON.stringify(from)}..${JSON.stringify(to)}`);
    }
    assert.match(await page.textContent('#label4'), /^\d+ ms$/);
});

test('Enter in an edit lists', async () => {
    await page.fill('#edit1', '30');
    await page.fill('#edit2', '31');
    await page.press('#edit2', 'Enter');
    assert.deepEqual((await shownRows('listbox2')).map((r) => r[1]), ['30', '31']);
});

test('the lists scroll together on the wheel and the scroll bar', async () => {
    await list('ja', '1', '25000');  // Japanese signs: a smaller font in the words list
    const words = await page.$('#listbox1');
    const box = await words.boundingBox();
    await page.mouse.move(box.x + 200, box.y + 100);
    await page.mouse.wheel(0, 1600);
    await page.waitForFunction(() => document.querySelector('#listbox1').scrollTop > 0);
    await scrollSettled();
    assert.ok(await topIndex('listbox1') > 0);
    assert.equal(await topIndex('listbox2'), await topIndex('listbox1'));

    // A click in the numerals list's scroll bar track, below the thumb: a page down.
    const numerals = await (await page.$('#listbox2')).boundingBox();
    const before = await topIndex('listbox2');
    await page.mouse.click(numerals.x + numerals.width - 5, numerals.y + numerals.height - 30);
    await page.waitForFunction((b) => Math.round(document.querySelector('#listbox2').scrollTop / 16) !== b, before);
    await scrollSettled();
    assert.notEqual(await topIndex('listbox2'), before);
    assert.equal(await topIndex('listbox1'), await topIndex('listbox2'));
});

test('selection is shared, by click and by keys', async () => {
    await list('de', '1', '200');
    const numerals = await (await page.$('#listbox2')).boundingBox();
    await page.mouse.click(numerals.x + 20, numerals.y + 9 * 16 + 8);  // the tenth row
    assert.deepEqual(await selectedIndex('listbox2'), [9]);
    assert.deepEqual(await selectedIndex('listbox1'), [9]);
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await selectedIndex('listbox1'), [10]);
    // A Ctrl+click does not empty a single-selection list.
    await page.keyboard.down('Control');
    await page.mouse.click(numerals.x + 20, numerals.y + 10 * 16 + 8);
    await page.keyboard.up('Control');
    assert.deepEqual(await selectedIndex('listbox2'), [10]);
    assert.deepEqual(await selectedIndex('listbox1'), [10]);
    // Down far past the view scrolls the words list along through the selection.
    for (let i = 0; i < 40; ++i) await page.keyboard.press('ArrowDown');
    assert.deepEqual(await selectedIndex('listbox1'), [50]);
    assert.ok((await topIndex('listbox1')) > 20);
});

test('Ctrl+C copies numeral TAB words', async () => {
    await list('ru', '21', '30');  // Russian: real letters, not display-font bytes
    const words = await (await page.$('#listbox1')).boundingBox();
    await page.mouse.click(words.x + 50, words.y + 2 * 16 + 8);
    await page.keyboard.press('Control+C');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, `23\t${cliRows('ru', '23', '23')[0][1]}`);
});

test('typed words are identified', async () => {
    assert.ok(await page.isVisible('#reverse'));
    await page.fill('#reverse-text', 'dreihundertzw\u00f6lf');
    await page.waitForFunction(() => document.querySelector('#reverse-result').textContent !== '');
    assert.match(await page.textContent('#reverse-result'), /Deutsch: 312/);
    await page.fill('#reverse-text', '\u03b5\u03bd\u03b1\u03c2');
    await page.waitForFunction(() => /Griechisch/.test(document.querySelector('#reverse-result').textContent));
    assert.match(await page.textContent('#reverse-result'), /Griechisch: 1\b/);
    await page.screenshot({ path: path.join(screenshotDir, 'web-identify.png') });
    await page.fill('#reverse-text', 'kein Zahlwort');
    await page.waitForFunction(() => /Keine/.test(document.querySelector('#reverse-result').textContent));
});

test('a screenshot for a look', async () => {
    for (const [code, name] of [['el', 'greek'], ['ja', 'japanese'], ['ru', 'russian']]) {
        await list(code, '1', '200');
        await page.screenshot({ path: path.join(screenshotDir, `web-${name}.png`) });
    }
});

test('the page works opened from disk, with nothing fetched', async () => {
    const fromDisk = await browser.context.newPage();
    const requests = [];
    fromDisk.on('request', (r) => requests.push(r.url()));
    await fromDisk.goto(`file://${path.resolve(webDir, 'index.html')}`);
    await fromDisk.waitForFunction(() => document.body.dataset.ready);
    assert.equal(await fromDisk.evaluate(() => document.body.dataset.ready), 'true');
    await fromDisk.fill('#edit1', '21');
    await fromDisk.fill('#edit2', '21');
    await fromDisk.click('#button1');
    assert.equal(await fromDisk.textContent('#listbox1 .row:not([hidden])'), 'einundzwanzig');
    assert.deepEqual(requests.filter((u) => !u.startsWith('file:') && !u.startsWith('data:')), []);
    await fromDisk.close();
});

test('the lists show the same rows at every moment, a whole row at the top', async () => {
    await list('ja', '1', '25000');  // Japanese signs: the words in a smaller font, rows as high
    const words = await (await page.$('#listbox1')).boundingBox();
    await page.mouse.move(words.x + 200, words.y + 100);
    for (const notches of [1, 1, 3, -2]) {
        await page.mouse.wheel(0, 100 * notches);
        const [a, b] = await scrollTops();
        assert.equal(a, b, `after ${notches} notches`);
        assert.equal(a % 16, 0, `a whole row at the top: ${a}`);
    }
    assert.equal((await scrollTops())[0], 3 * 16 * 3, 'three rows a notch');

    // Dragging the numerals list's scroll thumb: in step at every frame, on a whole row at the end.
    const numerals = await (await page.$('#listbox2')).boundingBox();
    const thumbX = numerals.x + numerals.width - 6;
    const thumbY = numerals.y + 20 + (await page.$eval('#listbox2', (e) => e.scrollTop / e.scrollHeight * (e.clientHeight - 30)));
    await page.mouse.move(thumbX, thumbY);
    await page.mouse.down();
    for (let step = 1; step <= 12; ++step) {
        await page.mouse.move(thumbX, thumbY + step * 7);
        const [a, b] = await scrollTops();
        assert.equal(a, b, `while dragging, step ${step}`);
    }
    await page.mouse.up();
    await page.waitForFunction(() => document.querySelector('#listbox2').scrollTop % 16 === 0, null, { timeout: 5000 });
    const [a, b] = await scrollTops();
    assert.ok(a > 3 * 16 * 3, `the drag scrolled: ${a}`);
    assert.equal(a, b);
    assert.equal(a % 16, 0);
    const first = (id) => page.$eval(id, (e) => Math.min(...[...e.querySelectorAll('.row:not([hidden])')]
        .filter((r) => r.offsetTop >= e.scrollTop).map((r) => Number(r.dataset.index))));
    assert.equal(await first('#listbox1'), await first('#listbox2'));
});

test('Enter anywhere in the window lists, as the default button does', async () => {
    const places = [
        ['a language item', languageItem('en')],
        ['the words list', '#listbox1'],
        ['the numerals list', '#listbox2'],
        ['the lower bound', '#edit1'],
    ];
    let n = 40;
    for (const [name, selector] of places) {
        await page.fill('#edit1', String(n));
        await page.fill('#edit2', String(n + 2));
        await page.focus(selector);
        await page.keyboard.press('Enter');
        assert.deepEqual((await shownRows('listbox2')).map((r) => r[1]), [String(n), String(n + 1), String(n + 2)], name);
        n += 10;
    }
    // The language item's Enter listed in that language.
    await page.locator(languageItem('en')).check();
    await page.fill('#edit1', '3');
    await page.fill('#edit2', '3');
    await page.focus(languageItem('en'));
    await page.keyboard.press('Enter');
    assert.deepEqual((await shownRows('listbox1')).map((r) => r[1]), ['three']);
    // Enter in the field of words back to numbers, outside the window, lists nothing.
    await page.fill('#edit1', '5');
    await page.focus('#reverse-text');
    await page.keyboard.press('Enter');
    assert.deepEqual((await shownRows('listbox2')).map((r) => r[1]), ['3']);
});

test('a screen reader is told the current row', async () => {
    await list('de', '1', '3000');
    const words = await (await page.$('#listbox1')).boundingBox();
    await page.mouse.click(words.x + 50, words.y + 2 * 16 + 8);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
    const told = () => page.$eval('#listbox1', (list) => {
        const id = list.getAttribute('aria-activedescendant');
        const row = id && document.getElementById(id);
        return row && [row.getAttribute('role'), row.getAttribute('aria-selected'), row.getAttribute('aria-posinset'),
            row.getAttribute('aria-setsize'), row.textContent, list.contains(row)];
    });
    assert.deepEqual(await told(), ['option', 'true', '6', '3000', 'sechs', true]);
    // Scrolled far away by the wheel, the current row is still there to be named.
    await page.mouse.move(words.x + 50, words.y + 100);
    await page.mouse.wheel(0, 100 * 40);
    assert.deepEqual(await told(), ['option', 'true', '6', '3000', 'sechs', true]);
    await page.keyboard.press('End');
    assert.deepEqual(await told(), ['option', 'true', '3000', '3000', 'dreitausend', true]);
    // Only the focused list names one.
    await page.focus('#edit1');
    assert.equal(await page.$eval('#listbox1', (l) => l.getAttribute('aria-activedescendant')), null);
});

test('"Alles kopieren" and the downloads give what the command-line tool writes', async () => {
    for (const [code, from, to] of [['en', '995', '1005'], ['ru', '999999990', '999999999'], ['tlh', '1', '30']]) {
        await list(code, from, to);
        await page.click('#copy-all');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, cliBytes(code, from, to).toString('utf8'), `${code}: Alles kopieren`);
        for (const format of ['text', 'tsv', 'csv', 'csv-excel']) {
            await page.selectOption('#format', format);
            const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
            const suffix = { text: 'txt', tsv: 'tsv', csv: 'csv', 'csv-excel': 'csv' }[format];
            assert.equal(download.suggestedFilename(), `Zifferlinge-${code}-${Number(from)}-${Number(to)}.${suffix}`);
            const bytes = await readFile(await download.path());
            assert.ok(bytes.equals(cliBytes(code, from, to, format)), `${code} as ${format}`);
        }
    }
});

test('the page has its own icon and asks for no /favicon.ico', async () => {
    const fresh = await browser.context.newPage();
    const requests = [];
    fresh.on('request', (r) => requests.push(new URL(r.url()).pathname));
    await fresh.goto(server.url);
    await fresh.waitForFunction(() => document.body.dataset.ready);
    await fresh.waitForTimeout(300);
    assert.match(await fresh.$eval('link[rel="icon"]', (l) => l.href), /^data:image\/svg\+xml;base64,/);
    assert.ok(!requests.includes('/favicon.ico'), requests.join(' '));
    await fresh.close();
});

// The controls, as on any screen, and whether each is on the screen and not
// covered by another.
async function checkUsable(view, width, name) {
    await view.waitForFunction(() => document.body.dataset.ready);
    const layout = await view.evaluate(() => {
        const ids = ['edit1', 'edit2', 'button1', 'radiogroup1', 'listbox1', 'listbox2', 'copy-all', 'format',
            'download', 'reverse-text'];
        const controls = ids.map((id) => document.getElementById(id))
            .concat([...document.querySelectorAll('#radiogroup1 input')]);
        return {
            scrollWidth: document.documentElement.scrollWidth,
            clientWidth: document.documentElement.clientWidth,
            scale: window.visualViewport.scale,
            controls: controls.map((c) => {
                c.scrollIntoView({ block: 'center' });
                const r = c.getBoundingClientRect();
                const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                return { id: c.id || c.value, left: r.left, right: r.right, width: r.width, height: r.height,
                    reachable: hit !== null && (hit === c || c.contains(hit) || hit.contains(c)) };
            }),
        };
    });
    assert.ok(layout.scrollWidth <= layout.clientWidth, `${name}: sideways scroll ${layout.scrollWidth} > ${layout.clientWidth}`);
    assert.equal(layout.scale, 1, `${name}: shown at its own scale`);
    for (const c of layout.controls) {
        assert.ok(c.width > 0 && c.height > 0 && c.left >= 0 && c.right <= width, `${name}: ${c.id} on the screen`);
        assert.ok(c.reachable, `${name}: ${c.id} not covered`);
    }
    // And they work: a language, bounds, Anzeigen.
    await view.locator(languageItem('ru')).click();
    await view.fill('#edit1', '21');
    await view.fill('#edit2', '22');
    await view.click('#button1');
    const first = await view.$eval('#listbox1 .row:not([hidden])', (r) => r.textContent);
    assert.equal(first, cliRows('ru', '21', '21')[0][1], `${name}: listed`);
    await view.screenshot({ path: path.join(screenshotDir, `web-${name}.png`), fullPage: true });
}

test('small screens: no sideways scroll, every control usable; the desktop keeps the window\'s layout', async () => {
    const view = await browser.context.newPage();
    for (const width of [360, 800, 1280]) {
        await view.setViewportSize({ width, height: 800 });
        await view.goto(server.url);
        await checkUsable(view, width, `width-${width}`);
    }
    // At the window's width and above, the window's places and sizes.
    const places = await view.evaluate(() => {
        const form = document.getElementById('form1').getBoundingClientRect();
        return Object.fromEntries(['edit1', 'edit2', 'button1', 'radiogroup1', 'listbox1', 'listbox2'].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [id, [r.left - form.left, r.top - form.top, r.width, r.height]];
        }).concat([['form1', [0, 0, form.width, form.height]]]));
    });
    assert.deepEqual(places, {
        form1: [0, 0, 984, 472], edit1: [208, 16, 121, 24], edit2: [392, 16, 121, 24], button1: [24, 432, 115, 25],
        radiogroup1: [16, 8, 130, 415], listbox1: [248, 48, 728, 388], listbox2: [152, 48, 92, 388],
    });
    await view.close();

    const phone = await openPhone();
    try {
        const onPhone = await phone.context.newPage();
        await onPhone.goto(server.url);
        await checkUsable(onPhone, 360, 'phone');
    } finally {
        await phone.close();
    }
});
