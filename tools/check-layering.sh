#!/usr/bin/env bash
# Checks the module boundaries that the compiler cannot see:
#  - no source reaches into another folder's private src/ by a relative path;
#  - no Qt in the libraries that must stay free of it;
#  - no two public headers share a qualified include path;
#  - an application file includes only its own floor and the floors its
#    library links (the app/src CMake lists say which), and code below the
#    application only the base floor;
#  - an application library links another floor only when a file of its
#    folder includes that floor;
#  - Qt Widgets only in app/src/ui (main.cpp, tests, benchmarks, test support
#    and the picture tool aside);
#  - GL calls only in files named *GL.cpp (tests, benchmarks and test
#    support aside).
# usage: check-layering.sh SOURCE_ROOT
# SOURCE_ROOT may be a plain copy of part of the tree (no git): then every
# file under it is checked.
set -uo pipefail
root="${1:-.}"
cd "$root" || exit 2
fail=0
report() { echo "layering: $*"; fail=1; }

# The files of the tree: git's list in a work tree's top folder, else all.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  files() { git ls-files -- "$@" 2>/dev/null; }
else
  files() {
    local p
    if [ $# -eq 0 ]; then set -- .; fi
    for p in "$@"; do
      case "$p" in
        *'*'*) find . -type f -path "./$p" ;;
        *) [ -e "$p" ] && find "$p" -type f ;;
      esac
    done 2>/dev/null | sed 's#^\./##' | sort -u
  }
fi
sources() { files "$@" | grep -E '\.(h|hpp|cpp|cc)$' || true; }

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

# 2. Qt-free libraries: the thread pool and the byte and text layer under
#    them all, the format library, the mesh library (its relief pictures
#    excepted), the support engine, the repair core (its GL and Qt bridge
#    files excepted) and the engine stages other than export.
qt_free=(taskpool binio formatlib/src formatlib/include mesh/src mesh/include support repair/src repair/include)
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
dups=$(files '*/include/*' | grep -E '\.(h|hpp)$' | sed -E 's#^.*/include/##' | sort | uniq -d)
for d in $dups; do
  report "public header path used twice: $d ($(files "*/include/$d" | tr '\n' ' '))"
done

