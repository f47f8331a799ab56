// The work journal: any bytes read line by line without harm; every line that
// reads is written back as the same line, and an append keeps every line
// that reads, up to the journal's bound.
#include "commun.h"
#include "students/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view contenu = texte(donnees, taille);
    const std::vector<LigneJournal> lu = lirejournal(contenu);
    for (const LigneJournal& l : lu) {
        EXIGER(l.lecon >= 0 && l.lecon <= 999);
        EXIGER(l.note == noteabandon || (l.note >= 0 && l.note <= 100));
        const std::string ecrite = lignejournal(l);
        EXIGER(ecrite.find('\n') == std::string::npos && ecrite.find('\r') == std::string::npos);
        const auto relu = lirelignejournal(ecrite);
        EXIGER(relu.has_value() && *relu == l);
    }
    // A line made from these bytes as a file name stays one line that reads.
    LigneJournal n{"01/01/2027", "08:00", std::string(contenu.substr(0, 40)), 1, 50, 3, {}, {}};
    const std::string l = lignejournal(n);
    EXIGER(lirelignejournal(l).has_value());
    const std::string apres = ajouterjournal(contenu, {l});
    const std::vector<LigneJournal> relus = lirejournal(apres);
    EXIGER(relus.size() == std::min(lu.size() + 1, maxlignesjournal));
    EXIGER(!relus.empty() && relus.back().fichier == lirelignejournal(l)->fichier);
    return 0;
}
