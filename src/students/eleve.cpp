#include "students/eleve.h"

#include "admin/archive.h"
#include "admin/inscriptions.h"
#include "core/champs.h"
#include "core/fusion.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/journal.h"
#include "students/sequences.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    if (nomsseulement == 0) etat.elevelu.clear();
    std::string contenu;
    if (!lirefichier(chemin, contenu, taillemaxeleve)) {
        // Something that is there but is no pupil's file (a folder, a FIFO, a
        // huge file) is a damaged file, not a pupil to register.
        if (existechemin(chemin)) etat.erreurfichier = 2;
        return;
    }
    etat.erreurfichier = lirecontenueleve(contenu, nomsseulement, etat);
    if (nomsseulement == 0 && etat.erreurfichier == 0) etat.elevelu = contenu;
}

namespace {
std::vector<std::string> lignes(std::string_view contenu) {
    std::vector<std::string> r;
    while (!contenu.empty() && r.size() < lignesfichier) {
        size_t fin = contenu.find("\r\n");
        r.emplace_back(contenu.substr(0, fin));
        if (fin == std::string_view::npos) break;
        contenu.remove_prefix(fin + 2);
    }
    r.resize(lignesfichier);
    return r;
}

// The history line's records (3-digit lesson, status), in their order.
std::vector<std::string> enregistrementshistorique(const std::string& h) {
    std::vector<std::string> r;
    for (size_t i = 0; i + 4 <= h.size(); i += 4)
        r.push_back(h.substr(i, 4));
    return r;
}

std::string statuthistorique(const std::vector<std::string>& h, std::string_view lecon) {
    for (const std::string& r : h)
        if (std::string_view(r).substr(0, 3) == lecon) return r;
    return "";
}

// The history as it is on disk, with the lessons this copy finished since it
// read the file moved to its end, as the player records a lesson done again.
std::string fusionnerhistorique(const std::string& base, const std::string& mien,
                                const std::string& disque) {
    // Changed on one side only: that side's, even when it was cleared.
    if (mien == base) return disque;
    if (disque == base) return mien;
    const auto b = enregistrementshistorique(base), m = enregistrementshistorique(mien);
    std::vector<std::string> r = enregistrementshistorique(disque);
    for (const std::string& e : m) {
        const std::string_view lecon = std::string_view(e).substr(0, 3);
        if (statuthistorique(b, lecon) == e && b.end() - std::find(b.begin(), b.end(), e) ==
                                                    m.end() - std::find(m.begin(), m.end(), e))
            continue; // neither done again nor moved here
        std::erase_if(r, [&](const std::string& x) { return std::string_view(x).substr(0, 3) == lecon; });
        r.push_back(e);
    }
    std::string h;
    for (const std::string& e : r)
        h += e;
    if (h.size() > 528) h.erase(0, h.size() - 528);
    return h;
}

// Line numbers (0-based) of the pupil's file.
enum : size_t {
    lprenom = 0, lnom = 1, lposition = 2, litem = 3, lfile = 4, lsequence = 5, letat = 6,
    lprogression = 7, lnote = 8, lpenalite = 9, lreprise = 10, lhistorique = 11,
    lresultats = 14 // to 17
};
constexpr size_t lignesencours[] = {litem, lprogression, lnote, lpenalite, 14, 15, 16, 17};
} // namespace

FusionEleve fusionnereleve(const std::string& base, const std::string& mien,
                           const std::string& disque) {
    const auto b = lignes(base), m = lignes(mien), d = lignes(disque);
    FusionEleve f;
    // Lines that belong together move together: the queue (its lessons, its
    // sequence and the position in it) and the item under way with its marks.
    auto ensemble = [](const std::vector<std::string>& v, std::initializer_list<size_t> l) {
        std::string s;
        for (size_t i : l)
            s += v[i] + '\n';
        return s;
    };
    std::vector<std::string> r = fusionner(b, m, d).unites;
    const std::initializer_list<size_t> queue = {lposition, lfile, lsequence},
                                        sequence = {lfile, lsequence};
    const bool queuechangee = ensemble(m, queue) != ensemble(b, queue);
    // A sequence given elsewhere (by a teacher) wins over the position this
    // copy moved on in the old one.
    const bool queueici = queuechangee && !(ensemble(m, sequence) == ensemble(b, sequence) &&
                                            ensemble(d, sequence) != ensemble(b, sequence));
    for (size_t i : queue)
        r[i] = queueici ? m[i] : d[i];
    f.queuedudisque = !queueici && ensemble(d, queue) != ensemble(b, queue);
    bool encoursici = false;
    for (size_t i : lignesencours)
        encoursici = encoursici || m[i] != b[i];
    for (size_t i : lignesencours) {
        r[i] = encoursici ? m[i] : d[i];
        f.encoursdudisque = f.encoursdudisque || (!encoursici && d[i] != b[i]);
    }
    r[letat] = fusionnercaracteres(b[letat], m[letat], d[letat]);
    r[lhistorique] = fusionnerhistorique(b[lhistorique], m[lhistorique], d[lhistorique]);
    f.nomsdudisque = m[lprenom] == b[lprenom] && m[lnom] == b[lnom] &&
                     (d[lprenom] != b[lprenom] || d[lnom] != b[lnom]);
    for (const std::string& l : r)
        f.contenu += l + "\r\n";
    return f;
}

