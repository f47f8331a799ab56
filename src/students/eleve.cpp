#include "students/eleve.h"

#include "core/champs.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int lignesfichier = 28;
constexpr size_t longueuretatlecons = 505;

// A character of a name as the file-name rule sees it: the ten accented
// capitals a pupil can type fold to their plain letter.
unsigned char plier(unsigned char c) {
    switch (c) {
    case 0xC2:
    case 0xC0:
        return 'A'; // Â À
    case 0xC9:
    case 0xC8:
    case 0xCA:
        return 'E'; // É È Ê
    case 0xCE:
        return 'I'; // Î
    case 0xD4:
        return 'O'; // Ô
    case 0xDB:
    case 0xD9:
        return 'U'; // Û Ù
    case 0xC7:
        return 'C'; // Ç
    default:
        return c;
    }
}

// Digits count 1..10, letters 11..36; 0 for a character that is skipped.
int valeurcaractere(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 11;
    return 0;
}

// A base-36 digit of a name code: A..Z for 0..25, 0..9 for 26..35.
char chiffrecode(int d) {
    return static_cast<char>(d < 26 ? 'A' + d : 22 + d);
}

struct PartieNom {
    std::string partie; // first three retained characters
    std::string code;   // two characters from the sum of the values
    int retenus = 0;    // number of retained characters
};

PartieNom partienom(const std::string& nom) {
    PartieNom p;
    int somme = 0;
    for (unsigned char c : majuscules(std::string_view(nom).substr(0, 24))) {
        c = plier(c);
        int v = valeurcaractere(c);
        if (v == 0) continue;
        if (p.retenus < 3) p.partie += static_cast<char>(c);
        somme += v;
        ++p.retenus;
    }
    // At most 24 characters of value 36: the quotient stays below 36.
    p.code = {chiffrecode(somme / 36), chiffrecode(somme % 36)};
    return p;
}

bool estdisquette(const std::string& chemin) {
    std::string debut = majuscules(std::string_view(chemin).substr(0, 2));
    return debut == "A:" || debut == "B:";
}

// A diskette may hold no group folder yet: it is made before the file is
// written. False only when it is missing and cannot be made.
bool preparerdisquette(const std::string& chemin) {
    if (!estdisquette(chemin)) return true;
    size_t fin = chemin.find(separateur, 3);
    if (fin == std::string::npos) return true;
    return creerdossier(chemin.substr(0, fin));
}

// Penalty factor as stored: hundredths, to the nearest integer.
long centiemes(float penalite) {
    double c = std::nearbyint(static_cast<double>(penalite) * 100.0);
    if (std::isnan(c)) return 0;
    return static_cast<long>(std::clamp(c, -32768.0, 32767.0));
}
} // namespace

NomFichierEleve calculernomfichier(const std::string& prenom, const std::string& nom) {
    PartieNom p = partienom(prenom);
    PartieNom n = partienom(nom);
    char dernier = static_cast<char>('A' + (p.retenus + n.retenus) % 26);
    return {p.partie + p.code + n.partie + "." + n.code + dernier, n.partie, n.code};
}

std::string nomdossiergroupe(const std::string& groupe) {
    std::string g = "0" + groupe;
    return "qdr#" + g.substr(g.size() - std::min<size_t>(g.size(), 2));
}

void nomfichier() {
    NomFichierEleve n = calculernomfichier(etat.prenomeleve, etat.nomeleve);
    etat.fichiereleve = etat.dossiergroupe + n.nom;
    etat.tampon = n.partienom;
    etat.tampon2 = n.codenom;
}

std::string contenueleve(const Etat& e) {
    const std::string fl = "\r\n";
    std::string s;
    s.reserve(700 + e.lignehistorique.size() + e.filelecons.size());
    auto entier = [&](long n) { s += champentier(n) + fl; };
    s += e.prenomeleve + fl;
    s += e.nomeleve + fl;
    entier(e.positionfile);
    entier(e.itemcourant);
    s += e.filelecons + fl;
    entier(e.numerosequence);
    s += e.etatlecons + fl;
    entier(e.progression);
    entier(e.note);
    entier(centiemes(e.penalite));
    entier(e.reprisepermise);
    s += e.lignehistorique + fl;
    entier(0);
    entier(0);
    for (int i = 1; i <= 4; ++i)
        entier(e.resultatsitems[i]);
    for (int i = 19; i <= 23; ++i)
        s += fl;
    for (int i = 24; i <= lignesfichier; ++i)
        entier(0);
    return s;
}

int16_t lirecontenueleve(std::string_view contenu, int nomsseulement, Etat& e) {
    LecteurTexte f(contenu);
    // Each step reads one line; the first that is missing or unreadable stops
    // the reading, and what was read before it stays.
    auto lire = [&]() -> bool {
        std::string s;
        int16_t n = 0;
        if (!f.champ(e.prenomeleve) || !f.champ(e.nomeleve)) return false;
        if (nomsseulement != 0) return true;
        if (!f.entier(e.positionfile)) return false;
        if (!f.entier(n)) return false;
        // An item number the player does not know would index past the four
        // results: it reads as "no item under way".
        e.itemcourant = (n >= 0 && n <= 4) ? n : 0;
        if (!f.champ(e.filelecons) || !f.entier(e.numerosequence)) return false;
        if (!f.ligne(s)) return false;
        // Every lesson number must find its character: a short status is
        // completed with lessons never finished, a long one cut.
        s.resize(longueuretatlecons, '#');
        e.etatlecons = std::move(s);
        if (!f.entier(e.progression) || !f.entier(e.note)) return false;
        if (!f.entier(n)) return false;
        e.penalite = static_cast<float>(n / 100.0);
        if (!f.entier(e.reprisepermise)) return false;
        if (!f.ligne(e.lignehistorique)) return false;
        if (!f.entier(n) || !f.entier(n)) return false;
        for (int i = 1; i <= 4; ++i)
            if (!f.entier(e.resultatsitems[i])) return false;
        for (int i = 19; i <= 23; ++i)
            if (!f.champ(s)) return false;
        for (int i = 24; i <= lignesfichier; ++i)
            if (!f.entier(n)) return false;
        return true;
    };
    bool complet = lire();
    if (nomsseulement == 0) {
        // An item started but not finished is presented again.
        int i = e.itemcourant;
        if (i >= 1 && i <= 4 && e.resultatsitems[i] == 0) --e.itemcourant;
    }
    return complet ? 0 : 2;
}

