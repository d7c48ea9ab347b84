#!/usr/bin/env python3
"""Writes app/src/base/TextId.h and app/src/base/TextList.cpp from the user
text list, and copies the list into the test data. Run once by hand:
  gen_text_table.py LIST.md REPO_ROOT
LIST.md holds the "- N (ctx): "text"" lines."""
import re, sys, os
sys.path.insert(0, os.path.dirname(__file__))
from extract_texts import parse, LINE

FIXED = {0: ('TxtDegreeCelsius', '\\u2103'), 1: ('TxtCopyrightSign', '\\u00A9'), 2: ('TxtDegreeSign', '\\u00B0')}
CHOSEN = {
    3: ('TxtWebLink', '<a href=\\"https://www.lumivexaline.com\\">www.lumivexaline.com</a>'),
    305: ('TxtRightsNotice', 'Copyright 2026 Lumivexaline. All rights reserved.'),
}
SMALL = {'a', 'an', 'the', 'of', 'to', 'and', 'or', 'for', 'in', 'on', 'is', 'be', 'by', 'with', 'this', 'you', 'can', 'it'}

def ident(text, words=4):
    toks = re.findall(r'[A-Za-z0-9]+', text)
    picked = [t for t in toks if t.lower() not in SMALL][:words] or toks[:words]
    name = ''.join(t[0].upper() + t[1:] for t in picked)
    return 'Txt' + name

def cstr(text):
    return text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n')

def main():
    entries = parse(sys.argv[1])
    root = sys.argv[2]
    names = {}
    for n, (ctx, text, _) in entries.items():
        if n in FIXED:
            names[n] = FIXED[n][0]
        elif n in CHOSEN:
            names[n] = CHOSEN[n][0]
        elif re.fullmatch(r'&[A-Za-z]+', text):
            names[n] = 'TxtMenu' + text[1:]  # menu titles with their mnemonic
        else:
            names[n] = ident(text)
    counts = {}
    for v in names.values():
        counts[v] = counts.get(v, 0) + 1
    for n in names:
        if counts[names[n]] > 1:
            names[n] = names[n] + str(n)

    h = ['// Ids of the user text table. The numbers are fixed: other code and the',
         '// translation catalogues refer to entries by them; never renumber.',
         '#pragma once', '', 'enum TextId : int {']
    for n in range(430):
        ctx, text, _ = entries[n]
        h.append('    %s = %d,' % (names[n], n))
    h += ['};', '', '// Number of entries of the table.', 'constexpr int TextIdCount = 430;', '']
    open(os.path.join(root, 'app/src/base/TextId.h'), 'w').write('\n'.join(h))

    c = ['// The English source texts of the user text table, one per TextId, with',
         '// their translation contexts. QT_TRANSLATE_NOOP lets lupdate collect them.',
         '// Misspellings and trailing blanks are the program\'s own texts: keep them.',
         '#include "base/TextList.h"', '', '#include <QtGlobal>', '', 'namespace {', '',
         'const TextSource kTexts[TextIdCount] = {']
    for n in range(430):
        ctx, text, _ = entries[n]
        if n in FIXED:
            c.append('    {%s, nullptr, u8"%s"},' % (names[n], FIXED[n][1]))
            continue
        src = CHOSEN[n][1] if n in CHOSEN else cstr(text)
        c.append('    {%s, "%s", QT_TRANSLATE_NOOP("%s", "%s")},' % (names[n], ctx, ctx, src))
    c += ['};', '', '} // namespace', '',
          'const TextSource* textSources()', '{', '    return kTexts;', '}', '']
    open(os.path.join(root, 'app/src/base/TextList.cpp'), 'w').write('\n'.join(c))

    lines = [l.rstrip('\n') for l in open(sys.argv[1], encoding='utf-8') if LINE.match(l.rstrip('\n'))]
    out = ['# English source texts of the user text table, one line per id:',
           '# id, the context in brackets when not "def", the text in quotes',
           '# (\\n is a line break, \\" a quote). Ids 0-3 and 305 are described.'] + lines
    open(os.path.join(root, 'app/tests/data/text_list.txt'), 'w', encoding='utf-8').write('\n'.join(out) + '\n')

main()