namespace {
// The notes that pupils' files went elsewhere are in the students folder:
// ".renvoi.qdr#07.MAREOONE.C7N" for one pupil renamed or moved to another
// group, ".renvoi.qdr#07" for a whole group gone into an archive. Each holds
// the new group folder, from the students folder on ("qdr#04",
// "archive-2026-12-17/qdr#07"); a pupil's note adds his new file name on a
// second line.
std::string cheminrenvoi(const std::string& chemin) {
    const size_t s = chemin.rfind(separateur);
    if (s == std::string::npos || s == 0) return "";
    const size_t g = chemin.rfind(separateur, s - 1);
    if (g == std::string::npos) return "";
    return chemin.substr(0, g + 1) + ".renvoi." + chemin.substr(g + 1, s - g - 1) + "." +
           chemin.substr(s + 1);
}

// The note of a whole group: ".renvoi.qdr#07" beside its folder (given
// without the final separator).
std::string cheminrenvoigroupe(const std::string& dossier) {
    const size_t g = dossier.rfind(separateur);
    if (g == std::string::npos || g + 1 == dossier.size()) return "";
    return dossier.substr(0, g + 1) + ".renvoi." + dossier.substr(g + 1);
}

bool nomsimple(const std::string& n) {
    return !n.empty() && n.size() <= 12 && n[0] != '.' &&
           std::all_of(n.begin(), n.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '#';
           });
}

// A note's group folder as a path from the students folder, "" when it is not
// one: a note is a file anyone may write, and may only name a group folder of
// the students folder or of one of its archives, never a way out of them.
std::string dossiernote(const std::string& l) {
    const auto groupe = [](std::string_view g) {
        return g.size() == 6 && g.substr(0, 4) == "qdr#" &&
               std::isdigit(static_cast<unsigned char>(g[4])) &&
               std::isdigit(static_cast<unsigned char>(g[5]));
    };
    const size_t b = l.find('/');
    if (b == std::string::npos) return groupe(l) ? l : "";
    const std::string_view a = std::string_view(l).substr(0, b),
                           g = std::string_view(l).substr(b + 1);
    if (!lirenomarchive(a) || !groupe(g)) return "";
    return std::string(a) + separateur + std::string(g);
}

// The note's text for a group folder (a path ending with the separator) from
// the students folder eleves on; "" when it is not under it.
std::string textenote(const std::string& eleves, std::string dossier) {
    if (dossier.compare(0, eleves.size(), eleves) != 0) return "";
    dossier = dossier.substr(eleves.size());
    if (!dossier.empty() && dossier.back() == separateur) dossier.pop_back();
    std::replace(dossier.begin(), dossier.end(), separateur, '/');
    return dossiernote(dossier).empty() ? "" : dossier;
}

// Where a renamed or moved pupil's file went: his own note, or his group's.
struct Suite {
    std::string chemin;   // "" when no note says
    bool renomme = false; // his own note: he may have other names there
};
Suite suivre(const std::string& chemin) {
    const size_t s = chemin.rfind(separateur);
    const size_t g =
        s == std::string::npos || s == 0 ? std::string::npos : chemin.rfind(separateur, s - 1);
    if (g == std::string::npos) return {};
    const std::string eleves = chemin.substr(0, g + 1);
    std::string note;
    if (lirefichier(cheminrenvoi(chemin), note)) {
        const auto l = lignes(note);
        const std::string d = dossiernote(l[0]);
        if (!d.empty() && nomsimple(l[1])) return {eleves + d + separateur + l[1], true};
    } else if (lirefichier(cheminrenvoigroupe(chemin.substr(0, s)), note)) {
        const std::string d = dossiernote(lignes(note)[0]);
        if (!d.empty()) return {eleves + d + separateur + chemin.substr(s + 1), false};
    }
    return {};
}

