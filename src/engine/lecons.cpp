/*
 * Reads and writes the lesson files and walks the lesson queue. Items are read as fixed 30-line
 * records, copied between ItemLecon and the program state's slot arrays, and written back in the
 * writers' form. Saving merges three versions, record by record, under the file's lock: the
 * records read earlier, the slots now and the file on disk now. leconsjouables and leconcomplete
 * decide which lessons can be played, and leconsuivante loads the next one into slots 1..4.
 * etat.erreurfichier reports the outcome of each file operation.
 */
#include "engine/lecons.h"

#include "core/fusion.h"

#include "core/champs.h"
#include "core/etat.h"
#include "core/principal.h"
#include "core/registre.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>
#include <vector>

namespace {
int premiereleconfichier(int lecon) {
    // Integer division rounds down to the file's first lesson: lesson 11 gives 10 / 8 * 8 + 1 = 9.
    return (lecon - 1) / leconsparfichier * leconsparfichier + 1;
}

bool vide(const std::string& s) {
    // An empty string counts as blank too.
    return s.find_first_not_of(' ') == std::string::npos;
}

// A text line as the writers put it: right-trimmed, and never holding a line
// end of its own, which would shift every record after it.
std::string lignetexte(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // For a line that is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // whole line is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

int16_t entier16(long n) {
    // Values outside the 16-bit range are held at its ends rather than wrapped.
    return static_cast<int16_t>(std::clamp(n, -32768L, 32767L));
}
} // namespace

std::string nomfichierlecons(int lecon) {
    int f = premiereleconfichier(lecon);
    // Lesson 11 gives "F9-16.qdr".
    return "F" + std::to_string(f) + "-" + std::to_string(f + leconsparfichier - 1) + ".qdr";
}

std::string cheminlecons(int lecon) {
    // The folder is prefixed with no separator added between it and the name.
    return etat.dossierlogiciel + nomfichierlecons(lecon);
}

int emplacementlecon(int lecon) {
    // Lesson 11 gives (10 % 8) + 1 = 3.
    return (lecon - 1) % leconsparfichier + 1;
}

bool liredesitems(std::string_view contenu, int premier, int nombre, ItemLecon* items) {
    LecteurTexte lecteur(contenu);
    std::string ligne;
    // Skips the records before premier: premier 5 skips 4 * 30 = 120 lines.
    for (long n = static_cast<long>(premier - 1) * lignesparitem; n > 0; --n)
        if (!lecteur.ligne(ligne)) return false;
    for (int k = 0; k < nombre; ++k) {
        ItemLecon& it = items[k];
        for (int l = 1; l <= 7; ++l)
            if (!lecteur.ligne(it.enonce[l])) return false;
        // Step texts and operations alternate in the file: step 1, operation 1, step 2, and so on.
        for (int m = 1; m <= 10; ++m)
            if (!lecteur.ligne(it.demarches[m]) || !lecteur.ligne(it.operations[m])) return false;
        if (!lecteur.ligne(ligne)) return false;
        // Blanks around the number are the writers' form; anything that is not
        // a number means no figure.
        int16_t figure = 0;
        LecteurTexte(ligne).entier(figure);
        // The figure line is read whatever it holds; only a missing line fails the record.
        it.numerofigure = figure;
        if (!lecteur.ligne(it.etiquettesfigure) || !lecteur.ligne(it.reponse)) return false;
    }
    return true;
}

int enregistrementabime(std::string_view contenu) {
    if (contenu.empty()) return 0;
    LecteurTexte lecteur(contenu);
    std::string ligne;
    for (int r = 1; r <= itemsparfichier; ++r) {
        for (int l = 1; l < lignesparitem - 2; ++l)
            if (!lecteur.ligne(ligne)) return r;
        int16_t figure = 0;
        if (!lecteur.ligne(ligne) || !LecteurTexte(ligne).entier(figure)) return r;
        for (int l = 0; l < 2; ++l)
            if (!lecteur.ligne(ligne)) return r;
    }
    return 0;
}

std::string texteitem(const ItemLecon& item) {
    std::string r;
    // Each text line is trimmed and ended by CR LF, so that no stored line can add a line to the
    // record.
    auto ajouter = [&r](const std::string& s) { r += lignetexte(s) + "\r\n"; };
    for (int l = 1; l <= 7; ++l)
        ajouter(item.enonce[l]);
    for (int m = 1; m <= 10; ++m) {
        ajouter(item.demarches[m]);
        ajouter(item.operations[m]);
    }
    // The figure number goes through champentier rather than lignetexte.
    r += champentier(item.numerofigure) + "\r\n";
    ajouter(item.etiquettesfigure);
    ajouter(item.reponse);
    return r;
}

ItemLecon itemdeletat(int e) {
    ItemLecon it;
    for (int l = 1; l <= 7; ++l)
        it.enonce[l] = etat.enonce[l][e];
    for (int m = 1; m <= 10; ++m) {
        it.demarches[m] = etat.demarches[m][e];
        it.operations[m] = etat.operations[m][e];
    }
    it.numerofigure = etat.numerofigure[e];
    it.etiquettesfigure = etat.etiquettesfigure[e];
    it.reponse = etat.reponses[e];
    return it;
}

void itemversetat(const ItemLecon& it, int e) {
    for (int l = 1; l <= 7; ++l)
        etat.enonce[l][e] = it.enonce[l];
    for (int m = 1; m <= 10; ++m) {
        etat.demarches[m][e] = it.demarches[m];
        etat.operations[m][e] = it.operations[m];
    }
    etat.numerofigure[e] = it.numerofigure;
    etat.etiquettesfigure[e] = it.etiquettesfigure;
    etat.reponses[e] = it.reponse;
}

bool lirelecon(int lecon) {
    // Set to 1 first, so that every early return reports failure.
    etat.erreurfichier = 1;
    if (lecon < 1 || lecon > 500) return false;
    std::string contenu;
    if (!lirefichier(cheminlecons(lecon), contenu, taillemaxlecons)) return false;
    std::array<ItemLecon, itemsparlecon> items;
    // Lesson 11, in slot 3, starts at item record (3 - 1) * 4 + 1 = 9.
    int premier = (emplacementlecon(lecon) - 1) * itemsparlecon + 1;
    // Items are read into a local array first, so that slots 1..4 stay unchanged when the file is
    // too short.
    if (!liredesitems(contenu, premier, itemsparlecon, items.data())) return false;
    for (int k = 0; k < itemsparlecon; ++k)
        itemversetat(items[k], k + 1);
    etat.erreurfichier = 0;
    return true;
}

void lirefichierlecons(int lecon) {
    std::vector<ItemLecon> items(itemsparfichier);
    std::string contenu;
    // Cleared first, so that a failed read leaves no earlier bytes for sauverfichierlecons to
    // merge against.
    etat.fichierleconslu.clear();
    if (!lirefichier(cheminlecons(lecon), contenu, taillemaxlecons)) {
        etat.erreurfichier = 1;
    } else {
        etat.fichierleconslu = contenu;
        // Records are read one by one so that a file cut short keeps the items
        // it does hold whole.
        etat.erreurfichier = 0;
        for (int r = 1; r <= itemsparfichier; ++r) {
            ItemLecon it;
            // Each call skips again from the file's start to record r.
            if (!liredesitems(contenu, r, 1, &it)) {
                etat.erreurfichier = 2;
                break;
            }
            items[r - 1] = std::move(it);
        }
    }
    // All 32 slots are written in every case: the records not read are default, empty items.
    for (int r = 1; r <= itemsparfichier; ++r)
        itemversetat(items[r - 1], r);
}

std::string textefichierlecons() {
    std::string r;
    for (int e = 1; e <= itemsparfichier; ++e)
        r += texteitem(itemdeletat(e));
    return r;
}

namespace {
// The 32 records of a lesson file's bytes in the writers' form; false when
// one does not read whole (a damaged file is never rewritten).
bool enregistrementslecons(std::string_view contenu, std::vector<std::string>& r) {
    // Filled with empty records first, so an empty file (not written yet) compares as 32 empty
    // records.
    r.assign(itemsparfichier, texteitem(ItemLecon{}));
    if (contenu.empty()) return true;
    // liredesitems fails only on a file cut short; this check also catches a figure line shifted
    // by a lost or added line.
    if (enregistrementabime(contenu) != 0) return false;
    std::vector<ItemLecon> items(itemsparfichier);
    if (!liredesitems(contenu, 1, itemsparfichier, items.data())) return false;
    for (int e = 0; e < itemsparfichier; ++e)
        r[static_cast<size_t>(e)] = texteitem(items[static_cast<size_t>(e)]);
    return true;
}
} // namespace

EcritureLecons sauverfichierlecons(int lecon, bool imposer) {
    EcritureLecons r;
    etat.erreurfichier = 1;
    if (lecon < 1) return r;
    std::vector<std::string> base, mien, disque;
    // If the bytes read earlier do not read whole, base is left as 32 empty records.
    enregistrementslecons(etat.fichierleconslu, base);
    for (int e = 1; e <= itemsparfichier; ++e)
        mien.push_back(texteitem(itemdeletat(e)));
    std::string ecrit;
    // The callback sees the file's bytes as they are on disk now; returning false leaves the file
    // unwritten.
    r.issue = modifierfichier(cheminlecons(lecon), [&](bool, std::string& contenu) {
        if (!enregistrementslecons(contenu, disque)) {
            r.abime = true;
            return false;
        }
        // Merges record by record the records read earlier, this copy's and the disk's; f.conflits
        // lists records changed differently here and on disk.
        const Fusion f = fusionner(base, mien, disque);
        if (!f.conflits.empty() && !imposer) {
            r.conflit = true;
            return false;
        }
        contenu.clear();
        for (const std::string& u : f.unites)
            contenu += u;
        // Kept to refresh the slots once the write has gone through.
        ecrit = contenu;
        return true;
    });
    if (r.issue == Changement::faite) {
        // What the other lessons of the file hold now comes into the slots
        // this editor does not show.
        etat.fichierleconslu = ecrit;
        std::vector<std::string> u;
        enregistrementslecons(ecrit, u);
        std::vector<ItemLecon> items(itemsparfichier);
        liredesitems(ecrit, 1, itemsparfichier, items.data());
        // Only records that differ from this copy's are loaded, which brings in the changes made
        // on disk; the slots this copy wrote keep their values.
        for (int e = 1; e <= itemsparfichier; ++e)
            if (u[static_cast<size_t>(e - 1)] != mien[static_cast<size_t>(e - 1)])
                itemversetat(items[static_cast<size_t>(e - 1)], e);
        etat.erreurfichier = 0;
    }
    return r;
}

namespace {
// A lesson that lirelecon could not load and that is there all the same: its
// file damaged, cut short or not a file, or the data folder out of reach. A
// file that was never written holds no lesson to come back to.
bool leconillisible(int lecon) {
    // A missing file with its folder present is not unreadable, so that lesson is passed over
    // silently.
    return existechemin(cheminlecons(lecon)) || !existedossier(etat.dossierlogiciel);
}
} // namespace

namespace {
bool itemscomplets(const ItemLecon* items) {
    for (int k = 0; k < itemsparlecon; ++k) {
        const ItemLecon& i = items[k];
        const bool enonce = !vide(i.enonce[1]) || !vide(i.enonce[2]) || !vide(i.enonce[3]);
        // Same rule as leconcomplete, applied to items not yet loaded into the slots.
        if (!enonce || vide(i.reponse)) return false;
    }
    return true;
}
} // namespace

std::vector<bool> leconsjouables() {
    std::vector<bool> r(501, false);
    // One pass per file: premiere is 1, 9, 17, ..., 497, and lesson 500 is the last read from the
    // file that starts at 497.
    for (int premiere = 1; premiere <= 500; premiere += 8) {
        std::string contenu;
        // A file that cannot be read leaves all of its lessons unplayable.
        if (!lirefichier(cheminlecons(premiere), contenu)) continue;
        for (int n = premiere; n < premiere + 8 && n <= 500; ++n) {
            ItemLecon items[itemsparlecon];
            const int debut = (emplacementlecon(n) - 1) * itemsparlecon + 1;
            r[static_cast<size_t>(n)] =
                liredesitems(contenu, debut, itemsparlecon, items) && itemscomplets(items);
        }
    }
    return r;
}

bool leconcomplete() {
    for (int k = 1; k <= itemsparlecon; ++k) {
        bool enonce =
            !vide(etat.enonce[1][k]) || !vide(etat.enonce[2][k]) || !vide(etat.enonce[3][k]);
        if (!enonce || vide(etat.reponses[k])) return false;
    }
    return true;
}

int16_t codelecon() {
    // Any other first statement line gives code 1, whatever the answer line holds.
    if (etat.enonce[1][1] != "/") return 1;
    return entier16(valeurentete(etat.reponses[1]));
}

long valeurentete(std::string_view t) {
    constexpr long plafond = 1000000000L;
    size_t i = 0;
    auto blancs = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
    };
    blancs();
    bool negatif = false;
    // A sign is taken once, before any digit; a second sign ends the number at 0.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    long n = 0;
    // Blanks are skipped before each digit and after it: "- 1 2x" gives -12.
    for (blancs(); i < t.size() && t[i] >= '0' && t[i] <= '9'; blancs())
        n = std::min(plafond, n * 10 + (t[i++] - '0'));
    return negatif ? -n : n;
}

