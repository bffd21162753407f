#!/usr/bin/env bash
# Peak memory of every mode on the input shapes that cost the most per input
# byte: 1,000,000 empty lines, one struct of 100,000 fields, 100,000
# @protocol blocks. Prints the peak resident size over the input size per
# shape and mode; the target is at most 20 times the input.
# Usage: bench/memory-shapes.sh KORVANE_CLI
set -euo pipefail
cli=$(realpath "$1")
target=20
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN { for (i = 0; i < 1000000; i++) print "" }' >"$work/empty-lines.h"
awk 'BEGIN { print "typedef struct {"; for (i = 0; i < 100000; i++) printf "  int field%d;\n", i; print "} Big;" }' \
  >"$work/struct-fields.h"
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "@protocol P%d\n- (void)m%d:(int)a;\n@end\n", i, i }' \
  >"$work/protocol-blocks.h"

modes="unit simple interface protocol struct enum cfunction method property typedef"
worst=0
printf '%-16s' "peak x input"
for mode in $modes; do printf '%10s' "$mode"; done
echo
for shape in empty-lines struct-fields protocol-blocks; do
  input="$work/$shape.h"
  size=$(stat -c %s "$input")
  printf '%-16s' "$shape"
  for mode in $modes; do
    /usr/bin/time -o "$work/peak" -f '%M' "$cli" --mode "$mode" "$input" >/dev/null 2>&1 || true
    kb=$(tail -1 "$work/peak")
    ratio=$(awk -v kb="$kb" -v size="$size" 'BEGIN { printf "%.0f", kb * 1024 / size }')
    printf '%10s' "${ratio}x"
    worst=$(( ratio > worst ? ratio : worst ))
  done
  echo
done
if [ "$worst" -le "$target" ]; then
  echo "peak memory of the shapes: at most ${worst}x the input (target ${target}x): met"
else
  echo "peak memory of the shapes: up to ${worst}x the input (target ${target}x): NOT met"
  exit 1
fi
