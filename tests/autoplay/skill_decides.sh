#!/bin/bash
# skill_decides.sh AUTOPLAY SEED
# Plays the first two passes through the stages, plain and mirrored, with each pilot. Every race must end with no
# bot stuck. After the tutorial a good pilot's race lasts 20 to 45 seconds; from stage 6 on it wins at least 3 races
# in 4, and one that never steers at most 1 in 4. On its way the good pilot meets every piece and makes every move.
set -euo pipefail
autoplay=$1 seed=$2
courses=$(dirname "$0")/../../assets/courses
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

stages=60 first_judged=6 first_timed=2
moves="boost climb jump jump_boost run slide vault wall_run_left wall_run_right zip_line"
pieces=$(grep -ho '"name": *"[a-z_]*"' "$courses/tutorial.json" "$courses/pieces.json" | cut -d'"' -f4)

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# list KEY RACE: the names in the race's array KEY, one a line.
list() { grep -o "\"$1\":\[[^]]*\]" <<<"$2" | cut -d[ -f2 | tr -d '"]' | tr , '\n'; }

for pilot in steer idle; do
  races=0 judged=0 wins=0 met=
  report=$XDG_DATA_HOME/$pilot.jsonl
  "$autoplay" --stages "0..$((stages - 1))" --pilot "$pilot" --seed "$seed" >"$report" || fail "$pilot: it failed"
  while read -r race; do
    if ! [[ $race =~ \"stage\":([0-9]+),\"place\":([0-9]+),\"seconds\":([0-9]+) ]]; then
      fail "unreadable: $race"
      continue
    fi
    stage=${BASH_REMATCH[1]} place=${BASH_REMATCH[2]} seconds=${BASH_REMATCH[3]}
    races=$((races + 1))
    [[ $race == *'"stuck_bots":0,'* ]] || fail "stage $stage, $pilot: a bot was stuck"
    if ((stage >= first_judged)); then
      judged=$((judged + 1))
      ((place > 1)) || wins=$((wins + 1))
    fi
    if [[ $pilot == steer ]] && ((stage >= first_timed && (seconds < 20 || seconds >= 45))); then
      fail "stage $stage: the race took $seconds s"
    fi
    met+=" $(list pieces "$race") $(list moves "$race")"
  done <"$report"

  ((races == stages)) || fail "$pilot: $races races of $stages were reported"
  if [[ $pilot == steer ]]; then
    ((4 * wins >= 3 * judged)) || fail "steer won $wins races of $judged"
    for name in $moves $pieces; do
      [[ " ${met//$'\n'/ } " == *" $name "* ]] || fail "steer never met $name"
    done
  else
    ((4 * wins <= judged)) || fail "idle won $wins races of $judged"
  fi
done
((failures == 0))
