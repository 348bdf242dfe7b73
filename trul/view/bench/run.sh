#!/usr/bin/env bash
# Runs the display benchmark of an x86_64 build tree under that tree's Wine prefix. Builds nothing: build the
# target trulview_display.bench in the tree first.
#   trul/view/bench/run.sh [BUILD_DIR] [repetitions]     default build dir build/x86_64 of this checkout
# It starts the tree's wineserver and stops it afterwards, so do not run it while CTest runs in the same tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:-$root/build/x86_64}" && pwd)
shift || true
program=$(find "$build" -name trulview_display.bench.exe -print -quit)
if [ -z "$program" ]; then
  echo "no trulview_display.bench.exe in $build: build the target trulview_display.bench first" >&2
  exit 1
fi
"$build/wine-run.sh" --start
status=0
"$build/wine-run.sh" "$program" "$@" || status=$?
"$build/wine-run.sh" --stop
exit $status
