#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test (Windows tests under Wine).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/build.sh"

# Keeps what the run of each failed test left: its whole output from CTest's log, and the logs of its Wine runs
# (the program's output with what Wine and its helper processes wrote), in build/<tree>.failed/; prints where
# they are and the end of each output, since a CI log holds only the console.
keep_failed() {
  local tree=$1 log=$2 kept=$3 name
  mkdir -p "$kept"
  cp "$build/$tree/Testing/Temporary/LastTest.log" "$kept/LastTest.log" 2>/dev/null || true
  for name in $(sed -n '/^The following tests FAILED:/,$p' "$log" | sed -nE 's/^\s+[0-9]+ - (\S+) \(.*\)\s*$/\1/p'); do
    # The test's block in CTest's log: from its "Test:" line to its "time elapsed" line.
    awk -v name="$name" '
      $0 ~ /^[0-9]+\/[0-9]+ Test: / { inside = (substr($0, index($0, "Test: ") + 6) == name) }
      inside { print }
      inside && index($0, "\"" name "\" time elapsed:") == 1 { inside = 0 }' "$kept/LastTest.log" >"$kept/$name.log"
    echo "test: $tree: $name failed; its output: $kept/$name.log; the end of it:"
    tail -n 40 "$kept/$name.log" | sed 's/^/    /'
  done
  if [ -d "$build/$tree/wine-logs" ] && [ -n "$(ls -A "$build/$tree/wine-logs")" ]; then
    mv "$build/$tree/wine-logs" "$kept/wine-logs"
    echo "test: $tree: logs of the Wine runs that ended with an error (some tests expect one):"
    ls "$kept/wine-logs" | sed "s|^|    $kept/wine-logs/|"
  fi
}

status=0 passed=0 failed=0
for tree in native i686 x86_64; do
  echo "test: $tree tree"
  log="$build/$tree.ctest.log"
  kept="$build/$tree.failed"
  rm -rf "$kept" "$build/$tree/wine-logs"
  tree_status=0
  (cd "$build/$tree" && ctest --output-on-failure --no-tests=ignore -j "${JOBS:-$(nproc)}" --timeout 900) \
    2>&1 | tee "$log" || tree_status=1
  [ $tree_status -eq 0 ] || keep_failed "$tree" "$log" "$kept"
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  [ $tree_status -eq 0 ] || status=1
  if [ -n "$summary" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
done
echo "$passed passed, $failed failed"
exit $status
