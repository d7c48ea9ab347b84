#!/usr/bin/env python3
"""Brings the translation catalogues app/translations/language_<code>.ts up to
date with the program's texts and lists what is left to translate.

The catalogues are the one place translations live. lupdate reads the texts
the sources hand to the translator (app/src/base and app/src/back: the text
table TextList.cpp, the toolkit texts, the material and support names), adds
a text new there to every catalogue as unfinished, drops one the sources no
longer hold and keeps every translation as it is.

usage: update_catalogues.py [REPOSITORY_ROOT]
The root defaults to the repository holding this file; lupdate is $LUPDATE,
else the one on PATH. Exit status: 0 done, 1 a catalogue or lupdate failed."""
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SOURCES = ['app/src/base', 'app/src/back']
CATALOGUES = 'app/translations'
NAME = re.compile(r'^language_([a-z]{2}_[A-Z]{2})\.ts$')
# No source locations: a catalogue then depends on the texts alone, so moving
# code or appending a text leaves every other message as it is, and texts
# added on two branches merge without shifting each other's line numbers.
OPTIONS = ['-silent', '-no-obsolete', '-locations', 'none']


def fail(message):
    sys.exit('update_catalogues: ' + message)


def catalogues(root):
    found = []
    for path in sorted(glob.glob(os.path.join(root, CATALOGUES, 'language_*.ts'))):
        m = NAME.match(os.path.basename(path))
        if not m:
            fail('%s: not named language_<ll>_<CC>.ts' % path)
        found.append((m.group(1), path))
    if not found:
        fail('no catalogue language_<code>.ts in %s' % os.path.join(root, CATALOGUES))
    return found


def unfinished(path):
    """(context, source) of every message still to translate."""
    try:
        tree = ET.parse(path)
    except (ET.ParseError, OSError) as e:
        fail('%s: %s' % (path, e))
    todo = []
    for ctx in tree.getroot().iter('context'):
        name = ctx.findtext('name', '')
        for msg in ctx.iter('message'):
            tr = msg.find('translation')
            if tr is None or tr.get('type') == 'unfinished':
                todo.append((name, msg.findtext('source', '')))
    return todo


def main():
    if len(sys.argv) > 2:
        fail('usage: update_catalogues.py [REPOSITORY_ROOT]')
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) == 2 else os.path.join(here, '..', '..'))
    for src in SOURCES:
        if not os.path.isdir(os.path.join(root, src)):
            fail('no folder %s in %s' % (src, root))
    lupdate = os.environ.get('LUPDATE') or 'lupdate'
    for code, path in catalogues(root):
        rel = os.path.relpath(path, root)
        cmd = [lupdate] + OPTIONS + ['-target-language', code] + SOURCES + ['-ts', rel]
        try:
            run = subprocess.run(cmd, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                 universal_newlines=True)
        except OSError as e:
            fail('%s: cannot run %s: %s' % (rel, lupdate, e))
        if run.returncode != 0:
            fail('%s: lupdate failed (exit %d):\n%s' % (rel, run.returncode, run.stdout.strip()))
        todo = unfinished(path)
        if todo:
            print('%s: %d to translate' % (rel, len(todo)))
            for ctx, src in todo:
                print('  %s: %s' % (ctx, src.replace('\n', '\\n')))


if __name__ == '__main__':
    main()
