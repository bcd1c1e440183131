#!/usr/bin/env bash
# Usage: play_in_window.sh GAME
# Plays the first stage in a real window with a real pointer, in a throw-away folder. Run it under xvfb-run.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

export XDG_DATA_HOME=$folder TZ=America/New_York SDL_AUDIODRIVER=dummy
mkdir "$folder/frelto"
echo '{"timeServer": "", "installSource": "store"}' >"$folder/frelto/settings.json"

fail() {
  echo "FAILED: $1"
  cat "$folder"/*.log
  exit 1
}

# Usage: expect_refusal TEXT COMMAND...
expect_refusal() {
  if "${@:2}" 2>"$folder/refusal.log"; then fail "it started, and should have said: $1"; fi
  grep -q "$1" "$folder/refusal.log" || fail "it did not say: $1"
}

stage_is_saved() { grep -qs '"SaveCurrentStage":' "$folder/frelto/preferences.json"; }

expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"
expect_refusal "no display" env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:9999 "$game"
(($(wc -l <"$folder/refusal.log") == 1)) || fail "a display that does not answer took more than one line"
expect_refusal "for staff" "$game" --scene Race
expect_refusal "no OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"

# A setting that cannot be read is told once, and nothing starts.
mv "$folder/frelto/settings.json" "$folder/settings.json"
echo '{"timeServer": ' >"$folder/frelto/settings.json"
expect_refusal "settings.json: .*parse error" "$game"
(($(grep -c settings.json "$folder/refusal.log") == 1)) || fail "it told the broken setting more than once"
mv "$folder/settings.json" "$folder/frelto/settings.json"

"$game" 2>"$folder/game.log" &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Frelto$') || fail "no window opened"

# The first drag that finds the menu starts the race, and the later ones steer.
until stage_is_saved; do
  kill -0 $running 2>/dev/null || fail "the game stopped"
  ((SECONDS < 400)) || fail "the first stage was not won"
  xdotool mousemove --window "$window" 270 480 mousedown 1 sleep 0.2 mousemove_relative 12 0 sleep 0.2 \
    mousemove_relative -- -24 0 sleep 0.2 mouseup 1 sleep 0.2
done

expect_refusal "already running" "$game"

for size in "1 1" "3000 200" "360 640"; do xdotool windowsize "$window" $size sleep 0.3; done
# Minimised where a window manager can do it, and hidden in any case: it is not drawn, and comes back.
xdotool windowminimize "$window" sleep 0.5 windowunmap "$window" sleep 1 windowmap "$window" sleep 0.5

kill -TERM $running
wait $running || fail "the game did not quit in an orderly way"
if grep -E '^(fault|error):' "$folder/game.log" | grep -v 'NO PROVIDER BRIDGE'; then fail "it logged errors"; fi

# Without a sound device it says so, in a line of its own, and plays on in silence. ALSA is given a card that no
# machine has, and keeps its own complaints to itself.
SDL_AUDIODRIVER=alsa ALSA_CARD=frelto-none "$game" 2>"$folder/silent.log" &
running=$!
until grep -q '^warning: No sound device' "$folder/silent.log"; do
  kill -0 $running 2>/dev/null || fail "the game stopped without a sound device"
  ((SECONDS < 500)) || fail "it did not warn that there is no sound device"
  sleep 0.5
done
kill -TERM $running
wait $running || fail "the game did not quit in an orderly way without a sound device"
if grep '^ALSA' "$folder/silent.log"; then fail "the sound library's complaints reached the terminal"; fi
