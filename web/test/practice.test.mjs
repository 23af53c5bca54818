// The page's practice in a real browser: right answers, another spelling,
// wrong ones with their marks, kana for the Japanese signs, progress kept in
// IndexedDB across a reload and reset after asking, hearing hidden without
// a voice and spoken with one, and practice without IndexedDB.
// Environment: WEB_DIR (the built page), JS_MODULE (the module, for the
// expected words), SCREENSHOT_DIR.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve, openBrowser } from './harness.mjs';

const webDir = process.env.WEB_DIR;
const screenshotDir = process.env.SCREENSHOT_DIR ?? webDir;
const { load } = await import(process.env.JS_MODULE);
const { loadPractice } = await import(new URL('practice.mjs', pathToFileURL(process.env.JS_MODULE)));
const z = await load();
const practice = await loadPractice();
let server;
let browser;
let page;

// A speech synthesis with one German voice that notes what it is given.
function fakeSpeech() {
    const voice = { lang: 'de-DE', name: 'Test', default: true, localService: true, voiceURI: 'test' };
    window.spoken = [];
    window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
    Object.defineProperty(window, 'speechSynthesis', {
        value: {
            getVoices: () => [voice],
            speak: (u) => window.spoken.push({ text: u.text, lang: u.lang }),
            cancel: () => {},
            addEventListener: () => {},
        },
    });
}

// Practice's module loads once its section is in view.
async function showPractice(p) {
    await p.$eval('#practice', (section) => section.scrollIntoView());
    await p.waitForFunction(() => document.querySelector('#practice').dataset.ready);
    assert.equal(await p.$eval('#practice', (section) => section.dataset.ready), 'true');
}

async function openUnscrolled(target, init, viewport) {
    const opened = await browser.context.newPage();
    if (viewport) await opened.setViewportSize(viewport);
    if (init) await opened.addInitScript(init);
    await opened.goto(target ?? server.url);
    await opened.waitForFunction(() => document.body.dataset.ready);
    assert.equal(await opened.evaluate(() => document.body.dataset.ready), 'true');
    return opened;
}

async function open(target, init) {
    const opened = await openUnscrolled(target, init);
    await showPractice(opened);
    return opened;
}

