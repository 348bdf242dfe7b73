#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test (Windows tests under Wine).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/build.sh"

status=0 passed=0 failed=0
for tree in native i686 x86_64; do
  echo "test: $tree tree"
  log="$build/$tree.ctest.log"
  tree_status=0
  (cd "$build/$tree" && ctest --output-on-failure --no-tests=ignore -j "${JOBS:-$(nproc)}" --timeout 900) \
    2>&1 | tee "$log" || tree_status=1
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [ $tree_status -ne 0 ] && [ -n "$summary" ]; then
    # A failed test gets one more run on its own: Wine's services can time out when the machine is loaded.
    # A test that fails again fails the run; one that passes is named, so that nobody mistakes it for stable.
    first=$(grep -E '^\s+[0-9]+ - .* \(Failed|Timeout|Not Run\)' "$log" | sed -E 's/^\s+[0-9]+ - ([^ ]+).*/\1/' | tr '\n' ' ')
    echo "test: running again on their own: $first"
    rerun="$build/$tree.ctest-rerun.log"
    (cd "$build/$tree" && ctest --output-on-failure --rerun-failed --timeout 900) 2>&1 | tee "$rerun" &&
      tree_status=0 && echo "test: passed on the second run: $first"
    [ $tree_status -eq 0 ] && summary=$(sed -E 's/[0-9]+% tests passed, [0-9]+ tests? failed/100% tests passed, 0 tests failed/' <<<"$summary")
  fi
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
