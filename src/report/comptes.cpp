/*
 * Turns a pupil's status string and 4-character history into the report's counts, and formats them
 * as labels, a retry list, CSV fields and file names. Marks are read as character code minus 48
 * throughout. seuilreussite, through critereborne, gives the single threshold that estreussie,
 * compterbilan and casesbilan all compare against, so an out-of-range criterion is held within
 * 0..3 everywhere.
 */
#include "report/comptes.h"

#include "platform/texte.h"

#include <algorithm>
#include <array>

namespace {
int critereborne(int critere) {
    return std::clamp(critere, 0, 3);
}

// The lesson of a history entry's first three characters, 0 when they are not
// three digits.
int leconentree(std::string_view e) {
    // Reads e[0..2] with no size check; each caller passes a 4-character entry.
    int n = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (e[i] < '0' || e[i] > '9') return 0;
        n = n * 10 + (e[i] - '0');
    }
    return n;
}

std::string nombre(long n) {
    return std::to_string(n);
}

} // namespace

std::string nomtheme(int j) {
    return cp1252(themes[static_cast<size_t>(std::clamp(j, 0, nombrethemes - 1))].nom);
}

std::string libelletheme(int j) {
    const Theme& t = themes[static_cast<size_t>(std::clamp(j, 0, nombrethemes - 1))];
    return nomtheme(j) + " (" + nombre(t.premiere) + cp1252(" à") +
           str(static_cast<long>(t.derniere)) + ")";
}

int seuilreussite(int critere) {
    // Criterion 0 gives 90 and 3 gives 60; 7 is held to 3 and also gives 60.
    return 90 - 10 * critereborne(critere);
}

std::string textecritere(int critere) {
    return nombre(seuilreussite(critere)) + " et +";
}

bool estnote(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Codes 48..148 are the marks 0..100 read as unsigned bytes, so "#" is no mark.
    return u >= 48 && u <= 148;
}

bool estreussie(char c, int critere) {
    return estnote(c) && static_cast<unsigned char>(c) >= 48 + seuilreussite(critere);
}

ComptesBilan compterbilan(std::string_view etatlecons, std::string_view historique, int critere) {
    ComptesBilan r;
    for (int j = 0; j < nombrethemes; ++j) {
        const Theme& t = themes[static_cast<size_t>(j)];
        LigneTheme& l = r.themes[static_cast<size_t>(j)];
        // Stops at the end of etatlecons, so a short string counts only the lessons it holds.
        for (int n = t.premiere; n <= t.derniere && static_cast<size_t>(n) <= etatlecons.size();
             ++n) {
            const char c = etatlecons[static_cast<size_t>(n - 1)];
            if (!estnote(c)) continue;
            ++l.terminees;
            l.somme += static_cast<unsigned char>(c) - 48;
            if (estreussie(c, critere)) ++l.reussies;
        }
        r.reussies += l.reussies;
        r.terminees += l.terminees;
    }
    // Failed entries are listed as they come, so a lesson failed twice appears twice. The list
    // stops at maxnonreussies.
    for (size_t p = 0; p + 4 <= historique.size(); p += 4) {
        if (r.nonreussies.size() >= static_cast<size_t>(maxnonreussies)) break;
        const std::string_view e = historique.substr(p, 4);
        const int n = leconentree(e);
        if (n >= 1 && n <= 500 && estnote(e[3]) && !estreussie(e[3], critere))
            r.nonreussies.push_back(n);
    }
    return r;
}

std::vector<CaseBilan> casesbilan(std::string_view historique, int critere) {
    // The latest entry of each lesson: 0 none, 1 failed, 2 succeeded.
    std::array<char, 501> dernier{};
    // Later entries overwrite earlier ones, so each lesson's last marked result decides its cell.
    // Index 0 stays unused.
    for (size_t p = 0; p + 4 <= historique.size(); p += 4) {
        const std::string_view e = historique.substr(p, 4);
        const int n = leconentree(e);
        if (n < 1 || n > 500 || !estnote(e[3])) continue;
        dernier[static_cast<size_t>(n)] = estreussie(e[3], critere) ? 2 : 1;
    }
    std::vector<CaseBilan> r;
    for (int n = 1; n <= 500 && r.size() < static_cast<size_t>(maxcases); ++n)
        if (dernier[static_cast<size_t>(n)]) r.push_back({n, dernier[static_cast<size_t>(n)] == 2});
    return r;
}

std::string textereprise(const std::vector<CaseBilan>& cases) {
    std::string r;
    for (const CaseBilan& c : cases) {
        if (c.reussie) continue;
        const std::string n = nombre(c.lecon);
        // Pads to three digits: 7 gives "007".
        r += std::string(3 - std::min<size_t>(3, n.size()), '0') + n;
    }
    return r;
}

std::string champcsv(std::string_view t) {
    std::string r;
    // A formula-like text gets a leading "'". A ";", a quote or a line end then wraps the field in
    // quotes with inner quotes doubled, so a"b;c becomes "a""b;c".
    if (!t.empty() && std::string_view("=+-@").find(t.front()) != std::string_view::npos) r = "'";
    r += t;
    if (r.find_first_of(";\"\r\n") == std::string::npos) return r;
    std::string q = "\"";
    for (char c : r) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

std::string textecsv(const std::vector<FicheBilan>& fiches) {
    const std::string fl = "\r\n";
    std::string r = "\xEF\xBB\xBF";
    r += "Groupe;Nom;Prénom";
    for (const Theme& t : themes) {
        const std::string n = t.nom;
        r += ";" + n + " : réussies;" + n + " : terminées;" + n + " : moyenne";
    }
    r += ";Leçons non réussies;Remarque" + fl;
    for (const FicheBilan& f : fiches) {
        r +=
            champcsv(utf8(f.groupe)) + ";" + champcsv(utf8(f.nom)) + ";" + champcsv(utf8(f.prenom));
        if (f.abime) {
            // A damaged line still fills every column: 25 empty fields for the themes and the
            // failed lessons, then the remark.
            r += std::string(3 * nombrethemes + 1, ';') + ";" +
                 champcsv("Le fichier de cet utilisateur est abîmé.") + fl;
            continue;
        }
        for (const LigneTheme& l : f.comptes.themes)
            r += ";" + nombre(l.reussies) + ";" + nombre(l.terminees) + ";" +
                 (l.amoyenne() ? nombre(l.moyenne()) : "");
        std::string nonreussies;
        for (int n : f.comptes.nonreussies)
            nonreussies += (nonreussies.empty() ? "" : ", ") + nombre(n);
        r += ";" + champcsv(nonreussies) + ";" + fl;
    }
    return r;
}

std::string nomfichiercsv(std::string_view groupe, std::string_view date) {
    std::string iso;
    // Only a ten-character jj/mm/aaaa date is rearranged into aaaa-mm-jj; anything else leaves the
    // date out of the name.
    if (date.size() == 10 && date[2] == '/' && date[5] == '/')
        iso = std::string(date.substr(6, 4)) + "-" + std::string(date.substr(3, 2)) + "-" +
              std::string(date.substr(0, 2));
    return "bilan-groupe-" + std::string(groupe) + (iso.empty() ? "" : "-" + iso) + ".csv";
}

std::string textegroupe(std::string_view suffixe, int groupe) {
    if (!suffixe.empty()) return std::string(suffixe);
    // The number is clamped to 0..99 and written on two digits: 7 gives "07", 120 gives "99".
    const int g = std::clamp(groupe, 0, 99);
    return std::string(1, static_cast<char>('0' + g / 10)) + static_cast<char>('0' + g % 10);
}
