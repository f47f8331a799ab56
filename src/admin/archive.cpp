/*
 * Names, reads and lists the folders that hold a year's archive, and makes a new one. A name is
 * the prefix, then the day as nomjour writes it, then "-n" from the second archive of a day.
 * lirenomarchive accepts only what nomarchive writes, so archives lists only such folders, newest
 * first. archiverannee makes a new folder, moves each group's note, journal and pupils' files into
 * it, and counts the results per group.
 */
#include "admin/archive.h"

#include "admin/inscriptions.h"
#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <algorithm>

namespace {
constexpr std::string_view prefixe = "archive-";
}

std::string nomarchive(const Archive& a) {
    std::string n = std::string(prefixe) + nomjour(a.jour);
    if (a.numero > 1) n += "-" + std::to_string(a.numero);
    return n;
}

std::optional<Archive> lirenomarchive(std::string_view nom) {
    if (nom.substr(0, prefixe.size()) != prefixe) return std::nullopt;
    nom.remove_prefix(prefixe.size());
    // The day is read from the 10 characters after the prefix; a name with nothing more is number
    // 1.
    const std::optional<Jour> jour = lirenomjour(nom.substr(0, 10));
    if (!jour) return std::nullopt;
    Archive a{*jour, 1};
    if (nom.size() == 10) return a;
    // "-2" to "-99", written as nomarchive writes it.
    const std::string_view n = nom.substr(10);
    // Accepted suffixes are "-" followed by one or two digits, the first not 0. "-1" passes here
    // but is refused below, since nomarchive never writes it.
    if (n.size() < 2 || n.size() > 3 || n[0] != '-' || n[1] == '0' ||
        !std::all_of(n.begin() + 1, n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    a.numero = std::stoi(std::string(n.substr(1)));
    if (a.numero < 2) return std::nullopt;
    return a;
}

std::string textearchive(const Archive& a) {
    std::string t = "du " + jourfrancais(a.jour);
    if (a.numero > 1) t += " (" + std::to_string(a.numero) + ")";
    return t;
}

std::vector<std::string> archives(const std::string& dossiereleves) {
    std::vector<std::pair<Archive, std::string>> l;
    for (const Entree& e : listerentrees(dossiereleves))
        if (e.sorte == Sorte::dossier)
            if (const std::optional<Archive> a = lirenomarchive(e.nom)) l.emplace_back(*a, e.nom);
    // Newest day first, and within a day the higher number first, so "-2" comes before the plain
    // name.
    std::sort(l.begin(), l.end(), [](const auto& x, const auto& y) {
        const long jx = numerojour(x.first.jour), jy = numerojour(y.first.jour);
        return jx != jy ? jx > jy : x.first.numero > y.first.numero;
    });
    std::vector<std::string> noms;
    for (auto& [a, n] : l)
        noms.push_back(std::move(n));
    return noms;
}

Archivage archiverannee(const std::string& dossiereleves, const Jour& aujourdhui,
                        const std::function<void(double)>& avancement) {
    Archivage r;
    // A folder of its own, made here and nowhere else: two teachers archiving
    // at once each get theirs.
    for (int n = 1; n <= 99 && r.dossier.empty(); ++n) {
        const std::string nom = nomarchive({aujourdhui, n});
        if (creerdossierneuf(dossiereleves + nom)) r.dossier = nom;
    }
    if (r.dossier.empty()) return r;
    const std::string archive = dossiereleves + r.dossier + separateur;
    const std::vector<int> groupes = groupescrees(dossiereleves);
    for (size_t i = 0; i < groupes.size(); ++i) {
        const int g = groupes[i];
        const std::string source = dossierdugroupe(dossiereleves, g);
        const std::string cible = dossierdugroupe(archive, g);
        GroupeArchive ga{g};
        // The note first: a pupil saving from now on finds where his file
        // went; then the journal, so that each pupil's lines are already there.
        if (creerdossier(cible.substr(0, cible.size() - 1)) && noterdepartgroupe(source, cible)) {
            ga.journal = verserjournal(source, cible);
            // Each registered pupil counts in eleves when archivereleve reports the save as done,
            // and otherwise in restes.
            for (const Inscription& e : lireinscriptions(source, maxinscriptions).inscriptions)
                (archivereleve(e.chemin, cible + nomcourt(e.chemin)) == Sauvegarde::faite
                     ? ga.eleves
                     : ga.restes)++;
        } else {
            // When the folder or the note fails, every pupil stays behind, and journal is true
            // only if the source has no journal file.
            ga.restes =
                static_cast<int>(lireinscriptions(source, maxinscriptions).inscriptions.size());
            ga.journal = !existechemin(source + std::string(nomjournal));
        }
        // An empty archived group is no group: its folder goes.
        if (ga.eleves == 0) supprimerdossier(cible.substr(0, cible.size() - 1));
        r.groupes.push_back(ga);
        // Progress is reported after each group: three groups report 1/3, 2/3, then 1.
        if (avancement)
            avancement(static_cast<double>(i + 1) / static_cast<double>(groupes.size()));
    }
    return r;
}
