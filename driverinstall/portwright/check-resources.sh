#!/usr/bin/env bash
# check-resources.sh OBJDUMP Portwright.dll RES101 RES102 RES103 RES104
# Checks the shipped custom-action library without running it: its two actions are exported by plain names,
# and its resources of type "BIN", language 1033, ids 101-104, hold byte for byte the given files, which must be
# the 32-bit library, the 64-bit library, the 32-bit installer and the 64-bit installer, in that order.
set -euo pipefail
objdump=$1 dll=$2
shift 2
expected_files=("$@")
[ ${#expected_files[@]} -eq 4 ] || { echo "usage: $0 OBJDUMP DLL RES101 RES102 RES103 RES104" >&2; exit 2; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Exports: exactly the two actions, with no decoration such as "@4".
exports=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
[ "$exports" = "InstallDriver UninstallDriver " ] || fail "exports are '$exports', expected 'InstallDriver UninstallDriver '"

# Little-endian numbers read from a file at a byte offset.
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }

# The resource section: its file offset and its address relative to the image base.
image_base=$((16#$("$objdump" -p "$dll" | sed -n 's/^ImageBase[[:space:]]*//p')))
read -r rsrc_vma rsrc_off < <("$objdump" -h "$dll" | awk '$2 == ".rsrc" { print $4, $6 }')
[ -n "${rsrc_off:-}" ] || { echo "FAIL: $dll has no resource section"; exit 1; }
rsrc_off=$((16#$rsrc_off))
rsrc_rva=$((16#$rsrc_vma - image_base))

# Entries of a resource directory at a section offset: "<name or id> <is directory> <offset>" per line; a name
# is given as text (its characters are taken as ASCII).
entries() {
  local dir=$1 named ids i entry name target
  named=$(u16 "$dll" $((rsrc_off + dir + 12)))
  ids=$(u16 "$dll" $((rsrc_off + dir + 14)))
  for ((i = 0; i < named + ids; i++)); do
    entry=$((rsrc_off + dir + 16 + 8 * i))
    name=$(u32 "$dll" "$entry")
    target=$(u32 "$dll" $((entry + 4)))
    if ((name & 0x80000000)); then
      local at=$((rsrc_off + (name & 0x7fffffff))) length text="" k
      length=$(u16 "$dll" "$at")
      for ((k = 0; k < length; k++)); do
        text+=$(printf "\\$(printf '%03o' "$(u16 "$dll" $((at + 2 + 2 * k)))")")
      done
      name=$text
    fi
    echo "$name $(((target & 0x80000000) != 0)) $((target & 0x7fffffff))"
  done
}

# Machine and kind of a PE image: "i386 dll", "x86-64 exe", ...
pe_kind() {
  local pe machine flags
  pe=$(u32 "$1" 60)
  [ "$(od -An -c -j "$pe" -N2 "$1" | tr -d ' ')" = "PE" ] || { echo "not-a-pe-image"; return; }
  machine=$(u16 "$1" $((pe + 4)))
  flags=$(u16 "$1" $((pe + 22)))
  case $machine in 332) machine=i386 ;; 34404) machine=x86-64 ;; esac
  if ((flags & 0x2000)); then echo "$machine dll"; else echo "$machine exe"; fi
}

bin_dir=$(entries 0 | awk '$1 == "BIN" && $2 == 1 { print $3 }')
[ -n "$bin_dir" ] || { echo "FAIL: no resource type \"BIN\" in $dll"; exit 1; }

bin_entries=$(entries "$bin_dir")
ids=$(echo "$bin_entries" | awk '{ print $1 }' | tr '\n' ' ')
[ "$ids" = "101 102 103 104 " ] || fail "\"BIN\" resources are '$ids', expected '101 102 103 104 '"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kinds=("i386 dll" "x86-64 dll" "i386 exe" "x86-64 exe")
what=("32-bit driver-install library" "64-bit driver-install library" "32-bit installer" "64-bit installer")
for index in 0 1 2 3; do
  id=$((101 + index))
  line=$(echo "$bin_entries" | awk -v id=$id '$1 == id && $2 == 1 { print $3 }')
  [ -n "$line" ] || { fail "resource $id is missing"; continue; }
  languages=$(entries "$line")
  if [ "$(echo "$languages" | awk '{ print $1, $2 }')" != "1033 0" ]; then
    fail "resource $id: languages '$(echo "$languages" | awk '{ print $1 }' | tr '\n' ' ')', expected one entry 1033"
    continue
  fi
  data=$(echo "$languages" | awk '{ print $3 }')
  rva=$(u32 "$dll" $((rsrc_off + data)))
  size=$(u32 "$dll" $((rsrc_off + data + 4)))
  dd if="$dll" of="$work/$id" bs=64K iflag=skip_bytes,count_bytes skip=$((rsrc_off + rva - rsrc_rva)) count="$size" \
    status=none
  kind=$(pe_kind "$work/$id")
  [ "$kind" = "${kinds[$index]}" ] || fail "resource $id is a '$kind' image, expected the ${what[$index]} ('${kinds[$index]}')"
  cmp -s "$work/$id" "${expected_files[$index]}" || fail "resource $id differs from ${expected_files[$index]}"
  echo "resource $id: $size bytes, $kind, same as $(basename "${expected_files[$index]}")"
done
exit $failed