std::string nomsdu(const std::string& contenu) {
    const auto l = lignes(contenu);
    return l[lprenom] + "\r\n" + l[lnom];
}

// The pupil's file as this copy has it now.
std::string contenuactuel() {
    // Lessons the pupil chose himself are not kept in his file unless the
    // settings say so; the session's own queue goes on as it was.
    std::string file;
    if (etat.numerosequence == 0 && etat.conserverchoix == 0) std::swap(file, etat.filelecons);
    // A lesson passed over today because its file could not be read is where
    // the pupil takes up again next time.
    const int16_t position = etat.positionfile;
    if (etat.positionillisible >= 0 && etat.positionillisible < position)
        etat.positionfile = etat.positionillisible;
    std::string c = contenueleve(etat);
    etat.positionfile = position;
    if (!file.empty()) std::swap(file, etat.filelecons);
    return c;
}

// What the disk brought that this copy did not change goes into its state.
void adopter(const FusionEleve& f) {
    auto e = std::make_unique<Etat>();
    e->numerosequence = etat.numerosequence;
    lirecontenueleve(f.contenu, 0, *e);
    if (f.nomsdudisque) {
        etat.prenomeleve = e->prenomeleve;
        etat.nomeleve = e->nomeleve;
    }
    if (f.queuedudisque) {
        etat.positionfile = e->positionfile;
        etat.numerosequence = e->numerosequence;
        if (!(etat.numerosequence == 0 && etat.conserverchoix == 0)) etat.filelecons = e->filelecons;
    }
    if (f.encoursdudisque) {
        etat.itemcourant = e->itemcourant;
        etat.progression = e->progression;
        etat.note = e->note;
        etat.penalite = e->penalite;
        etat.resultatsitems = e->resultatsitems;
    }
    etat.etatlecons = e->etatlecons;
    etat.lignehistorique = e->lignehistorique;
    etat.reprisepermise = e->reprisepermise;
}

// The group folder of a pupil's file, for the group's lock.
std::string dossierdu(const std::string& chemin) {
    const size_t s = chemin.rfind(separateur);
    return s == std::string::npos ? "." : chemin.substr(0, s);
}

Sauvegarde creereleve(const std::string& chemin, const std::string& contenu) {
    // Counting and creating under the group's lock: thirty pupils registering
    // at once into a group of 20 make it 40, not 50.
    const Verrou groupe(dossierdu(chemin));
    if (!groupe.tenu()) return groupe.occupe() ? Sauvegarde::occupee : Sauvegarde::impossible;
    creerdossier(dossierdu(chemin));
    if (ouvrable(chemin) || existedossier(chemin)) return Sauvegarde::double_;
    if (compterfichiersgroupe(dossierdu(chemin)) >= maxelevesgroupe) return Sauvegarde::pleine;
    if (!creerfichier(chemin, contenu))
        return ouvrable(chemin) ? Sauvegarde::double_ : Sauvegarde::impossible;
    // A note left by a pupil of this name who went elsewhere is not this one's.
    if (const std::string r = cheminrenvoi(chemin); !r.empty()) supprimerfichier(r);
    return Sauvegarde::faite;
}
} // namespace