void lireeleve(const std::string& chemin, int nomsseulement) {
    etat.erreurfichier = 1;
    std::string contenu;
    if (existedossier(chemin) || !lirefichier(chemin, contenu)) return;
    etat.erreurfichier = lirecontenueleve(contenu, nomsseulement, etat);
}

namespace {
bool ecrireeleve(const std::string& chemin) {
    bool ecrit = preparerdisquette(chemin);
    if (ecrit && !etat.prenomeleve.empty() && !etat.nomeleve.empty()) {
        etat.erreurfichier = 0;
        // Lessons the pupil chose himself are not kept in his file unless the
        // settings say so; the session's own queue goes on as it was.
        std::string file;
        if (etat.numerosequence == 0 && etat.conserverchoix == 0) std::swap(file, etat.filelecons);
        ecrit = ecrirefichier(chemin, contenueleve(etat));
        if (!file.empty()) std::swap(file, etat.filelecons);
    }
    return ecrit;
}
} // namespace

bool enregistrereleve(const std::string& chemin) {
    if (!etat.listereprise.empty() && etat.leconcourante > 0) {
        // A lesson redone from the retry list is not kept half done.
        oublierleconencours();
    }
    if (chemin.empty()) return true;
    const bool ecrit = ecrireeleve(chemin);
    if (!ecrit) etat.erreurfichier = 1;
    return ecrit;
}

void sauvereleve(const std::string& chemin) {
    if (enregistrereleve(chemin)) return;
    for (;;) {
        std::string texte = cp1252("Impossible d'écrire sur l") +
                            (estdisquette(chemin) ? "a disquette." : "e disque.");
        if (message(texte, etat.titre, iconeattention | boutonsreessayerannuler) !=
            reponsereessayer) {
            etat.erreurfichier = 1;
            return;
        }
        if (ecrireeleve(chemin)) return;
    }
}

void effacerfichier(const std::string& chemin) {
    etat.erreurfichier = supprimerfichier(chemin) ? 0 : 1;
}

void creerdossiers() {
    const std::string& d = etat.dossiereleves;
    // A drive's root ("C:\") is passed over; on other systems only the root
    // itself is.
    size_t debut = (d.size() >= 2 && d[1] == ':') ? 4 : 1;
    for (size_t i = d.find(separateur, debut); i != std::string::npos;
         i = d.find(separateur, i + 1))
        creerdossier(d.substr(0, i));
}

int compterfichiersgroupe(const std::string& dossier) {
    int n = 0;
    for (const std::string& nom : listerfichiers(dossier)) {
        if (nom.empty() || nom[0] == '.') continue;
        if (++n > maxelevesgroupe) break;
    }
    return n;
}

void trierlistes(int n) {
    int m = std::clamp(n, 0, static_cast<int>(etat.listenoms.size()));
    for (int i = 0; i < m - 1; ++i)
        for (int j = i + 1; j < m; ++j)
            if (etat.listenoms[i] > etat.listenoms[j]) {
                std::swap(etat.listenoms[i], etat.listenoms[j]);
                std::swap(etat.listefichiers[i], etat.listefichiers[j]);
            }
    etat.erreurfichier = static_cast<int16_t>(n - 1);
}

void groupeplein() {
    message("Le groupe" + str(static_cast<long>(etat.groupecourant)) +
                " contient 40 utilisateurs.\r\nChoisir un autre groupe.",
            etat.titre, iconeinformation);
}

void elevedouble() {
    message(cp1252("Dans ce groupe, un autre élève\r\na le même prénom et le même nom.\r\n\r\n"
                   "Ajouter un nombre au prénom ou au nom\r\npour distinguer ces deux élèves."),
            etat.titre, iconeinformation);
}

bool memeeleve(const std::string& prenomlu, const std::string& nomlu, const std::string& prenomtape,
               const std::string& nomtape) {
    if (prenomlu == prenomtape && nomlu == nomtape) return true;
    auto sansnouvelles = [](std::string s) {
        std::erase_if(s, [](char c) {
            return std::string_view("\xCB\xCF\xDC\x9F\xC6\x8C").find(c) != std::string_view::npos;
        });
        return s;
    };
    return prenomlu == sansnouvelles(prenomtape) && nomlu == sansnouvelles(nomtape);
}

void aidechoix(const std::string& mot, const std::string& pronom, const std::string& accord,
               const std::string& ajout) {
    std::string texte = "Pour choisir un" + mot + ", " + pronom + " pointer avec la souris" +
                        " ou " + pronom + cp1252(" placer dans la fenêtre et") +
                        " appuyer sur la barre d'espacement.\r\n\r\nPour annuler un" + mot +
                        cp1252(" déjà choisi") + accord + ", " + pronom +
                        cp1252(" sélectionner une seconde fois.");
    if (!ajout.empty()) texte += "\r\n\r\n" + ajout;
    message(texte, etat.titre, iconeinformation);
}
