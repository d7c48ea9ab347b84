#!/usr/bin/env python3
"""Runs the text tools on a copy of the folders they read and write and fails
when they change anything: the catalogues in the tree must be what
update_catalogues.py makes of the sources.

usage: check_catalogues.py REPOSITORY_ROOT
Exit status: 0 nothing changes, 1 a file changes (each one is named, with the
start of its difference), 2 the check could not run."""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

# What the tools read and write; nothing else is copied.
FOLDERS = ['app/src/base', 'app/src/back', 'app/translations', 'tools/texts']
TOOLS = ['tools/texts/update_catalogues.py']
DIFF_LINES = 40


def files(root):
    found = set()
    for folder in FOLDERS:
        for dirpath, dirnames, names in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != '__pycache__']
            for n in names:
                found.add(os.path.relpath(os.path.join(dirpath, n), root))
    return found


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def report(rel, before, after):
    print('texts: running the text tools changes %s' % rel)
    lines = list(difflib.unified_diff(before.decode('utf-8', 'replace').splitlines(),
                                      after.decode('utf-8', 'replace').splitlines(),
                                      'tree/' + rel, 'tools/' + rel, lineterm='', n=2))
    for line in lines[:DIFF_LINES]:
        print('  ' + line)
    if len(lines) > DIFF_LINES:
        print('  ... %d more lines' % (len(lines) - DIFF_LINES))


def main():
    if len(sys.argv) != 2:
        print('usage: check_catalogues.py REPOSITORY_ROOT')
        return 2
    root = os.path.abspath(sys.argv[1])
    for folder in FOLDERS:
        if not os.path.isdir(os.path.join(root, folder)):
            print('texts: no folder %s in %s' % (folder, root))
            return 2
    work = tempfile.mkdtemp(prefix='lumi-texts-check.')
    try:
        copy = os.path.join(work, 'tree')
        for folder in FOLDERS:
            shutil.copytree(os.path.join(root, folder), os.path.join(copy, folder),
                            ignore=shutil.ignore_patterns('__pycache__'))
        for tool in TOOLS:
            # The copy's own tool, so that the check runs what the tree holds.
            run = subprocess.run([sys.executable, '-B', os.path.join(copy, tool), copy])
            if run.returncode != 0:
                print('texts: %s failed (exit %d)' % (tool, run.returncode))
                return 1
        changed = 0
        before, after = files(root), files(copy)
        for rel in sorted(before | after):
            if rel not in after:
                print('texts: running the text tools removes %s' % rel)
                changed += 1
            elif rel not in before:
                print('texts: running the text tools adds %s' % rel)
                changed += 1
            else:
                old, new = read(os.path.join(root, rel)), read(os.path.join(copy, rel))
                if old != new:
                    report(rel, old, new)
                    changed += 1
        if changed:
            print('texts: %d file(s) differ; run tools/texts/update_catalogues.py, '
                  'translate what it lists and commit what it writes' % changed)
            return 1
        print('texts: the text tools change nothing')
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
