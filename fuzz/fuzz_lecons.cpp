// Lesson files: any bytes read without harm; the items read one by one are
// those of a whole read; a file written back from what was read holds its 960
// lines and reads back as the same items, in the writers' form.
#include "commun.h"
#include "core/etat.h"
#include "engine/lecons.h"

#include <vector>

namespace {
std::string adroite(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// a as the writers' form keeps it: text lines right-trimmed.
ItemLecon ecrit(ItemLecon a) {
    for (auto& l : a.enonce)
        l = adroite(l);
    for (auto& l : a.demarches)
        l = adroite(l);
    for (auto& l : a.operations)
        l = adroite(l);
    a.etiquettesfigure = adroite(a.etiquettesfigure);
    a.reponse = adroite(a.reponse);
    return a;
}

bool egaux(const ItemLecon& a, const ItemLecon& b) {
    return a.enonce == b.enonce && a.demarches == b.demarches && a.operations == b.operations &&
           a.numerofigure == b.numerofigure && a.etiquettesfigure == b.etiquettesfigure &&
           a.reponse == b.reponse;
}

bool sansfinligne(const ItemLecon& a) {
    auto propre = [](const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; };
    for (int l = 1; l <= 7; ++l)
        if (!propre(a.enonce[l])) return false;
    for (int m = 1; m <= 10; ++m)
        if (!propre(a.demarches[m]) || !propre(a.operations[m])) return false;
    return propre(a.etiquettesfigure) && propre(a.reponse);
}

size_t finsdeligne(const std::string& s) {
    size_t n = 0;
    for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2))
        ++n;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view contenu = texte(donnees, taille);
    std::vector<ItemLecon> tous(itemsparfichier);
    const bool entier = liredesitems(contenu, 1, itemsparfichier, tous.data());

    // One by one, as the item editor reads: the records that are whole, then
    // none after the first that is not.
    std::vector<ItemLecon> items(itemsparfichier);
    int lus = 0;
    for (int r = 1; r <= itemsparfichier; ++r) {
        ItemLecon it;
        if (!liredesitems(contenu, r, 1, &it)) break;
        EXIGER(lus == r - 1);
        EXIGER(sansfinligne(it));
        if (entier) EXIGER(egaux(it, tous[static_cast<size_t>(r - 1)]));
        items[static_cast<size_t>(r - 1)] = it;
        lus = r;
    }
    EXIGER(entier == (lus == itemsparfichier));
    if (lus < itemsparfichier) {
        ItemLecon it;
        EXIGER(!liredesitems(contenu, lus + 1, 1, &it));
    }

    // Written back through the item slots of the state, as the item editor saves.
    for (int e = 1; e <= itemsparfichier; ++e)
        itemversetat(items[static_cast<size_t>(e - 1)], e);
    const std::string fichier = textefichierlecons();
    EXIGER(finsdeligne(fichier) == static_cast<size_t>(itemsparfichier * lignesparitem));
    EXIGER(fichier.size() >= 2 && fichier.compare(fichier.size() - 2, 2, "\r\n") == 0);
    std::vector<ItemLecon> relus(itemsparfichier);
    EXIGER(liredesitems(fichier, 1, itemsparfichier, relus.data()));
    std::string encore;
    for (int e = 1; e <= itemsparfichier; ++e) {
        const ItemLecon& relu = relus[static_cast<size_t>(e - 1)];
        EXIGER(egaux(relu, ecrit(items[static_cast<size_t>(e - 1)])));
        EXIGER(egaux(itemdeletat(e), items[static_cast<size_t>(e - 1)]));
        encore += texteitem(relu);
    }
    EXIGER(encore == fichier);

    // The first lesson of the file, as the player loads it.
    leconcomplete();
    codelecon();

    // The file of a lesson number.
    if (taille >= 2) {
        const int lecon = 1 + (donnees[0] * 256 + donnees[1]) % 500;
        const std::string nom = nomfichierlecons(lecon);
        const int premiere = lecon - (emplacementlecon(lecon) - 1);
        EXIGER(emplacementlecon(lecon) >= 1 && emplacementlecon(lecon) <= leconsparfichier);
        EXIGER(premiere % leconsparfichier == 1);
        EXIGER(nom == "F" + std::to_string(premiere) + "-" + std::to_string(premiere + 7) + ".qdr");
    }
    return 0;
}
