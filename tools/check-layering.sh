#!/usr/bin/env bash
# Checks the module boundaries that the compiler cannot see:
#  - no source reaches into another folder's private src/ by a relative path;
#  - no Qt in the libraries that must stay free of it;
#  - no two public headers share a qualified include path.
# usage: check-layering.sh SOURCE_ROOT
set -uo pipefail
root="${1:-.}"
cd "$root" || exit 2
fail=0
report() { echo "layering: $*"; fail=1; }

sources() { git ls-files -- "$@" 2>/dev/null | grep -E '\.(h|hpp|cpp|cc)$' || true; }

# 1. Relative includes that land in another module's folder. A module is the
#    path before its src/, include/ or tests/ folder (mesh, mesh/ivmodule,
#    slicer/model ...); a module's own tests may reach its own src/.
module_of() { sed -E 's#/(src|include|tests)(/.*)?$##' <<<"$1"; }
while IFS=: read -r file lineno text; do
  [ -n "$file" ] || continue
  inc=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
  target=$(realpath -m --relative-to=. "$(dirname "$file")/$inc")
  if [ "$(module_of "$(dirname "$file")/")" != "$(module_of "$target")" ]; then
    report "private header of another module: $file:$lineno: $inc"
  fi
done < <(sources . | xargs -r grep -nE '#include "\.\./' 2>/dev/null)

# 2. Qt-free libraries: the format library, the mesh library (its relief
#    pictures excepted), the support engine, the repair core (its GL and Qt
#    bridge files excepted) and the engine stages other than export.
qt_free=(formatlib/src formatlib/include mesh/src mesh/include support repair/src repair/include)
for area in config model run slice raft infill die pipeline cli; do
  qt_free+=("slicer/$area/src" "slicer/$area/include")
done
while IFS= read -r f; do
  case "$f" in
    */tests/*|repair/src/core/*GL.cpp|repair/src/core/UtilQt.cpp) continue ;;
  esac
  if grep -nE '#include <(Q[A-Za-z]+|Qt[A-Za-z]+/)' "$f" >/dev/null; then
    report "Qt included in a Qt-free library: $f"
  fi
done < <(sources "${qt_free[@]}")

# 3. Public include roots: every qualified path once.
dups=$(git ls-files -- '*/include/*' | grep -E '\.(h|hpp)$' | sed -E 's#^.*/include/##' | sort | uniq -d)
for d in $dups; do
  report "public header path used twice: $d ($(git ls-files -- "*/include/$d" | tr '\n' ' '))"
done

[ "$fail" -eq 0 ] && echo "layering: ok"
exit "$fail"
