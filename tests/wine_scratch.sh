# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Sourced by the wine runner's tests, with the runner and a scratch folder
# as their first two arguments: sets runner, scratch and prefix (a wine
# prefix in the scratch folder, which does not exist yet), makes the folder
# anew, and removes it when the test ends, whatever the outcome, with the
# wine server of its prefix.
runner=$1
scratch=$2
prefix=$scratch/wine
rm -rf "$scratch"
mkdir -p "$scratch"
cleanup() {
  WINEPREFIX=$prefix timeout 60 wineserver -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
