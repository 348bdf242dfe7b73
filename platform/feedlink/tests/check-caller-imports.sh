#!/usr/bin/env bash
# check-caller-imports.sh OBJDUMP EXE
# A caller linked against the import library imports the operations from Feedlink.dll by their plain names.
set -euo pipefail
objdump=$1 exe=$2
names=$("$objdump" -p "$exe" | sed -n '/DLL Name: Feedlink.dll/,/^$/p' | awk 'NF==3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
echo "imports from Feedlink.dll: $(echo $names)"
for want in Digitize GetScannerBedStatus FlxDetect7700x GetPageMargins FlxGetFLXDATA; do
  grep -qx "$want" <<<"$names" || { echo "missing plain import: $want"; exit 1; }
done
if grep -q '@' <<<"$names"; then echo "decorated import names"; exit 1; fi
