#!/usr/bin/env bash
# Start-up cost: 1,000 runs of korvane-cli on a small header against 1,000 runs
# of /bin/true, each started directly (no shell) by hyperfine. Three rounds,
# the best total of each counts, as other load only ever adds time.
# Usage: bench/startup.sh KORVANE_CLI
set -euo pipefail
cli=$(realpath "$1")
header=$(cd "$(dirname "$0")" && pwd)/SmallHeader.h
target=1.5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

best_true=
best_cli=
for round in 1 2 3; do
  hyperfine -N --style none --warmup 20 --runs 1000 --export-csv "$work/round.csv" \
    /bin/true "$cli $header" >/dev/null 2>&1
  # Columns: command,mean,stddev,median,user,system,min,max (seconds).
  read -r true_mean cli_mean < <(awk -F, 'NR == 2 { t = $2 } NR == 3 { c = $2 } END { print t, c }' "$work/round.csv")
  best_true=$(awk -v a="$best_true" -v b="$true_mean" 'BEGIN { print (a == "" || b < a) ? b : a }')
  best_cli=$(awk -v a="$best_cli" -v b="$cli_mean" 'BEGIN { print (a == "" || b < a) ? b : a }')
done
awk -v t="$best_true" -v c="$best_cli" -v target="$target" 'BEGIN {
  ratio = c / t
  printf "Start-up, 1,000 runs each (best of 3): /bin/true %.3f s, korvane-cli on a small header %.3f s\n", t * 1000, c * 1000
  printf "  korvane-cli against /bin/true: %.2f times (target at most %.1f): %s\n", ratio, target, ratio <= target ? "met" : "NOT met"
  exit ratio <= target ? 0 : 1
}'
