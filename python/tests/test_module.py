"""The Python module against the command-line tool: same words, same listing."""

import unicodedata

import pytest

import zifferlinge
from conftest import cli_rows, run_cli

# The edges of the 32-bit range and of the word groups, and a few in between.
NUMBERS = [-2147483648, -1000001, -21, -1, 0, 1, 2, 7, 10, 11, 12, 16, 17, 20, 21, 30, 99, 100,
           101, 111, 200, 999, 1000, 1001, 1100, 2000, 21000, 100000, 101101, 999999, 1000000,
           1000001, 2000000, 21345678, 123456789, 999999999, 1000000000, 2147483647]
POSITIONS = range(len(zifferlinge.languages()))


def test_languages_are_the_tools(cli_languages):
    assert [(lang.position, lang.code, lang.caption, lang.font, lang.font_size) for lang in zifferlinge.languages()] == [
        (p, code, caption, font, size) for p, caption, code, font, size in cli_languages]


def test_language_tags_are_the_codes_or_private_use_tags():
    tags = {lang.code: lang.tag for lang in zifferlinge.languages()}
    assert all(tag == code or "-x-" in tag for code, tag in tags.items()), tags
    assert (tags["de"], tags["uni"], tags["zwanzig-eins"]) == ("de", "art-x-uni", "de-x-zwanzig")


@pytest.mark.parametrize("position", POSITIONS)
def test_spell_equals_the_tool(position, cli_languages):
    code = cli_languages[position][2]
    numbers = [str(n) for n in NUMBERS]
    utf8 = cli_rows("spell", str(position), "--", *numbers)
    raw = cli_rows("spell", "--bytes", str(position), "--", *numbers)
    assert [(str(n).encode(), zifferlinge.spell(n, code).encode("utf-8")) for n in NUMBERS] == utf8
    assert [(str(n).encode(), zifferlinge.spell_bytes(n, position)) for n in NUMBERS] == raw


@pytest.mark.parametrize("position", POSITIONS)
def test_spell_range_equals_single_calls(position):
    start, stop = 990, 1020
    assert zifferlinge.spell_range(start, stop, position) == [
        zifferlinge.spell(n, position) for n in range(start, stop)]


@pytest.mark.parametrize("start, stop", [
    (5, 5), (5, 4),                                   # empty
    (-2147483648, -2147483645),                       # bottom edge
    (2147483645, 2147483648),                         # top edge: stop is one past it
])
def test_spell_range_edges(start, stop):
    assert zifferlinge.spell_range(start, stop, "en") == [zifferlinge.spell(n, "en") for n in range(start, stop)]


def test_one_language_by_every_name(cli_languages):
    for position, caption, code, *_ in cli_languages:
        words = zifferlinge.spell(21, position)
        # Decomposed captions ("Tu" U+0308 "rkisch") are the same captions.
        for name in (code, code.upper(), caption, caption.lower(), str(position), caption.strip('"'),
                     unicodedata.normalize("NFD", caption), unicodedata.normalize("NFD", caption.upper())):
            assert zifferlinge.spell(21, name) == words, name


@pytest.mark.parametrize("name, quoted", [
    ("x" * 10_000_000, '"' + "x" * 60 + '..."'),
    ('a\nb\t"c"\\', r'"a\x0Ab\x09\x22c\x22\x5C"'),
    ("\u202eevil\u200b", r'"\u{202E}evil\u{200B}"'),
    ("Tu\u0308rkish", '"Tu\u0308rkish"'),
], ids=["long", "controls", "invisible", "decomposed"])
def test_unknown_language_is_quoted_short_and_escaped(name, quoted):
    with pytest.raises(ValueError) as raised:
        zifferlinge.spell(1, name)
    message = str(raised.value)
    assert quoted in message and len(message) < 200, message


@pytest.mark.parametrize("call", [
    lambda lang: zifferlinge.spell(1, lang),
    lambda lang: zifferlinge.spell_bytes(1, lang),
    lambda lang: zifferlinge.spell_range(1, 3, lang),
    lambda lang: zifferlinge.list_range("1", "3", lang),
])
@pytest.mark.parametrize("lang, error", [
    ("xx", ValueError), ("", ValueError), (len(POSITIONS), ValueError), (-1, ValueError), (str(len(POSITIONS)), ValueError),
    ("de ", ValueError), (1.0, TypeError), (None, TypeError), (b"de", TypeError),
])
def test_bad_language(call, lang, error):
    with pytest.raises(error, match="language"):
        call(lang)


@pytest.mark.parametrize("call", [
    lambda n: zifferlinge.spell(n, "de"),
    lambda n: zifferlinge.spell_bytes(n, "de"),
    lambda n: zifferlinge.spell_range(n, 0, "de"),
])
@pytest.mark.parametrize("n, error", [
    (2**31, OverflowError), (-2**31 - 1, OverflowError), (2**64, OverflowError),
    (1.0, TypeError), ("1", TypeError), (None, TypeError),
])
def test_bad_number(call, n, error):
    with pytest.raises(error):
        call(n)


