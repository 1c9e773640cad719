#!/usr/bin/env bash
# Starts the program from the build tree's program folder on a virtual X display and saves a
# picture of the screen once the main window is up: scripts/screenshot.sh [out.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshot.png}
for p in xvfb x11-utils imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=" $p"
done
if [ -n "${missing:-}" ]; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing
fi
[ -x "$root/build/vimra/vimra" ] || "$root/scripts/build.sh"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
(cd "$root/build/vimra" && DISPLAY=$display ./vimra >/dev/null 2>&1) &
app=$!
# The main window carries the title "Vimra"; the splash has none.
for _ in $(seq 1 60); do
  if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Vimra": ("vimra"'; then break; fi
  sleep 0.5
done
sleep 1.5
DISPLAY=$display import -window root "$out"
echo "saved $out"
