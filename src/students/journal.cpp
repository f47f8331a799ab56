/*
 * Writes, parses and maintains each group's journal of lesson results, one line per lesson. A line
 * holds the date and time, the file name, the lesson, a note or abandon, the seconds, four error
 * counts and four help counts, separated by " ; " and stored in UTF-8 with CRLF line ends.
 * lignejournal clamps every field to what lirelignejournal accepts, so a written line reads back.
 * ajouterjournal drops unparsable lines whenever it rewrites a journal and keeps only the last
 * maxlignesjournal. File changes go through modifierfichier, whose callback returns true to write
 * the new content; the callers here treat a false return as leaving the file inchangee.
 */
#include "students/journal.h"

#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>
#include <deque>

namespace {
std::string_view sansblancsvue(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A number of digits only, within 0..maximum.
std::optional<long> nombre(std::string_view s, long maximum) {
    // At most six digits, so the value stays within 999999 and cannot overflow; empty text, signs
    // and blanks are refused.
    if (s.empty() || s.size() > 6) return std::nullopt;
    long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > maximum) return std::nullopt;
    return n;
}

// "mot n" with n within 0..maximum.
std::optional<long> motnombre(std::string_view champ, std::string_view mot, long maximum) {
    // The word must be followed by exactly one blank and then digits: "note 75" gives 75, while
    // "note" and "note  75" give nothing.
    if (champ.size() <= mot.size() + 1 || champ.substr(0, mot.size()) != mot ||
        champ[mot.size()] != ' ')
        return std::nullopt;
    return nombre(champ.substr(mot.size() + 1), maximum);
}

// "mot a b c d", four counts.
bool quatre(std::string_view champ, std::string_view mot, std::array<int, 4>& v) {
    if (champ.size() <= mot.size() + 1 || champ.substr(0, mot.size()) != mot ||
        champ[mot.size()] != ' ')
        return false;
    champ.remove_prefix(mot.size() + 1);
    for (size_t i = 0; i < 4; ++i) {
        const size_t f = champ.find(' ');
        // A blank must follow each of the first three numbers and none may follow the last, so
        // "erreurs 1 2 3" fails at the third.
        if ((f == std::string_view::npos) != (i == 3)) return false;
        const auto n = nombre(champ.substr(0, f), 999);
        if (!n) return false;
        v[i] = static_cast<int>(*n);
        champ.remove_prefix(f == std::string_view::npos ? champ.size() : f + 1);
    }
    return true;
}

bool chiffres(std::string_view s, std::string_view forme) {
    if (s.size() != forme.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (forme[i] == '9' ? (s[i] < '0' || s[i] > '9') : s[i] != forme[i]) return false;
    return true;
}

std::string quatretexte(std::string_view mot, const std::array<int, 4>& v) {
    std::string s(mot);
    for (int n : v)
        s += " " + std::to_string(std::clamp(n, 0, 999));
    return s;
}

// The lines of a journal, without their line ends.
std::vector<std::string_view> lignes(std::string_view contenu) {
    std::vector<std::string_view> r;
    while (!contenu.empty()) {
        const size_t f = contenu.find('\n');
        std::string_view l = contenu.substr(0, f);
        // The text is split on LF and a CR before it is dropped; a final line end gives no empty
        // last line, but an empty line in the middle yields an empty view.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        r.push_back(l);
        contenu.remove_prefix(f == std::string_view::npos ? contenu.size() : f + 1);
    }
    return r;
}

std::string propre(std::string_view fichier) {
    std::string f(sansblancsvue(fichier));
    for (char& c : f) {
        // A byte the code page leaves unassigned could not be read back.
        const std::string_view un(&c, 1);
        // ';' is the field separator, so it becomes '_' along with the other listed bytes.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ';' || c == '?' ||
            cp1252(utf8(un)) != un)
            c = '_';
    }
    // A name left empty after trimming becomes "_", since lirelignejournal refuses an empty name.
    return f.empty() ? "_" : f;
}
} // namespace

