#!/usr/bin/env bash
# Builds the Debian package of BakSweep (cpack -G DEB) as Debian builds its
# own: with the compiler and linker flags dpkg-buildflags gives (fortified
# functions, stack protector, read-only relocations bound at start), the
# program stripped (packaging/CMakeLists.txt says why no -dbgsym package).
# Prints the package's path as its last line. Does its own set-up on a fresh
# machine.
#   scripts/package.sh [build folder]     (default: build-package in the
#                                          source folder; a relative folder
#                                          is taken from the current one)
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
build=$(realpath -m "${1:-$source_dir/build-package}")
cd "$source_dir"

scripts/install-deps.sh

# Every hardening feature, bind-now too: the program loads no plugin of its
# own that a lazy binding would speed up, and a table of addresses that is
# read-only from the start cannot be overwritten. The flags come in through
# CMake's own variables, so a build folder made before takes them as well.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBAKSWEEP_BUILD_TESTS=OFF -DBAKSWEEP_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/baksweep_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; exit 1; }
echo "$deb"
