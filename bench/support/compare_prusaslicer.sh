#!/usr/bin/env bash
# Automatic supports on OpenSCAD's sphere(r = 20, $fn = 700), centred and
# raised 5 mm, against PrusaSlicer's own support stages on the same binary
# STL (model slicing, support points, support tree, support slicing, from
# its --loglevel 4 timestamps), both on one core. Prints both figures, the
# ratio and the peak memory of each run.
#
#   bench/support/compare_prusaslicer.sh [BUILD_DIR] [CPU]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
CPU="${2:-2}"
BENCH="$BUILD/bin/bench_support_generate"
command -v prusa-slicer >/dev/null || { echo "prusa-slicer is not installed"; exit 2; }
[ -x "$BENCH" ] || { echo "build $BENCH first (./dev bench)"; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
STL="$WORK/sphere700.stl"

# OpenSCAD's sphere: (fn + 1) / 2 rings at the band centres, flat caps.
python3 - "$STL" <<'PY'
import math, struct, sys
seg = 700; rings = (seg + 1) // 2; r = 20.0
pts = [[(r * math.sin(math.pi * (i + 0.5) / rings) * math.cos(2 * math.pi * s / seg),
         r * math.sin(math.pi * (i + 0.5) / rings) * math.sin(2 * math.pi * s / seg),
         20.0 + r * math.cos(math.pi * (i + 0.5) / rings)) for s in range(seg)] for i in range(rings)]
tris = []
for i in range(rings - 1):
    for s in range(seg):
        a, b, c, d = pts[i][s], pts[i + 1][s], pts[i + 1][(s + 1) % seg], pts[i][(s + 1) % seg]
        tris += [(a, b, c), (a, c, d)]
for s in range(1, seg - 1):
    tris += [(pts[0][0], pts[0][s], pts[0][s + 1]), (pts[-1][0], pts[-1][s + 1], pts[-1][s])]
with open(sys.argv[1], "wb") as f:
    f.write(b"sphere".ljust(80, b" ") + struct.pack("<I", len(tris)))
    for t in tris:
        f.write(struct.pack("<3f", 0, 0, 0))
        for p in t:
            f.write(struct.pack("<3f", *p))
        f.write(b"\0\0")
PY

# PrusaSlicer: from "Slicing model" to the stage after "Slicing supports".
taskset -c "$CPU" prusa-slicer --export-sla --supports-enable --no-pad-enable --layer-height 0.1 \
    --loglevel 4 "$STL" -o "$WORK/out.sl1" > "$WORK/ps.log" 2>&1
theirs=$(python3 - "$WORK/ps.log" <<'PY'
import re, sys
from datetime import datetime
stamps = []
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d+)\].*\[info\]\s+[\d.]+% (.*?) Resident", line)
    if m:
        stamps.append((datetime.strptime(m.group(1), "%Y-%m-%d %H:%M:%S.%f"), m.group(2)))
start = next(t for t, s in stamps if s.startswith("Slicing model"))
after = [i for i, (t, s) in enumerate(stamps) if s.startswith("Slicing supports")][-1]
end = next(t for t, s in stamps[after + 1:] if not s.startswith("Slicing supports"))
print("%.3f" % (end - start).total_seconds())
PY
)
theirPeak=$(grep -o "Peak memory usage: [0-9]*MB" "$WORK/ps.log" | tail -1 | grep -o "[0-9]*")

ours=$(QVSUPPORT_BENCH_STL="$STL" taskset -c "$CPU" "$BENCH" --benchmark_filter='generateSupport/' \
    2>/dev/null | grep '^generateSupport/')
oursMs=$(echo "$ours" | awk '{print $2}')
oursPeak=$(echo "$ours" | grep -o "peak_MB=[0-9.]*" | cut -d= -f2)

echo "PrusaSlicer support stages: ${theirs} s, peak ${theirPeak} MB"
echo "qvsupport generateSupport:  $(python3 -c "print('%.3f' % ($oursMs / 1000))") s, peak ${oursPeak} MB"
python3 -c "print('ratio (theirs / ours): %.2f' % ($theirs / ($oursMs / 1000)))"
