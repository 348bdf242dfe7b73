#!/usr/bin/env bash
# Configures and builds every tree and collects the deliverables in out/win32 and out/win64.
#   ./build.sh            64-bit tree first (the 32-bit installer actions carry the 64-bit installer),
#                         then the 32-bit tree, then the native tree of the Windows-free code
#   BUILD_DIR=... OUT_DIR=... JOBS=... override the defaults (build/, out/, all cores)
#   DIFXAPI_X86_DLL=... DIFXAPI_X64_DLL=... the driver-install library's redistributable DLLs for Portwright
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}
out=${OUT_DIR:-$root/out}
jobs=${JOBS:-$(nproc)}

configure_and_build() {
  local tree=$1; shift
  cmake -S "$root" -B "$build/$tree" -DCMAKE_BUILD_TYPE=Release "$@" >"$build/$tree.configure.log" 2>&1 ||
    { cat "$build/$tree.configure.log"; echo "build: configuring the $tree tree failed" >&2; exit 1; }
  cmake --build "$build/$tree" -j "$jobs" >"$build/$tree.build.log" 2>&1 ||
    { grep -E -B2 -A6 'error|Error' "$build/$tree.build.log" | head -200; echo "build: the $tree tree failed" >&2; exit 1; }
  echo "build: $tree tree built"
}

mkdir -p "$build"
configure_and_build x86_64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake"
# Microsoft's driver-install redistributables, when given, go into the shipped Portwright.dll.
difx=()
[ -n "${DIFXAPI_X86_DLL:-}" ] && difx+=(-DTRUL_DIFXAPI_X86_DLL="$DIFXAPI_X86_DLL")
[ -n "${DIFXAPI_X64_DLL:-}" ] && difx+=(-DTRUL_DIFXAPI_X64_DLL="$DIFXAPI_X64_DLL")
configure_and_build i686 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686.cmake" \
  -DTRUL_PORTKITX_EXE="$build/x86_64/driverinstall/PortkitX.exe" "${difx[@]}"
# Whether the shipped Portwright.dll carries the real driver-install library (else it is kept for the tests only).
sed -n 's/^-- \(Portwright: .*\)/build: \1/p' "$build/i686.configure.log"
configure_and_build native

rm -rf "$out"
mkdir -p "$out"
cmake --install "$build/x86_64" --prefix "$out" >/dev/null
cmake --install "$build/i686" --prefix "$out" >/dev/null
echo "build: deliverables in $out"
(cd "$out" && find . -type f | sort | sed 's|^\./|  |')
