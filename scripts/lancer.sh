#!/usr/bin/env bash
# Builds Quadrivel in Release, installs it into a folder of the build, as the
# package lays it out, and starts it through its launcher: the user's data
# folder is prepared from data/ (copied the first time, brought up to date
# afterwards without touching the school's own files) and the program starts
# there.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$racine/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=OFF >/dev/null
cmake --build "$racine/build-release" --target quadrivel
cmake --install "$racine/build-release" --prefix "$racine/build-release/installe" >/dev/null
exec "$racine/build-release/installe/bin/quadrivel"
