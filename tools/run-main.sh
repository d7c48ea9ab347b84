#!/usr/bin/env bash
# The main job of ./dev run: the slicing engine (the desktop program is not
# built yet). "./dev run engine ARGS" and "./dev run ARGS" hand the arguments
# to the engine; without any, the bundled example is sliced into out/.
set -euo pipefail
BUILD="$1"; shift
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ENGINE="$BUILD/bin/qvslicer-dlp"
if [ ! -x "$ENGINE" ]; then
  echo "run: $ENGINE was not built" >&2
  exit 1
fi
if [ "${1:-}" = engine ]; then
  shift
fi
if [ $# -gt 0 ]; then
  exec "$ENGINE" "$@"
fi
mkdir -p "$ROOT/out"
OUT="$ROOT/out/example.svg"
rm -f "$OUT"
"$ENGINE" --config "$ROOT/examples/example.ini" --svg "$OUT" \
  --model "file:$ROOT/examples/cube10.stl"
if [ -f "$OUT" ]; then
  echo "run: engine finished; output: $OUT"
else
  echo "run: engine finished; it wrote no output file"
fi
