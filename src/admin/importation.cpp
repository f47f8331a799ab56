/*
 * Turns the bytes of a spreadsheet export into a preview of what registering each listed pupil
 * would do, then writes the pupils the preview accepts. lireimport drops byte-order marks, brings
 * UTF-8 text to Windows-1252, picks the separator and splits the text into records. It then finds
 * the heading row, cleans each row's names and decides the row's fate against the group's pupils
 * and the rows accepted before it. texteimport and resumeimport word the result for the screen,
 * and elevesgroupe reads a group folder in the form lireimport wants. importer writes each
 * accepted pupil through the global state and updates each line and count with what the save
 * returned.
 */
#include "admin/importation.h"

#include "admin/inscriptions.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/fiche.h"

#include <algorithm>
#include <memory>

namespace {
// Each cleaned first name and last name must hold between 2 and this many bytes; the refusal
// messages below write the number 24 out, so they must change with it.
constexpr size_t longueurmaxnom = 24; // what the card's fields take

// Tells whether the bytes read as UTF-8, so lireimport can tell a UTF-8 export from a Windows-1252
// one. Each lead byte gives the length of its sequence (1 to 4), no sequence may run past the end,
// and each following byte must have the form 10xxxxxx. Example: a lone byte 0xE9 followed by "le"
// gives n = 3, and the 'l' (0x6C, top bits 01) fails the check.
bool utf8valide(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto o = static_cast<unsigned char>(s[i]);
        size_t n = o < 0x80 ? 1 : (o & 0xE0) == 0xC0 ? 2 : (o & 0xF0) == 0xE0 ? 3
                                : (o & 0xF8) == 0xF0 ? 4 : 0;
        // n is 0 for a continuation byte met as a lead byte (0x80 to 0xBF) and for bytes 0xF8 and
        // above; lead bytes 0xC0 and 0xC1 are refused by the n == 2 test.
        if (n == 0 || i + n > s.size() || (n == 2 && o < 0xC2)) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// The records of the file, each a list of fields (Windows-1252), with the
// line each began on.
struct Enregistrement {
    // The line the record starts on, counted from 1; line breaks inside quoted fields still
    // advance it.
    int ligne;
    std::vector<std::string> champs;
};

// Counts semicolons and commas outside quotes up to the fifth line break and returns the commoner
// one; a tie, including a text with neither, gives ';'. Example: "Nom,Prénom\nDupont,Marie\n"
// counts 2 commas and no semicolon and gives ','.
char separateurde(std::string_view texte) {
    // The heading's separator: the one its first lines use most, outside quotes.
    size_t pv = 0, v = 0;
    bool guillemets = false;
    int lignes = 0;
    for (char c : texte) {
        // A doubled quote inside a quoted field toggles twice and leaves the state unchanged.
        if (c == '"') guillemets = !guillemets;
        if (guillemets) continue;
        if (c == ';') ++pv;
        if (c == ',') ++v;
        // Line breaks inside quotes are passed over by the continue, so they do not count toward
        // the five lines.
        if (c == '\n' && ++lignes == 5) break;
    }
    return v > pv ? ',' : ';';
}

// Splits the text into records in one pass. Inside quotes, a doubled quote is one literal quote, a
// line break becomes a space but still advances the line counter, and CR is dropped. Outside
// quotes, a quote opens quoting even in the middle of a field, the separator starts a new field
// and LF ends the record. Every record starts with one empty field, so champs.back() always
// exists.
std::vector<Enregistrement> enregistrements(std::string_view t, char sep) {
    std::vector<Enregistrement> r;
    Enregistrement e{1, {std::string()}};
    int ligne = 1;
    bool guillemets = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (guillemets) {
            if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') {
                e.champs.back() += '"';
                ++i;
            } else if (c == '"') {
                guillemets = false;
            } else {
                if (c == '\n') ++ligne;
                if (c != '\r') e.champs.back() += c == '\n' ? ' ' : c;
            }
        } else if (c == '"') {
            guillemets = true;
        } else if (c == sep) {
            e.champs.emplace_back();
        } else if (c == '\n') {
            r.push_back(std::move(e));
            // The next record begins on the line after this break; ligne has already counted any
            // breaks inside quotes, so the number stays true.
            e = Enregistrement{++ligne, {std::string()}};
        } else if (c != '\r') {
            e.champs.back() += c;
        }
    }
    // The last record is pushed even when the text ends with LF; that empty record is skipped by
    // callers through vide.
    r.push_back(std::move(e));
    return r;
}

