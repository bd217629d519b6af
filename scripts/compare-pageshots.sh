#!/usr/bin/env bash
# Compares two folders written by build/tests/pageshots, picture by picture, and lists every
# picture that differs in any pixel or exists in one folder only. Exit status 0: all the same.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BEFORE AFTER" >&2; exit 2; }
status=0
count=0
for a in "$1"/*.png; do
  f=$(basename "$a")
  b="$2/$f"
  count=$((count + 1))
  if [ ! -f "$b" ]; then echo "only before: $f"; status=1; continue; fi
  diff=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
  if [ "$diff" != "0" ]; then echo "differs: $f ($diff pixels)"; status=1; fi
done
for b in "$2"/*.png; do
  [ -f "$1/$(basename "$b")" ] || { echo "only after: $(basename "$b")"; status=1; }
done
echo "$count pictures compared"
exit $status
