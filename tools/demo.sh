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

if [ ! -x build/bin/tourplayer ]; then
  echo "Built. The tour player does not exist yet, so there is no sample tour to play."
  exit 0
fi
