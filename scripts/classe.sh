#!/usr/bin/env bash
# The classroom test run longer than in the test command: thirty pupils' computers
# saving FOIS results each (400 by default) on one folder while their teacher
# and two editors work, TOURS times over (30 by default: about ten minutes).
# Prints the same counts for each round.
#   bash scripts/classe.sh [FOIS [TOURS]]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
fois="${1:-400}"
tours="${2:-30}"
bash "$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$racine/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=ON >/dev/null
cmake --build "$racine/build-test" --target test_students pilote_classe
cd "$racine/build-test"
QT_QPA_PLATFORM=offscreen QUADRIVEL_CLASSE_FOIS="$fois" ./tests/test_students --gtest_filter='Classe.*' --gtest_repeat="$tours"
