#!/usr/bin/env bash
# stdcall-implib.sh DLLTOOL LINK_DEF DLL_NAME IMPLIB
# The DLL exports its __stdcall operations by plain names (--kill-at); its callers' objects still refer to the
# decorated names (Digitize@4). Rebuilds the import library so that those decorated symbols import the plain
# names, from the .def file the link wrote ("Digitize = Digitize@4 @7" lines).
set -euo pipefail
dlltool=$1 linkdef=$2 dllname=$3 implib=$4
def="$linkdef.decorated"
{
  echo "EXPORTS"
  sed -nE 's/^[[:space:]]+[A-Za-z0-9_]+ = ([A-Za-z0-9_]+@[0-9]+).*/    \1/p; s/^[[:space:]]+([A-Za-z0-9_]+) @[0-9]+.*$/    \1/p' "$linkdef"
} > "$def"
"$dlltool" -k -d "$def" -D "$dllname" -l "$implib"
