#!/usr/bin/env bash
# Makes the fuzzing seed folders from the repository's data, into
# DOSSIER/graines/<harness>/, and the empty folders the runs add to
# (DOSSIER/corpus/<harness>/, DOSSIER/echecs/). Run before each fuzzing run:
# nothing here is kept in the repository.
#   bash fuzz/graines.sh DOSSIER
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:?dossier de construction}"
graines="$dossier/graines"
rm -rf "$graines"
for h in "$racine"/fuzz/fuzz_*.cpp; do
  nom="$(basename "$h" .cpp)"
  mkdir -p "$graines/$nom" "$dossier/corpus/$nom"
done
mkdir -p "$dossier/echecs"

shopt -s nullglob
eleves=("$racine"/tests/data/eleves/*)
lecons=("$racine"/data/F*.qdr "$racine"/tests/data/*/F*.qdr)
for f in "$racine"/tests/data/lecons/*.qdr; do
  [ "$(basename "$f")" = sequence_courte.qdr ] || lecons+=("$f")
done

# A copy named after its folder, so that two files of one name both stay.
copier() { # fichier harnais
  local n="${1#"$racine"/}"
  cp "$1" "$graines/$2/${n//\//_}"
}
for f in "${eleves[@]}"; do copier "$f" fuzz_eleve; copier "$f" fuzz_nomfichier; done
for f in "${lecons[@]}"; do copier "$f" fuzz_lecons; done
for f in "$racine"/data/sequence.qdr "$racine"/tests/data/*/sequence*.qdr; do
  copier "$f" fuzz_sequences
done
for f in "$racine"/data/menu.tou "$racine"/tests/data/*/*.tou; do copier "$f" fuzz_menu; done
for f in "$racine"/tests/data/journal/*; do copier "$f" fuzz_journal; done

# From the lesson files: the answer lines (line 30 of each item), the
# operations (lines 9, 11 ... 27), and the statement lines of each item.
for f in "${lecons[@]}"; do
  n="${f#"$racine"/}"
  n="${n//\//_}"
  awk -v d="$graines" -v n="$n" 'BEGIN { RS = "\r\n" }
    { l = (NR - 1) % 30 + 1; r = int((NR - 1) / 30) + 1 }
    l == 30 { print > (d "/fuzz_reponse/" n) }
    l >= 9 && l <= 27 && l % 2 == 1 && $0 != "" { print > (d "/operations.txt") }
    l <= 7 { print > (d "/fuzz_balisage/" n "-" r) }' "$f"
done
i=0
sort -u "$graines/operations.txt" | while IFS= read -r op; do
  i=$((i + 1))
  printf '%s\n' "${op//&/$'\n'}" > "$graines/fuzz_evaluateur/$i"
  printf '%s' "$op" > "$graines/fuzz_correction/$i"
done
rm -f "$graines/operations.txt"

# Files that the data folder does not ship, in the writers' form.
printf ' 1, 3 \xe0 8, 23,45 \xe0 48' > "$graines/fuzz_sequences/liste"
printf '/home/ecole/eleves/\r 0 \r-1 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n' \
  > "$graines/fuzz_parametres/defaut"
printf 'C:\\QUADRIVE\\ELEVES\\\r-1 \r 0 \r-1 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n' \
  > "$graines/fuzz_parametres/defaut1"
printf '000000000111111\r\n$argon2id$v=19$m=131072;t=3;p=1$c2VsZGVtZXI$aGFjaGVkZXRlc3Q\r\n\r\n' \
  > "$graines/fuzz_motpasse/motpasse"
printf '012\r\n\r\n\r\n' > "$graines/fuzz_motpasse/court"
