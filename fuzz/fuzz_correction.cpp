// The answer check: any typed rows and expected texts compared without harm;
// an answer written as expected matches it, and so does one with its two
// members swapped; the worths, marks and thermometer stay within their ranges.
#include "commun.h"
#include "core/etat.h"
#include "engine/correction.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>

namespace {
// The left and right members of a row, split at its first "=".
std::pair<std::string, std::string> membres(const std::string& s) {
    // With no "=" the whole row is the left member and the right one is empty; with several, the
    // right member keeps every later "=", e.g. "a=b=c" gives "a" and "b=c".
    const size_t p = s.find('=');
    if (p == std::string::npos) return {s, ""};
    return {s.substr(0, p), s.substr(p + 1)};
}

void comparer(const std::string& haut, const std::string& bas, const std::string& attendu) {
    // Copies are taken before both calls, so the check that follows covers the plain form and the
    // form with true as its fourth argument.
    const auto termes = etat.termes;
    const std::string c3 = etat.chaines[3], c4 = etat.chaines[4];
    const bool juste = reponsescorrespondent(haut, bas, attendu);
    reponsescorrespondent(haut, bas, attendu, true);
    // The evaluator's work strings are the callers' own.
    EXIGER(etat.termes == termes && etat.chaines[3] == c3 && etat.chaines[4] == c4);

    // The expected text built below joins the two rows with "&", so rows holding "&" or "?" are
    // left out of the checks that follow.
    auto libre = [](const std::string& s) { return s.find_first_of("?&") == std::string::npos; };
    if (!libre(haut) || !libre(bas)) return;
    EXIGER(reponsescorrespondent(haut, bas, haut + "&" + bas));
    const auto [hg, hd] = membres(haut);
    const auto [bg, bd] = membres(bas);
    // The swap is checked only when each right member holds no further "=", since membres splits
    // at the first one: "a=b=c" would swap to "b=c=a".
    if (hd.find('=') != std::string::npos || bd.find('=') != std::string::npos) return;
    EXIGER(reponsescorrespondent(hd + "=" + hg, bd + "=" + bg, attendu) == juste);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    FuzzedDataProvider f(donnees, taille);
    // These slots get known non-empty values, so the check in comparer that they are left alone
    // compares real content.
    etat.termes[1] = "12";
    etat.chaines[3] = "douze";
    const std::string haut = f.ConsumeRandomLengthString(60);
    const std::string bas = f.ConsumeRandomLengthString(60);
    const std::string attendu = f.ConsumeRandomLengthString(60);
    comparer(haut, bas, attendu);

    // Numeric answers.
    const bool serree = f.ConsumeBool();
    const Jugement j = jugernumerique(attendu, haut, serree);
    EXIGER(jugernumerique(attendu, attendu, serree) == Jugement::juste);
    // With the tight judgement, "presque" never comes back, whatever the two texts.
    if (serree) EXIGER(j != Jugement::presque);
    const float tolerance = f.ConsumeFloatingPointInRange<float>(0, 10);
    EXIGER(dansletolerance(attendu, haut, tolerance) == dansletolerance(haut, attendu, tolerance));
    const double v = valeurtexte(haut);
    EXIGER(!std::isnan(v));
    // The range keeps n to eight digits; for example n = -42 gives " -42 cm", which must read as
    // exactly -42.0.
    const long n = f.ConsumeIntegralInRange<long>(-99999999, 99999999);
    EXIGER(valeurtexte(" " + std::to_string(n) + " cm") == static_cast<double>(n));

    // Worths and marks.
    const auto point = f.ConsumeIntegral<int16_t>();
    const auto max = f.ConsumeIntegral<int16_t>();
    const auto etapes = f.ConsumeIntegral<int16_t>();
    const auto progression = f.ConsumeIntegral<int16_t>();
    const bool carres = f.ConsumeBool();
    EXIGER(apreserreur(point) <= point && apresapeupres(point) <= point);
    // At or below -32000 a loss may leave the point where it is; above that, each loss lowers it
    // strictly.
    if (point > -32000) EXIGER(apreserreur(point) < point && apresapeupres(point) < point);
    EXIGER(apresetapefausse(point, max, etapes) >= -35);
    const int16_t comptage = apreserreurcomptage(point, max, etapes, carres);
    if (point > 0) EXIGER(comptage >= -10);
    const int16_t borne = borneperte(point, progression);
    // A negative bound is never below -25 and its size never exceeds the progression; the bound is
    // never below the point.
    EXIGER(borne >= -25 && (borne >= 0 || -borne <= progression));
    EXIGER(borne == point || borne > point);
    const int16_t resultat = resultatitem(point, max);
    EXIGER(resultat == 1 || resultat == 2);
    std::array<int16_t, 5> resultats{};
    for (auto& r : resultats)
        r = f.ConsumeIntegral<int16_t>();
    // The index runs from -2 to 6, past both ends of the five results, and valeuritem must still
    // give 40 or 50.
    const int16_t valeur = valeuritem(f.ConsumeIntegralInRange<int>(-2, 6), resultats);
    EXIGER(valeur == 40 || valeur == 50);
    const auto note = f.ConsumeIntegral<int16_t>();
    const float penalite = f.ConsumeFloatingPointInRange<float>(-1, 2);
    const Notation notation = noteapresitem(note, penalite, point, max);
    EXIGER(notation.note >= 5 && notation.penalite >= 0.25f && notation.penalite <= 2.1f);
    const char c = caractereetat(note);
    // The character is 48 plus the note clamped to 0..100: note 7 gives '7', note 150 gives code
    // 148, note -3 gives '0'.
    EXIGER(static_cast<unsigned char>(c) == 48 + std::clamp<int>(note, 0, 100));
    EXIGER(!appreciation(note).empty());
    const Mouvement m = mouvementthermometre(progression, point);
    EXIGER(m.progression >= 0 && m.progression <= 100);
    EXIGER(m.delai >= 0 && m.delai <= 0.15);

    // The lesson's record moved to the end of the history.
    const std::string histoire = f.ConsumeRandomLengthString(600);
    const int lecon = f.ConsumeIntegralInRange<int>(-5, 1200);
    const std::string h = historique(histoire, lecon, c);
    // Whatever the history's length, the result holds 4 to 528 characters and ends with three
    // digits followed by the state character c.
    EXIGER(h.size() <= 528 && h.size() >= 4 && h.back() == c);
    EXIGER(std::all_of(h.end() - 4, h.end() - 1, [](char k) { return k >= '0' && k <= '9'; }));

    // The next item: 1..4, never the one just shown when the results are sane.
    int16_t courant = f.ConsumeIntegral<int16_t>(), precedent = f.ConsumeIntegral<int16_t>();
    int16_t avantdernier = f.ConsumeIntegral<int16_t>();
    // Only results 1..4 are checked for 0..2; slot 0 may hold any value.
    const bool sain = courant >= 0 && courant <= 4 && precedent >= 0 && precedent <= 4 &&
                      std::all_of(resultats.begin() + 1, resultats.end(),
                                  [](int16_t r) { return r >= 0 && r <= 2; });
    const int16_t ancien = precedent;
    // The three positions are passed by reference: afterwards current and previous both hold the
    // chosen item, and the one before last holds the old previous.
    const int16_t item = choisiritem(courant, precedent, avantdernier, resultats);
    EXIGER(item >= 1 && item <= 4 && courant == item && precedent == item && avantdernier == ancien);
    if (sain) EXIGER(item != ancien);

    // The help window's operations: blanks added around signs, nothing else.
    EXIGER(sansaucunblanc(espacer(haut)) == sansaucunblanc(haut));
    std::string eh = haut, eb = bas;
    // Both rows are changed in place; neither keeps any ".".
    preparerecriture(eh, eb);
    EXIGER(eh.find('.') == std::string::npos && eb.find('.') == std::string::npos);
    return 0;
}