Sauvegarde sauvegardereleve(const std::string& chemin) {
    if (!preparerdisquette(chemin)) return Sauvegarde::impossible;
    if (etat.prenomeleve.empty() || etat.nomeleve.empty()) return Sauvegarde::faite;
    const std::string mien = contenuactuel();
    if (etat.elevelu.empty()) {
        const Sauvegarde s = creereleve(chemin, mien);
        if (s == Sauvegarde::faite) etat.elevelu = mien;
        return s;
    }
    std::string cible = chemin;
    bool renvoye = false;
    // A chain of notes is followed a few steps at most: notes may loop.
    for (int pas = 0; pas < 8; ++pas) {
        Sauvegarde s = Sauvegarde::faite;
        FusionEleve f;
        // A group folder that is gone was deleted with its pupils.
        const Changement m = !existedossier(dossierdu(cible))
                                 ? (s = Sauvegarde::supprime, Changement::inchangee)
                                 : modifierfichier(cible, [&](bool existe, std::string& disque) {
            if (!existe) {
                s = Sauvegarde::supprime;
                return false;
            }
            // Never into another pupil's file: a pupil deleted and a new one
            // registered under the same file name is not this pupil.
            if (!renvoye && nomsdu(disque) != nomsdu(etat.elevelu)) {
                s = Sauvegarde::supprime;
                return false;
            }
            f = fusionnereleve(etat.elevelu, mien, disque);
            disque = f.contenu;
            return true;
        });
        if (m == Changement::occupee) return Sauvegarde::occupee;
        if (m == Changement::echec) return Sauvegarde::impossible;
        if (s == Sauvegarde::supprime) {
            const Suite suivant = suivre(cible);
            if (suivant.chemin.empty() || suivant.chemin == cible) return Sauvegarde::supprime;
            cible = suivant.chemin;
            renvoye = renvoye || suivant.renomme;
            continue;
        }
        if (cible != chemin) {
            etat.fichiereleve = cible;
            etat.dossiergroupe = dossierdu(cible) + separateur;
        }
        adopter(f);
        etat.elevelu = f.contenu;
        return Sauvegarde::faite;
    }
    return Sauvegarde::supprime;
}

Sauvegarde deplacereleve(const std::string& ancien, const std::string& nouveau) {
    if (etat.elevelu.empty()) return Sauvegarde::impossible;
    const std::string mien = contenuactuel();
    const bool autregroupe = dossierdu(ancien) != dossierdu(nouveau);
    std::optional<Verrou> groupe;
    if (autregroupe) {
        groupe.emplace(dossierdu(nouveau));
        if (!groupe->tenu()) return groupe->occupe() ? Sauvegarde::occupee : Sauvegarde::impossible;
        creerdossier(dossierdu(nouveau));
        if (compterfichiersgroupe(dossierdu(nouveau)) >= maxelevesgroupe) return Sauvegarde::pleine;
    }
    Sauvegarde s = Sauvegarde::faite;
    std::string contenu;
    const Changement m = modifierfichier(ancien, [&](bool existe, std::string& disque) {
        if (!existe || nomsdu(disque) != nomsdu(etat.elevelu)) {
            s = Sauvegarde::supprime;
            return false;
        }
        // The file as the pupil's own saves left it, with this copy's changes.
        contenu = fusionnereleve(etat.elevelu, mien, disque).contenu;
        if (!creerfichier(nouveau, contenu)) {
            s = ouvrable(nouveau) ? Sauvegarde::double_ : Sauvegarde::impossible;
            return false;
        }
        // A note left by a pupil who went away from the new name is stale:
        // it would lead saves away from this file.
        if (const std::string v = cheminrenvoi(nouveau); !v.empty()) supprimerfichier(v);
        // The note first, then the old file: a save of the pupil that comes
        // now finds where he went.
        const std::string r = cheminrenvoi(ancien);
        const size_t g = ancien.rfind(separateur, ancien.rfind(separateur) - 1);
        const std::string d = textenote(ancien.substr(0, g + 1), dossierdu(nouveau) + separateur);
        if (!r.empty() && !d.empty()) ecrirefichier(r, d + "\r\n" + nomcourt(nouveau) + "\r\n");
        supprimerfichier(ancien);
        return false;
    });
    if (m == Changement::occupee) return Sauvegarde::occupee;
    if (m == Changement::echec) return Sauvegarde::impossible;
    if (s != Sauvegarde::faite) return s;
    etat.fichiereleve = nouveau;
    etat.dossiergroupe = dossierdu(nouveau) + separateur;
    etat.elevelu = contenu;
    deplacerjournal(dossierdu(ancien) + separateur, nomcourt(ancien),
                    dossierdu(nouveau) + separateur, nomcourt(nouveau));
    return Sauvegarde::faite;
}

Sauvegarde archivereleve(const std::string& ancien, const std::string& nouveau) {
    Sauvegarde s = Sauvegarde::faite;
    const Changement m = modifierfichier(ancien, [&](bool existe, std::string& disque) {
        if (!existe)
            s = Sauvegarde::supprime;
        else if (!creerfichier(nouveau, disque))
            s = ouvrable(nouveau) ? Sauvegarde::double_ : Sauvegarde::impossible;
        else
            supprimerfichier(ancien);
        return false;
    });
    if (m == Changement::occupee) return Sauvegarde::occupee;
    if (m == Changement::echec) return Sauvegarde::impossible;
    return s;
}

