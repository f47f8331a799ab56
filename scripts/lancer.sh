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
# One build job fewer than the computer has processors (at least one), so that a
# small school computer stays usable while it builds; CMAKE_BUILD_PARALLEL_LEVEL
# sets another number.
processeurs=$(nproc 2>/dev/null || echo 1)
taches=${CMAKE_BUILD_PARALLEL_LEVEL:-$((processeurs > 1 ? processeurs - 1 : 1))}
echo "Compilation de Quadrivel avec $taches tâche(s) en parallèle (sur $processeurs processeur(s))"
cmake --build "$racine/build-release" --target quadrivel -j "$taches"
cmake --install "$racine/build-release" --prefix "$racine/build-release/installe" >/dev/null
exec "$racine/build-release/installe/bin/quadrivel"
