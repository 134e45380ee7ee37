#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# A distribution's build of the release tarball of the commit checked out
# (made anew in build/release), as Debian's tools would do it, checked as a
# packager checks it:
# - built in two folders with Debian's flags and layout, the two installs
#   hold the same bytes;
# - the first build's tests pass, its ABI check too, the installed library
#   and program have full RELRO, every compile line of the library has
#   every flag, and pkg-config gives what it should for /usr;
# - a third build installs no run-time search path, as distributions
#   install, and the installed program's tests pass there;
# - CPack's DEB and RPM packages are the same bytes from both folders, the
#   second built under another umask, time zone and locale, and so are
#   those of two builds with the project's own flags at RelWithDebInfo;
#   each holds exactly its share of the install (its manual page
#   compressed), its licence and its changelog, and depends on what it
#   needs; lintian and rpmlint pass them.
# The packages' names and version are read from the CPackConfig.cmake that
# the build wrote. Needs dpkg-dev, rpm, abigail-tools, lintian and rpmlint.
# Everything stays in build/packager.
set -euo pipefail
cd "$(dirname "$0")/.."

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=lib/$multiarch
root=$PWD/build/packager

# Sets Debian's flags for a packager's build, as dpkg-buildflags gives them
# in the current folder: they map that folder to "." in every object
# (fixfilepath).
debian_flags() {
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
}

# The builder's settings, which must not change a byte: "usual" keeps
# them; "other" runs under another umask, time zone and locale.
builder() {
  if [ "$1" = other ]; then
    umask 0002
    export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  else
    umask 0022
    export TZ=UTC LC_ALL=C
  fi
}

# A distribution's build of the tarball unpacked in folder $1, with the
# builder's settings $2 and the flags $3: "debian", Debian's (build type
# None), or "own", the project's own at RelWithDebInfo. Its layout, a
# shared library, the build folder inside the sources as debhelper has it,
# an install into DESTDIR $1/root. Further arguments are options of the
# configure step.
package_build() {
  local source=$1 settings=$2 flags=$3
  shift 3
  (
    cd "$source"
    builder "$settings"
    local type=RelWithDebInfo
    if [ "$flags" = debian ]; then
      # From the sources' folder, so that its path is in no file.
      debian_flags
      # CMake reads no CPPFLAGS: a packager's build passes them with CXXFLAGS.
      export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
      type=None
    fi
    cmake -S . -B obj -G Ninja -DCMAKE_BUILD_TYPE=$type -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_INSTALL_LIBDIR="$libdir" -DBUILD_SHARED_LIBS=ON \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
    cmake --build obj
    DESTDIR=$PWD/root cmake --install obj
  )
}

# CPack's packages of the build in folder $1, with the builder's settings
# $2 and the sources' time as SOURCE_DATE_EPOCH.
make_packages() {
  (
    cd "$1/obj"
    builder "$2"
    SOURCE_DATE_EPOCH=$(stat -c %Y ../CMakeLists.txt)
    export SOURCE_DATE_EPOCH
    if ! cpack -G DEB >cpack.log 2>&1 || ! cpack -G RPM >>cpack.log 2>&1; then
      tail -n 40 cpack.log >&2
      return 1
    fi
  )
}

