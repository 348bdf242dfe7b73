#!/usr/bin/env bash
# Builds the sheet-analysis fuzz target with clang's libFuzzer, AddressSanitizer and UBSan, and runs it for a
# bounded time.
#   trul/analysis/fuzz/run.sh [SECONDS] [WORK_DIR]     default 60 seconds, work dir /tmp/trul-analysis-fuzz
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
seconds=${1:-60}
work=${2:-${TMPDIR:-/tmp}/trul-analysis-fuzz}
cxx=${CLANGXX:-clang++}
mkdir -p "$work/corpus"

sources=(
  "$here/AnalyzeSheetFuzz.cpp"
  "$here/AnalyzeSheetInput.cpp"
  "$root"/trul/scanner/ScannerState.cpp
  "$root"/trul/analysis/*.cpp
  "$root"/platform/feedlink/render/*.cpp
)
"$cxx" -std=c++17 -O1 -g -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/trul/scanner" -I"$root/platform/feedlink" -I"$root/trul/analysis" -I"$root/platform/feedlink/render" \
  "${sources[@]}" -o "$work/analyze-sheet-fuzz"

# Seeds: the checked-in corpus (its results are recorded, see tests/CorpusReplay.cpp), and golden sheets of modes 1, 2 and 3 with the scanner's own margins and a "done" status word.
seed() {  # mode index, spectrum bit
  printf "\\x00\\x$1\\x0$2\\x00\\x00\\x01\\x02\\x00\\x00\\x02\\x00"
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00'
}
for m in 0 1 2; do for s in 0 1; do seed "0$m" "$s" >"$work/corpus/seed-mode$m-$s"; done; done

# Small inputs are random images; longer ones carry rendered sheets with knobs and margins.
"$work/analyze-sheet-fuzz" -max_total_time="$seconds" -max_len=512 -timeout=30 -rss_limit_mb=4096 \
  -print_final_stats=1 "$work/corpus" "$here/corpus"
