#!/usr/bin/env python3
# Writes the line-breaking characters into every catalogue, as tst_catalogue expects them: a
# no-break space in "Tavrin Air" and between a number and its unit, a non-breaking hyphen in
# "Wi-Fi" and "Tavrin-Air", and word joiners inside Japanese phrases (a break stays after
# particles and punctuation). The command line's texts keep plain spaces. Safe to run again.
# Usage: scripts/catalogue-line-breaks.py [folder of the .ts files]
import glob
import os
import re
import sys

NBSP, NBH, WJ = '\u00a0', '\u2011', '\u2060'
TERMINAL_CONTEXTS = {'CliMessages', 'CliOptions', 'CommandLineOptions', 'ComputerNetworkLookup'}
PARTICLES = set('はがをにでともへのや')


def script(c):
    o = ord(c)
    if 0x3041 <= o <= 0x309f:
        return 'hiragana'
    if 0x30a0 <= o <= 0x30ff or c == 'ー':
        return 'katakana'
    if 0x4e00 <= o <= 0x9fff or c == '々':
        return 'kanji'
    return None


def join_phrases(text):
    out = []
    for i, c in enumerate(text):
        if i > 0:
            before, after = script(text[i - 1]), script(c)
            phrase_ends = text[i - 1] in PARTICLES and after in ('kanji', 'katakana')
            if before and after and not phrase_ends:
                out.append(WJ)
        out.append(c)
    return ''.join(out)


def fix(text, locale):
    text = text.replace(WJ, '')
    text = re.sub(r'Tavrin(&lt;sup&gt;®&lt;/sup&gt;)? Air', lambda m: 'Tavrin' + (m.group(1) or '') + NBSP + 'Air',
                  text)
    text = text.replace('Tavrin-Air', 'Tavrin' + NBH + 'Air')
    text = text.replace('Wi-Fi', 'Wi' + NBH + 'Fi')
    text = re.sub(r'(?<![%\d.,])(\d+(?:[.,]\d+)?) (?=[^\W\d_]|%(?!\d))', lambda m: m.group(1) + NBSP, text)
    text = text.replace('%1 %', '%1' + NBSP + '%')
    if locale == 'ja_JP':
        # Markup, entities and placeholders stay as they are.
        parts = re.split(r'(&[a-z]+;|&lt;.*?&gt;|%\d)', text)
        text = ''.join(part if i % 2 else join_phrases(part) for i, part in enumerate(parts))
    return text


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'resources', 'lang')
    for path in sorted(glob.glob(os.path.join(folder, 'veltoUiApp_*.ts'))):
        locale = re.search(r'veltoUiApp_(.*)\.ts', path).group(1)
        with open(path, encoding='utf-8') as file:
            source = file.read()
        out, context, pos = [], None, 0
        for m in re.finditer(r'<name>(.*?)</name>|(<translation>)(.*?)(</translation>)', source, re.S):
            if m.group(1) is not None:
                context = m.group(1)
                continue
            out.append(source[pos:m.start()])
            body = m.group(3)
            if context not in TERMINAL_CONTEXTS:
                body = fix(body, locale)
            out.append(m.group(2) + body + m.group(4))
            pos = m.end()
        out.append(source[pos:])
        with open(path, 'w', encoding='utf-8') as file:
            file.write(''.join(out))


if __name__ == '__main__':
    main()
