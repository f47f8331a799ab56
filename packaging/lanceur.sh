#!/bin/sh
# Quadrivel's launcher, installed as the command "quadrivel": prepares the data
# folder from the shipped data, then starts the program in it (the program works
# in its data folder and takes nothing else).
#
# Where things are, <prefix> being the folder above this script's own (/usr once
# installed): the shipped data in <prefix>/share/quadrivel, the program in
# <prefix>/libexec/quadrivel/quadrivel.
#
# The data folder is the user's own, $XDG_DATA_HOME/quadrivel (by default
# ~/.local/share/quadrivel), or the folder named by QUADRIVEL_DOSSIER_SALLE,
# which a school sets so that a whole room shares one data folder on its
# network. That folder must already exist: a mistyped name or a network share
# that is not mounted stops the launcher rather than splitting the room's data.
#
# The manifest "manifeste.sha256" of the data folder gives, in sha256sum's own
# format, the checksum of every shipped file as the launcher last copied it.
# At every start, for each shipped file:
# - absent from the data folder: copied (on the first start, everything is);
# - present and still as last copied: replaced when the shipped file changed;
# - present and changed by the user's side (a teacher's lesson, menu or
#   sequences): left as it is;
# - present, not in the manifest but the same as the shipped one (a folder
#   prepared by a plain copy): taken into the manifest, so updates reach it.
# The school's own files (settings "defaut" and "defaut1", passwords
# "motpasse", the 640 x 480 marker "Tail640.oui", the files of the teachers'
# lessons 401 to 500, F401-408.qdr to F497-504.qdr) are copied only into a
# folder never prepared before (no manifest, no menu), and never again.
# Nothing is ever deleted: a file no longer shipped stays, and so does its line
# of the manifest. Pupils' files and anything else that is not shipped are never
# looked at.
#
# Preparing is best effort: when it fails (a read-only room folder, a full
# disk), the launcher says so and starts the program with the folder as it is.
set -u

nom=quadrivel
manifeste=manifeste.sha256
verrou=.manifeste.verrou

erreur() {
    printf '%s : %s\n' "$nom" "$*" >&2
}

usage() {
    printf 'Usage : %s\n' "$nom"
    printf '        %s --oublier-mots-de-passe DOSSIER\n' "$nom"
    printf 'Prépare le dossier de données de Quadrivel puis démarre le programme.\n'
    printf 'Avec --oublier-mots-de-passe, efface les mots de passe oubliés du dossier\n'
    printf 'de données DOSSIER (pour son propriétaire ou l'"'"'administrateur).\n'
    printf 'Voir quadrivel(1).\n'
}

oublier=
if [ $# -gt 0 ]; then
    case $1 in
    -h | --help)
        usage
        exit 0
        ;;
    --oublier-mots-de-passe)
        if [ $# -ne 2 ]; then
            usage >&2
            exit 2
        fi
        oublier=1
        ;;
    *)
        usage >&2
        exit 2
        ;;
    esac
fi

moi=$(readlink -f -- "$0") || moi=$0
prefixe=$(cd -- "$(dirname -- "$moi")/.." && pwd -P) || exit 1
livre=$prefixe/share/quadrivel
programme=$prefixe/libexec/quadrivel/quadrivel
if [ ! -x "$programme" ]; then
    erreur "le programme « $programme » est absent."
    exit 1
fi
# The passwords forgotten: the program asks on the terminal and changes only
# the password file; the data folder is not prepared.
if [ -n "$oublier" ]; then
    exec "$programme" "$@"
fi

if [ -n "${QUADRIVEL_DOSSIER_SALLE:-}" ]; then
    dossier=$QUADRIVEL_DOSSIER_SALLE
    case $dossier in
    /*) ;;
    *)
        erreur "QUADRIVEL_DOSSIER_SALLE doit donner un chemin absolu (« $dossier »)."
        exit 1
        ;;
    esac
    if [ ! -d "$dossier" ]; then
        erreur "le dossier de la salle « $dossier » n'existe pas ou n'est pas accessible."
        exit 1
    fi
else
    # XDG: a relative XDG_DATA_HOME is ignored.
    case ${XDG_DATA_HOME:-} in
    /*) base=$XDG_DATA_HOME ;;
    *)
        if [ -z "${HOME:-}" ]; then
            erreur "HOME n'est pas défini."
            exit 1
        fi
        base=$HOME/.local/share
        ;;
    esac
    dossier=$base/$nom
    if ! mkdir -p -- "$dossier"; then
        erreur "impossible de créer le dossier « $dossier »."
        exit 1
    fi
fi

tab=$(printf '\t')
# Temporary files beside their file, named as the program names its own
# (".NAME.HOST.PID.N.tmp~"), so that the program clears those a killed
# launcher leaves behind.

# True for the school's own files (see above). The lesson file whose first
# lesson is f holds lessons f to f + 7; those from 401 on are the teachers'.
ecole() {
    case $1 in
    defaut | defaut1 | motpasse | Tail640.oui) return 0 ;;
    F*-*.qdr)
        lecon=${1#F}
        lecon=${lecon%%-*}
        case $lecon in
        '' | *[!0-9]*) return 1 ;;
        esac
        [ "$lecon" -ge 401 ]
        return
        ;;
    esac
    return 1
}

# The room's folder is written by every account of the room: a name planted
# there (a link to another user's file, a FIFO) must never be written through.
# A temporary is made by mktemp, exclusively and under a name nobody can
# guess, beside its target ($1 the folder, $2 the target's name); written
# with O_NOFOLLOW (ecrire FILE < bytes), so that a link put in its place is
# refused; and renamed with -T, which replaces the target's name itself even
# when it is a link (to a folder too) instead of going through it.
temporaire() {
    mktemp -- "$1/.$2.XXXXXXXXXX.tmp~"
}
ecrire() {
    dd of="$1" oflag=nofollow conv=fsync status=none
}

# Copies the shipped file $1 (relative path) over the data folder's in one
# rename, so that a program reading it sees the old file or the new one.
# Paths are relative to the data folder, so $cible always holds a "/".
copier() {
    cible=$dossier/$1
    parent=${cible%/*}
    temporaire=
    # A sub-folder replaced by a link would take the copies out of the folder.
    if [ "$parent" = "$dossier" ] || [ ! -L "$parent" ]; then
        if { [ -d "$parent" ] || mkdir -p -- "$parent"; } &&
            temporaire=$(temporaire "$parent" "${cible##*/}") &&
            ecrire "$temporaire" <"$livre/$1" && mv -fT -- "$temporaire" "$cible"; then
            return 0
        fi
    fi
    [ -z "$temporaire" ] || rm -f -- "$temporaire"
    erreur "impossible de copier « $1 » dans « $dossier »."
    return 1
}

