#!/usr/bin/python3
"""Builds the small fonts that draw the CJK names on the language screen.

Drawing those four names from the system's CJK collection maps megabytes of it and builds
FreeType and HarfBuzz tables for its faces, before anyone has chosen a CJK language. This cuts
the glyphs of each name out of its own regional face of Noto Sans CJK, so that every name shows
in its own language's forms, whatever language the rest of the screen is in.

Needs python3-fonttools and fonts-noto-cjk. Run it again whenever a CJK name on the language
screen changes; tst_selectlanguage fails until the fonts cover every such name.

  tools/fonts/make-language-names-font.py [source.ttc] [output folder]
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
OUTPUT = "resources/fonts"
FAMILY = "Tavrin Language Names"
# Per name: the face of the collection in its region's forms, the font's suffix, the name.
NAMES = [
    (2, "SC", "简体中文"),
    (3, "TC", "繁體中文"),
    (1, "KR", "한국어"),
    (0, "JP", "日本語"),
]


def build(source, face, suffix, text, output):
    font = TTCollection(source).fonts[face]
    copyright_notice = font["name"].getDebugName(0)
    licence = font["name"].getDebugName(13)
    licence_url = font["name"].getDebugName(14)
    upstream_version = font["name"].getDebugName(5)

    options = subset.Options()
    options.name_IDs = []
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    for table in ("vhea", "vmtx", "VORG", "BASE"):
        if table in font:
            del font[table]

    # A derivative carries a name of its own, never the upstream one.
    family = FAMILY + " " + suffix
    postscript = family.replace(" ", "") + "-Regular"
    names = font["name"]
    names.names = []
    for name_id, value in (
        (0, copyright_notice),
        (1, family),
        (2, "Regular"),
        (3, postscript + ";" + upstream_version),
        (4, family),
        (5, "Version 1.000; subset of " + upstream_version),
        (6, postscript),
        (13, licence),
        (14, licence_url),
    ):
        names.setName(value, name_id, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = family
    top.FamilyName = family
    font.save(os.path.join(output, "LanguageNames-" + suffix + ".otf"))


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    for face, suffix, text in NAMES:
        build(source, face, suffix, text, output)


if __name__ == "__main__":
    main()
