# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's font as delivered, against Debian's Liberation Sans it is cut
from: each face's files together hold every character of the original and
each file holds exactly the characters its unicode-range gives, so that no
character falls to another font or loads a file that lacks it; each glyph
has the original's outline, hinting, advance and kerning, so that texts
stand where the desktop's do; no file carries a reserved font name outside
the notices; the one file carries the same fonts."""

import base64
import re
import sys

from fontTools.ttLib import TTFont

import page

ORIGINALS = {"400": "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
             "700": "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}
FAMILY = "Tachoplan Sans"
RESERVED = ("liberation", "arimo", "tinos", "cousine")
# Copyright, trademark, licence and its address: kept as the original has them.
NOTICES = {0, 7, 13, 14}

RULE = re.compile(r"@font-face\s*\{(.*?)\}", re.S)


def rules(css):
    """The @font-face rules of a style sheet as (family, weight, url, code points)."""
    found = []
    for body in RULE.findall(css):
        url = re.search(r'src:\s*url\("([^"]*)"\)', body).group(1)
        prop = dict((m.group(1), m.group(2).strip())
                    for m in re.finditer(r"([a-z-]+)\s*:\s*([^;]*);", body.replace(url, "")))
        codepoints = set()
        for first, last in re.findall(r"U\+([0-9A-F]+)(?:-([0-9A-F]+))?", prop.get("unicode-range", ""), re.I):
            codepoints.update(range(int(first, 16), int(last or first, 16) + 1))
        found.append((prop["font-family"].strip('"'), prop["font-weight"], url, codepoints))
    return found


def value(record):
    return tuple(getattr(record, field, 0) for field in ("XPlacement", "YPlacement", "XAdvance", "YAdvance")) \
        if record else (0, 0, 0, 0)


def characters(font, codepoints):
    """The glyphs that show `codepoints`, each named by the first of them:
    glyph names need not survive a cut."""
    cmap = font.getBestCmap()
    glyphs = {}
    for codepoint in sorted(codepoints):
        glyphs.setdefault(cmap[codepoint], codepoint)
    return glyphs


def pair_values(subtable, glyphs, pairs):
    """Adds the pairs of `glyphs` that a pair adjustment subtable applies to,
    unless an earlier subtable of its lookup took them, by character."""
    covered = [g for g in subtable.Coverage.glyphs if g in glyphs]
    if subtable.Format == 1:
        for first, pair_set in zip(subtable.Coverage.glyphs, subtable.PairSet):
            if first in glyphs:
                for record in pair_set.PairValueRecord:
                    if record.SecondGlyph in glyphs:
                        pairs.setdefault((glyphs[first], glyphs[record.SecondGlyph]),
                                         (value(record.Value1), value(record.Value2)))
    else:
        classes1, classes2 = subtable.ClassDef1.classDefs, subtable.ClassDef2.classDefs
        for first in covered:
            row = subtable.Class1Record[classes1.get(first, 0)].Class2Record
            for second in glyphs:
                record = row[classes2.get(second, 0)]
                pairs.setdefault((glyphs[first], glyphs[second]), (value(record.Value1), value(record.Value2)))


def kerning(font, glyphs):
    """Per script and language: the kerning of the pairs of `glyphs` (glyph
    name to character), as the non-zero adjustments of each lookup of the
    kern feature, in order."""
    table = font["GPOS"].table
    lookups = table.LookupList.Lookup
    found = {}
    for script in table.ScriptList.ScriptRecord:
        systems = [("", script.Script.DefaultLangSys)] if script.Script.DefaultLangSys else []
        systems += [(l.LangSysTag, l.LangSys) for l in script.Script.LangSysRecord]
        for tag, system in systems:
            per_lookup = []
            for index in system.FeatureIndex:
                feature = table.FeatureList.FeatureRecord[index]
                if feature.FeatureTag != "kern":
                    continue
                for lookup_index in feature.Feature.LookupListIndex:
                    lookup = lookups[lookup_index]
                    pairs = {}
                    for subtable in lookup.SubTable:
                        if lookup.LookupType == 9:
                            subtable = subtable.ExtSubTable
                        if subtable.LookupType != 2:
                            raise ValueError(f"kern lookup of type {subtable.LookupType}, which this test does not read")
                        pair_values(subtable, glyphs, pairs)
                    per_lookup.append({pair: v for pair, v in pairs.items() if v != ((0,) * 4, (0,) * 4)})
            found[(script.ScriptTag, tag)] = [pairs for pairs in per_lookup if pairs]
    return found


def same_kerning(a, b):
    """Whether two fonts' kerning is the same for every script and language,
    where a language the font does not list takes its script's default and
    a script it does not list the default script's."""
    def resolve(found, script, language):
        return found.get((script, language), found.get((script, ""), found.get(("DFLT", ""), [])))
    return all(resolve(a, *key) == resolve(b, *key) for key in a.keys() | b.keys())