# The packages of the builds in folders $1 and $2 are the same bytes: the
# three DEBs and the three RPMs.
same_packages() {
  local sums
  sums=$(cd "$1/obj" && sha256sum ./*.deb ./*.rpm)
  echo "$sums"
  [ "$(echo "$sums" | wc -l)" -eq 6 ] || { echo "not three DEBs and three RPMs" >&2; return 1; }
  [ "$(cd "$2/obj" && sha256sum ./*.deb ./*.rpm)" = "$sums" ] ||
    { echo "$1 and $2 made different packages" >&2; return 1; }
  echo "the builds in $1 and $2, under umask 022 and 0002, made the same packages"
}

# The linters of the formats pass the packages of the build in folder $1:
# lintian reports no error and no warning on the three DEBs; rpmlint no
# error on the RPMs but two: no-signature, as signing is the distributor's,
# and no-binary for the development package, whose libdir is of its
# architecture, so that it cannot be noarch.
linted() {
  local tool
  for tool in lintian rpmlint; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: nothing was linted" >&2; return 1; }
  done
  if ! (cd "$1/obj" && lintian --fail-on error,warning ./*.deb); then
    echo "lintian finds fault with the DEBs" >&2
    return 1
  fi
  echo "lintian: no error and no warning on the three DEBs"
  # rpmlint's status counts warnings too: its report is read, and must
  # end in the summary of the three packages.
  local report
  report=$(cd "$1/obj" && rpmlint ./*.rpm 2>&1 || true)
  printf '%s\n' "$report" | grep -E ': [EW]: ' || true
  if ! printf '%s\n' "$report" | grep -qE '^ *3 packages and 0 specfiles checked'; then
    printf '%s\n' "$report" >&2
    echo "rpmlint did not check the three RPMs" >&2
    return 1
  fi
  if printf '%s\n' "$report" | grep -E ': E: ' |
    grep -vE ": E: no-signature$|^${name[rpm/development]}\.[^:]*: E: no-binary$" | grep -q .; then
    echo "rpmlint finds errors in the RPMs" >&2
    return 1
  fi
  echo "rpmlint: no error on the RPMs but no-signature and the development package's no-binary"
}

# Every file and link of the DESTDIR $1, as "/path" or "/path -> target",
# sorted.
installed_files() {
  (cd "$1" && find . \( -type f -o -type l \) -printf '%P\t%l\n') |
    awk -F'\t' '{print "/" $1 ($2 ? " -> " $2 : "")}' | LC_ALL=C sort
}

# The files of package $1 (a .deb or an .rpm) in the same form; folders
# and RPM's build-id links left out.
package_files() {
  case $1 in
  *.deb) dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6 ($7 ? " " $7 " " $8 : "")}' ;;
  *.rpm) rpm -qp --queryformat '[%{FILEMODES:perms} %{FILENAMES} %{FILELINKTOS}\n]' "$1" |
    awk '$1 !~ /^d/ && $2 !~ /^\/usr\/lib\/\.build-id\// {print $2 ($3 ? " -> " $3 : "")}' ;;
  esac | LC_ALL=C sort
}

# The package of an installed file, by the rule of the three components:
# the shared library, the program with its manual page, and the rest, the
# development files. Each package has its licence as its copyright file, in
# the documents' folder of its DEB's name.
package_of() {
  case $1 in
  /usr/$libdir/libestate.so.$major* | /usr/share/doc/"${name[deb/runtime]}"/*) echo runtime ;;
  /usr/bin/* | /usr/share/man/* | /usr/share/doc/"${name[deb/program]}"/*) echo program ;;
  *) echo development ;;
  esac
}

# The two builds in folders $1 and $2 install the same bytes.
same_installs() {
  if ! diff -r --no-dereference "$1/root" "$2/root"; then
    echo "two builds in two folders installed different files" >&2
    return 1
  fi
  if [ "$(cd "$1/root" && find . -printf '%m %p\n' | LC_ALL=C sort)" != \
    "$(cd "$2/root" && find . -printf '%m %p\n' | LC_ALL=C sort)" ]; then
    echo "two builds in two folders installed files of different modes" >&2
    return 1
  fi
  echo "two builds in two folders installed the same bytes and modes; estate_demo:"
  (cd "$1/root" && sha256sum usr/bin/estate_demo)
}

# How ctest runs the tests of a distribution's build, whose folder no test
# preset names: with the test presets' options.
ctest_options=(--output-on-failure --no-tests=error -j4)

# The build in folder $1 (whose build ran its ABI check) passes its tests; its library
# and program have full RELRO; every compile line of the library carries
# every flag; pkg-config gives no cflags and -lestate for /usr.
build_checks() {
  local first=$1
  ctest --test-dir "$first/obj" "${ctest_options[@]}"

  local folders commands
  folders=$(cmake -P cmake/folders.cmake)
  [ -n "$folders" ]
  commands=$(grep '"command"' "$first/obj/compile_commands.json" | grep -E "/(${folders// /|})/[a-z_]+\.cpp")
  [ -n "$commands" ]
  (
    cd "$first"
    debian_flags
    for flag in $CPPFLAGS $CXXFLAGS; do
      if printf '%s\n' "$commands" | grep -vqF -- "$flag"; then
        echo "a compile line lacks $flag" >&2
        return 1
      fi
    done
  )
  local file
  for file in "$first/root/usr/$libdir"/libestate.so.*.* "$first/root/usr/bin/estate_demo"; do
    readelf -lW "$file" | grep -q GNU_RELRO || { echo "$file: no GNU_RELRO" >&2; return 1; }
    readelf -dW "$file" | grep -qE '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' ||
      { echo "$file: no BIND_NOW" >&2; return 1; }
    echo "$file: full RELRO"
  done

  # Under /usr the loader finds the library by itself: the program has no
  # run-time search path.
  if readelf -dW "$first/root/usr/bin/estate_demo" | grep -qE '\((RUNPATH|RPATH)\)'; then
    echo "$first/root/usr/bin/estate_demo has a run-time search path under /usr" >&2
    return 1
  fi
  echo "$first/root/usr/bin/estate_demo: no run-time search path"

  local cflags libs
  cflags=$(PKG_CONFIG_PATH="$first/root/usr/$libdir/pkgconfig" pkg-config --cflags estate)
  libs=$(PKG_CONFIG_PATH="$first/root/usr/$libdir/pkgconfig" pkg-config --libs estate)
  echo "pkg-config for /usr: --cflags '$cflags', --libs '$libs'"
  # shellcheck disable=SC2086 # the words of --libs, without their blanks
  [ -z "${cflags// /}" ] && [ "$(echo $libs)" = "-lestate" ] ||
    { echo "pkg-config should give no cflags and -lestate for /usr" >&2; return 1; }
}

# The value of the setting $2 in the CPackConfig.cmake of the build $1;
# fails where there is none.
cpack_setting() {
  local value
  value=$(sed -n "s/^set($2 \"\\(.*\\)\")\$/\\1/p" "$1/obj/CPackConfig.cmake")
  [ -n "$value" ] || { echo "no $2 in $1/obj/CPackConfig.cmake" >&2; return 1; }
  echo "$value"
}

# The packages' version (1.2.0~dev between releases), its major number and
# the name of each package, as "deb/runtime" or "rpm/development", as CPack
# was given them for the build $1.
declare -A name=()
read_names() {
  local kind component
  version=$(cpack_setting "$1" CPACK_PACKAGE_VERSION)
  major=${version%%.*}
  for kind in deb rpm; do
    for component in runtime development program; do
      name[$kind/$component]=$(cpack_setting "$1" \
        "CPACK_$([ $kind = deb ] && echo DEBIAN || echo RPM)_${component^^}_PACKAGE_NAME")
    done
  done
  echo "the packages' version: $version; DEB: ${name[deb/runtime]} ${name[deb/development]}" \
    "${name[deb/program]}; RPM: ${name[rpm/runtime]} ${name[rpm/development]} ${name[rpm/program]}"
}

# The DEB and RPM packages of the build $1 (made by make_packages): each
# holds exactly its share of the install, with its manual page compressed,
# its licence and its changelog, and depends on what it needs.
packages() {
  local first=$1
  local runtime=${name[deb/runtime]}

  # What each package must hold: its share of the install, and in its own
  # documents' folder its copyright and its changelog.
  local line
  local -A expected=()
  while read -r line; do
    [[ $line == /usr/share/man/* ]] && line+=.gz
    expected[$(package_of "${line%% -> *}")]+="$line"$'\n'
  done < <(installed_files "$first/root"
    for component in runtime development program; do
      printf '/usr/share/doc/%s/copyright\n/usr/share/doc/%s/changelog.gz\n' \
        "${name[deb/$component]}" "${name[deb/$component]}"
    done)

  local kind component file
  for kind in deb rpm; do
    for component in runtime development program; do
      if [ $kind = deb ]; then
        file=$(ls "$first/obj/${name[$kind/$component]}_${version}"_*.deb)
      else
        file=$(ls "$first/obj/${name[$kind/$component]}-${version}"-*.rpm)
      fi
      if ! diff <(printf '%s' "${expected[$component]}" | LC_ALL=C sort) <(package_files "$file"); then
        echo "$file: not the files of the $component package" >&2
        return 1
      fi
      echo "$file: the $component package's files:"
      package_files "$file" | sed 's/^/  /'
    done
  done

  # Dependencies. The development package needs exactly this version of the
  # library; the program needs the library; the library has a shlibs file.
  local deb_dev deb_program deb_runtime
  deb_runtime=$(ls "$first/obj/${runtime}_"*.deb)
  deb_dev=$(ls "$first/obj/${name[deb/development]}_"*.deb)
  deb_program=$(ls "$first/obj/${name[deb/program]}_"*.deb)
  for file in "$deb_runtime" "$deb_dev" "$deb_program"; do
    echo "$file: Depends: $(dpkg-deb -f "$file" Depends)"
  done
  [ "$(dpkg-deb -f "$deb_dev" Depends)" = "$runtime (= $version)" ] &&
    dpkg-deb -f "$deb_program" Depends | grep -qE "(^|, )$runtime \((=|>=) $version\)" &&
    ! dpkg-deb -f "$deb_runtime" Depends | grep -q estate &&
    [ "$(dpkg-deb --ctrl-tarfile "$deb_runtime" | tar -xO ./shlibs)" = "libestate $major $runtime (>= $version)" ] ||
    { echo "the DEBs' dependencies are not as they should be" >&2; return 1; }
  # The library's RPM provides its SONAME, in rpm's form for the machine
  # (libestate.so.1()(64bit) on a 64-bit one), which the program's requires.
  local rpm requires license soname
  soname=$(rpm -qp --provides "$first/obj/$runtime-"*.rpm | grep -E "^libestate\.so\.$major\(" || true)
  echo "$runtime's RPM provides $soname"
  [ -n "$soname" ] || { echo "$runtime's RPM provides no libestate.so.$major" >&2; return 1; }
  for rpm in "$first"/obj/*.rpm; do
    license=$(rpm -qp --queryformat '%{NAME} %{VERSION} %{LICENSE}' "$rpm")
    requires=$(rpm -qpR "$rpm" | grep -v '^rpmlib(' | tr '\n' ' ')
    echo "$rpm: $license; requires: $requires"
    [ "${license##* }" = "MIT" ] || { echo "$rpm: not licensed MIT" >&2; return 1; }
    # Not relocatable: estate.pc, the CMake package and the manual page
    # name the prefix.
    [ "$(rpm -qp --queryformat '%{PREFIXES}' "$rpm")" = "(none)" ] ||
      { echo "$rpm claims to be relocatable" >&2; return 1; }
    case $rpm in
    */"${name[rpm/development]}"-*) grep -qF "$runtime = $version " <<<"$requires" ;;
    */"${name[rpm/program]}"-*) grep -qF "$soname " <<<"$requires" ;;
    */"$runtime"-*) ! grep -q estate <<<"$requires" ;;
    esac || { echo "$rpm: its dependencies are not as they should be" >&2; return 1; }
  done
}

