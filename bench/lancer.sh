#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, one table each.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/paquets.sh"
cmake -S "$racine" -B "$racine/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=OFF -DQUADRIVEL_BENCH=ON >/dev/null
cmake --build "$racine/build-bench"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for b in "$racine"/build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  (cd "$racine/build-bench" && "$b" --benchmark_counters_tabular=true)
done
