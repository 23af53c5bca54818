// The window as a page: the same bounds, corrections and listing as the
// desktop program, through the library compiled to WebAssembly.
import { load } from 'zifferlinge';
import { VirtualList } from './virtual_list.js';

// The lang attribute of a words row: the language's code, except for the two
// constructed systems, which have none of their own.
const kLangAttribute = { 'zwanzig-eins': 'de-x-zwanzig', uni: 'art-x-uni' };

const $ = (id) => document.getElementById(id);

async function main() {
    const z = await load();
    const languages = z.languages();
    const edit1 = $('edit1');
    const edit2 = $('edit2');
    const button1 = $('button1');
    const label4 = $('label4');
    const words = new VirtualList($('listbox1'));
    const numerals = new VirtualList($('listbox2'));

    const group = $('radiogroup1');
    for (const language of languages) {
        const item = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'language';
        radio.value = String(language.position);
        radio.dataset.code = language.code;
        radio.checked = language.position === 0;
        item.append(radio, language.caption);
        group.appendChild(item);
    }
    const position = () => Number(group.querySelector('input:checked').value);

    let listing = null;  // the last listing (a list view of the module)

    function showListing() {
        const started = performance.now();
        const p = position();
        const view = z.listView(edit1.value, edit2.value, p);
        if (view.fromChanged) edit1.value = view.fromText;
        if (view.toChanged) edit2.value = view.toText;
        const code = languages[p].code;
        listing = view;
        $('listbox1').classList.toggle('small', languages[p].font === 'NumJapan');
        numerals.setRows(view.count, view.numeral);
        words.setRows(view.count, view.words, kLangAttribute[code] ?? code);
        label4.textContent = `${Math.round(performance.now() - started)} ms`;
        document.dispatchEvent(new CustomEvent('listed', { detail: { started } }));
    }

    // Linked scrolling by row index, on the user's scrolling only.
    words.onUserScroll = () => numerals.setTopIndex(words.topIndex);
    numerals.onUserScroll = () => words.setTopIndex(numerals.topIndex);
    // Linked selection.
    words.onUserSelect = () => numerals.select(words.selectedIndex);
    numerals.onUserSelect = () => words.select(numerals.selectedIndex);

    button1.addEventListener('click', showListing);
    for (const edit of [edit1, edit2]) {
        edit.addEventListener('keydown', (e) => {
            if (e.key === 'Enter') {
                e.preventDefault();
                showListing();
            }
        });
        // As in the window: an edit entered by Tab or click has its text selected.
        edit.addEventListener('focus', () => edit.select());
    }

    document.addEventListener('copy', (event) => {
        const list = document.activeElement;
        if (!listing || (list !== words.element && list !== numerals.element)) return;
        const i = words.selectedIndex;
        if (i < 0) return;
        event.clipboardData.setData('text/plain', `${listing.numeral(i)}\t${listing.words(i)}`);
        event.preventDefault();
    });

    // Words back to numbers, where the module can parse.
    $('reverse').hidden = typeof z.identify !== 'function';
    const reverseText = $('reverse-text');
    const reverseResult = $('reverse-result');
    reverseText.addEventListener('input', () => {
        const text = reverseText.value;
        if (text.trim() === '') {
            reverseResult.textContent = '';
            return;
        }
        const matches = z.identify(text);
        reverseResult.textContent = matches.length === 0
            ? 'Keine Zahlw\u00f6rter einer der Sprachen.'
            : matches.map((m) => `${m.caption}: ${m.number}`).join('\n');
    });

    edit1.focus();
    document.body.dataset.ready = 'true';
}

main().catch((error) => {
    document.body.dataset.ready = 'error';
    $('label4').textContent = `Fehler: ${error.message}`;
    throw error;
});
