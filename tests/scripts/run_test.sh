#!/usr/bin/env bash
# ./run on a copy of itself with the set-up and cmake stood in for: the program starts in the
# folder ./run was typed in, with the further arguments; a failed build shows its messages.
#   run_test.sh <path of ./run>
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/repo/scripts" "$scratch/tools" "$scratch/caller"
cp "$1" "$scratch/repo/run"
printf '#!/bin/sh\nexit 0\n' >"$scratch/repo/scripts/setup"
# The stand-in cmake "builds" a program that prints where it runs and what it was given; with
# FAIL_BUILD set the build fails with a compiler's message.
cat >"$scratch/tools/cmake" <<'TOOL'
#!/bin/sh
[ "$1" = "--build" ] || exit 0
if [ -n "${FAIL_BUILD:-}" ]; then echo "main.cpp:3:1: error: expected ';'"; exit 1; fi
mkdir -p build-release/bin
printf '#!/bin/sh\npwd\nfor a in "$@"; do echo "[$a]"; done\n' >build-release/bin/voltex
chmod +x build-release/bin/voltex
TOOL
chmod +x "$scratch/repo/scripts/setup" "$scratch/tools/cmake"
export PATH="$scratch/tools:$PATH"
cd "$scratch/caller"

status=0
output=$("$scratch/repo/run" voltex --help "two words" 2>/dev/null)
expected=$(printf '%s\n[--help]\n[two words]' "$(pwd)")
if [ "$output" != "$expected" ]; then
  echo "./run started the program wrongly; it printed:"; echo "$output"; status=1
fi

if messages=$(FAIL_BUILD=1 "$scratch/repo/run" voltex 2>&1); then
  echo "./run went on after a failed build"; status=1
elif ! grep -q "error: expected ';'" <<<"$messages"; then
  echo "./run hid the compiler's message; it printed:"; echo "$messages"; status=1
fi

if "$scratch/repo/run" nosuchprogram 2>/dev/null; then
  echo "./run accepted an unknown program"; status=1
fi
exit $status
