#!/usr/bin/env bash
# Builds Quadrivel with its tests and runs them all with CTest (headless).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$racine/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=ON >/dev/null
cmake --build "$racine/build-test"
cd "$racine/build-test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2
