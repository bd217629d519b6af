#!/usr/bin/env bash
# Refuses every include in src/ whose path holds ".." or starts at "/", and names the file, the
# line and the rule. Each layer compiles against an include root that holds links to its own
# folder and to the folders below it only, but a path that goes into one of those links and back
# up with ".." reaches a higher layer all the same. Includes are written from src/, never relative.
# Run by ctest as the test include_paths. Exit status 0: every include is written from src/.
set -euo pipefail
cd "$(dirname "$0")/.."
find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort | xargs awk -v q="'" '
/^[ \t]*#[ \t]*include/ && match($0, /[<"][^>"]*[>"]/) {
    path = substr($0, RSTART + 1, RLENGTH - 2)
    if (path ~ /\.\./)
        why = "includes a path with " q ".." q
    else if (path ~ /^\//)
        why = "includes an absolute path"
    else
        next
    printf "%s:%d: %s: includes are written from src/ and never relative\n", FILENAME, FNR, why
    refused = 1
}
END { exit refused }
' || { echo "Write the include from src/, as in #include \"core/module1.h\"." >&2; exit 1; }
