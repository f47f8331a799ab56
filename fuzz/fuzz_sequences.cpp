// Lesson lists and the sequence file: any list gives a queue of lessons 1..500
// that its normal form gives again; the file's lists are read where the layout
// puts them, and writing one sequence changes its list and the titles only.
// The input is the sequence file (and, when short, also a list on its own).
#include "commun.h"
#include "core/etat.h"
#include "students/sequences.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A folder of its own for the sequence file, in memory when the system has
// one, removed at the end of the run.
const std::string& dossier() {
    static const std::string* d = [] {
        std::error_code e;
        fs::path base = fs::is_directory("/dev/shm", e) ? fs::path("/dev/shm")
                                                         : fs::temp_directory_path();
        auto* chemin = new std::string((base / "quadrivel-fuzz-XXXXXX").string());
        if (!::mkdtemp(chemin->data())) std::abort();
        return chemin;
    }();
    static const bool efface = std::atexit([] {
        std::error_code e;
        fs::remove_all(*d, e);
    }) == 0;
    (void)efface;
    return *d;
}

std::string fichier() {
    return dossier() + "/sequence.qdr";
}

void ecrire(std::string_view contenu) {
    std::ofstream f(fichier(), std::ios::binary | std::ios::trunc);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    EXIGER(static_cast<bool>(f));
}

std::string lire() {
    std::ifstream f(fichier(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A queue of 3-digit lesson numbers 1..500.
bool filevalide(const std::string& q) {
    if (q.size() % 3 != 0) return false;
    for (size_t i = 0; i < q.size(); i += 3) {
        const std::string n = q.substr(i, 3);
        if (n.find_first_not_of("0123456789") != std::string::npos) return false;
        const int v = std::stoi(n);
        if (v < 1 || v > 500) return false;
    }
    return true;
}

void verifierliste(std::string_view liste) {
    const std::string q = fileliste(liste);
    EXIGER(filevalide(q));
    EXIGER(piecesliste(liste).size() ==
           static_cast<size_t>(std::count(liste.begin(), liste.end(), ',')) + 1);
    const CompteListe c = nombrelecon(liste);
    EXIGER(static_cast<size_t>(c.nombre) * 3 == q.size());
    // The normal form gives the same lessons and is its own normal form.
    EXIGER(fileliste(c.normale) == q);
    const CompteListe n = nombrelecon(c.normale);
    EXIGER(n.normale == c.normale && n.nombre == c.nombre);
    // As a record: 375 bytes, the same lessons when its items fit.
    const std::string r = enregistrementsequence(c.normale);
    EXIGER(r.size() == static_cast<size_t>(longueurlistesequence));
    if (sansaucunblanc(c.normale).size() <= static_cast<size_t>(longueurlistesequence))
        EXIGER(fileliste(r) == q);
}

// The bytes n..n + longueur - 1 of the file, blanks past its end.
std::string tranche(const std::string& contenu, size_t debut, size_t longueur) {
    std::string t = debut < contenu.size() ? contenu.substr(debut, longueur) : std::string();
    t.resize(longueur, ' ');
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // A larger file is refused as damaged before any of this is read.
    const std::string contenu(
        texte(donnees, std::min(taille, static_cast<size_t>(longueurfichiersequences))));
    if (taille <= 2000) verifierliste(contenu);

    etat.dossierlogiciel = dossier() + "/";
    ecrire(contenu);
    for (int s = 1; s <= nombresequences; ++s) {
        etat.numerosequence = static_cast<int16_t>(s);
        etat.filelecons = "x";
        filesequence();
        const std::string attendu = tranche(contenu, static_cast<size_t>(positionsequence(s) - 1),
                                            longueurlistesequence);
        EXIGER(etat.erreurfichier == 0 && etat.listesequence == attendu);
        EXIGER(etat.filelecons == fileliste(attendu));
        EXIGER(etat.positionfile == 0 && etat.note == 100);
        verifierliste(attendu);
    }
    // The pupil who chooses keeps his queue; a sequence that does not exist has none.
    etat.numerosequence = 0;
    etat.filelecons = "023";
    filesequence();
    EXIGER(etat.filelecons == "023");
    etat.numerosequence = static_cast<int16_t>(nombresequences + 1 + taille % 3);
    filesequence();
    EXIGER(etat.filelecons.empty());

    // A part of the file as the screens read it.
    if (taille >= 4) {
        const long position = (donnees[0] * 256 + donnees[1]) % 14000 - 10;
        const long longueur = (donnees[2] * 256 + donnees[3]) % 2000 - 5;
        liresequence(position, longueur);
        const size_t n = static_cast<size_t>(std::max(0L, longueur));
        EXIGER(etat.erreurfichier == (position < 1 ? 1 : 0));
        EXIGER(etat.listesequence ==
               (position < 1 ? std::string(n, ' ')
                             : tranche(contenu, static_cast<size_t>(position - 1), n)));
    }

    // One sequence written as the sequence editor does: its title and its
    // list in normal form change, nothing else.
    const int s = 1 + static_cast<int>(taille % nombresequences);
    const size_t debut = static_cast<size_t>(positionsequence(s) - 1);
    const size_t debuttitre = static_cast<size_t>(s - 1) * longueurtitresequence;
    const std::string titre = tranche(contenu, taille % 900, longueurtitresequence);
    const std::string enregistrement = enregistrementsequence(
        nombrelecon(tranche(contenu, debut, longueurlistesequence)).normale);
    const EcritureSequence e =
        ecriresequence(s, titre, enregistrement, tranche(contenu, debuttitre, longueurtitresequence),
                       tranche(contenu, debut, longueurlistesequence), false);
    EXIGER(e.issue == Changement::faite && !e.conflit && etat.erreurfichier == 0);
    std::string attendu = contenu;
    if (attendu.size() < static_cast<size_t>(longueurfichiersequences))
        attendu.resize(longueurfichiersequences, ' ');
    attendu.replace(debuttitre, longueurtitresequence, titre);
    attendu.replace(debut, longueurlistesequence, enregistrement);
    EXIGER(lire() == attendu);
    size_t fichiers = 0;
    for (const auto& f : fs::directory_iterator(dossier())) {
        (void)f;
        ++fichiers;
    }
    EXIGER(fichiers == 1); // no temporary left beside it
    etat.numerosequence = static_cast<int16_t>(s);
    filesequence();
    EXIGER(etat.filelecons == fileliste(enregistrement));
    return 0;
}
