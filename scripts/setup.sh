#!/usr/bin/env bash
# Installs, as root on Debian bookworm (or a matching Ubuntu), everything the build and the tests need.
# Quiet and idempotent; fails loudly naming a package that could not be installed.
set -euo pipefail

packages=(
  cmake make g++ ninja-build
  mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  wine64 googletest libbenchmark-dev clang libclang-rt-14-dev
  libtiff-tools wixl xvfb xauth clang-format
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq >/dev/null
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/trul-setup.log 2>&1; then
  for p in "${missing[@]}"; do
    if ! $SUDO apt-get install -y -qq --no-install-recommends "$p" >>/tmp/trul-setup.log 2>&1; then
      echo "setup: could not install package '$p' (see /tmp/trul-setup.log)" >&2
      exit 1
    fi
  done
fi
