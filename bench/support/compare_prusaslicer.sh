#!/usr/bin/env bash
# Automatic supports against PrusaSlicer's own support stages, on the same
# binary STL files, in one run:
#   - OpenSCAD's sphere(r = 20, $fn = 700) (490k facets), raised 5 mm;
#   - organic meshes from Debian's CGAL demo data (libcgal-demo), scaled to
#     35 mm tall and lying on the platform, raised 5 mm.
# Ours: bench_support_generate on one thread and on all threads. Theirs:
# PrusaSlicer's SLA road (pad off, elevation 5 mm, layer 0.1 mm) on one core
# (taskset) and on all cores; its support stages are timed from its
# --loglevel 4 timestamps (model slicing, support points, support tree,
# support slicing). Peak memory is the peak resident size of each process.
#
#   bench/support/compare_prusaslicer.sh [BUILD_DIR] [CPU]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
CPU="${2:-0}"
BENCH="$BUILD/bin/bench_support_generate"
CGAL_DATA=/usr/share/doc/libcgal-dev/data.tar.gz
command -v prusa-slicer >/dev/null || { echo "prusa-slicer is not installed"; exit 2; }
[ -x "$BENCH" ] || { echo "build $BENCH first (./dev bench)"; exit 2; }
[ -f "$CGAL_DATA" ] || { echo "$CGAL_DATA is missing (Debian package libcgal-demo)"; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# OpenSCAD's sphere: (fn + 1) / 2 rings at the band centres, flat caps.
python3 - "$WORK/sphere700.stl" <<'PY'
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

# Organic meshes: OFF to binary STL, polygons fanned, centred, 35 mm tall,
# lowest point on the platform.
ORGANIC="armadillo ChineseDragon-10kv elephant"
members=""
for name in $ORGANIC; do members="$members data/meshes/$name.off"; done
# shellcheck disable=SC2086
tar xzf "$CGAL_DATA" -C "$WORK" $members
for name in $ORGANIC; do
    python3 - "$WORK/data/meshes/$name.off" "$WORK/$name.stl" <<'PY'
import struct, sys
words = []
for line in open(sys.argv[1], errors="replace"):
    line = line.split("#", 1)[0]
    words += line.split()
if not words or words[0] != "OFF":
    sys.exit("%s: not a plain OFF file" % sys.argv[1])
nv, nf = int(words[1]), int(words[2]); at = 4
if not (0 < nv < 10**7 and 0 < nf < 10**7):
    sys.exit("%s: bad counts" % sys.argv[1])
v = [tuple(float(x) for x in words[at + 3 * i: at + 3 * i + 3]) for i in range(nv)]
at += 3 * nv
tris = []
for _ in range(nf):
    k = int(words[at]); idx = [int(x) for x in words[at + 1: at + 1 + k]]; at += 1 + k
    if any(not 0 <= i < nv for i in idx):
        sys.exit("%s: face index out of range" % sys.argv[1])
    tris += [(idx[0], idx[j], idx[j + 1]) for j in range(1, k - 1)]
lo = [min(p[a] for p in v) for a in range(3)]
hi = [max(p[a] for p in v) for a in range(3)]
s = 35.0 / (hi[2] - lo[2])
c = [(lo[a] + hi[a]) / 2 for a in range(3)]
w = [((p[0] - c[0]) * s, (p[1] - c[1]) * s, (p[2] - lo[2]) * s) for p in v]
with open(sys.argv[2], "wb") as f:
    f.write(b"organic".ljust(80, b" ") + struct.pack("<I", len(tris)))
    for t in tris:
        f.write(struct.pack("<3f", 0, 0, 0))
        for i in t:
            f.write(struct.pack("<3f", *w[i]))
        f.write(b"\0\0")
PY
done

# Seconds of PrusaSlicer's support stages in a --loglevel 4 log: from
# "Slicing model" to the first stage after "Slicing supports".
stages() {
    python3 - "$1" <<'PY'
import re, sys
from datetime import datetime
stamps = []
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d+)\].*\[info\]\s+[\d.]+% (.*?) Resident", line)
    if m:
        stamps.append((datetime.strptime(m.group(1), "%Y-%m-%d %H:%M:%S.%f"), m.group(2)))
try:
    start = next(t for t, s in stamps if s.startswith("Slicing model"))
    after = [i for i, (t, s) in enumerate(stamps) if s.startswith("Slicing supports")][-1]
    end = next(t for t, s in stamps[after + 1:] if not s.startswith("Slicing supports"))
    print("%.3f" % (end - start).total_seconds())
except (StopIteration, IndexError):
    print("nan")
PY
}

# Peak resident size (MB) from a GNU time -f %M file.
peak() { awk '{printf "%.0f", $1 / 1024}' "$1"; }

theirs() { # stl, taskset prefix...
    local stl="$1"; shift
    "$@" /usr/bin/time -f %M -o "$WORK/ps.mem" prusa-slicer --export-sla --supports-enable \
        --no-pad-enable --support-object-elevation 5 --layer-height 0.1 --loglevel 4 \
        "$stl" -o "$WORK/out.sl1" > "$WORK/ps.log" 2>&1 || true
    echo "$(stages "$WORK/ps.log") $(peak "$WORK/ps.mem")"
}

ours() { # stl, threads, taskset prefix...
    local stl="$1" threads="$2"; shift 2
    env QVSUPPORT_BENCH_STL="$stl" "$@" /usr/bin/time -f %M -o "$WORK/ours.mem" "$BENCH" \
        --benchmark_filter="generateSupport/threads:$threads/" > "$WORK/ours.log" 2>/dev/null
    local ms
    ms=$(grep '^generateSupport/' "$WORK/ours.log" | awk '{print $2}')
    echo "$(python3 -c "print('%.3f' % ($ms / 1000))") $(peak "$WORK/ours.mem")"
}

printf "%-20s | %-17s | %-17s | %-17s | %-17s\n" model "ours 1 thread" "ours all threads" \
    "PS 1 core" "PS all cores"
printf "%-20s | %-17s | %-17s | %-17s | %-17s\n" "" "s, MB" "s, MB" "s, MB" "s, MB"
for model in sphere700 $ORGANIC; do
    stl="$WORK/$model.stl"
    read -r o1 m1 <<< "$(ours "$stl" 1 taskset -c "$CPU")"
    read -r oa ma <<< "$(ours "$stl" 0)"
    read -r p1 n1 <<< "$(theirs "$stl" taskset -c "$CPU")"
    read -r pa na <<< "$(theirs "$stl")"
    printf "%-20s | %6s s %6s MB | %6s s %6s MB | %6s s %6s MB | %6s s %6s MB\n" \
        "$model" "$o1" "$m1" "$oa" "$ma" "$p1" "$n1" "$pa" "$na"
    python3 -c "
o1, oa, p1, pa = $o1, $oa, float('$p1'), float('$pa')
print('%-20s   one thread %.2fx faster than PS one core (aim 3), all threads %.2fx faster than PS all cores (aim 1)' % ('', p1 / o1, pa / oa))"
done
