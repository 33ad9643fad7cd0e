#!/usr/bin/env bash
# cmake --install into a scratch prefix: the programs in bin/ and their help files in
# share/desk_instruments/, where an installed program looks for them (see data_files.h), and the
# calculators' manual pages in share/man/man1/.
#   install_test.sh <build folder>
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
status=0
for file in bin/voltex bin/ohmtrak bin/horolux share/desk_instruments/vtx0.hlp \
            share/desk_instruments/voltex.txt share/desk_instruments/otrk8.hlp \
            share/desk_instruments/ohmtrak.txt share/desk_instruments/horolux.hlp \
            share/man/man1/voltex.1 share/man/man1/ohmtrak.1; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
if ls "$prefix/bin" | grep -qv -e '^voltex$' -e '^ohmtrak$' -e '^horolux$'; then
  echo "bin/ holds more than the programs:"; ls "$prefix/bin"; status=1
fi
exit $status
