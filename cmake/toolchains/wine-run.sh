#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine: wine-run.sh <program> [<argument>...]
#
# The first run in a WINEPREFIX creates it, quietly, and starts a wine
# server that stays up for a minute after its last program ends: without
# it, each run would wait for wine's services to start and shut down.
# Runs may start side by side: a lock beside the prefix orders the setup.
# wine's own diagnostics are off, so the program's standard error is its own.
set -e
export WINEDEBUG=-all
# Debian's wine64 puts the 64-bit loader and its server in /usr/lib/wine.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1 9>&-
  fi
  # A server started here stays up, and so do wine's services, which the
  # first program starts: started by a program of their own, they do not
  # hold the caller's output open. Neither may hold the lock either.
  if "$server" -p60 >/dev/null 2>&1 9>&-; then
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$prefix.lock"
exec "$wine" "$@"
