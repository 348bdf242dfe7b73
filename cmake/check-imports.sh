#!/usr/bin/env bash
# check-imports.sh OBJDUMP FILE [ALLOWED.dll ...]
# Lists the DLLs FILE imports and fails on any that is not Windows' own or one of the allowed ones.
set -euo pipefail
objdump=$1 file=$2
shift 2
allowed=" $(printf '%s ' "$@" | tr '[:upper:]' '[:lower:]')"
system='kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll shlwapi.dll msvcrt.dll ole32.dll oleaut32.dll
comctl32.dll comdlg32.dll setupapi.dll msi.dll version.dll winspool.drv uuid.dll ws2_32.dll windowscodecs.dll
imm32.dll uxtheme.dll winmm.dll rpcrt4.dll newdev.dll cfgmgr32.dll shcore.dll bcrypt.dll dbghelp.dll msimg32.dll
ntdll.dll'
imports=$("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || { echo "no import table found in $file"; exit 1; }
bad=0
for dll in $imports; do
  case " $system " in *[[:space:]]"$dll"[[:space:]]*) continue ;; esac
  case "$allowed " in *" $dll "*) continue ;; esac
  echo "unexpected import: $dll"
  bad=1
done
echo "$(basename "$file") imports: $(echo $imports)"
exit $bad
