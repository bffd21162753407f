#!/usr/bin/env bash
# Wall time of `korvane-cli --write` over every GNUstep header against copying
# the same files with `cp`, in one run (best of three each).
# Usage: bench/write-gnustep.sh KORVANE_CLI [GNUSTEP_HEADER_DIR]
set -euo pipefail
cli=$(realpath "$1")
headers=${2:-}
if [ -z "$headers" ]; then
  for root in /usr/include /usr/local/include /opt/homebrew/include /usr/GNUstep/System/Library/Headers; do
    if [ -f "$root/GNUstep/Foundation/NSObject.h" ]; then headers=$root/GNUstep; break; fi
  done
fi
if [ -z "$headers" ] || [ ! -d "$headers" ]; then
  echo "GNUstep headers not found; pass their folder as the second argument" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$(find "$headers" -name '*.h' | wc -l)
bytes=$(find "$headers" -name '*.h' -exec cat {} + | wc -c)

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
cp_times=()
write_times=()
for round in 1 2 3; do
  rm -rf "$work/copy" "$work/units"
  start=$(now)
  cp -R "$headers" "$work/copy"
  cp_times+=("$(elapsed "$start")")

  # The units are written next to copies of the headers.
  cp -R "$headers" "$work/units"
  mapfile -t files < <(find "$work/units" -name '*.h' | sort)
  start=$(now)
  # A header that stops with the list-index error fails alone; the rest are written.
  "$cli" --write "${files[@]}" >/dev/null 2>"$work/errors" || true
  write_times+=("$(elapsed "$start")")
done
units=$(find "$work/units" -name '*.pas' | wc -l)

best() { printf '%s\n' "$@" | sort -g | head -n 1; }
cp_best=$(best "${cp_times[@]}")
write_best=$(best "${write_times[@]}")
echo "GNUstep headers: $count files, $bytes bytes; korvane-cli --write wrote $units units," \
  "$(wc -l <"$work/errors") failed"
echo "cp -R:                ${cp_best} s (best of: ${cp_times[*]})"
echo "korvane-cli --write:  ${write_best} s (best of: ${write_times[*]})"
awk -v w="$write_best" -v c="$cp_best" 'BEGIN { if (c > 0) printf "--write takes %.1f times as long as cp\n", w / c }'
