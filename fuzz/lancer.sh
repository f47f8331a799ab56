#!/usr/bin/env bash
# Builds the fuzzing harnesses with clang++ into build-fuzz/, makes their seed
# folders, runs each one in turn for the given time (seconds, 60 by default)
# and prints how many inputs each ran. A harness that finds a fault stops; the
# input is kept in build-fuzz/echecs/ and the script ends in failure.
#   bash fuzz/lancer.sh [secondes]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
secondes="${1:-60}"
construction="$racine/build-fuzz"
cmake -S "$racine/fuzz" -B "$construction" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$construction" -j 2
bash "$racine/fuzz/graines.sh" "$construction"

echec=0
printf '%-20s %12s\n' harnais executions
for source in "$racine"/fuzz/fuzz_*.cpp; do
  nom="$(basename "$source" .cpp)"
  journal="$construction/$nom.log"
  if "$construction/$nom" -max_total_time="$secondes" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$construction/echecs/$nom-" \
      "$construction/corpus/$nom" "$construction/graines/$nom" >"$journal" 2>&1; then
    etat=""
  else
    etat="  ÉCHEC, voir $journal"
    echec=1
  fi
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -n 1)"
  printf '%-20s %12s%s\n' "$nom" "${executions:-?}" "$etat"
done
exit "$echec"
