#!/usr/bin/env bash
# Checks the seams of the window code (src/app): only the main window's own files and the
# window's start include app/main/MainForm.h (the commands reach the window through narrow
# interfaces), only the one home of project edits sets ProjectSaved, every connect of the Qt
# code goes through GuardedConnect (its slot inside the guard), and no two parts of the
# window code include each other in a circle. A part is a header with its sources; a source
# without a header of its own (MainFormLayout.cpp) belongs to the header in its folder whose
# name begins its name (MainForm.h). Run from anywhere in the tree.
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)/src"
status=0

form=$(grep -rl --include='*.cpp' --include='*.h' '#include "app/main/MainForm.h"' app |
  grep -v -e '^app/main/MainForm[A-Za-z]*\.cpp$' -e '^app/startup/WindowMain\.cpp$' || true)
if [ -n "$form" ]; then
  echo "check-seams: these include app/main/MainForm.h; take one of the window's interfaces instead:" >&2
  sed 's/^/  /' <<<"$form" >&2
  status=1
fi

saved=$(grep -rn --include='*.cpp' --include='*.h' -E '\bProjectSaved\s*=[^=]' app |
  grep -v '^app/project/ProjectEdits\.cpp:' || true)
if [ -n "$saved" ]; then
  echo "check-seams: these set ProjectSaved; change the project through EditProject (app/project/ProjectEdits.h):" >&2
  sed 's/^/  /' <<<"$saved" >&2
  status=1
fi

plain=$(grep -rn --include='*.cpp' --include='*.h' -E '(^|[^A-Za-z_])connect\(' app platform/qt |
  grep -v '^app/dialogs/SlotGuard\.h:' || true)
if [ -n "$plain" ]; then
  echo "check-seams: these connect outside the slot guard; use GuardedConnect (app/dialogs/SlotGuard.h):" >&2
  sed 's/^/  /' <<<"$plain" >&2
  status=1
fi

# The part a file belongs to.
part() {
  local file=${1%.*} dir best=""
  [ -f "$file.h" ] && { echo "$file"; return; }
  dir=$(dirname "$file")
  for header in "$dir"/*.h; do
    local name=${header%.h}
    case "$file" in "$name"*) [ ${#name} -gt ${#best} ] && best=$name ;; esac
  done
  echo "${best:-$file}"
}
edges=$(git ls-files -- 'app/*.cpp' 'app/*.h' | while read -r file; do
  from=$(part "$file")
  sed -n 's/^#include "\(app\/.*\)\.h".*/\1/p' "$file" | while read -r to; do
    [ -f "$to.h" ] && [ "$to" != "$from" ] && echo "$from $to"
  done
done)
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "check-seams: parts of the window code that include each other in a circle:" >&2
  sed -n 's/^tsort: //p' <<<"$loops" | sed -e 's/^-: input contains a loop:$/  a circle:/' \
    -e '/^  a circle:$/!s/^/    /' >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "check-seams: the window's seams hold"
exit "$status"
