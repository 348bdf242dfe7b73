#!/usr/bin/env bash
# Checks that C and C++ sources are formatted as the tree's .clang-format says (clang-format --dry-run -Werror).
#   scripts/check-format.sh                   every C/C++ file of the tree
#   scripts/check-format.sh FOLDER|FILE ...   those only (paths relative to the tree's root or absolute)
# Lists each file that is not formatted and exits 1; exits 0 when all are. CLANG_FORMAT names another binary.
# clang-format comes from the Debian package clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null 2>&1 ||
  { echo "check-format: $clang_format not found (Debian package clang-format)" >&2; exit 2; }
cd "$root"
[ $# -gt 0 ] || set -- .

# Tracked and new files of the work tree (build trees and out/ stay out); find where there is no git.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "$@"
  else
    find "$@" \( -name build -o -name out -o -name .git \) -prune -o -type f -print
  fi | grep -E '\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inl)$' | sort -u | while read -r file; do
    [ -f "$file" ] && echo "$file"
  done
}

mapfile -t files < <(list_sources "$@")
[ ${#files[@]} -gt 0 ] || { echo "check-format: no C/C++ files under $*" >&2; exit 2; }
# Checked in parallel, a few files per clang-format run; each file that differs is named.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" sh -c '
  for file; do "$0" --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || echo "not formatted: $file"; done
' "$clang_format")
bad=0
if [ -n "$report" ]; then
  echo "$report" | sort
  bad=$(echo "$report" | wc -l)
fi
if [ $bad -gt 0 ]; then
  echo "check-format: $bad of ${#files[@]} files need formatting (clang-format -i FILE...)"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
