#!/usr/bin/python3
"""Builds the small font that draws the CJK names on the language screen.

Drawing those four names from the system's CJK collection maps megabytes of it and builds
FreeType and HarfBuzz tables for two of its faces, before anyone has chosen a CJK language.
This cuts the glyphs of just those names out of the same face the system would fall back
to (Noto Sans CJK JP, whose Hangul is the Korean face's own), so the pixels stay the same.

Needs python3-fonttools and fonts-noto-cjk. Run it again whenever a CJK name on the
language screen changes; tst_SelectLanguage fails until the font covers every such name.

  tools/fonts/make-language-names-font.py [source.ttc] [output.otf]
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FACE = 0  # Noto Sans CJK JP
OUTPUT = "resources/fonts/LanguageNames.otf"
FAMILY = "Tavrin Language Names"
# The native names of the language screen's CJK rows.
TEXT = "简体中文繁體中文한국어日本語"


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    font = TTCollection(source).fonts[FACE]
    copyright_notice = font["name"].getDebugName(0)
    licence = font["name"].getDebugName(13)
    licence_url = font["name"].getDebugName(14)
    upstream_version = font["name"].getDebugName(5)

    options = subset.Options()
    options.name_IDs = []
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=TEXT)
    subsetter.subset(font)
    for table in ("vhea", "vmtx", "VORG", "BASE"):
        if table in font:
            del font[table]

    # A derivative carries a name of its own, never the upstream one.
    names = font["name"]
    names.names = []
    for name_id, value in (
        (0, copyright_notice),
        (1, FAMILY),
        (2, "Regular"),
        (3, FAMILY.replace(" ", "") + "-Regular;" + upstream_version),
        (4, FAMILY),
        (5, "Version 1.000; subset of " + upstream_version),
        (6, FAMILY.replace(" ", "") + "-Regular"),
        (13, licence),
        (14, licence_url),
    ):
        names.setName(value, name_id, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [FAMILY.replace(" ", "") + "-Regular"]
    top = cff.topDictIndex[0]
    top.FullName = FAMILY
    top.FamilyName = FAMILY
    font.save(output)


if __name__ == "__main__":
    main()