LigneReponse lirereponse(std::string_view ligne) {
    LigneReponse r;
    std::string_view simple = ligne;
    size_t crochet = ligne.find(']');
    if (crochet != std::string_view::npos) {
        r.codee = true;
        // For example "12]-2[3,5 cm": points 12, the two characters "-2" after "]" give code -2,
        // and "-2[" sets serree.
        r.points = entier16(valeurentete(ligne));
        r.code = entier16(valeurentete(ligne.substr(crochet + 1, 2)));
        r.etatactivite = r.code;
        r.serree = ligne.find("-2[") != std::string_view::npos;
        if (r.code == 7 || r.code == 10) {
            size_t blanc = ligne.find(' ');
            // The text after the first blank of the whole line is taken, whatever comes before
            // that blank.
            if (blanc != std::string_view::npos) r.unite = ligne.substr(blanc + 1);
            return r;
        }
        // Codes 0 and above other than 7 and 10 carry no plain answer.
        if (r.code >= 0) return r;
        r.etatactivite = 0;
        size_t ouvert = ligne.find('[');
        // A negative code without "[" leaves prefixe, nombre and unite empty.
        if (ouvert == std::string_view::npos) return r;
        simple = ligne.substr(ouvert + 1);
    }
    // Characters ',' to '9' are the digits and ',', '-', '.' and '/'.
    auto dunombre = [](char c) { return c >= ',' && c <= '9'; };
    auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    size_t d = 0;
    while (d < simple.size() && !dunombre(simple[d]))
        ++d;
    size_t f = d;
    while (f < simple.size() &&
           (dunombre(simple[f]) || (f + 1 < simple.size() && chiffre(simple[f + 1]))))
        ++f;
    r.prefixe = sansblancs(simple.substr(0, d));
    std::string nombre(simple.substr(d, f - d));
    // Only a right trim is needed: the number starts at its first character of a number.
    nombre.erase(nombre.find_last_not_of(' ') + 1);
    r.nombre = nombre;
    r.unite = sansblancs(simple.substr(f));
    return r;
}