# 4. Application floors. A floor is a folder of app/src holding one library
#    (base, back/<part>, ui/<part>); its headers are included by their path
#    from app/src ("ui/edit/CutDlg.h"). A file may include its own floor and
#    the floors its libraries link, directly or through other floors: the
#    app/src CMake lists are the one table of those links.
declare -A lib_floor=() lib_links=() floor_libs=() floor_allowed=()
while IFS= read -r cm; do
  floor=$(dirname "${cm#app/src/}")
  flat=$(sed 's/#.*//' "$cm" | tr '\n' ' ' | sed 's/)/)\n/g')
  for lib in $(grep -oE 'add_library\( *[A-Za-z0-9_]+' <<<"$flat" | sed -E 's/add_library\( *//'); do
    lib_floor[$lib]=$floor
    floor_libs[$floor]+=" $lib"
  done
  while IFS= read -r call; do
    set -- $(sed -E 's/target_link_libraries\( *//; s/\)//; s/\b(PUBLIC|PRIVATE|INTERFACE)\b//g' <<<"$call")
    [ $# -gt 0 ] || continue
    lib=$1; shift
    lib_links[$lib]+=" $*"
  done < <(grep -oE 'target_link_libraries\([^)]*\)' <<<"$flat")
done < <(files 'app/src/*CMakeLists.txt' | grep -v '^app/src/CMakeLists.txt$')
# floors reachable from a floor through the links of its libraries
reach() {
  local floor=$1 lib dep
  [ -n "${seen[$floor]:-}" ] && return
  seen[$floor]=1
  for lib in ${floor_libs[$floor]}; do
    for dep in ${lib_links[$lib]:-}; do
      [ -n "${lib_floor[$dep]:-}" ] && reach "${lib_floor[$dep]}"
    done
  done
}
for floor in "${!floor_libs[@]}"; do
  declare -A seen=()
  reach "$floor"
  floor_allowed[$floor]=" ${!seen[*]} "
  unset seen
done
# Below the application only the printer thread of com uses it (com_mgr
# links app_base): the base floor.
floor_allowed[below]=" base "
app_include='#include "(base|back|ui)/'
while IFS=: read -r file lineno text; do
  [ -n "$file" ] || continue
  case "$file" in
    app/src/main.cpp|app/tests/*|*/tests/*|bench/*|fuzz/*|tools/*|testsupport/*) continue ;;
    app/src/*) floor=$(dirname "${file#app/src/}") ;;
    *) floor=below ;;
  esac
  inc=${text#*\"}; inc=${inc%%\"*}
  to=${inc%/*}
  if [ -z "${floor_libs[$to]:-}" ]; then
    report "include of no application floor: $file:$lineno: $inc"
  elif [ "$floor" != below ] && [ -z "${floor_libs[$floor]:-}" ]; then
    report "file outside the application floors: $file"
  elif [[ "${floor_allowed[$floor]}" != *" $to "* ]]; then
    if [ "$floor" = below ]; then
      report "include from below the application into ${to} (base only): $file:$lineno: $inc"
    else
      report "include from floor ${floor} into ${to}, which its library does not link: $file:$lineno: $inc"
    fi
  fi
done < <(sources . | xargs -r grep -nE "$app_include" 2>/dev/null)
# A link to another floor stands for the includes of it: a link that no file
# of the folder needs would let later files reach that floor unseen.
declare -A floor_includes=()
while IFS=: read -r file lineno text; do
  [ -n "$file" ] || continue
  inc=${text#*\"}; inc=${inc%%\"*}
  floor_includes[$(dirname "${file#app/src/}")]+=" ${inc%/*} "
done < <(sources app/src | xargs -r grep -nE "$app_include" 2>/dev/null)
for lib in $(printf '%s\n' "${!lib_floor[@]}" | sort); do
  floor=${lib_floor[$lib]}
  for dep in ${lib_links[$lib]:-}; do
    to=${lib_floor[$dep]:-}
    [ -n "$to" ] && [ "$to" != "$floor" ] || continue
    if [[ "${floor_includes[$floor]:-}" != *" $to "* ]]; then
      report "link that no include needs: $lib ($floor) links $dep ($to)"
    fi
  done
done

# 5. Qt Widgets (and the widget-based QtOpenGL classes) only in app/src/ui.
widget_dir=$(pkg-config --variable=includedir Qt5Widgets 2>/dev/null)/QtWidgets
if [ -d "$widget_dir" ]; then
  widgets=$(ls "$widget_dir" | grep -E '^Q[A-Za-z0-9]+$' | tr '\n' '|')
else
  widgets='QWidget|QApplication|QDialog|QMainWindow|QOpenGLWidget|QGraphics[A-Za-z]+|QPushButton|QLabel|QLayout|QMenu|QAction|QMessageBox|'
fi
widget_include="#include <(QtWidgets/|QtOpenGL/QGLWidget|QGLWidget>|(${widgets%|})>)"
while IFS= read -r file; do
  case "$file" in
    app/src/ui/*|app/src/main.cpp|app/tests/*|*/tests/*|bench/*|testsupport/*|tools/shots/*) continue ;;
  esac
  report "widgets outside app/src/ui: $file: $(grep -m1 -oE "$widget_include" "$file")"
done < <(sources . | xargs -r grep -lE "$widget_include" 2>/dev/null)

# 6. GL calls (names of the GL interface followed by an argument list) only
#    in *GL.cpp files.
gl_names=$(cat /usr/include/GL/gl.h /usr/include/GL/glext.h 2>/dev/null \
  | grep -oE '\bgl[A-Z][A-Za-z0-9]+\b' | sort -u)
[ -n "$gl_names" ] || gl_names=$(printf '%s\n' glBegin glBindBuffer glClear glDrawArrays glDrawElements glEnable glDisable glGetError glViewport | sort)
declare -A gl_api=()
for name in $gl_names; do gl_api[$name]=1; done
while IFS=: read -r file lineno call; do
  [ -n "$file" ] || continue
  case "$file" in
    *GL.cpp|app/tests/*|*/tests/*|bench/*|testsupport/*) continue ;;
  esac
  name=${call%%[!A-Za-z0-9]*}
  if [ -n "${gl_api[$name]:-}" ]; then
    report "GL call outside a *GL.cpp file: $file:$lineno: $name"
  fi
done < <(sources . | xargs -r grep -noE '\bgl[A-Z][A-Za-z0-9]*\s*\(' 2>/dev/null)

[ "$fail" -eq 0 ] && echo "layering: ok"
exit "$fail"
