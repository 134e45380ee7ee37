#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine: wine-run.sh <program> [<argument>...]
#
# The first run in a WINEPREFIX sets it up completely before any program
# runs: it creates the prefix, waits until wine's setup server has exited
# (that server keeps the registry in memory and writes it to the prefix only
# then), checks that the prefix is complete and marks it so. Later runs find
# the mark and set up nothing. Every run then makes sure that a wine server
# is up which stays a minute after its last program ends, with wine's
# services started: without it, each run would wait for them to start and
# shut down. Runs may start side by side: a lock beside the prefix orders
# all of this. What the setup prints goes to <prefix>.setup.log; when a step
# fails, or outlasts its time limit, the run says which on standard error,
# with the end of that log, and exits with status 125 before the program
# starts.
#
# Of wine's own diagnostics only its error messages are on. They come on the
# program's standard error, which tests read, so each run writes that to a
# file of its own in <prefix>.runs and, when the program has ended, passes
# on the program's own lines alone. When the program fails and has said
# nothing on standard error, the run adds its status and what wine said, and
# keeps the file. A run that passes adds nothing of its own.
set -e
export WINEDEBUG=-all,err+all
# Debian's wine64 puts the 64-bit loader and its server in /usr/lib/wine;
# ESTATE_WINE names another loader.
wine=${ESTATE_WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
# The loader's preloader, beside it, reserves the addresses that Windows
# programs expect to be free (the shared user data at 0x7ffe0000 among them)
# before the system maps anything else. Without it, the system's random
# placement of the loader's own mappings now and then takes one of them, and
# wine ends at once, before the program starts ("failed to map the shared
# user data"): so the runner refuses to run without it.
if [ ! -x "$wine-preloader" ]; then
  echo "wine-run.sh: $wine-preloader is missing (Debian package wine64-preloader):" \
    "without it wine fails now and then before the program starts" >&2
  exit 125
fi
prefix=${WINEPREFIX:-$HOME/.wine}
# The server and wineboot find the prefix by the variable, as wine does.
export WINEPREFIX="$prefix"
log=$prefix.setup.log
mark=$prefix/.setup-complete
# The longest a setup step may take, in seconds; a run waits as long for
# the lock, besides.
limit=${ESTATE_WINE_SETUP_TIMEOUT:-300}
mkdir -p "$(dirname "$prefix")"

fail() {
  {
    echo "wine-run.sh: setting up $prefix: $1 failed; its log, $log, ends:"
    tail -n 20 "$log"
  } >&2
  exit 125
}

# Runs one step of the setup with its output in the log, within the limit.
# The step may not hold the lock: a server it starts outlives this run.
step() {
  what=$1
  shift
  echo "== $what" >>"$log"
  timeout "$limit" "$@" </dev/null >>"$log" 2>&1 9>&- || fail "$what"
}

(
  flock -w "$limit" 9 || fail "waiting for the lock $prefix.lock"
  if [ ! -f "$mark" ]; then
    echo "== setting up $prefix" >>"$log"
    step "creating the prefix (wineboot --init)" "$wine" wineboot --init
    step "waiting for wine's setup server to exit" "$server" -w
    for file in system.reg user.reg userdef.reg drive_c/windows/system32; do
      [ -e "$prefix/$file" ] || fail "checking the prefix: no $file"
    done
    : >"$mark"
  fi
  # A server started here stays up, and so do wine's services, which the
  # first program starts: started by a program of their own, they do not
  # hold the caller's output open. A server that is up already (status 2)
  # stays as it is.
  status=0
  "$server" -p60 </dev/null >>"$log" 2>&1 9>&- || status=$?
  case $status in
    0) step "starting wine's services" "$wine" cmd /c exit ;;
    2) ;;
    *) echo "== starting the wine server: status $status" >>"$log"
       fail "starting the wine server" ;;
  esac
) 9>"$prefix.lock"
runs=$prefix.runs
mkdir -p "$runs"
errors=$runs/$$.stderr
status=0
"$wine" "$@" 2>"$errors" || status=$?
# wine's lines: a debug message ("0024:err:module:..."), or the loader's and
# the server's own words.
wine_line='^([0-9a-f]{4,8}:)?(err|warn|fixme|trace):|^wine(server)?: |^wine client error'
said=$(grep -E "$wine_line" "$errors" || true)
if [ -n "$said" ]; then
  grep -Ev "$wine_line" "$errors" >&2 || true
else
  cat "$errors" >&2
fi
if [ "$status" -ne 0 ] && ! grep -Evq "$wine_line" "$errors"; then
  {
    echo "wine-run.sh: $1 ended with status $status and wrote nothing on standard error;"
    if [ -n "$said" ]; then
      echo "wine said (kept in $errors):"
      echo "$said"
    else
      echo "wine said nothing (WINEDEBUG=$WINEDEBUG)."
    fi
  } >&2
else
  rm -f "$errors"
fi
exit "$status"
