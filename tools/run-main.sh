#!/usr/bin/env bash
# The main job of ./dev run: the desktop program. "./dev run" opens it on the
# bundled example model, "./dev run FILE..." on the given files.
# "./dev run engine ARGS" hands the arguments to the slicing engine; without
# any, the bundled example is sliced into out/.
set -euo pipefail
BUILD="$1"; shift
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" = engine ]; then
  shift
  ENGINE="$BUILD/bin/qvslicer-dlp"
  if [ ! -x "$ENGINE" ]; then
    echo "run: $ENGINE was not built" >&2
    exit 1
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
  exit 0
fi

PROGRAM="$BUILD/bin/Lumivexaline"
if [ ! -x "$PROGRAM" ]; then
  echo "run: $PROGRAM was not built" >&2
  exit 1
fi
if [ $# -eq 0 ]; then
  set -- "$BUILD/bin/example/cube10.stl"
fi
exec "$PROGRAM" "$@"
