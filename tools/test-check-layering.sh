#!/usr/bin/env bash
# Runs check-layering.sh on a copy of the application's and the printer
# layer's sources with one planted fault and expects it to report that fault;
# the case "clean" expects the unchanged copy to pass.
# usage: test-check-layering.sh SOURCE_ROOT clean|upward|sideways|below|link|widget|gl
set -uo pipefail
root=$(cd "${1:?source root}" && pwd)
case_name=${2:?case}
check="$root/tools/check-layering.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/layering-plant.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/com"
cp -R "$root/app/src" "$work/app/src"
cp -R "$root/com/include" "$root/com/src" "$work/com/"

plant() {  # plant FILE LINE: add LINE at the top of FILE
  [ -f "$work/$1" ] || { echo "plant: no file $1"; exit 2; }
  printf '%s\n' "$2" | cat - "$work/$1" > "$work/plant.tmp" && mv "$work/plant.tmp" "$work/$1"
}
case "$case_name" in
  clean) expect= ;;
  upward)  # the plain services reach up into the main window
    plant app/src/base/PathMgr.cpp '#include "ui/mainwnd/MainWindow.h"'
    expect='include from floor base into ui/mainwnd' ;;
  sideways)  # the edit tools reach the 3D view, which their library does not link
    plant app/src/ui/edit/MoveDlg.cpp '#include "ui/view/GraphicsView.h"'
    expect='include from floor ui/edit into ui/view' ;;
  below)  # the printer thread reaches the scene facade
    plant com/src/mgr/ComMgr.cpp '#include "back/facade/GraphMgr.h"'
    expect='include from below the application into back/facade' ;;
  link)  # the save dialog links the web services, which none of its files include
    printf 'target_link_libraries(app_files PUBLIC app_online)\n' >> "$work/app/src/ui/files/CMakeLists.txt"
    expect='link that no include needs: app_files (ui/files) links app_online (back/online)' ;;
  widget)  # a widget in the scene facade
    plant app/src/back/facade/GraphMgr.cpp '#include <QWidget>'
    expect='widgets outside app/src/ui: app/src/back/facade/GraphMgr.cpp' ;;
  gl)  # a GL call outside a *GL.cpp file
    printf 'void clearAll() { glClear(0); }\n' >> "$work/app/src/back/facade/TaskMgr.cpp"
    expect='GL call outside a \*GL.cpp file: app/src/back/facade/TaskMgr.cpp' ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

out=$(bash "$check" "$work" 2>&1); rc=$?
echo "$out"
if [ -z "$expect" ]; then
  [ "$rc" -eq 0 ] || { echo "FAIL: the clean copy did not pass (exit $rc)"; exit 1; }
else
  [ "$rc" -eq 1 ] || { echo "FAIL: expected exit 1, got $rc"; exit 1; }
  grep -q -- "layering: $expect" <<<"$out" || { echo "FAIL: no report '$expect'"; exit 1; }
  # the planted fault is the only one
  [ "$(grep -c '^layering: ' <<<"$out")" -eq 1 ] || { echo "FAIL: more than the planted fault reported"; exit 1; }
fi
echo "PASS: $case_name"
