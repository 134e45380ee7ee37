#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The sources as they are checked in: formatted as .clang-format says, and
# every file naming its licence (reuse lint). No git needed, as in a
# tarball; the build folder is left out. Needs clang-format and reuse.
set -euo pipefail
cd "$(dirname "$0")/.."

find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
echo "the sources are formatted as .clang-format says"
reuse lint