std::string lignejournal(const LigneJournal& l) {
    const std::string sep = " ; ";
    // A date or time not in the digit pattern is written as zeros so that the line still parses.
    std::string date = chiffres(l.date, "99/99/9999") ? l.date : "00/00/0000";
    std::string heure = chiffres(l.heure, "99:99") ? l.heure : "00:00";
    return date + " " + heure + sep + utf8(propre(l.fichier)) + sep + utf8(cp1252("leçon ")) +
           std::to_string(std::clamp(l.lecon, 0, 999)) + sep +
           (l.note == noteabandon ? std::string("abandon")
                                  : "note " + std::to_string(std::clamp(l.note, 0, 100))) +
           sep + std::to_string(std::clamp(l.secondes, 0L, 999999L)) + " s" + sep +
           quatretexte("erreurs", l.erreurs) + sep + quatretexte("aides", l.aides);
}

std::optional<LigneJournal> lirelignejournal(std::string_view ligne) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    std::vector<std::string_view> champs;
    for (;;) {
        const size_t f = ligne.find(';');
        // Fields are cut at every ';' and trimmed; anything other than seven fields is refused.
        champs.push_back(sansblancsvue(ligne.substr(0, f)));
        if (f == std::string_view::npos) break;
        ligne.remove_prefix(f + 1);
    }
    if (champs.size() != 7) return std::nullopt;
    LigneJournal l;
    const std::string_view quand = champs[0];
    // Date and time share the first field: ten characters, one blank, then five characters.
    if (!chiffres(quand, "99/99/9999 99:99")) return std::nullopt;
    l.date = quand.substr(0, 10);
    l.heure = quand.substr(11);
    // The file name as the program holds it; one that is no text is no line.
    l.fichier = cp1252(champs[1]);
    // The name must already be in propre form, so it matches what lignejournal would have written.
    if (l.fichier.empty() || propre(l.fichier) != l.fichier) return std::nullopt;
    // The word is compared in its UTF-8 form, as lignejournal writes it.
    const auto lecon = motnombre(champs[2], utf8(cp1252("leçon")), 999);
    if (!lecon) return std::nullopt;
    l.lecon = static_cast<int>(*lecon);
    if (champs[3] == "abandon") {
        l.note = noteabandon;
    } else if (const auto n = motnombre(champs[3], "note", 100)) {
        l.note = static_cast<int>(*n);
    } else {
        return std::nullopt;
    }
    const std::string_view temps = champs[4];
    // The time field ends with " s" and needs at least one character before it.
    if (temps.size() < 3 || temps.substr(temps.size() - 2) != " s") return std::nullopt;
    const auto s = nombre(temps.substr(0, temps.size() - 2), 999999);
    if (!s) return std::nullopt;
    l.secondes = *s;
    if (!quatre(champs[5], "erreurs", l.erreurs) || !quatre(champs[6], "aides", l.aides))
        return std::nullopt;
    return l;
}

std::vector<LigneJournal> lirejournal(std::string_view contenu) {
    std::vector<LigneJournal> r;
    for (std::string_view l : lignes(contenu))
        if (auto j = lirelignejournal(l)) r.push_back(std::move(*j));
    return r;
}

std::string ajouterjournal(std::string_view contenu, const std::vector<std::string>& nouvelles) {
    std::deque<std::string_view> garde;
    for (std::string_view l : lignes(contenu))
        if (lirelignejournal(l)) garde.push_back(l);
    for (const std::string& l : nouvelles)
        garde.push_back(l);
    while (garde.size() > maxlignesjournal)
        garde.pop_front();
    std::string r;
    for (std::string_view l : garde) {
        r += l;
        r += "\r\n";
    }
    return r;
}

Extraction extrairejournal(std::string_view contenu, std::string_view fichier,
                           std::string_view nouveau) {
    Extraction e;
    for (std::string_view l : lignes(contenu)) {
        std::optional<LigneJournal> j = lirelignejournal(l);
        // Lines for that file are rewritten under the new name into lignes and renomme; every
        // other line, valid or not, goes unchanged into reste and renomme.
        if (j && j->fichier == fichier) {
            j->fichier = nouveau;
            e.lignes.push_back(lignejournal(*j));
            e.renomme += e.lignes.back();
        } else {
            e.reste += l;
            e.reste += "\r\n";
            e.renomme += l;
        }
        e.renomme += "\r\n";
    }
    return e;
}

