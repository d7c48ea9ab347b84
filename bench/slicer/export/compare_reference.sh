#!/usr/bin/env bash
# Side-by-side run of the engine and a reference SLA slicer on the same model:
# a 40 mm sphere of about 490,000 facets, 0.05 mm layers, 3840 x 2400 pixels on
# a 192 x 120 mm platform, no supports, no pad/raft. Prints wall time and peak
# memory of both (GNU time). Not part of CI: needs the Debian packages
# prusa-slicer and openscad.
#
#   bench/slicer/export/compare_reference.sh [path/to/qvslicer-dlp] [runs]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
ENGINE="${1:-$ROOT/build/bin/qvslicer-dlp}"
RUNS="${2:-3}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/qvslicer-compare-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

for tool in prusa-slicer openscad /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install prusa-slicer openscad time)"; exit 1; }
done
[ -x "$ENGINE" ] || { echo "engine not found: $ENGINE (build it first)"; exit 1; }
# The runs happen in a scratch folder: a relative engine path must still work.
ENGINE="$(realpath "$ENGINE")"

cd "$WORK"
echo 'translate([0, 0, 20]) sphere(r = 20, $fn = 700);' > sphere.scad
openscad --export-format binstl -o sphere.stl sphere.scad >/dev/null 2>&1
# The same facets as ASCII: the engine's run on both shows the cost of the text.
openscad --export-format asciistl -o sphere_ascii.stl sphere.scad >/dev/null 2>&1
head -c 4096 /dev/urandom > thumb.png
cat > engine.cfg <<'CFG'
layerHeight = 0.05

[raft]
enable = false

[raftName]
enable = false

[poly2img]
sizeX = 192
sizeY = 120
pixelX = 3840
pixelY = 2400
CFG

# Prints "<wall seconds> <peak KB>" of one command run under GNU time.
measure() {
  # Runs inside $(...): a failure is reported on stderr, or it would vanish
  # into the captured value.
  /usr/bin/time -f "%e %M" -o time.txt "$@" >run.log 2>&1 || { echo "failed: $*" >&2; tail -5 run.log >&2; exit 1; }
  cat time.txt
}

best() { sort -n | head -1; }

ref_runs=(); our_runs=(); ascii_runs=()
for _ in $(seq "$RUNS"); do
  ref_runs+=("$(measure prusa-slicer --export-sla --printer-technology SLA --no-supports-enable \
      --no-pad-enable --layer-height 0.05 --display-width 192 --display-height 120 \
      --display-pixels-x 3840 --display-pixels-y 2400 --output ref.sl1 sphere.stl)")
  our_runs+=("$(measure "$ENGINE" --config engine.cfg --jxs out.jxs --small-thumb thumb.png \
      --normal-thumb thumb.png --material-name sphere --model "file:sphere.stl")")
  ascii_runs+=("$(measure "$ENGINE" --config engine.cfg --jxs out_ascii.jxs --small-thumb thumb.png \
      --normal-thumb thumb.png --material-name sphere --model "file:sphere_ascii.stl")")
done

ref_best=$(printf '%s\n' "${ref_runs[@]}" | best)
our_best=$(printf '%s\n' "${our_runs[@]}" | best)
read -r ref_wall ref_mem <<<"$ref_best"
read -r our_wall our_mem <<<"$our_best"
ascii_best=$(printf '%s\n' "${ascii_runs[@]}" | best)
read -r ascii_wall ascii_mem <<<"$ascii_best"
echo "facets: $(od -An -t u4 -j 80 -N 4 sphere.stl | tr -d ' ')"
echo "reference: wall ${ref_wall} s, peak ${ref_mem} KB (best of $RUNS)"
echo "engine:    wall ${our_wall} s, peak ${our_mem} KB (best of $RUNS)"
echo "engine on the ASCII file ($(( $(stat -c %s sphere_ascii.stl) / 1000000 )) MB): wall ${ascii_wall} s, peak ${ascii_mem} KB (best of $RUNS)"
awk -v r="$ref_wall" -v o="$our_wall" 'BEGIN { if (o > 0) printf "speed-up: %.1fx\n", r / o }'
awk -v r="$ref_wall" -v o="$ascii_wall" 'BEGIN { if (o > 0) printf "speed-up on ASCII: %.1fx\n", r / o }'
awk -v b="$our_wall" -v a="$ascii_wall" 'BEGIN { if (b > 0) printf "ASCII / binary run: %.2f\n", a / b }'