before(async () => {
    assert.ok(webDir && process.env.JS_MODULE, 'WEB_DIR and JS_MODULE must be set');
    server = await serve(webDir);
    browser = await openBrowser();
    page = await open();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

const asked = (p = page) => p.$eval('#practice-question', (q) => Number(q.dataset.number));

async function answer(text, p = page) {
    await p.fill('#practice-answer', text);
    await p.press('#practice-answer', 'Enter');
    await p.waitForFunction(() => document.querySelector('#practice-result').dataset.verdict);
    return p.$eval('#practice-result', (r) => r.dataset.verdict);
}

async function next(p = page) {
    const before = await asked(p);
    await p.press('#practice-answer', 'Enter');
    await p.waitForFunction(() => !document.querySelector('#practice-result').dataset.verdict);
    return before;
}

async function chooseLanguage(code, p = page) {
    await p.locator(`#radiogroup1 input[data-code="${code}"]`).check();
    await p.waitForFunction((c) => document.querySelector('#practice-answer').lang === c, code);
}

test('right, in another spelling, and wrong with the differing letters marked', async () => {
    assert.match(await page.textContent('#practice-heading'), /Deutsch, die Zahlen 1 bis 200/);
    const first = await asked();
    assert.equal(await page.textContent('#practice-question'), practice.shown(first, 'de').numeral);
    assert.equal(await answer(practice.shown(first, 'de').words), 'right');
    assert.match(await page.textContent('#practice-result'), /Richtig\./);
    await next();

    const second = await asked();
    assert.notEqual(second, first);
    const words = practice.shown(second, 'de').words;
    assert.equal(await answer(words.toUpperCase()), 'rightOtherForm');
    assert.match(await page.textContent('#practice-result'), new RegExp(`Es schreibt: ${words}`));
    await next();

    const third = await asked();
    assert.equal(await answer(practice.shown(third === 200 ? 199 : third + 1, 'de').words), 'wrong');
    const missing = await page.$$eval('#practice-result .missing, #practice-result .extra', (m) => m.map((e) => e.textContent));
    const expected = practice.check(third, practice.shown(third === 200 ? 199 : third + 1, 'de').words, 'de', 'number-words');
    assert.deepEqual(missing, [...expected.rightMarks, ...expected.answerMarks].filter((s) => s.differs).map((s) => s.text));
    assert.match(await page.textContent('#practice-due'), new RegExp(`F\u00e4llig: ${third}`));
    await page.screenshot({ path: path.join(screenshotDir, 'web-practice-wrong.png'), fullPage: true });
});

test('a listing restarts practice without taking the focus; "Weiter" hands it to the answer', async () => {
    // Without IndexedDB, so that its answer is kept from the other tests' progress.
    const fresh = await open(undefined, () => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await fresh.fill('#edit1', '5');
    await fresh.fill('#edit2', '9');
    await fresh.press('#edit2', 'Enter');
    await fresh.waitForFunction(() => {
        const n = Number(document.querySelector('#practice-question').dataset.number);
        return /die Zahlen 5 bis 9/.test(document.querySelector('#practice-heading').textContent) && n >= 5 && n <= 9;
    });
    assert.equal(await fresh.evaluate(() => document.activeElement.id), 'edit2');
    // Typing goes on where the user is.
    await fresh.keyboard.press('End');
    await fresh.keyboard.type('9');
    assert.equal(await fresh.inputValue('#edit2'), '99');
    assert.equal(await fresh.inputValue('#practice-answer'), '');

    await fresh.fill('#practice-answer', 'x');
    await fresh.click('#practice-check');
    await fresh.waitForFunction(() => document.querySelector('#practice-result').dataset.verdict);
    await fresh.click('#practice-next');
    await fresh.waitForFunction(() => !document.querySelector('#practice-result').dataset.verdict);
    assert.equal(await fresh.evaluate(() => document.activeElement.id), 'practice-answer');
    await fresh.close();
});

test('practice waits until its section comes into view', async () => {
    // A window lower than the page's, which ends a little below the lists.
    const fresh = await openUnscrolled(undefined, undefined, { width: 1100, height: 400 });
    await fresh.press('#edit2', 'Enter');  // a listing, which restarts practice once it is there
    await fresh.waitForFunction(() => document.querySelector('#listbox1 .row'));
    const below = await fresh.$eval('#practice', (section) => section.getBoundingClientRect().top - window.innerHeight);
    assert.ok(below > 200, `the section starts ${below} px below the view`);
    assert.equal(await fresh.$eval('#practice', (section) => section.dataset.ready), undefined);
    assert.equal(await fresh.textContent('#practice-question'), '');
    await showPractice(fresh);
    assert.notEqual(await fresh.textContent('#practice-question'), '');
    await fresh.close();
});

test('progress is kept across a reload, shown, and reset after asking', async () => {
    const missed = Number((await page.textContent('#practice-due')).match(/F\u00e4llig: (\d+)/)[1]);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await showPractice(page);
    assert.equal(await asked(), missed, 'the missed number first');
    await page.click('#practice-progress summary');
    await page.waitForFunction(() => /Antworten/.test(document.querySelector('#practice-summary').textContent));
    assert.match(await page.textContent('#practice-summary'), /3 Antworten, davon 2 richtig/);
    const bars = await page.$$eval('#practice-chart .bar', (b) => b.map((e) => [e.dataset.answers, e.dataset.right]));
    assert.deepEqual(bars, [['3', '2']]);
    const cases = practice.shown(missed, 'de').cases;
    const missedList = await page.$$eval('#practice-missed li', (items) => items.map((i) => i.textContent));
    for (const name of cases) assert.ok(missedList.some((item) => item.startsWith(`${name}: 1 von`)), name);
    await page.screenshot({ path: path.join(screenshotDir, 'web-practice-progress.png'), fullPage: true });

    page.once('dialog', (dialog) => dialog.dismiss());
    await page.click('#practice-reset');
    assert.match(await page.textContent('#practice-summary'), /3 Antworten/);
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#practice-reset');
    await page.waitForFunction(() => /Noch keine Antworten/.test(document.querySelector('#practice-summary').textContent));
    assert.deepEqual(await page.$$eval('#practice-chart .bar', (b) => b.length), 0);
});

test('the Japanese signs take kana and real signs', async () => {
    await chooseLanguage('ja');
    assert.match(await page.textContent('#practice-input-note'), /Hiragana oder Katakana/);
    const n = await asked();
    assert.equal(await answer(practice.shown(n, 'ja').kana), 'rightOtherForm');
    assert.match(await page.textContent('#practice-result'), /in Kana/);
    await next();
    const m = await asked();
    assert.equal(await answer(practice.shown(m, 'ja').words), 'right');
    await chooseLanguage('de');
});

test('hearing is hidden without a voice, and spoken where there is one', async () => {
    const voices = await page.evaluate(() => globalThis.speechSynthesis?.getVoices().length ?? 0);
    if (voices === 0) {
        assert.deepEqual(await page.$$eval('#practice-directions label', (l) => l.map((e) => e.hidden)), [false, false, true, true]);
    }
    const speaking = await open(undefined, fakeSpeech);
    assert.deepEqual(await speaking.$$eval('#practice-directions label', (l) => l.map((e) => e.hidden)), [false, false, false, false]);
    await speaking.locator('#practice-directions input[value="hear-number"]').check();
    await speaking.waitForFunction(() => window.spoken.length > 0);
    const n = await asked(speaking);
    assert.deepEqual(await speaking.evaluate(() => window.spoken), [{ text: practice.shown(n, 'de').speech, lang: 'de-DE' }]);
    assert.ok(await speaking.isVisible('#practice-again'));
    await speaking.click('#practice-again');
    assert.equal(await speaking.evaluate(() => window.spoken.length), 2);
    assert.equal(await answer(String(n), speaking), 'right');
    assert.match(await speaking.textContent('#practice-result'), new RegExp(practice.shown(n, 'de').words));
    // Klingon has no browser voice here: hearing goes, and so does its direction.
    await chooseLanguage('tlh', speaking);
    await speaking.waitForFunction(() => document.querySelector('#practice-directions input:checked').value === 'number-words');
    assert.deepEqual(await speaking.$$eval('#practice-directions label', (l) => l.map((e) => e.hidden)), [false, false, true, true]);
    await speaking.close();
});

test('without IndexedDB practice goes on and says that nothing is kept', async () => {
    const without = await open(undefined, () => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    assert.ok(await without.isVisible('#practice-store-note'));
    assert.match(await without.textContent('#practice-store-note'), /nicht gespeichert werden.*\u00dcben geht trotzdem/);
    const n = await asked(without);
    assert.equal(await answer(practice.shown(n, 'de').words, without), 'right');
    await without.close();
});
