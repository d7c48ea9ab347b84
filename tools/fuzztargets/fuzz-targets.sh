#!/usr/bin/env bash
# Runs every fuzz target of a build for SECONDS each and ends with one result
# line per target. Usage: fuzz-targets.sh BIN_DIR CORPUS_DIR SECONDS [SEEDS_DIR]
# Every target runs even when an earlier one fails. An input that runs longer
# than LUMI_FUZZ_TIMEOUT seconds (3 by default) is a fault like a crash: the
# bombs this guards against take seconds each, so libFuzzer's own default of
# 20 minutes would let them pass. libFuzzer keeps the input beside the corpus
# and the result line names it.
set -uo pipefail

bin_dir="$1"
corpus_root="$2"
secs="$3"
seeds_root="${4:-}"
timeout="${LUMI_FUZZ_TIMEOUT:-3}"

results=()
failed=0
for f in "$bin_dir"/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$corpus_root/$name"
  mkdir -p "$corpus"
  prefix="$corpus_root/$name-"
  seeds=()
  [ -n "$seeds_root" ] && [ -d "$seeds_root/$name" ] && seeds+=("$seeds_root/$name")
  # Only what libFuzzer writes during this run is its finding; the same input
  # failing again is written over, so its time is what tells.
  marker="$corpus_root/.$name.started"
  touch "$marker"
  echo "== $name (${secs}s, ${timeout}s an input)"
  rc=0
  "$f" -max_total_time="$secs" -timeout="$timeout" -rss_limit_mb=2048 \
    -artifact_prefix="$prefix" "$corpus" "${seeds[@]}" || rc=$?
  if [ "$rc" -eq 0 ]; then
    results+=("$name: ok")
  else
    kept=$(find "$corpus_root" -maxdepth 1 -name "$name-*" -newer "$marker" | sort | tr '\n' ' ')
    kept="${kept% }"
    results+=("$name: FAILED (exit $rc${kept:+, input kept: $kept}, see the output above)")
    failed=1
  fi
done
echo "== fuzz results"
printf '%s\n' "${results[@]}"
exit "$failed"