bool ecrirejournal(const std::string& dossiergroupe, const LigneJournal& l) {
    const std::string ligne = lignejournal(l);
    // A room finishing a lesson together queues at the lock: a copy that
    // waited its turn in vain waits twice more before the line is given up.
    Changement m = Changement::occupee;
    // Only occupee is retried; any other result ends the loop, and only faite counts as written.
    for (int essai = 0; essai < 3 && m == Changement::occupee; ++essai)
        m = modifierfichier(dossiergroupe + std::string(nomjournal),
                            [&](bool, std::string& contenu) {
                                contenu = ajouterjournal(contenu, {ligne});
                                return true;
                            });
    return m == Changement::faite;
}

bool deplacerjournal(const std::string& groupeancien, std::string_view ancien,
                     const std::string& groupenouveau, std::string_view nouveau) {
    const std::string source = groupeancien + std::string(nomjournal);
    const std::string cible = groupenouveau + std::string(nomjournal);
    // Without a source journal there is nothing to move, which counts as success.
    if (!existechemin(source)) return true;
    if (source == cible) {
        const Changement m = modifierfichier(source, [&](bool existe, std::string& contenu) {
            if (!existe) return false;
            Extraction e = extrairejournal(contenu, ancien, nouveau);
            // No matching line leaves the file untouched, which is reported as inchangee and
            // counted a success; rewriting through ajouterjournal also drops unparsable lines.
            if (e.lignes.empty()) return false;
            contenu = ajouterjournal(e.renomme, {});
            return true;
        });
        return m == Changement::faite || m == Changement::inchangee;
    }
    std::vector<std::string> lignesdeplacees;
    std::string lu;
    // This first read happens without the lock and only gathers the lines to copy; if none are
    // found there is nothing to move.
    if (!lirefichier(source, lu)) return false;
    lignesdeplacees = extrairejournal(lu, ancien, nouveau).lignes;
    if (lignesdeplacees.empty()) return true;
    // In the new journal first: a failure between the two leaves the lines
    // twice, never nowhere.
    if (modifierfichier(cible, [&](bool, std::string& contenu) {
            contenu = ajouterjournal(contenu, lignesdeplacees);
            return true;
        }) != Changement::faite)
        return false;
    const Changement m = modifierfichier(source, [&](bool existe, std::string& contenu) {
        if (!existe) return false;
        // reste is taken from the content read under the source's lock.
        contenu = extrairejournal(contenu, ancien, nouveau).reste;
        // A journal whose last lines left goes, so that a group emptied by
        // moves leaves an empty folder the registration screen tidies.
        if (!contenu.empty()) return true;
        supprimerfichier(source);
        // After deleting the file, returning false keeps it from being rewritten, and the
        // inchangee result counts as success.
        return false;
    });
    return m == Changement::faite || m == Changement::inchangee;
}

bool verserjournal(const std::string& groupeancien, const std::string& groupenouveau) {
    const std::string source = groupeancien + std::string(nomjournal);
    const std::string cible = groupenouveau + std::string(nomjournal);
    if (!existechemin(source)) return true;
    bool verse = true;
    // Under the old journal's lock: a line a pupil adds meanwhile waits, and
    // lands in the journal left after. Into the new journal first: a failure
    // between the two leaves the lines twice, never nowhere.
    const Changement m = modifierfichier(source, [&](bool existe, std::string& contenu) {
        if (!existe) return false;
        std::vector<std::string> versees;
        // Only lines that parse are carried over.
        for (std::string_view l : lignes(contenu))
            if (lirelignejournal(l)) versees.emplace_back(l);
        verse = modifierfichier(cible, [&](bool, std::string& c) {
                    c = ajouterjournal(c, versees);
                    return true;
                }) == Changement::faite;
        // The old journal is deleted only when the new one took the lines. The callback always
        // returns false, so success means verse is still true and the result is inchangee.
        if (verse) supprimerfichier(source);
        return false;
    });
    return verse && m == Changement::inchangee;
}
