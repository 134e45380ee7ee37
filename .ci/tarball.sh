#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Makes the source tarball twice (the release workflow), checks its
# SHA256SUMS and that both runs gave the same bytes, then unpacks it where
# there is no repository and no git and runs the README's two commands
# there. Without the folders integration/ and packaging/, the tree
# configures, builds and passes the test workflow as well. The tarball
# stays in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

rm -rf build/release
cmake --workflow --preset release
(cd build/release && sha256sum -c SHA256SUMS)
first=$(cat build/release/SHA256SUMS)
rm -rf build/release
cmake --workflow --preset release >/dev/null
[ "$(cat build/release/SHA256SUMS)" = "$first" ] || {
  echo "two runs gave different tarballs" >&2
  exit 1
}
echo "two runs gave the same tarball"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
tar -xzf build/release/estate-*.tar.gz -C "$dir"
mkdir "$dir/bare"
tar -xzf build/release/estate-*.tar.gz -C "$dir/bare"
mkdir "$dir/no-git"
printf '#!/bin/sh\necho "git is not available here" >&2\nexit 127\n' >"$dir/no-git/git"
chmod +x "$dir/no-git/git"
cd "$dir"/estate-*/
[ ! -e .git ]
export PATH="$dir/no-git:$PATH"
cmake --workflow --preset demo
cmake --workflow --preset test

cd "$dir"/bare/estate-*/
[ -d integration ] && [ -d packaging ]
rm -r integration packaging
cmake --workflow --preset test
