#!/usr/bin/env bash
# Set-up, build and run in one step: `./run.sh play` starts the game, `./run.sh test` runs every test.
# Installs only the Debian packages that are missing, so a second run goes straight to the build.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
shift || true

packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsdl2-mixer-dev librsvg2-dev librsvg2-bin fonts-dejavu-core python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 4)

case "$mode" in
  play)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQF_TESTS=OFF >/dev/null
    cmake --build build/release -j"$jobs" --target quillfern
    exec build/release/quillfern "$@"
    ;;
  test)
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQF_SANITIZE=ON -DQF_BENCH=ON >/dev/null
    cmake --build build/test -j"$jobs"
    cd build/test
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$jobs" "$@"
    ;;
  *)
    echo "usage: $0 play|test [args]" >&2
    exit 2
    ;;
esac
