#!/usr/bin/env bash
# Builds Quadrivel in Release, copies data/ once into the user's own data folder
# and starts the program there (it works in its data folder).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$racine/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=OFF >/dev/null
cmake --build "$racine/build-release" --target quadrivel
donnees="${XDG_DATA_HOME:-$HOME/.local/share}/quadrivel"
if [ ! -e "$donnees/menu.tou" ]; then
  mkdir -p "$donnees"
  cp -r "$racine/data/." "$donnees/"
fi
cd "$donnees"
exec "$racine/build-release/quadrivel"