def glyph_drawing(font, name):
    """A glyph's outline with its components resolved, and its hinting."""
    glyf = font["glyf"]
    glyph = glyf[name]
    coordinates, ends, flags = glyph.getCoordinates(glyf)
    program = glyph.program.getBytecode() if hasattr(glyph, "program") else b""
    return list(coordinates), list(ends), bytes(flags), program


def hinting(font):
    """The font's own hinting programs, control values and smoothing ranges."""
    fpgm, prep, cvt, gasp = (font.get(tag) for tag in ("fpgm", "prep", "cvt ", "gasp"))
    return (fpgm and fpgm.program.getBytecode(), prep and prep.program.getBytecode(), cvt and list(cvt.values),
            gasp and dict(gasp.gaspRange))


def metrics(font):
    head, hhea, os2 = font["head"], font["hhea"], font["OS/2"]
    return (head.unitsPerEm, head.xMin, head.yMin, head.xMax, head.yMax, hhea.ascent, hhea.descent, hhea.lineGap,
            os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap, os2.usWinAscent, os2.usWinDescent,
            os2.fsSelection & 0x80)


def compare_with_original(checks, what, font, original, codepoints):
    cmap, original_cmap = font.getBestCmap(), original.getBestCmap()
    checks.equal(set(cmap), codepoints, f"{what}: characters held against its unicode-range")
    checks.equal(metrics(font), metrics(original), f"{what}: line metrics")
    checks.true(hinting(font) == hinting(original), f"{what}: hinting programs unlike the original's")
    differing = []
    for codepoint, name in sorted(cmap.items()):
        original_name = original_cmap.get(codepoint)
        if original_name is None or font["hmtx"][name] != original["hmtx"][original_name] \
                or glyph_drawing(font, name) != glyph_drawing(original, original_name):
            differing.append(f"U+{codepoint:04X}")
    checks.equal(differing, [], f"{what}: glyphs, advances or hinting unlike the original's")
    glyphs, original_glyphs = characters(font, cmap), characters(original, cmap)
    checks.true(same_kerning(kerning(font, glyphs), kerning(original, original_glyphs)),
                f"{what}: kerning unlike the original's")
    legacy = lambda f, g: "kern" in f and {(g[a], g[b]): v for (a, b), v in f["kern"].kernTables[0].kernTable.items()
                                           if a in g and b in g}
    checks.true(legacy(font, glyphs) == legacy(original, original_glyphs),
                f"{what}: legacy kerning table unlike the original's")


def check_names(checks, what, font):
    names = font["name"]
    checks.equal(names.getDebugName(1), FAMILY, f"{what}: family name")
    reserved = [(r.nameID, r.toUnicode()) for r in names.names
                if r.nameID not in NOTICES and any(n in r.toUnicode().lower() for n in RESERVED)]
    checks.equal(reserved, [], f"{what}: reserved font names outside the notices")


def main():
    checks = page.Checks("the page's font")
    with open(f"{page.SITE}/tachoplan.css", encoding="utf-8") as f:
        site_rules = rules(f.read())
    originals = {weight: TTFont(path) for weight, path in ORIGINALS.items()}
    covered = {weight: [] for weight in originals}
    for family, weight, url, codepoints in site_rules:
        what = f"{url} ({weight})"
        checks.equal(family, FAMILY, f"{what}: family in the style")
        font = TTFont(f"{page.SITE}/{url}")
        check_names(checks, what, font)
        compare_with_original(checks, what, font, originals[weight], codepoints)
        covered[weight].append(codepoints)
    for weight, sets in covered.items():
        union = set().union(*sets)
        checks.equal(sum(map(len, sets)), len(union), f"weight {weight}: files overlapping in their characters")
        missing = set(originals[weight].getBestCmap()) - union
        checks.equal(sorted(missing), [], f"weight {weight}: characters of the original in no file")
    with open(page.ONE_FILE, encoding="utf-8") as f:
        one_file_rules = rules(f.read())
    checks.equal(len(one_file_rules), len(site_rules), "tachoplan.html: as many @font-face rules as the site's")
    for (family, weight, url, codepoints), (_, _, site_url, site_codepoints) in zip(one_file_rules, site_rules):
        with open(f"{page.SITE}/{site_url}", "rb") as f:
            site_bytes = f.read()
        inline = url.startswith("data:font/woff2;base64,") and base64.b64decode(url.split(",", 1)[1]) == site_bytes
        checks.true(inline and codepoints == site_codepoints and family == FAMILY,
                    f"tachoplan.html: the rule for {site_url} differs from the site's")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