void leconsuivante() {
    initialiserhasard();
    etat.dernieretouche = 0;
    etat.typeactivite = 0;
    etat.nombrechoisi = 0;
    etat.dernierchoix = 0;
    etat.typeaide = 0;
    fermerecran("Feuille1");
    fermerecran("resultat");
    fermerecran("Feuille3");
    fermerecran("Feuille4");

    // The screen that called: a skipped lesson sets ecranactif to 0, so it is
    // taken once, before the first lesson is looked at.
    const int16_t appelant = etat.ecranactif;
    // Entry i of a queue string is characters 3i + 1 to 3i + 3; false when the
    // string has no such entry.
    auto entree = [](const std::string& file, int16_t i, int16_t& valeur) {
        // Entry 1 of "  5 12" is characters 4 to 6, " 12", giving 12.
        if (i < 0 || static_cast<size_t>(i) * 3 >= file.size()) return false;
        valeur =
            entier16(valeurentete(std::string_view(file).substr(static_cast<size_t>(i) * 3, 3)));
        return true;
    };

    for (;;) {
        etat.erreurfichier = 0;
        etat.enreprise = 0;
        bool jouer = true;
        int16_t v = 0;
        // The retry list comes first; a missing entry or a value outside 1..500 falls through to
        // the queue.
        if (!etat.listereprise.empty() && entree(etat.listereprise, etat.positionreprise, v) &&
            v >= 1 && v <= 500) {
            etat.leconcourante = v;
            etat.enreprise = -1;
        } else if (etat.progression >= 100) {
            jouer = false;
        } else if (!entree(etat.filelecons, etat.positionfile, v)) {
            break;
        } else {
            etat.leconcourante = v;
        }

        if (jouer) {
            int n = etat.leconcourante;
            // A status code above 147 is the mark 100: nothing left to learn there.
            bool reussie = n >= 1 && static_cast<size_t>(n) <= etat.etatlecons.size() &&
                           static_cast<unsigned char>(etat.etatlecons[n - 1]) > 147;
            if (n >= 1 && n <= 500 && !reussie) {
                etat.ecranactif = 0;
                auto& illisibles = etat.leconsillisibles;
                bool illisible =
                    std::find(illisibles.begin(), illisibles.end(), n) != illisibles.end();
                // A lesson that loads but is incomplete is passed over with no message.
                if (!illisible && lirelecon(n)) {
                    if (leconcomplete()) {
                        titrelecon();
                        affichertotal();
                        ouvrirecran("Feuille4");
                        arranger();
                        return;
                    }
                } else if (!illisible && leconillisible(n)) {
                    illisible = true;
                    illisibles.push_back(static_cast<int16_t>(n));
                    message(cp1252("La leçon ") + std::to_string(n) +
                                cp1252(" ne peut pas être lue : elle est passée pour aujourd'hui."),
                            etat.titre, iconeattention);
                }
                // The queue goes on without it today; the pupil's file keeps
                // his place before it.
                if (illisible && !etat.enreprise && etat.positionillisible < 0)
                    etat.positionillisible = etat.positionfile;
            }
        }

        // Each lesson not opened advances the list it came from: the retry position when enreprise
        // was set, else the queue position.
        oublierleconencours();
        etat.itemprecedent = 0;
        if (etat.enreprise)
            ++etat.positionreprise;
        else
            ++etat.positionfile;
    }

    // Reached only when the queue has run out.
    if (!etat.fichiereleve.empty() && etat.sauverfichier) sauvereleve(etat.fichiereleve);
    if (etat.numerosequence != 0) etat.sauverfichier = 0;
    // The identification card first, so that the message stands over it
    // rather than over an empty window.
    fermerecran("Feuille1");
    ouvrirecran("Feuille1");
    arranger();
    // No closing message when the call came from screen 1 outside a sequence.
    if (!(appelant == 1 && etat.numerosequence == 0))
        message(cp1252("Tu as terminé les leçons choisies."), etat.titre, boutonsok);
}
