#!/bin/sh
# The launcher over a temporary home: an installation tree of its own (shipped
# data, a stand-in program that notes where it was started), then starts after
# updates of the shipped data, with files changed on the user's side between
# them. Usage: lanceur.sh LAUNCHER
set -u
lanceur=$1
racine=$(mktemp -d "${TMPDIR:-/tmp}/lanceur.XXXXXX") || exit 1
trap 'rm -rf -- "$racine"' EXIT
echecs=0

echec() {
    printf 'ÉCHEC : %s\n' "$*" >&2
    echecs=$((echecs + 1))
}
# verifier MESSAGE COMMAND...: the command must succeed.
verifier() {
    message=$1
    shift
    "$@" || echec "$message"
}
pareil() { cmp -s -- "$1" "$2"; }
contenu() { [ "$(cat -- "$1")" = "$2" ]; }

# The installation: <prefix>/bin/quadrivel, <prefix>/share/quadrivel,
# <prefix>/libexec/quadrivel/quadrivel (which writes its working folder to $TRACE).
prefixe=$racine/usr
livre=$prefixe/share/quadrivel
mkdir -p "$prefixe/bin" "$prefixe/libexec/quadrivel" "$livre/images"
cp -- "$lanceur" "$prefixe/bin/quadrivel"
chmod +x "$prefixe/bin/quadrivel"
cat >"$prefixe/libexec/quadrivel/quadrivel" <<'FIN'
#!/bin/sh
pwd -P >"$TRACE"
# The launcher's lock must not stay held while the program runs.
[ -e /proc/$$/fd/9 ] && echo "verrou hérité" >>"$TRACE"
exit 0
FIN
chmod +x "$prefixe/libexec/quadrivel/quadrivel"

livrer() { printf '%s\r\n' "$2" >"$livre/$1"; }
livrer menu.tou "menu 1"
livrer sequence.qdr "séquences 1"
livrer F1-8.qdr "leçons 1 à 8, version 1"
livrer F9-16.qdr "leçons 9 à 16, version 1"
livrer F393-400.qdr "leçons 393 à 400, version 1"
livrer F401-408.qdr "exemple de leçons de l'enseignant, version 1"
livrer F497-504.qdr "leçons 497 à 504, version 1"
livrer defaut "réglages initiaux 1"
livrer quadrive.txt "guide 1"
livrer "images/0001.svg" "<svg>1</svg>"
livrer "images/une image.svg" "<svg>espace 1</svg>"

maison=$racine/maison
mkdir -p "$maison"
TRACE=$racine/trace
export TRACE
# lancer [VARIABLE=VALUE...]: the launcher as the desktop starts it, with a
# clean environment; its exit status.
lancer() {
    rm -f -- "$TRACE"
    env -i PATH="$PATH" HOME="$maison" TRACE="$TRACE" "$@" "$prefixe/bin/quadrivel" \
        2>"$racine/erreurs"
}
donnees=$maison/.local/share/quadrivel

# First start: everything shipped is copied, the program starts in the folder.
verifier "premier démarrage" lancer
verifier "le programme démarre dans le dossier de données" contenu "$TRACE" "$(cd "$donnees" && pwd -P)"
for f in menu.tou sequence.qdr F1-8.qdr F9-16.qdr F393-400.qdr F401-408.qdr F497-504.qdr \
    defaut quadrive.txt "images/0001.svg" "images/une image.svg"; do
    verifier "$f copié" pareil "$livre/$f" "$donnees/$f"
done
verifier "manifeste écrit" test -f "$donnees/manifeste.sha256"
verifier "le manifeste se vérifie avec sha256sum" \
    sh -c "cd '$donnees' && sha256sum --quiet -c manifeste.sha256"
verifier "aucun message au premier démarrage" test ! -s "$racine/erreurs"

# The user's side: a teacher edits a lesson file and the menu, writes her own
# lessons 401 to 408, the settings are written, passwords set, the settings'
# copy removed, a pupil's file kept in the folder, a shipped lesson removed.
printf 'leçons 9 à 16 corrigées\r\n' >"$donnees/F9-16.qdr"
printf 'menu de la classe\r\n' >"$donnees/menu.tou"
printf "leçons 401 à 408 de l'enseignant\r\n" >"$donnees/F401-408.qdr"
printf 'réglages de l école\r\n' >"$donnees/defaut"
printf 'empreintes\r\n' >"$donnees/motpasse"
mkdir -p "$donnees/qdr#05"
printf 'élève\r\n' >"$donnees/qdr#05/ZOE"
rm -f "$donnees/F393-400.qdr"
cp -p "$donnees/F9-16.qdr" "$racine/F9-16.enseignant"
cp -p "$donnees/menu.tou" "$racine/menu.enseignant"
cp -p "$donnees/F401-408.qdr" "$racine/F401-408.enseignant"
cp -p "$donnees/defaut" "$racine/defaut.ecole"
cp -p "$donnees/motpasse" "$racine/motpasse.ecole"

