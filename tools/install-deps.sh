#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the demo need,
# plus any package named on the command line (tools/install-bench-deps.sh
# adds the benchmarks' own this way).
# Safe to run again: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libjpeg-turbo-progs libgif-dev
  libpng-dev
  libsdl2-mixer-dev libmpv-dev timgm6mb-soundfont lame ffmpeg
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libxcb1-dev xvfb xauth x11-utils xdotool libxcb-cursor0 fonts-dejavu-core
  chromium
  "$@"
)

# Node.js and npm build the web viewer (npm ci from its lock file). A machine
# that has them from elsewhere keeps its own; otherwise Debian's are installed.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
