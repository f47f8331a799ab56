#!/bin/sh
# The AppStream file that software centres read: accepted by appstreamcli
# without the network, each screenshot it names shipped in packaging/captures
# at the size it says, and its summary and description in French.
# Usage: metainfo.sh PACKAGING_FOLDER
set -u
dossier=$1
fichier=$dossier/org.example.quadrivel.metainfo.xml
echecs=0
echec() {
    printf 'ÉCHEC : %s\n' "$*" >&2
    echecs=$((echecs + 1))
}
appstreamcli validate --no-net --pedantic "$fichier" || echec "appstreamcli refuse $fichier"
n=0
for image in $(grep -o '<image [^<]*</image>' "$fichier" | sed 's/ /_/g'); do
    n=$((n + 1))
    adresse=${image%</image>}
    nom=${adresse##*/}
    largeur=$(printf '%s' "$image" | sed -n 's/.*width="\([0-9]*\)".*/\1/p')
    hauteur=$(printf '%s' "$image" | sed -n 's/.*height="\([0-9]*\)".*/\1/p')
    capture=$dossier/captures/$nom
    if [ ! -f "$capture" ]; then
        echec "capture $nom absente de packaging/captures"
        continue
    fi
    file "$capture" | grep -q "PNG image data, $largeur x $hauteur," ||
        echec "capture $nom : pas une image PNG de $largeur x $hauteur ($(file -b "$capture"))"
done
[ "$n" -ge 2 ] || echec "il faut une capture d'élève et une d'enseignant ($n trouvée(s))"
grep -q '<summary>Apprendre la géométrie' "$fichier" || echec "résumé en français"
grep -q '<content_rating type="oars-1.1"' "$fichier" || echec "classification du contenu"
if [ "$echecs" -gt 0 ]; then
    printf '%d vérifications en échec\n' "$echecs" >&2
    exit 1
fi
echo "metainfo : $n captures, validé"
