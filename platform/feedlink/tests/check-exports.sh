#!/usr/bin/env bash
# check-exports.sh OBJDUMP DLL HEADER
# Every operation the header declares with FLXAPI must be exported by its plain name (no @N decoration).
set -euo pipefail
objdump=$1 dll=$2 header=$3
exports=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p')
[ -n "$exports" ] || { echo "no export table in $dll"; exit 1; }
bad=0
if grep -q '@' <<<"$exports"; then
  echo "decorated export names:"; echo "$exports" | grep '@'; bad=1
fi
for name in $(grep -oE 'FLXAPI [A-Za-z0-9_]+\(' "$header" | tr -d '(' | awk '{print $2}' | sort -u); do
  grep -qx "$name" <<<"$exports" || { echo "missing export: $name"; bad=1; }
done
echo "$(basename "$dll"): $(echo "$exports" | wc -l) exports"
exit $bad
