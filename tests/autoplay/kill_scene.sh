#!/bin/bash
# kill_scene.sh AUTOPLAY SCENES KILLS
# Lets the monkey loose on one scene, or on each of a list in turn, on a save that it keeps, and kills it again
# and again, every other time in the middle of writing the save. After each kill the save must be whole, and
# the monkey's journal of the run must prove that every step to it balanced: no money paid without its goods,
# nothing granted twice. A last run must find the save sound, and prove what it leaves too.
set -euo pipefail
autoplay=$1 kills=$3
read -ra scenes <<<"$2"

export XDG_DATA_HOME=$(mktemp -d)
save=$XDG_DATA_HOME/frelto/preferences.json
journal=$XDG_DATA_HOME/journal
monkey=
kept=
trap '[ -z "$monkey" ] || kill -KILL "$monkey" 2>/dev/null; [ -n "$kept" ] || rm -rf "$XDG_DATA_HOME"' EXIT
fail() {
  echo "$scene, after $round kills: $1" >&2
  cat "$XDG_DATA_HOME/said" >&2
  # The save and the journal, to look into.
  kept=1
  echo "The save and the journal are kept in $XDG_DATA_HOME" >&2
  exit 1
}
play() { exec "$autoplay" --monkey "$1" --scene "$scene" --keep-save --seed "$round" --journal "$journal"; }

inWrites=0
for ((round = 0; round < kills; ++round)); do
  scene=${scenes[round % ${#scenes[@]}]}
  rm -f "$journal" "$XDG_DATA_HOME/began"
  [ ! -e "$save" ] || cp "$save" "$XDG_DATA_HOME/began"
  (play 1000000 >/dev/null 2>"$XDG_DATA_HOME/said") &
  monkey=$!
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  if ((round % 2)); then
    # A scene may write seldom; then the kill comes when it has to.
    for ((until = SECONDS + 10; SECONDS < until; )); do
      [ -e "$save.new" ] && break
      kill -0 "$monkey" 2>/dev/null || fail "the monkey stopped by itself"
    done
  fi
  kill -0 "$monkey" 2>/dev/null || fail "the monkey stopped by itself"
  kill -KILL "$monkey"
  wait "$monkey" 2>/dev/null || true
  monkey=
  [ -e "$save.new" ] && ((++inWrites))
  compgen -G "$XDG_DATA_HOME/frelto/*unreadable*" >/dev/null && fail "a save was unreadable"
  if [ -e "$journal" ]; then
    "$autoplay" --audit "$journal" >/dev/null 2>"$XDG_DATA_HOME/said" || fail "the save that the kill left does not balance"
  elif [ -e "$save" ] || [ -e "$XDG_DATA_HOME/began" ]; then
    # Killed before its journal began, the run had not started the game.
    cmp -s "$save" "$XDG_DATA_HOME/began" || fail "the save changed before the run began its journal"
  fi
done
(play 300 >/dev/null 2>"$XDG_DATA_HOME/said") || fail "the save that the kills left is not sound"
echo "${scenes[*]}: $kills kills, $inWrites of them inside a write"
