// Practice on the page: the checked language over the bounds as typed, in
// the directions the window offers, through the module's practice (the
// library's scheduler and checking), progress in IndexedDB. Practice's
// module is loaded once the section comes into view, so that the page's
// start does not wait for it. Hearing goes through the browser's speech
// synthesis and is offered only where it has a voice for the language.
import { openPracticeStore } from './practice_store.js';
import { drawChart } from './practice_chart.js';

const $ = (id) => document.getElementById(id);

function escapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

function marked(segments, className) {
    return segments.map((s) => (s.differs ? `<span class="${className}">${escapeHtml(s.text)}</span>` : escapeHtml(s.text))).join('');
}

// What may be typed, as the window says it.
function inputNote(practice, language, direction) {
    if (!direction.answerInWords) return 'Die Zahl in Ziffern, auch in Dreiergruppen (12 345).';
    const base = 'Gro\u00df- und Kleinschreibung, Akzente, Leerzeichen und Bindestriche z\u00e4hlen nicht; ' +
        '\u00fcbliche andere Schreibweisen gelten auch.';
    const example = practice.shown(21, language.position);
    if (language.code === 'ja') {
        return `Zahlzeichen (${example.words}) \u00fcber die Eingabemethode des Systems, oder die Silben der Umschrift ` +
            `in Hiragana oder Katakana (${example.kana}). ${base}`;
    }
    if (language.code === 'ja-Latn') return `In Umschrift (${example.words}) oder in Hiragana oder Katakana (${example.kana}). ${base}`;
    if (language.font !== 'Verdana') return `In den Buchstaben der Sprache (${example.words}), etwa \u00fcber die Tastaturbelegung des Systems. ${base}`;
    return base;
}

// Sets practice up once its section is in view (or near it), or at once
// where the browser cannot tell; the section's data-ready says when it is
// "true" (or "error"). restart() does nothing before.
export function setUpPractice(languages, window) {
    const section = $('practice');
    let ready = null;
    const begin = () => {
        ready ??= import('zifferlinge/practice')
            .then(({ loadPractice }) => loadPractice())
            .then((practice) => startPractice(practice, languages, window))
            .then((started) => {
                section.dataset.ready = 'true';
                return started;
            }, (error) => {
                section.dataset.ready = 'error';
                $('practice-heading').textContent = `Fehler: ${error.message}`;
                throw error;
            });
    };
    if (typeof IntersectionObserver === 'function') {
        const observer = new IntersectionObserver((entries) => {
            if (!entries.some((entry) => entry.isIntersecting)) return;
            observer.disconnect();
            begin();
        }, { rootMargin: '200px' });
        observer.observe(section);
        section.addEventListener('focusin', begin, { once: true });
    } else {
        begin();
    }
    // A practice that failed to load has said so already.
    return { restart: () => ready?.then((started) => started.restart(), () => {}) };
}

