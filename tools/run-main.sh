#!/usr/bin/env bash
# The main job of ./dev run: the slicing engine. With arguments they go to the
# engine; without, the bundled example is sliced into out/.
set -euo pipefail
BUILD="$1"; shift
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ENGINE="$BUILD/bin/qvslicer-dlp"
if [ ! -x "$ENGINE" ]; then
  echo "run: $ENGINE was not built" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  exec "$ENGINE" "$@"
fi
mkdir -p "$ROOT/out"
"$ENGINE" --config "$ROOT/examples/example.ini" --svg "$ROOT/out/example.svg" \
  --model "file:$ROOT/examples/cube10.stl"
echo "run: engine finished; output: $ROOT/out/example.svg"
