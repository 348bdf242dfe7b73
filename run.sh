#!/usr/bin/env bash
# The main job: installs what is missing, builds every deliverable and says where they are.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/build.sh"
