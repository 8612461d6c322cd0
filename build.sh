#!/usr/bin/env bash
# Set-up, build and run for a Debian 12 machine (as root or with sudo).
#   ./build.sh run    install what is missing, build, make the data kit, start the editor
#   ./build.sh test   check that includes point down the floors only, install what is
#                     missing, build and run every test, then again under
#                     AddressSanitizer and UndefinedBehaviorSanitizer, then in Release
#                     builds with GCC and with clang, then the fuzzers
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential python3 cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-dejavu-core
  libstorm-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  ffmpeg xvfb xauth espeak-ng)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

jobs=$(nproc)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    install_missing
    build build
    cd build/kit && exec ../zvmap
    ;;
  test)
    install_missing
    python3 tools/layer_check.py
    build build
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-san -DZV_SANITIZE=ON -DZV_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    (cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs")
    # The builds a packager makes: optimised, with each compiler, tests and all.
    build build-release -DCMAKE_BUILD_TYPE=Release
    (cd build-release && ctest --output-on-failure -j "$jobs")
    CC=clang CXX=clang++ build build-clang -DCMAKE_BUILD_TYPE=Release
    (cd build-clang && ctest --output-on-failure -j "$jobs")
    if [ -x tools/fuzz/run ]; then tools/fuzz/run; fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
