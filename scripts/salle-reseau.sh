#!/usr/bin/env bash
# The room's lock and saves on a network file system: a folder on this machine
# served over SSH (sshd on 127.0.0.1:2222 with a key made for the run) and
# mounted twice with sshfs, as two computers of a room mount the school's
# share. The mounts keep no directory or attribute cache (dir_cache=no, zero
# timeouts): each open asks the server, as NFS's close-to-open consistency and
# SMB's opens do; sshfs's own 20-second listing cache is weaker than either. Runs the lock's tests and the classroom test on one mount, then two
# editors and six pupils' computers split over the two mounts, and checks the
# files. Needs root (FUSE mounts, sshd). Prints what it checked.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
fois="${1:-40}"
[ "$(id -u)" -eq 0 ] || { echo "à lancer en root (montages FUSE, sshd)" >&2; exit 1; }
bash "$racine/scripts/paquets.sh"
command -v sshfs >/dev/null && command -v sshd >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sshfs openssh-server
cmake -S "$racine" -B "$racine/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRIVEL_TESTS=ON >/dev/null
cmake --build "$racine/build-test" --target test_platform test_students pilote_classe

travail=$(mktemp -d)
export_=$travail/partage
mkdir -p "$export_" "$travail/a" "$travail/b" /run/sshd
ssh-keygen -q -t ed25519 -N "" -f "$travail/cle"
ssh-keygen -q -t ed25519 -N "" -f "$travail/hote"
/usr/sbin/sshd -p 2222 -o ListenAddress=127.0.0.1 -o PermitRootLogin=yes \
  -o StrictModes=no -o AuthorizedKeysFile="$travail/cle.pub" -h "$travail/hote" -o PidFile="$travail/sshd.pid"
finir() {
  fusermount -u "$travail/a" 2>/dev/null || true
  fusermount -u "$travail/b" 2>/dev/null || true
  kill "$(cat "$travail/sshd.pid" 2>/dev/null)" 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
sleep 1
for m in a b; do
  sshfs -p 2222 -o IdentityFile="$travail/cle",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null \
    -o dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0 \
    "root@127.0.0.1:$export_" "$travail/$m"
done
mount | grep "$travail" | sed 's/^/monté : /'

cd "$racine/build-test"
echo "== le verrou et les écritures sur le partage"
TMPDIR="$travail/a" QT_QPA_PLATFORM=offscreen ./tests/test_platform --gtest_filter='Verrou*:Fichiers*'
echo "== la classe sur le partage ($fois résultats par élève)"
TMPDIR="$travail/a" QUADRIVEL_CLASSE_FOIS="$fois" QT_QPA_PLATFORM=offscreen \
  ./tests/test_students --gtest_filter='Classe.*:Salle*'

echo "== deux « postes » (deux montages) sur les mêmes fichiers"
pilote=./tests/pilote_classe
mkdir -p "$export_/salle/donnees" "$export_/salle/eleves"
pids=()
"$pilote" editeur "$travail/a/salle/donnees/" 1 30 & pids+=($!)
"$pilote" editeur "$travail/b/salle/donnees/" 2 30 & pids+=($!)
for i in 1 2 3 4 5 6; do
  m=a; [ $((i % 2)) -eq 0 ] && m=b
  "$pilote" eleve "$travail/$m/salle/eleves/" 1 "ANNE$(printf "\\x$(printf %x $((64 + i)))")" MARTIN \
    "$fois" "$export_/depart" >"$travail/eleve$i" & pids+=($!)
done
sleep 1
touch "$export_/depart"
echec=0
for p in "${pids[@]}"; do wait "$p" || echec=1; done
for f in "$export_"/salle/eleves/qdr#01/*; do
  n=$(head -c 2000 "$f" | sed -n 7p | tr -cd '\224' | wc -c)
  echo "$(basename "$f") : $n résultats sur $fois"
  [ "$n" -eq "$fois" ] || echec=1
done
for s in 21 22 23 24; do
  t=$(dd if="$export_/salle/donnees/sequence.qdr" bs=1 skip=$((25 * (s - 1))) count=4 2>/dev/null)
  echo "séquence $s : « $t »"
  [ "$t" = "$(( (s - 21) % 2 + 1 )):30" ] || echec=1
done
grep -aq '^1:30' "$export_/salle/donnees/F401-408.qdr" && grep -aq '^2:30' "$export_/salle/donnees/F401-408.qdr" || echec=1
echo "leçons 401 et 402 : $(grep -ac '^[12]:30' "$export_/salle/donnees/F401-408.qdr") énoncés des derniers tours"
[ "$echec" -eq 0 ] && echo "partage : tout est vérifié" || { echo "partage : ÉCHEC" >&2; exit 1; }
