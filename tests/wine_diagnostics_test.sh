#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# What the wine runner passes on of a program's standard error, and what it
# adds, with wine's own cmd as the program: a passing run writes the
# program's words alone; a failing run that wrote its own words is left as
# it is; a failing run that wrote nothing gets the runner's account of it,
# and its standard error is kept. A loader without its preloader is refused
# before anything runs.
#
#   wine_diagnostics_test.sh <wine-run.sh> <scratch folder>
set -eu
. "$(dirname "$0")/wine_scratch.sh"

# Runs the command after the first two arguments in the scratch prefix and
# fails unless it exits with status $1 and writes exactly the bytes of file
# $2 on standard error.
check() {
  want_status=$1
  want_errors=$2
  shift 2
  status=0
  WINEPREFIX=$prefix "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  if [ "$status" -ne "$want_status" ] || ! cmp -s "$scratch/err" "$want_errors"; then
    echo "$*: status $status (not $want_status), standard error:" >&2
    od -c "$scratch/err" >&2
    echo "instead of:" >&2
    od -c "$want_errors" >&2
    exit 1
  fi
}

# A loader without a preloader beside it: the runner says so and runs
# nothing.
mkdir "$scratch/bare"
printf '#!/bin/sh\necho "the loader ran" >&2\n' >"$scratch/bare/wine64"
chmod +x "$scratch/bare/wine64"
printf 'wine-run.sh: %s is missing (Debian package wine64-preloader): %s\n' \
  "$scratch/bare/wine64-preloader" "without it wine fails now and then before the program starts" \
  >"$scratch/refused"
check 125 "$scratch/refused" env ESTATE_WINE="$scratch/bare/wine64" sh "$runner" cmd /c exit 0

printf 'own\r\n' >"$scratch/own"
check 0 "$scratch/own" sh "$runner" cmd /c "echo own>&2"
check 4 "$scratch/own" sh "$runner" cmd /c "echo own>&2& exit 4"
if [ -n "$(ls -A "$prefix.runs")" ]; then
  echo "runs that ended with words of their own left files in $prefix.runs" >&2
  exit 1
fi

# A failure with nothing said: the first line names the program and its
# status, the next says what wine said, and the run's file is kept.
status=0
WINEPREFIX=$prefix sh "$runner" cmd /c exit 3 >"$scratch/out" 2>"$scratch/err" || status=$?
first=$(head -n 1 "$scratch/err")
second=$(sed -n 2p "$scratch/err")
if [ "$status" -ne 3 ] ||
  [ "$first" != "wine-run.sh: cmd ended with status 3 and wrote nothing on standard error;" ] ||
  ! printf '%s\n' "$second" | grep -Eq '^wine said (nothing \(WINEDEBUG=-all,err\+all\)\.|\(kept in .*\):)$' ||
  [ "$(ls -A "$prefix.runs" | wc -l)" -ne 1 ]; then
  echo "cmd /c exit 3: status $status, standard error:" >&2
  cat "$scratch/err" >&2
  exit 1
fi
echo "the runner passed on the program's words, and gave its own for a silent failure"
