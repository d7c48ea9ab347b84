#!/usr/bin/env bash
# Retakes the step guide's pictures (app/data/wizard/{1,2,3}_<lang>.png) and
# the user guide's pictures (app/doc/guide/<lang>/img/*.png) from the
# program's own window, for every language that has them:
#
#   tools/shots/take-shots.sh [BUILD_DIR]      (default: build)
#
# It builds the picture tool, starts a private virtual X server (Debian
# xvfb) with Mesa's software OpenGL, runs the tool once per language with a
# throw-away HOME, and shrinks the PNGs with pngquant and optipng when they
# are installed. Commit the pictures it writes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-build}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
LANGS="en_US de_DE"

cmake --build "$BUILD" -j "${JOBS:-4}" --target lumi_program_shots
TOOL="$BUILD/bin/lumi_program_shots"

state="$(mktemp -d)"
cleanup() {
  sh "$ROOT/testsupport/scripts/xvfb.sh" stop :61 "$state" || true
  rm -rf "$state"
}
trap cleanup EXIT
sh "$ROOT/testsupport/scripts/xvfb.sh" start :61 "$state" >/dev/null
display="$(cat "$state/xvfb.display")"

# Each run starts with a throw-away HOME, as a later start of the program.
shoot() {
  lang="$1"; shift
  home="$state/home-$lang-$#"
  mkdir -p "$home"
  HOME="$home" TMPDIR="$home" DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb \
    "$TOOL" --lang "$lang" "$@"
}
# The step guide's pictures first; the user guide shows them in place, so
# the program folder gets the new ones before its pictures are taken.
for lang in $LANGS; do
  shoot "$lang" --wizard "$ROOT/app/data/wizard"
  cp "$ROOT"/app/data/wizard/?_"$lang".png "$BUILD/bin/data/wizard/"
done
for lang in $LANGS; do
  shoot "$lang" --guide "$ROOT/app/doc/guide/$lang/img" --engine-config "$ROOT/examples/example.ini"
done

shrink() {
  if command -v pngquant >/dev/null; then
    pngquant --force --skip-if-larger --quality 70-95 --ext .png -- "$@" || true
  fi
  if command -v optipng >/dev/null; then
    optipng -quiet -o2 -strip all -- "$@"
  fi
}
shopt -s nullglob
for lang in $LANGS; do
  shrink "$ROOT"/app/data/wizard/?_"$lang".png "$ROOT"/app/doc/guide/"$lang"/img/*.png
done
echo "take-shots: done"