// True when every field is blank, which covers blank lines and lines of separators only such as
// ";;;".
bool vide(const Enregistrement& e) {
    return std::all_of(e.champs.begin(), e.champs.end(),
                       [](const std::string& c) { return sansblancs(c).empty(); });
}

// A heading as compared: capitals without accents, the typographic
// apostrophe as the plain one, blanks trimmed and single.
std::string titre(std::string_view t) {
    std::string s;
    // Example: "  Nom  d\x92usage " gives "NOM D'USAGE", so headings match however the spreadsheet
    // spaced or typed them.
    for (char c : clefrancaise(sansblancs(t))) {
        if (c == '\x92') c = '\'';
        // Leading blanks and runs of blanks are dropped here; a single trailing blank is left for
        // the final sansblancs.
        if (c == ' ' && (s.empty() || s.back() == ' ')) continue;
        s += c;
    }
    return sansblancs(s);
}

// A name as the card leaves it: its letters in capitals, the letters it does
// not take dropped, blanks trimmed and single.
std::string nettoyer(std::string_view t, bool& retirees) {
    // A letter of another language the card cannot type (Ñ, Ú, Ã...) becomes
    // the plain letter a French reader would write.
    std::string brut;
    for (char c : t) {
        const auto o = static_cast<unsigned char>(c);
        // Tabs and non-breaking spaces (byte 0xA0) count as blanks.
        if (c == '\t' || c == '\xA0') {
            brut += ' ';
        } else if (c == '\x92') {
            brut += '\'';
        } else if (o >= 0x80 && caracterenom(o, false) == 0) {
            const std::string plie = clefrancaise(std::string(1, c));
            const bool lettres = !plie.empty() && std::all_of(plie.begin(), plie.end(), [](char l) {
                return l >= 'A' && l <= 'Z';
            });
            brut += lettres && plie != std::string(1, c) ? plie : std::string(1, c);
        } else {
            brut += c;
        }
    }
    const std::string f = filtrernom(brut);
    std::string r;
    for (char c : f) {
        // Runs of blanks left by filtering collapse to one.
        if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
        r += c;
    }
    r = sansblancs(r);
    const auto lettres = [](std::string_view s) {
        return std::count_if(s.begin(), s.end(), [](char c) { return c != ' '; });
    };
    // retirees tells the caller that letters were changed or dropped: fewer non-blank characters
    // after filtering, a fold that changed the length, or any byte of brut differing from t other
    // than the blank and apostrophe replacements made above.
    retirees = lettres(r) < lettres(brut) || brut.size() != t.size() ||
               !std::equal(brut.begin(), brut.end(), t.begin(), [](char a, char b) {
                   return a == b || (a == ' ' && (b == '\t' || b == '\xA0')) ||
                          (a == '\'' && b == '\x92');
               });
    return r;
}

// Converts a message written in the source as UTF-8 to the Windows-1252 in which lines and
// messages are kept.
std::string cp(const char* utf) {
    return cp1252(utf);
}
} // namespace

