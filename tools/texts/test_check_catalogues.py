#!/usr/bin/env python3
"""Runs check_catalogues.py on a copy of the text folders with one planted
change and expects its verdict: texts appended the documented way pass, a
text the catalogues lack or a catalogue message the sources lack fails,
naming exactly the catalogues concerned.

usage: test_check_catalogues.py REPOSITORY_ROOT added|missing|leftover"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave the source tree as it is
sys.path.insert(0, HERE)
from check_catalogues import FOLDERS  # noqa: E402

TEXT_ID = 'app/src/base/TextId.h'
TEXT_LIST = 'app/src/base/TextList.cpp'


def edit(path, old, new):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    if text.count(old) != 1:
        sys.exit('plant: %r is not once in %s' % (old, path))
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text.replace(old, new))


def add_text(root, name, context, source_literal):
    """Appends an id to TextId.h and its row to TextList.cpp."""
    path = os.path.join(root, TEXT_ID)
    with open(path, encoding='utf-8') as f:
        count = int(re.search(r'TextIdCount = (\d+);', f.read()).group(1))
    edit(path, '\n};\n', '\n    %s = %d,\n};\n' % (name, count))
    edit(path, 'TextIdCount = %d;' % count, 'TextIdCount = %d;' % (count + 1))
    edit(os.path.join(root, TEXT_LIST), '\n};\n',
         '\n    {%s, "%s", QT_TRANSLATE_NOOP("%s", "%s")},\n};\n' % (name, context, context, source_literal))


def add_message(ts, context, source_xml, translation_xml):
    """Appends a translated message at the end of its context, as by hand."""
    head = '<name>%s</name>\n' % context
    with open(ts, encoding='utf-8') as f:
        text = f.read()
    start = text.index(head)
    end = text.index('</context>', start)
    block = ('    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n'
             '    </message>\n' % (source_xml, translation_xml))
    with open(ts, 'w', encoding='utf-8') as f:
        f.write(text[:end] + block + text[end:])


def catalogues(root):
    return sorted(glob.glob(os.path.join(root, 'app/translations/language_*.ts')))


def plant(root, case):
    """Plants the case; returns the catalogues the check must name (none: pass)."""
    if case == 'added':
        add_text(root, 'TxtPlantedQuote', 'def', 'Keep \\"%1\\" & go on')
        add_text(root, 'TxtPlantedTip', 'tip', 'A planted tip')
        for ts in catalogues(root):
            code = os.path.basename(ts)[len('language_'):-len('.ts')]
            add_message(ts, 'def', 'Keep &quot;%1&quot; &amp; go on', code + ' &quot;%1&quot; &amp;')
            add_message(ts, 'tip', 'A planted tip', code + ' tip')
        return []
    if case == 'missing':
        add_text(root, 'TxtPlantedMissing', 'def', 'A text no catalogue holds')
        return [os.path.relpath(ts, root) for ts in catalogues(root)]
    if case == 'leftover':
        ts = os.path.join(root, 'app/translations/language_de_DE.ts')
        add_message(ts, 'def', 'A text the sources no longer hold', 'Ein Text ohne Quelle')
        return [os.path.relpath(ts, root)]
    sys.exit('unknown case %s' % case)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp(prefix='lumi-texts-plant.')
    try:
        for folder in FOLDERS:
            shutil.copytree(os.path.join(root, folder), os.path.join(work, folder),
                            ignore=shutil.ignore_patterns('__pycache__'))
        expect = plant(work, case)
        run = subprocess.run([sys.executable, '-B', os.path.join(HERE, 'check_catalogues.py'), work],
                             stdout=subprocess.PIPE, universal_newlines=True)
        print(run.stdout, end='')
        named = sorted(re.findall(r'^texts: running the text tools \w+ (\S+)$', run.stdout, re.M))
        want = 1 if expect else 0
        if run.returncode != want:
            print('FAIL: expected exit %d, got %d' % (want, run.returncode))
            return 1
        if named != sorted(expect):
            print('FAIL: expected the check to name %s, it named %s' % (sorted(expect), named))
            return 1
        print('PASS: %s' % case)
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
