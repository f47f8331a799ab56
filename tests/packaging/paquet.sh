#!/bin/sh
# The Debian package: built by CPack from the build folder, read with dpkg-deb
# (its fields, dependencies and files), unpacked into a temporary root, and its
# launcher started from there once, headless, for a user whose data folder
# holds the school's settings, so that the program goes to the identification
# screen. Usage: paquet.sh BUILD_FOLDER SHIPPED_DATA
# Exits 77 (skipped) where dpkg-deb or dpkg-shlibdeps is missing.
set -u
construction=$1
livre=$2
for outil in cpack dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "$outil est absent : paquet non construit"
        exit 77
    fi
done
racine=$(mktemp -d "${TMPDIR:-/tmp}/paquet.XXXXXX") || exit 1
programme=
nettoyer() {
    [ -z "$programme" ] || kill -KILL "$programme" 2>/dev/null
    rm -rf -- "$racine"
}
trap nettoyer EXIT
echecs=0
echec() {
    printf 'ÉCHEC : %s\n' "$*" >&2
    echecs=$((echecs + 1))
}
verifier() {
    message=$1
    shift
    "$@" || echec "$message"
}

if ! cpack --config "$construction/CPackConfig.cmake" -G DEB -B "$racine/cpack" >"$racine/cpack.log" 2>&1; then
    cat "$racine/cpack.log" >&2
    echo "ÉCHEC : cpack" >&2
    exit 1
fi
paquet=$(find "$racine/cpack" -maxdepth 1 -name 'quadrivel_*.deb')
[ -n "$paquet" ] || {
    echo "ÉCHEC : aucun paquet" >&2
    exit 1
}
dpkg-deb -I "$paquet" >"$racine/info"
dpkg-deb -c "$paquet" >"$racine/contenu"

champ() { sed -n "s/^ $1: //p" "$racine/info"; }
verifier "nom du paquet" test "$(champ Package)" = quadrivel
verifier "section" test "$(champ Section)" = education
# Every library the program links, and what it loads or draws with.
depends=$(champ Depends)
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libsodium23 \
    libxrandr2 libc6 libstdc++6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    case ", $depends," in
    *", $d "* | *", $d,"*) ;;
    *) echec "dépendance $d absente de « $depends »" ;;
    esac
done

# The voice of « Écouter », which the program can do without.
recommends=$(champ Recommends)
for d in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    case ", $recommends," in
    *", $d,"*) ;;
    *) echec "recommandation $d absente de « $recommends »" ;;
    esac
done

# The files: launcher and program executable, the whole shipped data.
fichier() { grep -q " \./$1\$" "$racine/contenu"; }
droits() { grep -q "^$2 .* \./$1\$" "$racine/contenu"; }
verifier "lanceur exécutable" droits usr/bin/quadrivel -rwxr-xr-x
verifier "programme exécutable" droits usr/libexec/quadrivel/quadrivel -rwxr-xr-x
for f in usr/share/applications/quadrivel.desktop usr/share/icons/hicolor/scalable/apps/quadrivel.svg \
    usr/share/man/man1/quadrivel.1.gz usr/share/doc/quadrivel/copyright \
    usr/share/metainfo/org.example.quadrivel.metainfo.xml; do
    verifier "$f dans le paquet" fichier "$f"
done
for f in $(cd "$livre" && find . -type f | sed 's|^\./||'); do
    verifier "donnée $f dans le paquet" droits "usr/share/quadrivel/$f" -rw-r--r--
done
verifier "tout appartient à root" test -z "$(awk '$2 != "root/root"' "$racine/contenu")"

# Unpacked: every library the program needs is on this system.
dpkg-deb -x "$paquet" "$racine/systeme"
# Its desktop entry, icon and AppStream file agree, as software centres read them.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net "$racine/systeme" >"$racine/appstream" 2>&1 ||
        echec "appstreamcli validate-tree : $(cat "$racine/appstream")"
fi
if ldd "$racine/systeme/usr/libexec/quadrivel/quadrivel" | grep -q "not found"; then
    echec "bibliothèques introuvables : $(ldd "$racine/systeme/usr/libexec/quadrivel/quadrivel" | grep 'not found')"
fi

# Started once: the launcher prepares the user's data folder (which holds only
# the school's settings) and the program runs past its start-up screen until the
# session ends it; it leaves by itself, successfully.
maison=$racine/maison
donnees=$maison/.local/share/quadrivel
mkdir -p "$donnees" "$racine/eleves"
printf '%s/\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n' "$racine/eleves" >"$donnees/defaut"
cp "$donnees/defaut" "$racine/defaut"
env -i PATH=/usr/bin:/bin HOME="$maison" QT_QPA_PLATFORM=offscreen \
    "$racine/systeme/usr/bin/quadrivel" >"$racine/sortie" 2>&1 &
programme=$!
# Once the folder is prepared (its manifest written), the start-up screen
# stays about four seconds before the identification.
i=0
while [ $i -lt 240 ] && [ ! -e "$donnees/manifeste.sha256" ] && kill -0 "$programme" 2>/dev/null; do
    sleep 0.5
    i=$((i + 1))
done
sleep 7
if kill -0 "$programme" 2>/dev/null; then
    kill -TERM "$programme"
    wait "$programme"
    statut=$?
    verifier "le programme ne se termine pas proprement (statut $statut)" test "$statut" -eq 0
else
    wait "$programme"
    echec "le programme s'est arrêté au démarrage (statut $?)"
fi
programme=
verifier "données préparées" cmp -s "$livre/menu.tou" "$donnees/menu.tou"
verifier "manifeste écrit" test -s "$donnees/manifeste.sha256"
verifier "réglages de l'école gardés" cmp -s "$racine/defaut" "$donnees/defaut"
if [ -s "$racine/sortie" ]; then
    echo "Sortie du programme :"
    cat "$racine/sortie"
fi

if [ "$echecs" -gt 0 ]; then
    printf '%d vérifications en échec\n' "$echecs" >&2
    exit 1
fi
echo "paquet : $(basename "$paquet") vérifié"
