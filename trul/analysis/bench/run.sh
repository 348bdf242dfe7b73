#!/usr/bin/env bash
# Times AnalyzeSheet on the golden sheet (modes 1, 2, 3, both sides) and the renderer, in a plain native
# Release tree without sanitizers.
#   trul/analysis/bench/run.sh [BUILD_DIR] [benchmark options...]     default build dir /tmp/trul-analysis-bench
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-${TMPDIR:-/tmp}/trul-analysis-bench}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRUL_SANITIZE=OFF -DTRUL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target trulanalysis.bench >/dev/null
"$build/trul/analysis/bench/trulanalysis.bench" "$@"