ListeImport lireimport(std::string_view octets, const std::vector<EleveGroupe>& groupe) {
    ListeImport l;
    std::string texte;
    // Either UTF-16 byte-order mark stops the reading before any parsing.
    if (octets.size() >= 2 && ((octets[0] == '\xFF' && octets[1] == '\xFE') ||
                               (octets[0] == '\xFE' && octets[1] == '\xFF'))) {
        l.erreur = cp("Ce fichier est en Unicode (UTF-16). Enregistrez-le depuis le tableur au "
                      "format « CSV UTF-8 » ou « CSV (séparateur : point-virgule) ».");
        return l;
    }
    // The UTF-8 byte-order mark is dropped before the validity test.
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
    // Text that is valid UTF-8, pure ASCII included, is converted to Windows-1252; anything else
    // is taken as already Windows-1252.
    texte = utf8valide(octets) ? cp1252(octets) : std::string(octets);
    // A zero byte left in the text marks content that is not a text list.
    if (texte.find('\0') != std::string::npos) {
        l.erreur = cp("Ce fichier n'est pas une liste d'élèves au format CSV.");
        return l;
    }

    const std::vector<Enregistrement> lus = enregistrements(texte, separateurde(texte));
    // The heading: among the first lines that hold something, the first that
    // names both a last name and a first name column.
    size_t entete = lus.size();
    int colnom = -1, colusage = -1, colprenom = -1;
    // Examines up to 10 non-blank records and stops at the first that has a first-name column and
    // a last-name or usage-name column; within one row, the first column bearing each title wins.
    for (size_t i = 0, vus = 0; i < lus.size() && vus < 10 && entete == lus.size(); ++i) {
        if (vide(lus[i])) continue;
        ++vus;
        int n = -1, u = -1, p = -1;
        for (size_t k = 0; k < lus[i].champs.size(); ++k) {
            const std::string t = titre(lus[i].champs[k]);
            const int col = static_cast<int>(k);
            // The else chain gives each column one role at most.
            if ((t == "NOM" || t == "NOM DE FAMILLE") && n < 0) n = col;
            else if ((t == "NOM D'USAGE" || t == "NOM D USAGE") && u < 0) u = col;
            else if ((t == "PRENOM" || t == "PRENOM 1" || t == "PRENOMS") && p < 0) p = col;
        }
        if ((n >= 0 || u >= 0) && p >= 0) {
            entete = i;
            colnom = n;
            colusage = u;
            colprenom = p;
        }
    }
    if (entete == lus.size()) {
        l.erreur = cp("La première ligne du fichier doit donner les titres des colonnes, dont "
                      "« Nom » et « Prénom ». Aucune ligne de ce genre n'a été trouvée.");
        return l;
    }

    // A column that is absent (-1), or missing from a record shorter than the heading, reads as an
    // empty field.
    const auto champ = [](const Enregistrement& e, int k) {
        return k >= 0 && static_cast<size_t>(k) < e.champs.size() ? e.champs[static_cast<size_t>(k)]
                                                                   : std::string();
    };
    // The group as it is, then each pupil of the file as it comes.
    struct Pris {
        std::string prenom, nom, fichier;
        int ligne; // 0: already in the group
    };
    // Holds the group's pupils and then the rows accepted so far; refused rows are never added, so
    // a later row can only clash with an accepted one.
    std::vector<Pris> pris;
    // Group names are trimmed so they compare with the cleaned names of the file.
    for (const EleveGroupe& g : groupe)
        pris.push_back({sansblancs(g.prenom), sansblancs(g.nom), g.fichier, 0});
    // Counts the group plus the rows accepted, checked against maxelevesgroupe.
    int nombre = static_cast<int>(groupe.size());
    for (size_t i = entete + 1; i < lus.size(); ++i) {
        const Enregistrement& e = lus[i];
        if (vide(e)) continue;
        LigneImport li;
        li.ligne = e.ligne;
        bool r1 = false, r2 = false;
        // The usage name wins wherever it is not blank.
        std::string nom = champ(e, colusage);
        if (sansblancs(nom).empty()) nom = champ(e, colnom);
        li.nom = nettoyer(nom, r1);
        li.prenom = nettoyer(champ(e, colprenom), r2);
        const auto refuser = [&li](const std::string& raison) {
            li.sort = SortImport::refuse;
            li.raison = raison;
        };
        // Checks run in this order and only the first failure is reported; sizes are in bytes of
        // the Windows-1252 text, one byte per character.
        if (li.prenom.size() < 2)
            refuser(cp("prénom manquant ou d'une seule lettre"));
        else if (li.nom.size() < 2)
            refuser(cp("nom manquant ou d'une seule lettre"));
        else if (li.prenom.size() > longueurmaxnom)
            refuser(cp("prénom de plus de 24 caractères"));
        else if (li.nom.size() > longueurmaxnom)
            refuser(cp("nom de plus de 24 caractères"));
        // A refused row is kept with its line and reason and skips the duplicate checks.
        if (!li.raison.empty()) {
            l.eleves.push_back(std::move(li));
            continue;
        }
        // The file name is derived from the cleaned names, the same ones that would be saved.
        const std::string fichier = calculernomfichier(li.prenom, li.nom).nom;
        const auto meme = std::find_if(pris.begin(), pris.end(), [&](const Pris& p) {
            return p.prenom == li.prenom && p.nom == li.nom;
        });
        const auto collision = std::find_if(pris.begin(), pris.end(),
                                            [&](const Pris& p) { return p.fichier == fichier; });
        // The same pupil written without an accent, or with one, is the same
        // pupil (his file name is the same too).
        const bool memeaccents =
            collision != pris.end() && clefrancaise(collision->prenom) == clefrancaise(li.prenom) &&
            clefrancaise(collision->nom) == clefrancaise(li.nom);
        // Exact names of a group pupil come first. Example: with MARIE DUPONT in the group, every
        // MARIE DUPONT row of the file is deja, because find_if meets the group entry first and
        // such rows are never added to pris.
        if (meme != pris.end() && meme->ligne == 0) {
            li.sort = SortImport::deja;
        } else if (memeaccents && collision->ligne == 0) {
            li.sort = SortImport::deja;
            li.raison = cp("sa fiche porte le nom ") + collision->nom + " " + collision->prenom;
        } else if (meme != pris.end()) {
            // A row repeating an earlier accepted row is refused, citing that row's line.
            refuser(cp("déjà plus haut dans la liste (ligne ") + std::to_string(meme->ligne) + ")");
        } else if (collision != pris.end()) {
            refuser(cp("son fichier serait celui de ") + collision->prenom + " " + collision->nom +
                    cp(" : ajoutez une lettre à son prénom"));
        } else if (nombre >= maxelevesgroupe) {
            refuser(cp("le groupe compte déjà ") + std::to_string(maxelevesgroupe) + cp(" élèves"));
        } else {
            li.sort = SortImport::inscrit;
            ++nombre;
            pris.push_back({li.prenom, li.nom, fichier, li.ligne});
            // An accepted row whose names lost or changed letters keeps a remark saying so.
            if (r1 || r2) li.raison = cp("lettres que la fiche n'accepte pas changées ou retirées");
        }
        l.eleves.push_back(std::move(li));
    }
    // Each line adds one to the count of its outcome.
    for (const LigneImport& li : l.eleves)
        (li.sort == SortImport::inscrit ? l.inscrits
         : li.sort == SortImport::deja  ? l.deja
                                        : l.refuses)++;
    // A heading with no non-blank row under it is an error, so nothing is offered for writing.
    if (l.eleves.empty())
        l.erreur = cp("Le fichier ne donne aucun élève sous la ligne des titres.");
    return l;
}

