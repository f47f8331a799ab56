// Answer lines of lesson items: any line read without harm, a coded line
// split as its code says, a plain answer cut into prefix, number and unit with
// nothing lost but blanks; numbers at the head of a text held within bounds.
#include "commun.h"
#include "engine/lecons.h"

#include <algorithm>

namespace {
bool dunombre(char c) {
    return c >= ',' && c <= '9';
}

void verifierreponse(std::string_view ligne) {
    const LigneReponse r = lirereponse(ligne);
    const size_t crochet = ligne.find(']');
    EXIGER(r.codee == (crochet != std::string_view::npos));
    EXIGER(!r.serree || (r.codee && ligne.find("-2[") != std::string_view::npos));
    std::string_view simple = ligne;
    if (r.codee) {
        EXIGER(r.points == std::clamp(valeurentete(ligne), -32768L, 32767L));
        EXIGER(r.etatactivite == (r.code < 0 ? 0 : r.code));
        if (r.code >= 0) {
            EXIGER(r.prefixe.empty() && r.nombre.empty());
            if (r.code != 7 && r.code != 10) EXIGER(r.unite.empty());
            return;
        }
        const size_t ouvert = ligne.find('[');
        if (ouvert == std::string_view::npos) {
            EXIGER(r.prefixe.empty() && r.nombre.empty() && r.unite.empty());
            return;
        }
        simple = ligne.substr(ouvert + 1);
    }
    // Prefix and unit trimmed, the number right-trimmed and starting as a
    // number does; nothing else is dropped.
    auto borde = [](const std::string& s) {
        return s.empty() || (s.front() != ' ' && s.back() != ' ');
    };
    EXIGER(borde(r.prefixe) && borde(r.unite));
    EXIGER(r.nombre.empty() || (dunombre(r.nombre.front()) && r.nombre.back() != ' '));
    EXIGER(std::none_of(r.prefixe.begin(), r.prefixe.end(), dunombre));
    EXIGER(sansaucunblanc(r.prefixe + r.nombre + r.unite) == sansaucunblanc(simple));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string_view t = texte(donnees, taille);
    // Every line of the input is an answer line.
    while (!t.empty()) {
        const std::string_view ligne = premiereligne(t);
        verifierreponse(ligne);
        const long v = valeurentete(ligne);
        EXIGER(v >= -1000000000L && v <= 1000000000L);
    }
    if (taille >= 8) {
        // A number as written reads back, within the bounds.
        uint64_t bits = 0;
        for (size_t i = 0; i < 8; ++i)
            bits = bits * 256 + donnees[i];
        const long long n = static_cast<int64_t>(bits) % 100000000000LL;
        const long attendu = static_cast<long>(std::clamp(n, -1000000000LL, 1000000000LL));
        EXIGER(valeurentete(std::to_string(n)) == attendu);
        EXIGER(valeurentete(" " + std::to_string(n) + " cm") == attendu);
    }
    return 0;
}
