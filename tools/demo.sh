#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the sample tour
# is generated, compiled and played (under Xvfb with a screenshot when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

# The sample tour (four 4096 x 2048 panoramas, map, sounds, a picture
# object and the project), made again whenever its generator changed.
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
for _ in 1 2 3 4 5 6 7 8 9 10; do
  grep -q 'http://' build/web-serve.log 2>/dev/null && break
  sleep 0.2
done
web_address="$(grep -o 'http://[^ ]*' build/web-serve.log)"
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
grab="$(pwd)/build/bin/screengrab"
export tour grab shots
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$(dirname "$tour")"
  "$tour" 1 & pid=$!
  sleep 6
  "$grab" "$shots/tour-start.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' 2>/dev/null
echo "No display: the tour ran under Xvfb. Screenshot: $shots/tour-start.png"
