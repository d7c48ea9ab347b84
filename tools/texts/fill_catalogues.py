#!/usr/bin/env python3
"""Brings app/translations/language_<code>.ts up to date with the sources
(lupdate) and fills in the translations kept in tools/texts/tr/<code>.txt
("id<TAB>text", \\n for a line break) and <code>.toolkit.txt
("context<TAB>source<TAB>text"). Entries without a translation stay unfinished.
Run from the repository root."""
import os, re, subprocess, sys
import xml.etree.ElementTree as ET

ROOT = os.getcwd()
HERE = os.path.dirname(os.path.abspath(__file__))
CODES = ['ar_AE', 'cs_CZ', 'de_DE', 'es_ES', 'fr_FR', 'it_IT', 'ja_JP', 'pl_PL', 'pt_BR', 'tr_TR', 'zh_CN', 'zh_TW']

def unc(s):
    out, i = [], 0
    while i < len(s):
        if s[i] == '\\' and i + 1 < len(s):
            out.append({'n': '\n', '"': '"', '\\': '\\'}.get(s[i + 1], s[i + 1])); i += 2
        else:
            out.append(s[i]); i += 1
    return ''.join(out)

def table():
    ids = {}
    for m in re.finditer(r'(\w+) = (\d+),', open(os.path.join(ROOT, 'app/src/base/TextId.h')).read()):
        ids[m.group(1)] = int(m.group(2))
    rows = {}
    pat = re.compile(r'\{(\w+), "(\w+)", QT_TRANSLATE_NOOP\("\w+", "((?:[^"\\]|\\.)*)"\)\}')
    for m in pat.finditer(open(os.path.join(ROOT, 'app/src/base/TextList.cpp')).read()):
        rows[ids[m.group(1)]] = (m.group(2), unc(m.group(3)))
    return rows

def load(code, rows):
    want = {}
    def put(key, text, where):
        if key in want and want[key] != text:
            sys.exit('%s: %s: two translations for %r: %r and %r' % (code, where, key, want[key], text))
        want[key] = text
    p = os.path.join(HERE, 'tr', code + '.txt')
    if os.path.exists(p):
        for line in open(p, encoding='utf-8'):
            line = line.rstrip('\n')
            if not line:
                continue
            n, text = line.split('\t', 1)
            put(rows[int(n)], unc(text), 'id ' + n)
    p = os.path.join(HERE, 'tr', code + '.toolkit.txt')
    if os.path.exists(p):
        for line in open(p, encoding='utf-8'):
            line = line.rstrip('\n')
            if line:
                ctx, src, text = line.split('\t')
                put((ctx, unc(src)), unc(text), ctx)
    return want

def check(key, text):
    src = key[1]
    for token in ('%1', '\n'):
        if src.count(token) != text.count(token):
            sys.exit('%r: %r lost %r' % (key, text, token))
    if src.endswith(' ') != text.endswith(' '):
        sys.exit('%r: trailing blank differs' % (key,))
    if ('&' in src) != ('&' in text):
        sys.exit('%r: mnemonic differs' % (key,))

def lupdate(ts, code):
    subprocess.run(['lupdate', '-silent', '-no-obsolete', '-locations', 'relative', '-target-language', code,
                    'app/src/base', 'app/src/back', '-ts', ts], check=True)

def main():
    rows = table()
    for code in CODES:
        ts = 'app/translations/language_%s.ts' % code
        lupdate(ts, code)
        want = load(code, rows)
        tree = ET.parse(ts)
        used = set()
        for ctx in tree.getroot().findall('context'):
            name = ctx.find('name').text
            for msg in ctx.findall('message'):
                key = (name, msg.find('source').text)
                tr = msg.find('translation')
                if key in want:
                    check(key, want[key])
                    tr.text = want[key]
                    tr.attrib.pop('type', None)
                    used.add(key)
        missing = set(want) - used
        if missing:
            sys.exit('%s: translations for unknown texts: %r' % (code, sorted(missing)[:5]))
        tree.write(ts, encoding='utf-8', xml_declaration=True)
        lupdate(ts, code)  # back to lupdate's own layout
        print(code, len(used), 'translated')

main()
