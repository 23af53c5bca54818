#!/usr/bin/python3
"""Builds the four display fonts NumCyril, NumLatin, NumGreek and NumJapan.

Each font is a subset of a free font from Debian's packages (DejaVu Sans from
fonts-dejavu-core, IPA Gothic from fonts-ipafont-gothic), renamed, whose
character map draws at every byte of the display code the letter that byte
stands for. The letters come from the library's own table, printed by the
display-code-table program, so there is one table only.

Each defined byte is mapped twice: at the real letter, to the letter's glyph,
and at the byte's Windows-1252 character (what a single-byte text maps the
byte to), to a copy of that glyph, the same outline under another glyph
index. A glyph reached from one code point only tells a PDF writer which
character it is: printed text is then real letters (the PDF's text is the
words, not the bytes' Windows-1252 characters). Where a letter is another
byte's Windows-1252 character (NumLatin U+00E7), that code point stays the
byte's.

Usage: tools/make_fonts.py DISPLAY_CODE_TABLE_PROGRAM [OUT_DIR]
Needs python3-fonttools. The output is byte-for-byte reproducible.
"""
import copy
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

SOURCES = {
    "NumCyril": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "NumLatin": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "NumGreek": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "NumJapan": "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
}
# A fixed time stamp (2026-01-01) keeps the files reproducible.
FIXED_TIMESTAMP = 3849984000
VERSION = "Version 1.0"


def read_display_code(program):
    """{face: [(byte, letter, windows_char)]} from the library's table."""
    table = defaultdict(list)
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        face, byte, letter, windows = line.split()
        table[face].append((int(byte, 16), int(letter, 16), int(windows, 16)))
    return table


def rename(font, face, source_name):
    name = font["name"]
    keep = {0, 13, 14}  # copyright and licence stay as the source has them
    name.names = [n for n in name.names if n.nameID in keep]
    records = {
        1: face,
        2: "Regular",
        3: f"{face}:{VERSION}",
        4: face,
        5: VERSION,
        6: face,
        10: f"Display font of Zifferlinge, derived from {source_name}.",
    }
    for name_id, text in records.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)
    if "OS/2" in font:
        font["OS/2"].fsType = 0


def set_cmap(font, mapping):
    """Replaces the character map by Unicode subtables holding `mapping`."""
    tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        sub = CmapSubtable.newSubtable(4)
        sub.platformID, sub.platEncID, sub.language = platform, encoding, 0
        sub.cmap = dict(mapping)
        tables.append(sub)
    font["cmap"].tables = tables


def byte_copy(font, glyph):
    """The copy of `glyph` that the bytes drawing it are mapped to (made once)."""
    name = f"{glyph}.byte"
    glyf = font["glyf"]
    if name not in glyf.glyphs:
        glyf[name] = copy.deepcopy(glyf[glyph])  # also puts the name into the glyph order
        for metrics in ("hmtx", "vmtx"):
            if metrics in font:
                font[metrics][name] = font[metrics][glyph]
    return name


def build(face, entries, out_dir):
    source = SOURCES[face]
    letters = sorted({letter for _, letter, _ in entries})
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.layout_features = []
    options.hinting = True
    font = TTFont(source, recalcTimestamp=False)
    source_name = font["name"].getDebugName(4)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=letters)
    subsetter.subset(font)

    glyph_of = font.getBestCmap()
    missing = [f"U+{letter:04X}" for letter in letters if letter not in glyph_of]
    if missing:
        sys.exit(f"{face}: {source} has no glyph for {' '.join(missing)}")
    # A byte's own Windows-1252 character always draws the byte's letter; a
    # real letter that is also another byte's character (NumLatin U+00E7)
    # therefore yields to that byte, so the letters are mapped first.
    mapping = {}
    for _, letter, _ in entries:
        mapping[letter] = glyph_of[letter]
    for _, letter, windows in entries:
        mapping[windows] = glyph_of[letter] if windows == letter else byte_copy(font, glyph_of[letter])
    set_cmap(font, mapping)
    rename(font, face, source_name)
    font["head"].created = FIXED_TIMESTAMP
    font["head"].modified = FIXED_TIMESTAMP
    path = out_dir / f"{face}.ttf"
    font.save(path)
    return path


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    out_dir = Path(sys.argv[2] if len(sys.argv) > 2 else Path(__file__).resolve().parent.parent / "resources/fonts")
    out_dir.mkdir(parents=True, exist_ok=True)
    table = read_display_code(program)
    for face in SOURCES:
        path = build(face, table[face], out_dir)
        print(f"{path}: {path.stat().st_size} bytes, {len(table[face])} code points")


if __name__ == "__main__":
    main()
