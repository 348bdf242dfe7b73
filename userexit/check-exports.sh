#!/bin/sh
# The user exit's export table holds exactly its three entry points, by plain names (no decoration), in order.
# usage: check-exports.sh <objdump> <Barprobe.dll>
set -u
names=$("$1" -p "$2" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | tr '\n' ' ')
expected="ExitGate GetUserExitShellVersionInfo SetVersion13Params "
if [ "$names" != "$expected" ]; then
  echo "exports: '$names', expected '$expected'"
  exit 1
fi
