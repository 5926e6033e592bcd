#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#  1. the core libraries and command lines with AddressSanitizer and
#     UndefinedBehaviorSanitizer (clang), plus a short run of each fuzz target;
#  2. the full build (GCC, Qt programs included), whose ctest summary ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

echo "== Sanitizer build (clang, ASan + UBSan, fuzz targets)"
cmake -S . -B build-asan -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOUR_WITH_QT=OFF -DTOUR_SANITIZE=ON -DTOUR_FUZZ=ON -DTOUR_BENCH=OFF -DTOUR_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Full build (GCC)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOUR_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
