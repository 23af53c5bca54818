"""Whole numbers as number words in many languages, from the Zifferlinge C++ library.

>>> import zifferlinge
>>> zifferlinge.spell(21, "de")
'einundzwanzig'
>>> zifferlinge.spell_range(1, 4, "fr")
['un', 'deux', 'trois']
>>> zifferlinge.parse("Einundzwanzig", "de")
[21]

A language is named as the command-line tool takes it: its position (see languages())
(an int or a str), its caption ("Deutsch", "Russisch") or its code ("de",
"ja-Latn", "hsb"); letter case is ignored, and so is the difference between
composed and decomposed letters. An unknown language raises ValueError,
which quotes the name as the command-line tool does. Numbers are signed
32-bit ints; another value raises OverflowError.
"""

from typing import List, NamedTuple, Tuple, Union

from . import _native
from ._native import __version__, spell, spell_bytes, spell_range

__all__ = ["Identification", "Language", "Listing", "identify", "languages", "list_range", "parse", "spell",
           "spell_bytes", "spell_range"]


class Language(NamedTuple):
    """One of the languages."""

    position: int  #: position in the window's language group, from 0
    code: str  #: short code, BCP 47 where the language has one ("de", "ja-Latn")
    caption: str  #: the caption of the window's radio item ("Deutsch", "Russisch")
    font: str  #: the face in which the window shows the words ("Verdana", "NumCyril", ...)
    font_size: int  #: the size of that face in the window, in points
    tag: str  #: the BCP 47 tag of the words: the code, or a private-use tag ("art-x-uni")


class Listing(NamedTuple):
    """The window's listing: the two bounds as corrected and cut, and the rows."""

    from_text: str  #: the lower bound's text after correction
    from_changed: bool  #: whether the lower bound's text was replaced
    to_text: str  #: the upper bound's text after correction and cutting
    to_changed: bool  #: whether the upper bound's text was replaced or cut
    from_value: int  #: the lower bound
    to_value: int  #: the upper bound (rows run from from_value to to_value, or are from_value alone)
    rows: List[Tuple[str, str]]  #: (numeral, words) per row


class Identification(NamedTuple):
    """A language and a number whose words a text is."""

    code: str  #: the language's code
    caption: str  #: the language's caption
    position: int  #: the language's position
    number: int  #: the number


_LANGUAGES = tuple(Language(*entry) for entry in _native.languages())


def languages() -> List[Language]:
    """The languages in position order."""
    return list(_LANGUAGES)


def parse(text: Union[str, bytes], lang: Union[str, int], exact: bool = False) -> List[int]:
    """The numbers from 1 to 999,999,999 whose words in lang are text, ascending.

    text is real letters (a str) or the converter's single-byte text (bytes).
    Leniently (the default) letter case and blanks do not count, so
    "Ein Hundert" finds 100 in German; exact=True wants the words exactly as
    spell() (or spell_bytes()) gives them, blanks included. Most words stand
    for one number; where a language writes several numbers alike, all come.
    """
    return _native.parse(text, lang, exact)


def identify(text: Union[str, bytes]) -> List[Identification]:
    """Every language and number whose words text is (leniently), by position and number."""
    return [Identification(_LANGUAGES[p].code, _LANGUAGES[p].caption, p, n) for p, n in _native.identify(text)]


def list_range(from_text: str, to_text: str, lang: Union[str, int]) -> Listing:
    """The listing that the window shows for two bound texts ("1", "$1F", " 25000").

    Bounds that are not numbers from 1 to 999,999,999 are replaced, and a
    range of more than 25,000 rows is cut, as in the window.
    """
    return Listing(*_native.list_range(from_text, to_text, lang))
