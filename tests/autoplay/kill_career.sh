#!/bin/bash
# kill_career.sh AUTOPLAY KILLS
# Kills a career again and again, every other time in the middle of writing its save. Each new start must find
# a save that it can read, at a stage no lower than the one that the last start found.
set -euo pipefail
autoplay=$1 kills=$2

export XDG_DATA_HOME=$(mktemp -d)
save=$XDG_DATA_HOME/frelto/preferences.json
career=
trap '[ -z "$career" ] || kill -KILL "$career" 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT
fail() { echo "after $round kills: $1" >&2; exit 1; }

stage=0 inWrites=0
for ((round = 0; round <= kills; ++round)); do
  exec {races}< <(exec "$autoplay" --career 1000 --seed "$round")
  career=$!
  read -r -u "$races" firstRace || fail "the career did not get through a race"
  compgen -G "$save.unreadable*" >/dev/null && fail "the save was unreadable"
  [[ $firstRace =~ \"stage\":([0-9]+) ]]
  ((BASH_REMATCH[1] >= stage)) || fail "the stage fell from $stage to ${BASH_REMATCH[1]}"
  stage=${BASH_REMATCH[1]}

  sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
  if ((round % 2)); then
    until [ -e "$save.new" ]; do kill -0 "$career" || fail "the career stopped by itself"; done
  fi
  kill -KILL "$career"
  wait "$career" 2>/dev/null || true
  career=
  exec {races}<&-
  [ -e "$save.new" ] && ((++inWrites))
done
((stage > kills / 4)) || fail "the career has only got to stage $stage"
echo "$kills kills, $inWrites of them inside a write; stage $stage"
