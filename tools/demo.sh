#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the sample tour
# is generated, compiled and played (under Xvfb with a screenshot when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

if [ ! -x build/bin/tourplayer ]; then
  echo "Built. The tour player does not exist yet, so there is no sample tour to play."
  exit 0
fi
