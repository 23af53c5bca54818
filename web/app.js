// The window as a page: the same bounds, corrections and listing as the
// desktop program, through the library compiled to WebAssembly.
import { load } from 'zifferlinge';
import { VirtualList } from './virtual_list.js';
import { kFormats, listingText } from './row_formats.js';
import { setUpPractice } from './practice.js';

// CSS pixels per point, as the window has them at 96 dots per inch.
const kPixelsPerPoint = 96 / 72;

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
    let listedCode = '';  // its language's code

    function showListing() {
        const started = performance.now();
        const p = position();
        const view = z.listView(edit1.value, edit2.value, p);
        if (view.fromChanged) edit1.value = view.fromText;
        if (view.toChanged) edit2.value = view.toText;
        const code = languages[p].code;
        listing = view;
        listedCode = code;
        // The words in their language's size, in whole pixels as the window draws them.
        $('listbox1').style.fontSize = `${Math.round(languages[p].fontSize * kPixelsPerPoint)}px`;
        numerals.setRows(view.count, view.numeral);
        words.setRows(view.count, view.words, languages[p].tag);
        label4.textContent = `${Math.round(performance.now() - started)} ms`;
        for (const control of [$('copy-all'), $('download')]) control.disabled = false;
        document.dispatchEvent(new CustomEvent('listed', { detail: { started } }));
    }

    // The lists follow each other pixel for pixel while the user scrolls one.
    words.onUserScroll = () => numerals.setScrollTop(words.element.scrollTop);
    numerals.onUserScroll = () => words.setScrollTop(numerals.element.scrollTop);
    // Linked selection.
    words.onUserSelect = () => numerals.select(words.selectedIndex);
    numerals.onUserSelect = () => words.select(numerals.selectedIndex);

    button1.addEventListener('click', showListing);
    // Enter anywhere in the window presses the default button "Anzeigen"
    // (on the button itself it is the button's own press).
    $('form1').addEventListener('keydown', (e) => {
        if (e.key !== 'Enter' || e.target === button1 || e.altKey || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        showListing();
    });
    for (const edit of [edit1, edit2]) {
        // As in the window: an edit entered by Tab or click has its text selected.
        edit.addEventListener('focus', () => edit.select());
    }

    // Ctrl+C in a list copies its selected row; "Alles kopieren" every row.
    let copyAll = false;
    document.addEventListener('copy', (event) => {
        if (!listing) return;
        let text;
        if (copyAll) {
            text = listingText('text', listing.count, listing.numeral, listing.words);
        } else {
            const list = document.activeElement;
            if (list !== words.element && list !== numerals.element) return;
            const i = words.selectedIndex;
            if (i < 0) return;
            text = `${listing.numeral(i)}\t${listing.words(i)}`;
        }
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
    });
    const status = $('export-status');
    $('copy-all').addEventListener('click', () => {
        if (!listing) return;
        copyAll = true;
        const copied = document.execCommand('copy');
        copyAll = false;
        status.textContent = copied ? `${listing.count} Zeilen kopiert.` : 'Die Zeilen konnten nicht kopiert werden.';
    });

    // Downloads: the listing as a file in the formats the window saves.
    const format = $('format');
    for (const [name, { label, suffix }] of Object.entries(kFormats)) {
        format.add(new Option(`${label} (*.${suffix})`, name));
    }
    $('download').addEventListener('click', () => {
        if (!listing) return;
        const { suffix, type } = kFormats[format.value];
        const text = listingText(format.value, listing.count, listing.numeral, listing.words);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
        link.download = `Zifferlinge-${listedCode}-${listing.numeral(0)}-${listing.numeral(listing.count - 1)}.${suffix}`;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        status.textContent = `${link.download} mit ${listing.count} Zeilen.`;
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

    // Practice of the checked language over the bounds, started again when
    // either changes hands.
    const practice = setUpPractice(languages, { position, bounds: () => [edit1.value, edit2.value] });
    group.addEventListener('change', () => practice.restart());
    document.addEventListener('listed', () => practice.restart());

    edit1.focus();
    document.body.dataset.ready = 'true';
}

main().catch((error) => {
    document.body.dataset.ready = 'error';
    $('label4').textContent = `Fehler: ${error.message}`;
    throw error;
});
