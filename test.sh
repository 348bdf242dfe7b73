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
  (cd "$build/$tree" && ctest --output-on-failure --no-tests=ignore -j "${JOBS:-$(nproc)}" --timeout 900) \
    2>&1 | tee "$log" || status=1
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [ -n "$summary" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
done
echo "$passed passed, $failed failed"
exit $status
