#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the sample tour
# is generated, compiled and played (under Xvfb with a screenshot when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

# The sample tour (four 4096 x 2048 panoramas, map, WAVE sounds, an MP3
# and a MIDI track, a movie, a picture object and the project), made again
# whenever its generator changed.
sample=build/sample
if [ ! -f "$sample/sample.spi" ] || [ build/bin/sampletour -nt "$sample/sample.spi" ]; then
  build/bin/sampletour "$sample" --width 4096 >/dev/null
fi
echo "Sample project: $sample/sample.spi"

# The sample tour for the web, served on 127.0.0.1 by the builder's preview
# server while the demo runs.
web="$sample/web"
build/bin/ql_ktx export "$sample/sample.spi" "$web" --full-screen --thumbs >/dev/null
build/bin/ql_ktx serve "$web" > build/web-serve.log &
web_server=$!
trap 'kill "$web_server" 2>/dev/null || true' EXIT
# A busy machine may take seconds to start the server: wait up to 30 s.
for _ in $(seq 1 150); do
  grep -q 'http://' build/web-serve.log 2>/dev/null && break
  sleep 0.2
done
web_address="$(grep -o 'http://[^ ]*' build/web-serve.log || true)"
echo "Web tour: $web_address  (exported to $web)"
if [ -n "${DISPLAY:-}" ]; then
  xdg-open "$web_address" >/dev/null 2>&1 || true
elif command -v chromium >/dev/null 2>&1; then
  mkdir -p build/demo
  chromium --headless --no-sandbox --disable-gpu --use-angle=swiftshader --enable-unsafe-swiftshader \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --user-data-dir="$(mktemp -d)" --window-size=1280,720 --virtual-time-budget=8000 \
    --screenshot="$(pwd)/build/demo/web-start.png" "$web_address" >/dev/null 2>&1 || true
  echo "No display: the web tour was drawn by headless Chromium. Screenshot: build/demo/web-start.png"
fi

if [ ! -x build/bin/tourplayer ]; then
  echo "Built. The tour player does not exist yet, so there is no sample tour to play."
  exit 0
fi

# Compile the sample project into a tour program and play it. Without a
# display the tour runs under Xvfb for a few seconds and a screenshot
# shows what it showed.
build/bin/ql_ktx compile "$sample/sample.spi" "$sample/SampleTour.EXE" >/dev/null
tour="$(cd "$sample" && pwd)/SampleTour.EXE"
echo "Compiled tour: $tour"
if [ -n "${DISPLAY:-}" ]; then
  (cd "$sample" && "$tour")
  echo "The web tour is served at $web_address until you press Enter."
  read -r _ || true
  exit 0
fi
shots="$(pwd)/build/demo"
mkdir -p "$shots"
rm -f "$shots/tour-movie.seen" "$shots/tour-sound.raw"
grab="$(pwd)/build/bin/screengrab"
# Without a sound card the tour's sound goes to a file (SDL's disk driver):
# raw 16-bit stereo at 44.1 kHz.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$shots/tour-sound.raw"
export tour grab shots
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$(dirname "$tour")"
  "$tour" 1 & pid=$!
  # Waits (at most $2 tenths of a second) until xdotool finds a window by $1.
  find_window() {
    for _ in $(seq 1 "$2"); do
      found=$(xdotool search $1 2>/dev/null | head -n 1) || true
      [ -n "$found" ] && { echo "$found"; return 0; }
      sleep 0.1
    done
    return 1
  }
  # The tour window appears once the first panorama is ready: however long
  # that takes on a busy machine, keys are sent only to a window that is there.
  win=$(find_window "--onlyvisible --name ^Virtual.Tour$" 1200) || true
  sleep 2
  "$grab" "$shots/tour-start.png"
  if [ -n "$win" ]; then
    # Page Up twice: on to the courtyard, whose movie plays as it is reached
    # (the second key waits in the queue while the gallery loads).
    xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key Prior; sleep 1; xdotool key Prior
    # The movie is drawn by libmpv in a window of its own inside the tour.
    if find_window "--class mpv" 600 >/dev/null; then
      echo "movie" > "$shots/tour-movie.seen"
      sleep 0.5
    fi
    "$grab" "$shots/tour-movie.png"
    sleep 3
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' 2>/dev/null
seconds=$(( $(stat -c %s "$shots/tour-sound.raw" 2>/dev/null || echo 0) / 176400 ))
echo "No display: the tour ran under Xvfb. Screenshots: $shots/tour-start.png, $shots/tour-movie.png"
if [ -f "$shots/tour-movie.seen" ]; then
  echo "The courtyard's movie played (screenshot taken while it ran)."
else
  echo "The courtyard's movie was not seen within a minute."
fi
echo "Its sound (background music, panorama sounds, the movie's own sound excepted): $seconds s in $shots/tour-sound.raw"