# An update of the shipped data: every file changes, one is new, one is gone,
# settings and passwords are now shipped too.
livrer menu.tou "menu 2"
livrer sequence.qdr "séquences 2"
livrer F1-8.qdr "leçons 1 à 8, version 2"
livrer F9-16.qdr "leçons 9 à 16, version 2"
livrer F393-400.qdr "leçons 393 à 400, version 2"
livrer F401-408.qdr "exemple de leçons de l'enseignant, version 2"
livrer F497-504.qdr "leçons 497 à 504, version 2"
livrer defaut "réglages initiaux 2"
livrer defaut1 "copie des réglages 2"
livrer motpasse "mots de passe livrés"
livrer Tail640.oui ""
livrer "images/une image.svg" "<svg>espace 2</svg>"
livrer "images/0002.svg" "<svg>2</svg>"
rm -f "$livre/images/0001.svg"

verifier "démarrage après la mise à jour" lancer
verifier "le programme démarre après la mise à jour" test -s "$TRACE"
verifier "le verrou n'est pas hérité par le programme" contenu "$TRACE" "$(cd "$donnees" && pwd -P)"
for f in sequence.qdr F1-8.qdr "images/une image.svg" "images/0002.svg" F393-400.qdr; do
    verifier "$f mis à jour" pareil "$livre/$f" "$donnees/$f"
done
verifier "leçon modifiée par l'enseignant gardée" pareil "$racine/F9-16.enseignant" "$donnees/F9-16.qdr"
verifier "menu modifié gardé" pareil "$racine/menu.enseignant" "$donnees/menu.tou"
verifier "leçons 401 à 408 de l'enseignant gardées" pareil "$racine/F401-408.enseignant" "$donnees/F401-408.qdr"
verifier "réglages jamais touchés" pareil "$racine/defaut.ecole" "$donnees/defaut"
verifier "mots de passe jamais touchés" pareil "$racine/motpasse.ecole" "$donnees/motpasse"
verifier "copie des réglages effacée non remise" test ! -e "$donnees/defaut1"
verifier "marqueur 640 x 480 non créé" test ! -e "$donnees/Tail640.oui"
verifier "leçons 497 à 504 non touchées" contenu "$donnees/F497-504.qdr" "$(printf 'leçons 497 à 504, version 1\r')"
verifier "fichier de l'élève gardé" contenu "$donnees/qdr#05/ZOE" "$(printf 'élève\r')"
verifier "fichier retiré des données livrées non effacé" contenu "$donnees/images/0001.svg" "$(printf '<svg>1</svg>\r')"
verifier "aucun fichier temporaire laissé" test -z "$(find "$donnees" -name '*.tmp~')"

# A later update reaches a file updated before, and still not the teacher's;
# a file no longer shipped that comes back reaches the untouched copy.
livrer F1-8.qdr "leçons 1 à 8, version 3"
livrer F9-16.qdr "leçons 9 à 16, version 3"
livrer "images/0001.svg" "<svg>1 bis</svg>"
verifier "troisième démarrage" lancer
verifier "F1-8.qdr mis à jour deux fois" pareil "$livre/F1-8.qdr" "$donnees/F1-8.qdr"
verifier "F9-16.qdr toujours celui de l'enseignant" pareil "$racine/F9-16.enseignant" "$donnees/F9-16.qdr"
verifier "image revenue mise à jour" pareil "$livre/images/0001.svg" "$donnees/images/0001.svg"

# A folder prepared by a plain copy (no manifest): identical files are taken
# in and updated later, a differing one is the user's.
ancien=$racine/ancien
mkdir -p "$ancien/quadrivel"
cp -R "$livre/." "$ancien/quadrivel/"
rm -f "$ancien/quadrivel/defaut" "$ancien/quadrivel/defaut1" "$ancien/quadrivel/motpasse"
printf 'séquences de la classe\r\n' >"$ancien/quadrivel/sequence.qdr"
verifier "dossier copié à la main repris" lancer XDG_DATA_HOME="$ancien"
verifier "XDG_DATA_HOME suivi" contenu "$TRACE" "$(cd "$ancien/quadrivel" && pwd -P)"
verifier "réglages absents non créés dans un dossier existant" test ! -e "$ancien/quadrivel/motpasse"
livrer F1-8.qdr "leçons 1 à 8, version 4"
verifier "démarrage du dossier repris" lancer XDG_DATA_HOME="$ancien"
verifier "mise à jour d'un fichier repris" pareil "$livre/F1-8.qdr" "$ancien/quadrivel/F1-8.qdr"
verifier "séquences différentes gardées" contenu "$ancien/quadrivel/sequence.qdr" "$(printf 'séquences de la classe\r')"

