#!/usr/bin/env bash
# The main job: installs what is missing, builds every deliverable, then runs Trul.exe against the simulated
# scanner under Wine.
#   ./run.sh                    headless: the unattended complete test, each message box printed and answered,
#                               the result, the exit code, and a screenshot in out/trul-screenshot.png
#   ./run.sh --interactive      Trul on your own display, for interactive use
#   ./run.sh --scenario FILE    a scanner situation (platform/feedlink/README.md; examples in trul/app/scenarios/)
#   ./run.sh --build-only       only install and build
# Further options go to scripts/run-trul.sh (see scripts/run-trul.sh --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--build-only" ]; then
  "$root/scripts/setup.sh"
  "$root/build.sh"
  exit 0
fi
"$root/scripts/setup.sh"
"$root/build.sh"
exec "$root/scripts/run-trul.sh" "$@"