bool noterdepartgroupe(const std::string& dossiergroupe, const std::string& nouveau) {
    if (dossiergroupe.size() < 2) return false;
    const std::string r = cheminrenvoigroupe(dossiergroupe.substr(0, dossiergroupe.size() - 1));
    const size_t g = dossiergroupe.rfind(separateur, dossiergroupe.size() - 2);
    if (r.empty() || g == std::string::npos) return false;
    const std::string d = textenote(dossiergroupe.substr(0, g + 1), nouveau);
    return !d.empty() && ecrirefichier(r, d + "\r\n");
}

void nouveleleve(const std::string& prenom, const std::string& nom, int sequence,
                 int16_t reprise) {
    etat.prenomeleve = prenom;
    etat.nomeleve = nom;
    etat.etatlecons.assign(505, '#');
    etat.lignehistorique.clear();
    etat.reprisepermise = reprise;
    etat.numerosequence = static_cast<int16_t>(sequence);
    etat.itemcourant = 0;
    etat.progression = 0;
    etat.penalite = 0.25f;
    etat.resultatsitems = {};
    filesequence();
}

void oubliereleve() {
    etat.fichiereleve.clear();
    etat.elevelu.clear();
    etat.prenomeleve.clear();
    etat.nomeleve.clear();
    etat.sauverfichier = 0;
}

bool supprimereleve(const std::string& chemin) {
    bool ok = true;
    const Changement m = modifierfichier(chemin, [&](bool existe, std::string&) {
        ok = existe && supprimerfichier(chemin);
        return false;
    });
    return m == Changement::inchangee && ok;
}

namespace {
// What a save that could be tried again says: another computer holds the
// file, or it cannot be written.
std::string texteecriture(Sauvegarde s, const std::string& chemin) {
    if (s == Sauvegarde::occupee) return fichieroccupe(chemin);
    return cp1252("Impossible d'écrire sur l") + (estdisquette(chemin) ? "a disquette." : "e disque.");
}
} // namespace

void messagesauvegarde(Sauvegarde s, const std::string& chemin) {
    switch (s) {
    case Sauvegarde::double_:
        elevedouble();
        break;
    case Sauvegarde::pleine:
        groupeplein();
        break;
    case Sauvegarde::supprime:
        message(cp1252("L'inscription de ") + etat.prenomeleve + " " + etat.nomeleve +
                    cp1252(" a été supprimée ou déplacée par un enseignant :\r\nses résultats ne "
                           "peuvent plus être enregistrés."),
                etat.titre, iconeattention);
        break;
    default:
        message(texteecriture(s, chemin), etat.titre, iconeattention);
        break;
    }
}


bool enregistrereleve(const std::string& chemin) {
    if (!etat.listereprise.empty() && etat.leconcourante > 0) {
        // A lesson redone from the retry list is not kept half done.
        oublierleconencours();
    }
    if (chemin.empty()) return true;
    Sauvegarde s = sauvegardereleve(chemin);
    // Nobody is there to answer: another computer holding the file is waited
    // for a while longer.
    for (int essai = 0; essai < 2 && s == Sauvegarde::occupee; ++essai)
        s = sauvegardereleve(chemin);
    etat.erreurfichier = s == Sauvegarde::faite ? 0 : 1;
    if (s == Sauvegarde::occupee || s == Sauvegarde::impossible) {
        // The lesson is not lost without a word: a copy is kept in the user's
        // own folder, and the log says where.
        const std::string secours = dossierpersonnel() + separateur + ".quadrivel-secours-" +
                                    nomcourt(chemin);
        const bool garde = ecrirefichier(secours, contenuactuel());
        std::fprintf(stderr, "quadrivel: %s n'a pas pu être enregistré%s%s\n",
                     utf8(chemin).c_str(), garde ? " ; copie de secours : " : "",
                     garde ? utf8(secours).c_str() : "");
    }
    return s == Sauvegarde::faite;
}

