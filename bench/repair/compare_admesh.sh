#!/usr/bin/env bash
# Our repair road beside admesh (Debian package "admesh", run with
# --fill-holes) on the same binary STL files: CPU seconds (user + system) and
# peak resident size of each, the best of RUNS runs taken back to back.
# Usage: bench/repair/compare_admesh.sh [BUILD_DIR] (a build with
# -DLUMI_BUILD_BENCH=ON). CPU time is shown because wall time is noisy on a
# shared machine; the wall time of the same run is printed beside it.
set -euo pipefail
BUILD_DIR="${1:-build}"
RUNS="${RUNS:-3}"
BIN="$BUILD_DIR/bin"
for tool in "$BIN/bench_repair_road" "$BIN/bench_repair_stl"; do
  [ -x "$tool" ] || { echo "compare_admesh: $tool missing (configure with -DLUMI_BUILD_BENCH=ON)" >&2; exit 2; }
done
command -v admesh >/dev/null || { echo "compare_admesh: admesh not installed (apt-get install admesh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "compare_admesh: /usr/bin/time missing (apt-get install time)" >&2; exit 2; }

DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

# One process per mesh: memory freed by an earlier run stays with the
# allocator and would hide part of the next run's peak.
echo "== the road on welded arrays (in-process benchmark, s_road = repairAuto alone), meshes written to $DIR"
for bm in CleanSphere/1000000 CleanSphere/4000000 SphereWithHolesAndFins SphereMissingFaces OpenHeightField; do
  LUMI_REPAIR_BENCH_STL_DIR="$DIR" "$BIN/bench_repair_road" --benchmark_filter="^BM_$bm" 2>&1 \
    | grep -E '^BM_' | sed -E 's/ +/ /g'
done

# Prints "cpu_seconds wall_seconds peak_MB" of one run of the command.
measure() {
  local out="$DIR/time.txt"
  /usr/bin/time -o "$out" -f '%U %S %e %M' "$@" >/dev/null 2>&1 || { echo "fail"; return; }
  awk '{ printf "%.2f %.2f %.0f\n", $1 + $2, $3, $4 / 1024 }' "$out"
}

# Best (lowest CPU) of RUNS runs, ours and admesh's alternating.
best() {
  sort -n | head -1
}

echo
echo "== binary STL files: read, weld and repair (ours) against admesh --fill-holes"
printf '%-28s %10s %8s %9s | %10s %8s %9s\n' file ours_cpu_s wall_s peak_MB admesh_cpu wall_s peak_MB
for stl in "$DIR"/*.stl; do
  ours=() theirs=()
  for ((r = 0; r < RUNS; ++r)); do
    ours+=("$(measure "$BIN/bench_repair_stl" "$stl")")
    theirs+=("$(measure admesh --fill-holes "$stl")")
  done
  o=$(printf '%s\n' "${ours[@]}" | best)
  t=$(printf '%s\n' "${theirs[@]}" | best)
  read -r oc ow om <<<"$o"
  read -r tc tw tm <<<"$t"
  printf '%-28s %10s %8s %9s | %10s %8s %9s\n' "$(basename "$stl")" "$oc" "$ow" "$om" "$tc" "$tw" "$tm"
done
echo "($(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg))"
