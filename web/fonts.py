# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's font, "Tachoplan Sans": Debian's Liberation Sans, regular and
bold, each cut into two WOFF2 files and renamed. The first file of a face
holds the characters of the program's texts (Latin, Greek, punctuation,
signs), all the window waits for on a first visit; the second holds every
other character of the font (a student may type anything into a field),
which the page loads once its window stands. The glyphs, hinting, layout
features and kerning stay as they are.

Liberation Sans is under the SIL Open Font License 1.1 with the Reserved
Font Name "Liberation", and its digitized data comes with the reserved names
Arimo, Tinos and Cousine: a cut font is a modified version, which may not
carry them. So the files get a name of their own; the copyright, trademark
and licence notices stay as written."""

import pathlib

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
# Each face: the font it is made from, its weight in CSS.
FACES = {
    "Regular": (SOURCE_DIR / "LiberationSans-Regular.ttf", 400),
    "Bold": (SOURCE_DIR / "LiberationSans-Bold.ttf", 700),
}
FAMILY = "Tachoplan Sans"
POSTSCRIPT_FAMILY = "TachoplanSans"
ORIGINAL_FAMILY = "Liberation Sans"
ORIGINAL_POSTSCRIPT_FAMILY = "LiberationSans"
RESERVED_NAMES = ("Liberation", "Arimo", "Tinos", "Cousine")
# Name records kept as written: copyright, trademark, licence and the
# licence's address. They only state whose the font and its name are.
NOTICE_NAME_IDS = {0, 7, 13, 14}
DESCRIPTION_NAME_ID = 10
UNIQUE_NAME_ID = 3
VERSION_NAME_ID = 5

# The characters of the first file: Latin with Latin-1 and Latin Extended-A
# (and the spacing accents and the florin of the Windows code page), Greek,
# general punctuation, super- and subscripts, the euro, letterlike symbols,
# arrows and mathematical operators.
TEXT_RANGES = [
    (0x0020, 0x007E), (0x00A0, 0x017F), (0x0192, 0x0192), (0x02C6, 0x02DD),
    (0x0370, 0x03FF), (0x2000, 0x206F), (0x2070, 0x209F), (0x20AC, 0x20AC),
    (0x2100, 0x214F), (0x2190, 0x22FF),
]

# The font file's own parts that a cut keeps: every layout feature, every
# name, the legacy kerning table, the hinting and the outline of the missing
# glyph. Bounding boxes and the time stamp stay as the original has them, so
# that two builds give the same bytes. The glyph names go: no browser draws
# or places a glyph by its name, and they would make the four files 13 kB
# larger than the two whole fonts were.
SUBSET_OPTIONS = dict(layout_features=["*"], name_IDs=["*"], name_legacy=True, name_languages=["*"],
                      legacy_kern=True, hinting=True, notdef_outline=True, glyph_names=False,
                      recalc_bounds=False, recalc_timestamp=False, drop_tables=["FFTM"])


class FontError(Exception):
    pass


def load(path):
    return TTFont(str(path), recalcBBoxes=False, recalcTimestamp=False)


def in_ranges(codepoint, ranges):
    return any(first <= codepoint <= last for first, last in ranges)


def unicode_range(codepoints):
    """The CSS unicode-range of a set of code points, as runs."""
    runs = []
    for codepoint in sorted(codepoints):
        if runs and runs[-1][1] == codepoint - 1:
            runs[-1][1] = codepoint
        else:
            runs.append([codepoint, codepoint])
    return ", ".join(f"U+{first:X}" if first == last else f"U+{first:X}-{last:X}" for first, last in runs)


def reserved_names_in(font):
    """The name records, other than the notices, that hold a reserved name."""
    return [(record.nameID, record.toUnicode()) for record in font["name"].names
            if record.nameID not in NOTICE_NAME_IDS
            and any(name.lower() in record.toUnicode().lower() for name in RESERVED_NAMES)]


def rename(font, face, part):
    """Gives the cut font its own family name in every name record but the
    notices. `part` tells the two files of a face apart in the unique name."""
    version = font["name"].getDebugName(VERSION_NAME_ID)
    for record in font["name"].names:
        if record.nameID in NOTICE_NAME_IDS:
            continue
        if record.nameID == UNIQUE_NAME_ID:
            text = f"{FAMILY} {face} ({part}); {version}"
        elif record.nameID == DESCRIPTION_NAME_ID:
            text = (f"{FAMILY} {face}, {part}: a modified version (subset, renamed) of a font under the "
                    "SIL Open Font License 1.1, made for the Tachoplan page.")
        else:
            text = (record.toUnicode().replace(ORIGINAL_POSTSCRIPT_FAMILY, POSTSCRIPT_FAMILY)
                    .replace(ORIGINAL_FAMILY, FAMILY))
        record.string = text
    left = reserved_names_in(font)
    if left:
        raise FontError(f"{FAMILY} {face} still carries a reserved name: {left}")


def cut(original_path, codepoints):
    font = load(original_path)
    subsetter = subset.Subsetter(subset.Options(**SUBSET_OPTIONS))
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    return font


def build(out_dir):
    """Writes the two WOFF2 files of each face into `out_dir`. Returns, per
    face, its CSS weight and its parts as (file name, the code points it
    holds)."""
    out_dir.mkdir(parents=True, exist_ok=True)
    for old in out_dir.glob("*.woff2"):
        old.unlink()
    faces = {}
    for face, (path, weight) in FACES.items():
        whole = set(load(path).getBestCmap())
        text = {c for c in whole if in_ranges(c, TEXT_RANGES)}
        parts = []
        for part, codepoints, suffix in (("texts", text, ""), ("rest", whole - text, "-Rest")):
            font = cut(path, codepoints)
            rename(font, face, part)
            covered = set(font.getBestCmap())
            if covered != codepoints:
                raise FontError(f"{FAMILY} {face} ({part}) holds other characters than asked: "
                                f"{unicode_range(covered ^ codepoints)}")
            font.flavor = "woff2"
            name = f"{POSTSCRIPT_FAMILY}-{face}{suffix}.woff2"
            font.save(str(out_dir / name))
            parts.append((name, covered))
        faces[face] = (weight, parts)
    return faces
