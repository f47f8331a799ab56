// The evaluator: any rows computed without harm; a result only when there is
// no error, shown in the display form, and that shown value computes to
// itself. The input is the upper row, a line end, then the lower row.
#include "commun.h"
#include "core/etat.h"
#include "engine/evaluateur.h"

#include <algorithm>
#include <string>

namespace {
bool lettre(char c) {
    return c >= 'A' && c <= 'z';
}

bool avecunelettre(const std::string& s) {
    return std::any_of(s.begin(), s.end(), lettre);
}

// A character the evaluator reads, before the row's first "=".
bool calculable(const std::string& s) {
    static const std::string lus = "0123456789+-*/().,\xD7\xF7\xB2\xB3\xFE\xE3";
    const std::string avant = s.substr(0, s.find('='));
    return avant.find_first_of(lus) != std::string::npos;
}

bool chiffres(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "12 345,5", "-0,5": a sign, digits in groups of three from 10 000 on, at
// most three decimals with no trailing zero.
bool formeaffichee(std::string_view s) {
    const bool negatif = !s.empty() && s[0] == '-';
    if (negatif) s.remove_prefix(1);
    const size_t virgule = s.find(',');
    if (virgule != std::string_view::npos) {
        const std::string_view d = s.substr(virgule + 1);
        if (!chiffres(d) || d.size() > 3 || d.back() == '0') return false;
        s = s.substr(0, virgule);
    }
    std::string entier;
    const size_t blanc = s.find(' ');
    if (blanc == std::string_view::npos) {
        if (!chiffres(s)) return false;
        entier = s;
        if (!negatif && entier.size() > 4) return false;
    } else {
        if (blanc == 0 || blanc > 3 || !chiffres(s.substr(0, blanc))) return false;
        for (size_t i = blanc; i < s.size(); i += 4)
            if (s[i] != ' ' || !chiffres(s.substr(i + 1, 3)) || s.substr(i + 1).size() < 3)
                return false;
        entier = sansaucunblanc(s);
        if (entier.size() < 5) return false;
    }
    if (entier.size() > 1 && entier[0] == '0') return false;
    return !(negatif && entier == "0" && virgule == std::string_view::npos);
}

int16_t calculer(const std::string& haut, const std::string& bas) {
    etat.termes[1] = haut;
    etat.termes[2] = bas;
    etat.chaines[3] = etat.chaines[4] = "avant";
    int16_t code = -1;
    evaluer(code);
    EXIGER(etat.termes[1] == haut && etat.termes[2] == bas);
    return code;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string_view t = texte(donnees, taille);
    const std::string haut(premiereligne(t));
    const std::string bas(premiereligne(t));
    for (size_t i = 0; i < etat.valeurs.size(); ++i)
        etat.valeurs[i] = static_cast<int16_t>(i * 7);
    const auto valeurs = etat.valeurs;

    const int16_t code = calculer(haut, bas);
    EXIGER(etat.valeurs == valeurs);
    const std::string affichage = etat.chaines[3], valeur = etat.chaines[4];
    EXIGER(code == 0 || code == 1 || code == 2);
    if (code != 0) {
        // An error gives no result, but for the sign of a value too large.
        const bool tropgrand = code == 1 && affichage == "-999999" && valeur == "-999999";
        EXIGER(tropgrand || (affichage.empty() && valeur.empty()));
    } else if (affichage.empty()) {
        // Not computed: a letter, or nothing to compute in the upper row.
        EXIGER(valeur.empty());
        EXIGER(avecunelettre(haut) || avecunelettre(bas) || !calculable(haut));
    } else {
        EXIGER(!avecunelettre(haut) && !avecunelettre(bas));
        EXIGER(formeaffichee(affichage));
        std::string point = affichage;
        std::replace(point.begin(), point.end(), ',', '.');
        EXIGER(valeur == point);
        // The value shown, typed again, computes to itself.
        EXIGER(calculer(affichage, "") == 0 && etat.chaines[3] == affichage);
    }

    // The two rows as the pupil typed them on the pad, each up to its "?".
    etat.lignestexte[0] = haut;
    etat.lignestexte[1] = bas;
    etat.pointsinterrogation = std::string(30, '?');
    etat.termes[1] = etat.termes[2] = "avant";
    int16_t drapeau = -1;
    contientlettre(drapeau);
    if (haut.find('?') == std::string::npos) {
        EXIGER(drapeau == 0 && etat.termes[1].empty() && etat.termes[2] == "avant");
    } else {
        EXIGER(etat.termes[1] == haut.substr(0, haut.find('?')));
        EXIGER(etat.termes[2] == bas.substr(0, bas.find('?')));
        EXIGER(etat.lignestexte[1].find('?') != std::string::npos);
        EXIGER(drapeau == (avecunelettre(etat.termes[1]) || avecunelettre(etat.termes[2])));
    }
    return 0;
}
