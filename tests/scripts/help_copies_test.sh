#!/usr/bin/env bash
# The help files beside a program in the build follow their sources: a small project on
# cmake/ship_program.cmake is built, one of its help files is edited, and building only the
# program (which has nothing to relink) must bring the new text beside it.
#   help_copies_test.sh <source folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

mkdir -p "$project/help"
echo 'int main(void) { return 0; }' >"$project/main.c"
echo 'first page' >"$project/help/page.hlp"
echo 'printable' >"$project/help/print.txt"
cat >"$project/CMakeLists.txt" <<EOF2
cmake_minimum_required(VERSION 3.25)
project(copies C)
include(GNUInstallDirs)
set(DATA_OUTPUT_DIR \${CMAKE_BINARY_DIR}/bin)
set(DATA_INSTALL_DIR \${CMAKE_INSTALL_DATADIR}/copies)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY \${CMAKE_BINARY_DIR}/bin)
include($source_dir/cmake/ship_program.cmake)
add_executable(program main.c)
ship_program(program help/page.hlp help/print.txt)
EOF2
build() {
  cmake --build "$project/build" "$@" >"$project/build.log" 2>&1 ||
    { cat "$project/build.log"; fail "the small project does not build"; exit 1; }
}
beside() { cat "$project/build/bin/$1" 2>/dev/null || echo "(no copy)"; }

cmake -S "$project" -B "$project/build" >"$project/configure.log" 2>&1 ||
  { cat "$project/configure.log"; fail "the small project does not configure"; exit 1; }
build
[ "$(beside page.hlp)" = 'first page' ] || fail "first build: page.hlp is '$(beside page.hlp)'"
[ "$(beside print.txt)" = 'printable' ] || fail "first build: print.txt is '$(beside print.txt)'"

# Everything built is made a minute old, so the edit is newer at any timestamp resolution.
find "$project" -type f -exec touch -d '1 minute ago' {} +
echo 'second page' >"$project/help/page.hlp"
build --target program
[ "$(beside page.hlp)" = 'second page' ] ||
  fail "after an edit of page.hlp alone, the copy beside the program is '$(beside page.hlp)'"
[ "$(beside print.txt)" = 'printable' ] || fail "print.txt changed to '$(beside print.txt)'"

# The copy of a removed copy comes back at the next build.
rm "$project/build/bin/print.txt"
build
[ "$(beside print.txt)" = 'printable' ] || fail "a removed copy is not made again"
exit $status
