#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Starts a Windows program through the wine runner from four processes at
# once, in a prefix that does not exist yet. Fails unless every run exits
# with 0 and prints "ran N inputs", the same N, and the setup log shows the
# prefix set up exactly once.
#
#   wine_runner_test.sh <wine-run.sh> <scratch folder> <program> [<arg>...]
set -eu
. "$(dirname "$0")/wine_scratch.sh"
shift 2

for i in 1 2 3 4; do
  WINEPREFIX=$prefix sh "$runner" "$@" >"$scratch/out.$i" 2>"$scratch/err.$i" &
  echo $! >"$scratch/pid.$i"
done
failed=0
for i in 1 2 3 4; do
  if ! wait "$(cat "$scratch/pid.$i")"; then
    echo "run $i failed; its standard error:" >&2
    cat "$scratch/err.$i" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ]

tr -d '\r' <"$scratch/out.1" >"$scratch/first"
grep -Eqx 'ran [1-9][0-9]* inputs' "$scratch/first" || {
  echo "run 1 printed:" >&2
  cat "$scratch/out.1" >&2
  exit 1
}
for i in 2 3 4; do
  tr -d '\r' <"$scratch/out.$i" | cmp -s - "$scratch/first" || {
    echo "run $i printed other than run 1:" >&2
    cat "$scratch/out.$i" >&2
    exit 1
  }
done

setups=0
if [ -f "$prefix.setup.log" ]; then
  setups=$(grep -c '^== setting up ' "$prefix.setup.log" || true)
fi
if [ "$setups" -ne 1 ]; then
  echo "the prefix was set up $setups times; its log:" >&2
  cat "$prefix.setup.log" >&2 2>/dev/null || true
  exit 1
fi
echo "4 runs side by side printed: $(cat "$scratch/first"); the prefix was set up once"
