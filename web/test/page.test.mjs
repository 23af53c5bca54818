// The web edition in a real browser: listings against the command-line
// tool, bound corrections, linked scrolling and selection, copy.
// Environment: WEB_DIR (the built page), CLI (zifferlinge-cli), SCREENSHOT_DIR.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { serve, openBrowser } from './harness.mjs';

const webDir = process.env.WEB_DIR;
const cli = process.env.CLI;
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

async function list(position, from, to) {
    await page.locator(`#radiogroup1 input[value="${position}"]`).check();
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

function cliRows(code, from, to) {
    const out = execFileSync(cli, ['list', code, from, to], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return out.split('\n').filter((l) => l !== '').map((line) => {
        const tab = line.indexOf('\t');
        return [line.slice(0, tab), line.slice(tab + 1)];
    });
}

test('every language lists the same rows as the command-line tool', async () => {
    const codes = await page.$$eval('#radiogroup1 input', (items) => items.map((i) => i.dataset.code));
    assert.ok(codes.length > 20 && codes.every((c) => c));
    for (const [position, code] of codes.entries()) {
        for (const [from, to] of [['1', '22'], ['777777770', '777777789'], ['$3B9AC9F0', '999999999']]) {
            await list(position, from, to);
            const expected = cliRows(code, from, to);
            const numerals = await shownRows('listbox2');
            const words = await shownRows('listbox1');
            assert.deepEqual(numerals.map((r) => r[1]), expected.map((r) => r[0]), `${code} ${from}..${to} numerals`);
            assert.deepEqual(words.map((r) => r[1]), expected.map((r) => r[1]), `${code} ${from}..${to} words`);
            assert.ok(words.every((r) => r[2] !== ''), `${code}: words rows carry a lang attribute`);
        }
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
        await list(0, from, to);
        assert.equal(await page.inputValue('#edit1'), shownFrom, `from ${JSON.stringify(from)}`);
        assert.equal(await page.inputValue('#edit2'), shownTo, `to ${JSON.stringify(to)}`);
        const height = await page.$eval('#listbox1 .spacer', (s) => s.style.height);
        assert.equal(height, `${rows * 16}px`, `rows of ${JSON.stringify(from)}..${JSON.stringify(to)}`);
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
    await list(7, '1', '25000');  // Japanese signs: a smaller font in the words list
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
    await list(0, '1', '200');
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
    await list(13, '21', '30');  // Russian: real letters, not display-font bytes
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
    for (const [position, name] of [[5, 'greek'], [7, 'japanese'], [13, 'russian']]) {
        await list(position, '1', '200');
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
