from typing import List, NamedTuple, SupportsIndex, Tuple, Union

__version__: str

#: A position in languages() (int or str), a caption ("Deutsch") or a code ("de").
LanguageName = Union[str, int]

class Language(NamedTuple):
    position: int
    code: str
    caption: str
    font: str
    font_size: int
    tag: str

class Listing(NamedTuple):
    from_text: str
    from_changed: bool
    to_text: str
    to_changed: bool
    from_value: int
    to_value: int
    rows: List[Tuple[str, str]]

class Identification(NamedTuple):
    code: str
    caption: str
    position: int
    number: int

def spell(n: SupportsIndex, lang: LanguageName) -> str:
    """The words of n (a signed 32-bit int) in real letters.

    Raises ValueError for an unknown language, OverflowError for n outside 32 bits."""

def spell_bytes(n: SupportsIndex, lang: LanguageName) -> bytes:
    """The words of n as the converter writes them: its single-byte text."""

def spell_range(start: SupportsIndex, stop: SupportsIndex, lang: LanguageName) -> List[str]:
    """The words of every number in range(start, stop), in one call.

    start is a signed 32-bit int; stop may be one past the largest (2**31).
    Raises MemoryError when the list cannot be held (before any work) or its
    strings cannot; Ctrl+C stops it within a few milliseconds, and other
    threads run while the library spells."""

def languages() -> List[Language]:
    """The languages in position order."""

def list_range(from_text: str, to_text: str, lang: LanguageName) -> Listing:
    """The listing that the window shows for two bound texts ("1", "$1F", " 25000")."""

def parse(text: Union[str, bytes], lang: LanguageName, exact: bool = False) -> List[int]:
    """The numbers from 1 to 999,999,999 whose words in lang are text, ascending.

    Leniently (the default) letter case (the sharp s is ss), blanks, hyphens, commas,
    invisible characters and accents do not count, and each language's
    standard spellings stand beside the converter's ("forty" for "fourty",
    English without "and"); exact=True wants the words exactly as spell()
    (str) or spell_bytes() (bytes) gives them."""

def identify(text: Union[str, bytes]) -> List[Identification]:
    """Every language and number whose words text is (leniently).

    First those by the words' own letters, then those that need accents or a
    variant spelling; each by position and number."""