// Builds "NOM PRENOM : outcome", adding the reason in parentheses; a row with both names empty is
// shown as "(sans nom)".
std::string texteimport(const LigneImport& l) {
    std::string t = sansblancs(l.nom + " " + l.prenom);
    if (sansblancs(t).empty()) t = cp("(sans nom)");
    t += " : ";
    switch (l.sort) {
    case SortImport::inscrit:
        t += cp("inscrit");
        break;
    case SortImport::deja:
        t += cp("déjà inscrit, laissé tel quel");
        break;
    case SortImport::refuse:
        t += cp("refusé");
        break;
    }
    if (!l.raison.empty()) t += " (" + l.raison + ")";
    return t;
}

std::string resumeimport(const ListeImport& l, bool fait) {
    // n > 1 picks the plural, so 0 and 1 take the singular, as French writes them.
    const auto compte = [](int n, const char* un, const char* plusieurs) {
        return std::to_string(n) + " " + cp(n > 1 ? plusieurs : un);
    };
    // fait switches from the preview's future wording to the past one. Example: inscrits 1, deja
    // 0, refuses 3 with fait true give "1 élève inscrit, 0 déjà inscrit, 3 refusés."
    std::string r = compte(l.inscrits, fait ? "élève inscrit" : "élève à inscrire",
                           fait ? "élèves inscrits" : "élèves à inscrire");
    r += ", " + compte(l.deja, "déjà inscrit", "déjà inscrits");
    r += ", " + compte(l.refuses, "refusé", "refusés") + ".";
    return r;
}

