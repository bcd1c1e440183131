#!/usr/bin/env bash
# Usage: check_includes.sh FOLDER 'layer|layer|...'
# Fails when a file in FOLDER includes a project header from outside those layers.
[ -d "$1" ] || exit 0
any_layer='engine|foundation|sdk|kits|game|content|desktop|app|tools|tests|bench'
if grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*(\"|<($any_layer)/)" "$1" |
  grep -vE "include \"($2)/[^.]*\.h\""; then
  echo "error: these includes point upward, or are not written from the project's root" >&2
  exit 1
fi