# The tarball of this commit, and no other.
rm -rf build/release
cmake --workflow --preset release
tarball=$(ls build/release/estate-*.tar.gz)
rm -rf "$root"
for folder in a second-folder skip-rpath own another-own; do
  mkdir -p "$root/$folder"
  tar -xzf "$tarball" -C "$root/$folder"
done
first=$(echo "$root"/a/estate-*)
second=$(echo "$root"/second-folder/estate-*)
third=$(echo "$root"/skip-rpath/estate-*)
own=$(echo "$root"/own/estate-*)
own_second=$(echo "$root"/another-own/estate-*)

package_build "$first" usual debian -DESTATE_ABI_CHECK=ON
package_build "$second" other debian
same_installs "$first" "$second"
build_checks "$first"
package_build "$third" usual debian -DCMAKE_SKIP_INSTALL_RPATH=ON
ctest --test-dir "$third/obj" "${ctest_options[@]}" -R '^package\.(install|program)$'
make_packages "$first" usual
make_packages "$second" other
same_packages "$first" "$second"
read_names "$first"
packages "$first"
linted "$first"
# The project's own flags at RelWithDebInfo, whose debug information, which
# the binaries' build IDs are made of, names no folder either.
package_build "$own" usual own
package_build "$own_second" other own
make_packages "$own" usual
make_packages "$own_second" other
same_packages "$own" "$own_second"
