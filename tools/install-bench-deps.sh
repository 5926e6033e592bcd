#!/usr/bin/env bash
# Installs what only the benchmarks need beyond tools/install-deps.sh:
# OpenCV, whose cv::remap is the renderer benchmark's reference point.
# It is large, so the build, the tests and the demo do without it.
set -euo pipefail
exec bash "$(dirname "$0")/install-deps.sh" libopencv-dev
