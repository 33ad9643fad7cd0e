#!/usr/bin/env bash
# The header boundaries hold. First, no compile command of the build puts a folder of the source
# tree on the include path (only the staged header folders under the build). Then a small
# project on cmake/target_headers.cmake: a source sees the public headers of what it links, its
# own private ones, and no other; a header on no list, one public for two targets and one listed
# from another folder each stop the configuration.
#   header_boundaries_test.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
status=0
fail() { echo "FAIL: $*"; status=1; }

# 1. The build's include paths.
paths=$(grep -o -e '-I[^ "]*' "$build_dir/compile_commands.json" | sed 's/^-I//' | sort -u)
for folder in $paths; do
  case "$folder" in
    "$build_dir"/*) ;;
    "$source_dir" | "$source_dir"/*) fail "source path included: .${folder#"$source_dir"}" ;;
  esac
done
grep -qx "$build_dir/include/platform_console" <<<"$paths" ||
  fail "no staged header folder on the include paths"

# 2. A small project: low (public low.h, private detail.h), other (public other.h), and programs
# that include one header each.
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/low" "$project/other" "$project/uses"
echo '#pragma once' >"$project/low/low.h"
echo '#pragma once' >"$project/low/detail.h"
echo '#pragma once' >"$project/other/other.h"
printf '#include "low/low.h"\n#include "low/detail.h"\nint low() { return 1; }\n' \
  >"$project/low/low.cpp"
echo 'int other() { return 2; }' >"$project/other/other.cpp"
cat >"$project/low/CMakeLists.txt" <<'EOF'
add_library(low STATIC low.cpp)
target_headers(low PUBLIC low.h PRIVATE detail.h)
EOF
cat >"$project/other/CMakeLists.txt" <<'EOF'
add_library(other STATIC other.cpp)
target_headers(other PUBLIC other.h)
EOF
cat >"$project/uses/CMakeLists.txt" <<'EOF'
foreach(header low/low.h low/detail.h other/other.h)
  string(MAKE_C_IDENTIFIER ${header} name)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp "#include \"${header}\"\nint main() {}\n")
  add_executable(includes_${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(includes_${name} PRIVATE low)
endforeach()
EOF
cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(boundaries CXX)
include($source_dir/cmake/target_headers.cmake)
add_subdirectory(low)
add_subdirectory(other)
add_subdirectory(uses)
check_every_header_listed(\${PROJECT_SOURCE_DIR})
EOF
configure() { cmake -S "$project" -B "$project/build" >"$project/configure.log" 2>&1; }
builds() { cmake --build "$project/build" --target "$1" >"$project/build.log" 2>&1; }

configure || { cat "$project/configure.log"; fail "the small project does not configure"; exit 1; }
builds low || fail "low's source does not see its own headers"
builds includes_low_low_h || fail "a program linking low does not see low/low.h"
builds includes_low_detail_h && fail "a program linking low sees low's private low/detail.h"
builds includes_other_other_h && fail "a program linking low sees other/other.h, not linked"

echo '#pragma once' >"$project/other/stray.h"
if configure; then
  fail "a header on no list passes the configuration"
else
  grep -q "other/stray.h is in no target's header list" "$project/configure.log" ||
    fail "the configuration error does not name the stray header"
fi
rm "$project/other/stray.h"

cp "$project/other/CMakeLists.txt" "$project/other.saved"
printf 'add_library(other_again STATIC other.cpp)\ntarget_headers(other_again PUBLIC other.h)\n' \
  >>"$project/other/CMakeLists.txt"
configure && fail "a header public for two targets passes the configuration"
cp "$project/other.saved" "$project/other/CMakeLists.txt"

echo 'target_headers(includes_low_low_h PRIVATE ../low/detail.h)' >>"$project/uses/CMakeLists.txt"
configure && fail "a target listing a header of another folder passes the configuration"
exit $status