async function startPractice(practice, languages, window) {
    const store = await openPracticeStore();
    const directions = practice.directions();
    const synthesis = globalThis.speechSynthesis;
    const question = $('practice-question');
    const answerEdit = $('practice-answer');
    const checkButton = $('practice-check');
    const nextButton = $('practice-next');
    const againButton = $('practice-again');
    const result = $('practice-result');
    const storeNote = $('practice-store-note');
    const showStoreProblem = () => {
        storeNote.hidden = store.keeping;
        storeNote.textContent = store.problem;
    };
    showStoreProblem();

    const group = $('practice-directions');
    for (const direction of directions) {
        const item = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'practice-direction';
        radio.value = direction.code;
        radio.checked = direction.way === 0;
        item.append(radio, ` ${direction.label}`);
        item.dataset.hearing = String(direction.hearing);
        group.appendChild(item);
    }
    const checkedDirection = () => directions.find((d) => d.code === group.querySelector('input:checked').value);

    let session = null;
    let language = languages[0];
    let direction = directions[0];
    let asked = 0;
    let heardAgain = false;
    let checked = null;
    let generation = 0;
    const today = () => practice.today();

    // The browser's voice for the language: the one whose language is the
    // voice the window speaks it with (de, el, ja, ...); none for the rest.
    const voiceFor = (position) => {
        if (!synthesis) return null;
        const wanted = practice.shown(1, position).voice.toLowerCase();
        return synthesis.getVoices().find((v) => {
            const lang = v.lang.toLowerCase().replace('_', '-');
            return lang === wanted || lang.startsWith(`${wanted}-`);
        }) ?? null;
    };
    const showHearing = () => {
        const offered = voiceFor(language.position) !== null;
        for (const item of group.querySelectorAll('label[data-hearing="true"]')) item.hidden = !offered;
        if (!offered && checkedDirection().hearing) {
            group.querySelector('input[value="number-words"]').checked = true;
            return true;
        }
        return false;
    };
    const speak = () => {
        const voice = voiceFor(language.position);
        if (!voice) return;
        const utterance = new SpeechSynthesisUtterance(practice.shown(asked, language.position).speech);
        utterance.voice = voice;
        utterance.lang = voice.lang;
        synthesis.cancel();
        synthesis.speak(utterance);
    };

    function showDue() {
        const { numbers, casesInRange, casesMet } = session.due(today());
        if (numbers.length === 0) {
            $('practice-due').textContent =
                `Nichts f\u00e4llig: neue Zahlen, nach Wortbildung gemischt (${casesMet} von ${casesInRange} F\u00e4llen getroffen).`;
            return;
        }
        const shown = numbers.slice(0, 8).map((n) => practice.shown(n, language.position).numeral);
        $('practice-due').textContent = `F\u00e4llig: ${shown.join(', ')}${numbers.length > 8 ? ` und ${numbers.length - 8} weitere` : ''}.`;
    }

    function ask() {
        asked = session.next(today());
        heardAgain = false;
        checked = null;
        const shown = practice.shown(asked, language.position);
        question.dataset.number = String(asked);
        question.lang = direction.code === 'words-number' ? language.tag : 'de';
        question.textContent = direction.code === 'number-words' ? shown.numeral
            : direction.code === 'words-number' ? shown.words
                : `H\u00f6ren Sie zu und schreiben Sie ${direction.code === 'hear-number' ? 'die Zahl' : 'die W\u00f6rter'}.`;
        answerEdit.value = '';
        answerEdit.readOnly = false;
        answerEdit.lang = direction.answerInWords ? language.tag : '';
        checkButton.disabled = false;
        nextButton.disabled = true;
        result.replaceChildren();
        delete result.dataset.verdict;
        if (direction.hearing) speak();
        showDue();
        // The next question takes the focus only from within practice: a
        // listing or a language chosen above restarts practice, and the
        // user typing there keeps the focus.
        if ($('practice').contains(document.activeElement)) answerEdit.focus({ preventScroll: true });
    }

    async function start() {
        const mine = ++generation;
        session?.close();
        session = null;
        language = languages[window.position()];
        showHearing();
        direction = checkedDirection();
        const [from, to] = window.bounds();
        const cards = await store.cards(language.code, direction.code);
        if (mine !== generation) return;
        session = practice.session(language.position, direction.code, { from, to, cards, day: today() });
        $('practice-heading').innerHTML = `<b>${escapeHtml(language.caption)}</b>, die Zahlen ` +
            `${practice.shown(session.from, 0).numeral} bis ${practice.shown(session.to, 0).numeral}`;
        againButton.hidden = !direction.hearing;
        $('practice-input-note').textContent = inputNote(practice, language, direction);
        ask();
        if ($('practice-progress').open) await showProgress();
    }

    function showResult() {
        const c = checked;
        const shown = practice.shown(asked, language.position);
        const words = escapeHtml(shown.words);
        let html;
        if (c.verdict === 'right') {
            html = '<p><span class="right">Richtig.</span></p>';
        } else if (c.verdict === 'rightOtherForm' && !direction.answerInWords) {
            html = `<p><span class="right">Richtig:</span> ${escapeHtml(language.caption)} hat f\u00fcr ` +
                `${c.answerMeans[0]} dieselben W\u00f6rter wie f\u00fcr ${shown.numeral}.</p>`;
        } else if (c.verdict === 'rightOtherForm') {
            html = `<p><span class="right">Richtig${c.inKana ? ' (in Kana)' : ''},</span> aber nicht in den W\u00f6rtern des ` +
                `Programms. Es schreibt: <b lang="${language.tag}">${words}</b></p>`;
        } else {
            html = '<p><span class="wrong">Falsch.</span></p>' +
                `<p>Richtig ist${c.inKana ? ' in Kana' : ''}: <span class="marks" lang="${language.tag}">${marked(c.rightMarks, 'missing')}</span></p>`;
            if (c.inKana) html += `<p>In Zahlzeichen: ${words}</p>`;
            html += `<p>Ihre Antwort: <span class="marks">${c.answerMarks.length ? marked(c.answerMarks, 'extra') : '<i>keine</i>'}</span></p>`;
            if (direction.answerInWords && c.answerMeans.length > 0) {
                html += `<p>Ihre W\u00f6rter stehen f\u00fcr ${c.answerMeans.map((n) => practice.shown(n, 0).numeral).join(', ')}.</p>`;
            }
        }
        if (!direction.answerInWords) html += `<p>${shown.numeral} = <span lang="${language.tag}">${words}</span></p>`;
        html += `<p class="note">Wortbildung: ${shown.cases.map(escapeHtml).join(', ')}</p>`;
        const days = c.card.due - today();
        const when = c.card.lastQuality < 4 ? 'gleich noch einmal' : days <= 1 ? 'morgen wieder' : `in ${days} Tagen wieder`;
        html += `<p class="note">Diese Zahl kommt ${when}.</p>`;
        result.innerHTML = html;
        result.dataset.verdict = c.verdict;
    }

    async function submit() {
        if (checked || !session) return;
        const text = answerEdit.value;
        const day = today();
        checked = session.answer(asked, text, { heardAgain, today: day });
        answerEdit.readOnly = true;
        checkButton.disabled = true;
        nextButton.disabled = false;
        showResult();
        showDue();
        const answer = {
            answeredAt: Date.now(), day, language: language.code, direction: direction.code, number: asked, answer: text,
            verdict: checked.verdict, quality: checked.quality,
        };
        if (store.keeping && !(await store.record(answer, checked.card))) showStoreProblem();
        document.dispatchEvent(new CustomEvent('practice-answered', { detail: { number: answer.number, verdict: answer.verdict } }));
        if ($('practice-progress').open) await showProgress();
    }

    async function showProgress() {
        const answers = await store.answers(language.code, direction.code);
        const summary = practice.summary(answers.map((a) => ({ day: a.day, number: a.number, right: a.verdict !== 'wrong' })),
            language.position);
        drawChart($('practice-chart'), summary.days, today());
        const right = answers.filter((a) => a.verdict !== 'wrong').length;
        $('practice-summary').textContent = !store.keeping ? store.problem
            : answers.length === 0 ? `Noch keine Antworten (${language.caption}, ${direction.label}).`
                : `${language.caption}, ${direction.label}: ${answers.length} ${answers.length === 1 ? 'Antwort' : 'Antworten'}, davon ${right} richtig ` +
                  `(${Math.round((100 * right) / answers.length)} %).`;
        const missed = $('practice-missed');
        missed.replaceChildren(...summary.mostMissed.slice(0, 6).map((m) => {
            const item = document.createElement('li');
            item.textContent = `${m.name}: ${m.wrong} von ${m.answers} falsch`;
            return item;
        }));
        $('practice-reset').disabled = !store.keeping;
        $('practice-reset-all').disabled = !store.keeping;
    }

    async function reset(all) {
        const what = all ? 'den ganzen Lernstand' : `den Lernstand von ${language.caption}, ${direction.label}`;
        if (!confirm(`Wirklich ${what} l\u00f6schen? Gel\u00f6schte Antworten lassen sich nicht wiederherstellen.`)) return;
        if (!(await (all ? store.reset() : store.reset(language.code, direction.code)))) showStoreProblem();
        await start();
        await showProgress();
    }

    checkButton.addEventListener('click', submit);
    nextButton.addEventListener('click', () => checked && ask());
    answerEdit.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        if (checked) {
            ask();
        } else {
            submit();
        }
    });
    againButton.addEventListener('click', () => {
        if (!checked) heardAgain = true;
        speak();
    });
    group.addEventListener('change', () => start());
    $('practice-progress').addEventListener('toggle', () => $('practice-progress').open && showProgress());
    $('practice-reset').addEventListener('click', () => reset(false));
    $('practice-reset-all').addEventListener('click', () => reset(true));
    synthesis?.addEventListener?.('voiceschanged', () => {
        if (showHearing()) start();
    });
    await start();
    return { restart: start };
}