# The room's shared folder: used instead of the user's own when it exists;
# refused when relative or missing, and then the program does not start.
salle="$racine/reseau/salle 12"
mkdir -p "$salle"
rm -rf "$donnees"
verifier "dossier de la salle" lancer QUADRIVEL_DOSSIER_SALLE="$salle"
verifier "le programme démarre dans le dossier de la salle" contenu "$TRACE" "$(cd "$salle" && pwd -P)"
verifier "dossier de la salle préparé" pareil "$livre/menu.tou" "$salle/menu.tou"
verifier "dossier de l'utilisateur laissé de côté" test ! -e "$donnees"
for mauvais in "reseau/salle 12" "$racine/reseau/absente"; do
    if lancer QUADRIVEL_DOSSIER_SALLE="$mauvais"; then
        echec "dossier de la salle « $mauvais » accepté"
    fi
    verifier "programme non démarré pour « $mauvais »" test ! -e "$TRACE"
    verifier "message pour « $mauvais »" grep -qi salle "$racine/erreurs"
done

# A read-only room folder: not prepared, the program starts all the same.
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$salle"
    verifier "dossier en lecture seule" lancer QUADRIVEL_DOSSIER_SALLE="$salle"
    verifier "le programme démarre malgré la lecture seule" test -s "$TRACE"
    verifier "lecture seule signalée" grep -q "modifiable" "$racine/erreurs"
    chmod u+w "$salle"
fi

# A pupil's account of the room plants links where the launcher writes: at the
# temporary names a launcher once used (computer and process number), to
# other files of the user; and a sub-folder made a link to a folder outside.
# The next launcher writes through none of them.
attaque=$racine/attaque
mkdir -p "$attaque" "$racine/dehors"
verifier "dossier attaqué préparé" lancer QUADRIVEL_DOSSIER_SALLE="$attaque"
printf 'à garder\n' >"$racine/victime"
cp -p "$racine/victime" "$racine/victime.avant"
hote=$(uname -n | tr -cd 'A-Za-z0-9-')
# In one process, so that the next process numbers stay free.
perl -e 'my ($v, $d, $h) = @ARGV; my $p = $$;
    for my $n ($p .. $p + 400) { for my $f ("menu.tou", "manifeste.sha256", "sequence.qdr") {
        symlink $v, "$d/.$f.$h.$n.0.tmp~" } }' "$racine/victime" "$attaque" "$hote"
rm -rf "$attaque/images"
ln -s "$racine/dehors" "$attaque/images"
livrer menu.tou "menu 5"
livrer sequence.qdr "séquences 5"
livrer "images/0002.svg" "<svg>2 bis</svg>"
lancer QUADRIVEL_DOSSIER_SALLE="$attaque"
verifier "le programme démarre malgré les liens" test -s "$TRACE"
verifier "aucun fichier écrit à travers un lien" pareil "$racine/victime.avant" "$racine/victime"
verifier "rien écrit dans le dossier pointé" test -z "$(ls -A "$racine/dehors")"
verifier "menu mis à jour" pareil "$livre/menu.tou" "$attaque/menu.tou"
verifier "le menu n'est pas un lien" test ! -L "$attaque/menu.tou"
verifier "manifeste pas un lien" test ! -L "$attaque/manifeste.sha256"
verifier "le lien du sous-dossier signalé" grep -q "images" "$racine/erreurs"
verifier "aucun fichier temporaire laissé après l'attaque" \
    test -z "$(find "$attaque" -name '*.tmp~' ! -type l)"

# A second computer starts while another launcher updates the room's folder:
# it waits for the update to end, then starts on the updated folder, never on
# a half-updated one.
if command -v flock >/dev/null 2>&1; then
    salle=$racine/salle2
    mkdir -p "$salle"
    lancer QUADRIVEL_DOSSIER_SALLE="$salle"
    livrer menu.tou "menu 6"
    livrer sequence.qdr "séquences 6"
    (
        flock 9
        # The other launcher is half way: one file of two brought.
        cp -- "$livre/menu.tou" "$salle/menu.tou"
        sleep 3
        cp -- "$livre/sequence.qdr" "$salle/sequence.qdr"
    ) 9>>"$salle/.manifeste.verrou" &
    autre=$!
    sleep 1
    avant=$(date +%s)
    lancer QUADRIVEL_DOSSIER_SALLE="$salle"
    apres=$(date +%s)
    wait "$autre"
    verifier "le second poste attend la fin de la mise à jour" test $((apres - avant)) -ge 1
    verifier "le second poste démarre sur le dossier mis à jour" \
        pareil "$livre/sequence.qdr" "$salle/sequence.qdr"
    verifier "le second poste démarre" test -s "$TRACE"
fi

if [ "$echecs" -gt 0 ]; then
    printf '%d vérifications en échec\n' "$echecs" >&2
    exit 1
fi
echo "lanceur : tout est vérifié"
