// A listing as text in the formats the window saves and the command-line
// tool writes, byte for byte alike (UTF-8):
//   text       "numeral TAB words" lines
//   tsv        a header line "number TAB words", then the rows; a tab, a line
//              end or a backslash inside a field as \t, \n, \r or \\
//   csv        RFC 4180: header "number,words", CRLF line ends, a field with a
//              comma, a quote, a line end or a blank at either end quoted
//   csv-excel  as csv with semicolons, after a byte-order mark, as German
//              spreadsheet programs open it by a double click

const kTsvEscapes = { '\t': '\\t', '\n': '\\n', '\r': '\\r', '\\': '\\\\' };
const tsvField = (field) => field.replace(/[\t\n\r\\]/g, (c) => kTsvEscapes[c]);

function csvField(field, separator) {
    const special = field.includes(separator) || /["\r\n]/.test(field) || field.startsWith(' ') || field.endsWith(' ');
    return special ? `"${field.replaceAll('"', '""')}"` : field;
}

export const kFormats = {
    text: { label: 'Text, UTF-8', suffix: 'txt', type: 'text/plain', head: '', row: (n, w) => `${n}\t${w}\n` },
    tsv: {
        label: 'Tabulatorgetrennt, TSV', suffix: 'tsv', type: 'text/tab-separated-values',
        head: 'number\twords\n', row: (n, w) => `${tsvField(n)}\t${tsvField(w)}\n`,
    },
    csv: {
        label: 'Kommagetrennt, CSV', suffix: 'csv', type: 'text/csv',
        head: 'number,words\r\n', row: (n, w) => `${csvField(n, ',')},${csvField(w, ',')}\r\n`,
    },
    'csv-excel': {
        label: 'CSV (Excel), semikolongetrennt', suffix: 'csv', type: 'text/csv',
        head: '\ufeffnumber;words\r\n', row: (n, w) => `${csvField(n, ';')};${csvField(w, ';')}\r\n`,
    },
};

// The rows 0..count-1 of a listing (numeral(i), words(i)) in `format`.
export function listingText(format, count, numeral, words) {
    const { head, row } = kFormats[format];
    const parts = [head];
    for (let i = 0; i < count; ++i) parts.push(row(numeral(i), words(i)));
    return parts.join('');
}