// ---------------------------------------------------------------- on disk

std::vector<EleveGroupe> elevesgroupe(const std::string& dossiergroupe) {
    std::vector<EleveGroupe> g;
    // For each registration the folder holds, up to maxinscriptions, the names come from its state
    // and the file name from the callback's first argument.
    lireinscriptions(dossiergroupe, maxinscriptions, [&g](const std::string& nom, const Etat& e) {
        g.push_back({e.prenomeleve, e.nomeleve, nom});
    });
    return g;
}

void importer(ListeImport& liste, const std::string& dossiergroupe, int sequence) {
    std::string dossier = dossiergroupe;
    // The trailing separator is dropped only to create the folder; the path that keeps it is what
    // goes into etat.dossiergroupe.
    if (!dossier.empty() && dossier.back() == separateur) dossier.pop_back();
    creerdossier(dossier);
    // Each save goes through the global state, so the group folder in use before is kept here and
    // put back at the end.
    const std::string groupeavant = etat.dossiergroupe;
    // Registered and refused counts are rebuilt from the lines, since a save can turn a registered
    // line into a refusal; deja lines are never changed here, so their count stands.
    liste.inscrits = liste.refuses = 0;
    for (LigneImport& l : liste.eleves) {
        if (l.sort == SortImport::inscrit) {
            // The reprise value depends on etat.reprisedefaut, as on the registration card.
            nouveleleve(l.prenom, l.nom, sequence, etat.reprisedefaut ? -1 : 0);
            etat.dossiergroupe = dossiergroupe;
            nomfichier();
            etat.elevelu.clear();
            // Each save result that is not faite turns the line into a refusal with a reason; the
            // default case covers any other result.
            switch (sauvegardereleve(etat.fichiereleve)) {
            case Sauvegarde::faite:
                break;
            case Sauvegarde::double_:
                l.sort = SortImport::refuse;
                l.raison = cp("un élève de ce nom de fichier vient d'être inscrit ailleurs");
                break;
            case Sauvegarde::pleine:
                l.sort = SortImport::refuse;
                l.raison = cp("le groupe est plein");
                break;
            case Sauvegarde::occupee:
                l.sort = SortImport::refuse;
                l.raison = cp("un autre ordinateur écrit dans ce groupe : importez de nouveau");
                break;
            default:
                l.sort = SortImport::refuse;
                l.raison = cp("son fichier n'a pas pu être écrit");
                break;
            }
        }
        if (l.sort == SortImport::inscrit) ++liste.inscrits;
        if (l.sort == SortImport::refuse) ++liste.refuses;
    }
    oubliereleve();
    // Restored after the last pupil, so the group in use before the import is the one etat holds
    // afterwards.
    etat.dossiergroupe = groupeavant;
}