somme() {
    s=$(sha256sum <"$1") || return 1
    printf '%s\n' "${s%% *}"
}

# The lines "path<TAB>checksum" of a sha256sum listing ("checksum  path",
# optionally "./path"), sorted by path. Escaped names (a backslash first) are
# not ours and are left out.
entab() {
    sed -n "s|^\([0-9a-f]\{64\}\)  \(\./\)\{0,1\}\(.*\)\$|\3$tab\1|p" | LC_ALL=C sort -t "$tab" -k1,1 -u
}

mettreajour() {
    travail=$1
    # A folder never prepared, by the launcher or by a plain copy of the data.
    premiere=0
    [ -e "$dossier/$manifeste" ] || [ -e "$dossier/menu.tou" ] || premiere=1
    # Shipped files with a tab in their name are left out (and, by entab, those
    # that sha256sum escapes).
    (cd -- "$livre" && find . -type f ! -name "*$tab*" -exec sha256sum -- {} +) >"$travail/livre" ||
        return 1
    entab <"$travail/livre" >"$travail/livre.tsv"
    if [ -e "$dossier/$manifeste" ]; then
        entab <"$dossier/$manifeste" >"$travail/ancien.tsv" || return 1
    else
        : >"$travail/ancien.tsv"
    fi
    # Path, shipped checksum, checksum of the last copy ("-": none).
    LC_ALL=C join -t "$tab" -a 1 -e - -o 0,1.2,2.2 "$travail/livre.tsv" "$travail/ancien.tsv" \
        >"$travail/jointure" || return 1
    # Lines of files no longer shipped are kept as they were.
    LC_ALL=C join -t "$tab" -v 2 "$travail/livre.tsv" "$travail/ancien.tsv" >"$travail/nouveau.tsv"
    echec=0
    while IFS=$tab read -r chemin livresomme copiesomme; do
        cible=$dossier/$chemin
        if ecole "$chemin"; then
            if [ "$premiere" -eq 1 ] && [ ! -e "$cible" ]; then
                copier "$chemin" || echec=1
            fi
            continue
        fi
        retenue=$copiesomme
        if [ ! -e "$cible" ]; then
            copier "$chemin" && retenue=$livresomme || echec=1
        elif [ "$livresomme" != "$copiesomme" ]; then
            actuelle=$(somme "$cible") || actuelle=illisible
            if [ "$actuelle" = "$livresomme" ]; then
                retenue=$livresomme
            elif [ "$actuelle" = "$copiesomme" ]; then
                copier "$chemin" && retenue=$livresomme || echec=1
            fi
        fi
        [ "$retenue" = - ] || printf '%s\t%s\n' "$chemin" "$retenue" >>"$travail/nouveau.tsv"
    done <"$travail/jointure"
    # The new manifest replaces the old one whole.
    if temporaire=$(temporaire "$dossier" "$manifeste") &&
        LC_ALL=C sort -t "$tab" -k1,1 "$travail/nouveau.tsv" |
        sed "s|^\([^$tab]*\)$tab\(.*\)\$|\2  \1|" | ecrire "$temporaire" &&
        mv -fT -- "$temporaire" "$dossier/$manifeste"; then
        return $echec
    fi
    [ -z "${temporaire:-}" ] || rm -f -- "$temporaire"
    erreur "impossible d'écrire « $dossier/$manifeste »."
    return 1
}

# Two computers of a room that start together: one prepares, the other waits.
# Once held, the lock is given up before the program starts.
preparer() {
    if [ ! -d "$livre" ]; then
        erreur "les données de Quadrivel sont absentes (« $livre »)."
        return 1
    fi
    if [ ! -w "$dossier" ]; then
        erreur "le dossier « $dossier » n'est pas modifiable : ses données ne sont pas mises à jour."
        return 1
    fi
    travail=$(mktemp -d "${TMPDIR:-/tmp}/$nom.XXXXXX") || return 1
    {
        # Another computer still updating after two minutes: the folder is
        # used as it is, never updated by two at once.
        if command -v flock >/dev/null 2>&1 && ! flock -w 120 9; then
            erreur "le dossier « $dossier » est en cours de mise à jour par un autre poste : démarrage sans mise à jour."
        else
            mettreajour "$travail"
        fi
    } 9>>"$dossier/$verrou"
    resultat=$?
    rm -rf -- "$travail"
    return $resultat
}

preparer || erreur "le dossier « $dossier » n'a pas pu être entièrement préparé."

cd -- "$dossier" || exit 1
exec "$programme"
