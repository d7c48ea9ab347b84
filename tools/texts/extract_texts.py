#!/usr/bin/env python3
"""Reads the user text list (one "- N (ctx): "text"" line per id) and writes
the text table source, the TextId enum and the test copy of the list."""
import re, sys, json

LINE = re.compile(r'^- (\d+)(?: \(([a-z]+)\))?: (.*)$')

def parse(path):
    entries = {}
    for raw in open(path, encoding='utf-8'):
        m = LINE.match(raw.rstrip('\n'))
        if not m:
            continue
        n, ctx, rest = int(m.group(1)), m.group(2) or 'def', m.group(3)
        if rest.startswith('"') and rest.endswith('"'):
            body = rest[1:-1]
            text = body.replace('\\n', '\n').replace('\\"', '"')
            entries[n] = (ctx, text, rest)
        else:
            entries[n] = (ctx, None, rest)
    return entries

if __name__ == '__main__':
    e = parse(sys.argv[1])
    assert sorted(e) == list(range(430)), 'ids not 0..429'
    json.dump({str(k): [v[0], v[1]] for k, v in e.items()}, open(sys.argv[2], 'w'), ensure_ascii=False, indent=0)