@pytest.mark.parametrize("call", [zifferlinge.spell, zifferlinge.spell_bytes])
def test_arguments_by_name(call):
    assert call(n=21, lang="de") == call(21, lang="de") == call(lang="de", n=21) == call(21, "de")
    for args, named in [((1,), {}), ((1, "de", 3), {}), ((1,), {"n": 2}), ((1,), {"language": "de"}),
                        ((), {"n": 1}), ((1, "de"), {"lang": "de"})]:
        with pytest.raises(TypeError, match="n and lang"):
            call(*args, **named)


def test_spell_range_stop_beyond_one_past_the_top():
    with pytest.raises(OverflowError):
        zifferlinge.spell_range(2147483647, 2**31 + 1, "de")


def test_numbers_by_index():
    class Index:
        def __index__(self):
            return 21
    assert zifferlinge.spell(Index(), "de") == zifferlinge.spell(21, "de")


def cli_corrections(stderr):
    """{"lower"/"upper": corrected text} from the tool's messages."""
    found = {}
    for line in stderr.decode("utf-8").splitlines():
        words = line.split('"')
        found[line.split()[1]] = words[-2]
    return found


@pytest.mark.parametrize("from_text, to_text, lang", [
    ("1", "30", "de"),
    (" 12", "$1F", "ru"),          # a leading blank, hexadecimal
    ("abc", "10", "ja"),           # not a number: replaced
    ("5", "1000000000", "fr"),     # above the highest bound: replaced
    ("$10", "200000", "el"),       # too many rows: cut
    ("999999990", "999999999", "pl"),
    ("20", "10", "tr"),            # lower above upper: one row
    ("", "", "tlh"),
])
def test_list_range_equals_the_tool(from_text, to_text, lang):
    listing = zifferlinge.list_range(from_text, to_text, lang)
    tool = run_cli("list", lang, "--", from_text, to_text)
    rows = [tuple(line.split("\t", 1)) for line in tool.stdout.decode("utf-8").splitlines()]
    assert listing.rows == rows
    corrections = cli_corrections(tool.stderr)
    assert listing.from_changed == ("lower" in corrections)
    assert listing.to_changed == ("upper" in corrections)
    assert listing.from_text == corrections.get("lower", from_text)
    assert listing.to_text == corrections.get("upper", to_text)
    assert listing.from_value == int(rows[0][0])
    if listing.to_value >= listing.from_value:
        assert listing.to_value == int(rows[-1][0])


def test_version_and_docs():
    assert zifferlinge.__version__ == run_cli("--version").stdout.decode().split()[-1]
    for name in zifferlinge.__all__:
        assert getattr(zifferlinge, name).__doc__


# The numbers of the table that the way back covers: the listing's range.
PARSED = [n for n in NUMBERS if 1 <= n <= 999_999_999]


@pytest.mark.parametrize("position", POSITIONS)
def test_parse_undoes_the_tools_words(position):
    numerals = [str(n) for n in PARSED]
    for (numeral, raw), (_, text) in zip(cli_rows("spell", "--bytes", str(position), *numerals),
                                          cli_rows("spell", str(position), *numerals)):
        n, words = int(numeral), text.decode("utf-8")
        for found in (zifferlinge.parse(words, position), zifferlinge.parse(words, position, exact=True),
                      zifferlinge.parse(raw, position, exact=True)):
            assert n in found and found == sorted(found), (n, words, found)
        # Where a language writes several numbers alike, each found one reads the same.
        assert all(zifferlinge.spell(m, position) == words for m in zifferlinge.parse(words, position, exact=True))


@pytest.mark.parametrize("lang, typed, number", [
    ("de", "Einundzwanzig", 21),                # letter case
    ("de", "  ein hundert ", 100),              # blanks at the ends and between words
    # Cyrillic and Greek case: "DVADCAT' ODIN", "EIKOSI ENAS" in capitals
    ("ru", "\u0414\u0412\u0410\u0414\u0426\u0410\u0422\u042C \u041E\u0414\u0418\u041D", 21),
    ("el", "\u0395\u0399\u039A\u039F\u03A3\u0399 \u0395\u039D\u0391\u03A3", 21),
])
def test_parse_is_lenient_unless_exact(lang, typed, number):
    assert number in zifferlinge.parse(typed, lang)
    assert number not in zifferlinge.parse(typed, lang, exact=True)


@pytest.mark.parametrize("text", ["", "   ", "nonsense", "einundzwanzig und", "21"])
def test_parse_finds_nothing_in_other_text(text):
    assert zifferlinge.parse(text, "de") == []


def test_identify_names_language_and_number(cli_languages):
    for position, caption, code, *_ in cli_languages:
        found = zifferlinge.identify(zifferlinge.spell(4321, position))
        assert (code, caption, position, 4321) in [tuple(m) for m in found], code
        assert found == sorted(found, key=lambda m: (m.position, m.number))
    assert zifferlinge.identify("no number at all") == []


@pytest.mark.parametrize("call, error", [
    (lambda: zifferlinge.parse("eins", "xx"), ValueError),
    (lambda: zifferlinge.parse(1, "de"), TypeError),
    (lambda: zifferlinge.identify(None), TypeError),
])
def test_parse_errors(call, error):
    with pytest.raises(error):
        call()