void sauvereleve(const std::string& fichier) {
    if (!etat.listereprise.empty() && etat.leconcourante > 0) oublierleconencours();
    // A copy: the caller's path is often etat.fichiereleve itself, which the
    // save changes when it follows the pupil elsewhere.
    const std::string chemin = fichier;
    if (chemin.empty()) return;
    for (;;) {
        const Sauvegarde s = sauvegardereleve(chemin);
        etat.erreurfichier = s == Sauvegarde::faite ? 0 : 1;
        if (s == Sauvegarde::faite) {
            // His teacher moved him to another group while he worked, or put
            // the year into an archive: his work went there, and he is told
            // which number to type next time, or that he is to be registered
            // again.
            if (!etat.fichiereleve.empty() && dossierdu(etat.fichiereleve) != dossierdu(chemin)) {
                const std::string d = dossierdu(etat.fichiereleve);
                const std::string g = d.substr(d.size() >= 2 ? d.size() - 2 : 0);
                const std::string n = g.size() == 2 && g[0] == '0' ? g.substr(1) : g;
                const std::string parent = dossierdu(d);
                if (const auto a = lirenomarchive(nomcourt(parent)))
                    message(cp1252("Ton enseignant a rangé le travail de l'année dans l'archive ") +
                                textearchive(*a) + cp1252(" : ton travail y est enregistré.") +
                                "\r\n" +
                                cp1252("Avant ta prochaine séance, il doit t'inscrire de nouveau."),
                            etat.titre, iconeinformation);
                else
                    message(cp1252("Ton enseignant t'a fait passer dans le groupe ") + n +
                                cp1252(". Ton travail y est enregistré.") + "\r\n" +
                                cp1252("La prochaine fois, écris ") + n +
                                cp1252(" comme numéro de groupe."),
                            etat.titre, iconeinformation);
            }
            return;
        }
        if (s == Sauvegarde::double_ || s == Sauvegarde::pleine || s == Sauvegarde::supprime) {
            messagesauvegarde(s, chemin);
            // A pupil removed by a teacher is not written again this session.
            if (s == Sauvegarde::supprime) etat.sauverfichier = 0;
            return;
        }
        if (message(texteecriture(s, chemin), etat.titre,
                    iconeattention | boutonsreessayerannuler) !=
            reponsereessayer)
            return;
    }
}

std::string messageeleveabime(const std::string& prenom, const std::string& nom,
                              const std::string& chemin, bool pourleleve) {
    std::string court = nomcourt(chemin);
    const size_t s = chemin.rfind(separateur);
    if (s != std::string::npos && s > 0)
        if (const size_t g = chemin.rfind(separateur, s - 1); g != std::string::npos)
            court = chemin.substr(g + 1);
    const std::string fl = "\r\n";
    const std::string qui = sansblancs(prenom + " " + nom);
    // "d'ANNE", "de PAUL": the article elided before a vowel.
    const std::string voyelles = cp1252("AEIOUYHÂÀÉÈÊËÎÏÔÛÙÆŒ");
    const bool elide = !qui.empty() && voyelles.find(qui[0]) != std::string::npos;
    return cp1252("Le fichier ") +
           (qui.empty() ? cp1252("de cet utilisateur") : (elide ? "d'" : "de ") + qui) +
           cp1252(" est abîmé : il n'a pas pu être lu en entier.") + fl + "Fichier : " + court +
           fl + fl +
           (pourleleve
                ? cp1252("Demande à ton enseignant : il peut le remettre depuis une copie de "
                         "sauvegarde du dossier des élèves.")
                : cp1252("On peut remettre ce fichier depuis une copie de sauvegarde du dossier "
                         "des élèves, ou le retirer de son dossier puis inscrire l'élève de "
                         "nouveau."));
}

void effacerfichier(const std::string& chemin) {
    etat.erreurfichier = supprimereleve(chemin) ? 0 : 1;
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
    // Only pupils count: junk a pupil's account dropped there fills no group.
    std::string d = dossier;
    if (!d.empty() && d.back() != separateur) d += separateur;
    return static_cast<int>(lireinscriptions(d, maxelevesgroupe + 1).inscriptions.size());
}

void trierlistes(int n) {
    const int m = std::clamp(n, 0, static_cast<int>(etat.listenoms.size()));
    // Names in the order French readers give them (ÇELIK among the C); the
    // same names keep the order they came in.
    std::vector<std::pair<std::string, std::string>> l;
    for (size_t i = 0; i < static_cast<size_t>(m); ++i)
        l.emplace_back(etat.listenoms[i], etat.listefichiers[i]);
    std::stable_sort(l.begin(), l.end(),
                     [](const auto& a, const auto& b) { return avantfrancais(a.first, b.first); });
    for (size_t i = 0; i < l.size(); ++i) {
        etat.listenoms[i] = l[i].first;
        etat.listefichiers[i] = l[i].second;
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
