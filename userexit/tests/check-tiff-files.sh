#!/bin/sh
# Reads every TIFF file the writer tests left in a folder with libtiff's tiffinfo and tiffdump: each must be read
# without complaint (the only warning allowed is libtiff's note on the private tag 34939 it does not know),
# carry the 128-byte clip header in tag 34939, hold as many pages as its name says ("pagesN-..."), and tag
# every CCITT page one bit per sample. Files whose pages hold real image data ("...-data.tif") must also
# decode without complaint.
# usage: check-tiff-files.sh <folder> <least number of files>
set -u
dir=$1
least=$2
count=0
status=0
for f in "$dir"/pages*.tif; do
  [ -e "$f" ] || continue
  count=$((count + 1))
  name=$(basename "$f")
  if ! tiffinfo "$f" >"$f.info" 2>"$f.err"; then
    echo "$name: tiffinfo failed"; cat "$f.err"; status=1; continue
  fi
  if [ -n "$(grep -v "Unknown field with tag 34939 (0x887b) encountered" "$f.err" || true)" ]; then
    echo "$name: tiffinfo complained:"; cat "$f.err"; status=1
  fi
  pages=$(grep -c "^=== TIFF directory" "$f.info")
  want=$(echo "$name" | sed -n 's/^pages\([0-9]*\)-.*/\1/p')
  if [ "$pages" != "$want" ]; then
    echo "$name: $pages directories, expected $want"; status=1
  fi
  # Each directory's compression and bits per sample, one "compression|bits" line per page.
  mismatched=$(awk '/^=== TIFF directory/ { if (c != "") print c "|" b; c = ""; b = "" }
                    /Compression Scheme:/ { sub(/.*Compression Scheme: */, ""); c = $0 }
                    /Bits\/Sample:/ { sub(/.*Bits\/Sample: */, ""); b = $0 }
                    END { if (c != "") print c "|" b }' "$f.info" | grep '^CCITT' | grep -v '|1$' || true)
  if [ -n "$mismatched" ]; then
    echo "$name: CCITT pages not tagged one bit per sample: $mismatched"; status=1
  fi
  case "$name" in
    *-data.tif)
      tiffinfo -D "$f" >/dev/null 2>"$f.err"
      if [ -n "$(grep -v "Unknown field with tag 34939 (0x887b) encountered" "$f.err" || true)" ]; then
        echo "$name: the image data does not decode:"; cat "$f.err"; status=1
      fi
      ;;
  esac
  headers=$(tiffdump "$f" 2>/dev/null | grep -c "^34939 (0x887b) UNDEFINED (7) 128<0x2 ")
  if [ "$headers" != "$want" ]; then
    echo "$name: $headers clip headers in tag 34939, expected $want"; status=1
  fi
  rm -f "$f.info" "$f.err"
done
if [ "$count" -lt "$least" ]; then
  echo "only $count TIFF files in $dir, expected at least $least"; status=1
fi
exit $status
