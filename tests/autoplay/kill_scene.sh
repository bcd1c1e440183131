#!/bin/bash
# kill_scene.sh AUTOPLAY SCENE KILLS
# Lets the monkey loose on one scene, on a save that it keeps, and kills it again and again, every other time in
# the middle of writing the save. No start may find the save unreadable, and a last run must find it sound.
set -euo pipefail
autoplay=$1 scene=$2 kills=$3

export XDG_DATA_HOME=$(mktemp -d)
save=$XDG_DATA_HOME/frelto/preferences.json
monkey=
trap '[ -z "$monkey" ] || kill -KILL "$monkey" 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT
fail() {
  echo "$scene, after $round kills: $1" >&2
  cat "$XDG_DATA_HOME/said" >&2
  exit 1
}
play() { exec "$autoplay" --monkey "$1" --scene "$scene" --keep-save --seed "$round"; }

inWrites=0
for ((round = 0; round < kills; ++round)); do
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
done
(play 300 >/dev/null 2>"$XDG_DATA_HOME/said") || fail "the save that the kills left is not sound"
echo "$scene: $kills kills, $inWrites of them inside a write"
