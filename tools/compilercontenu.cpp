// Compiles content/ into data/: lesson files, pictures, menu, sequences, guide,
// annexes and corrigé, then checks them as the player will use them. Run from
// the repository (or give its folder); prints what is wrong and writes nothing
// then. With --comptes it also prints what the content holds, with --sequences
// each sequence as its lessons' titles in order.
#include "contenu/contenu.h"

#include "core/etat.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    bool compter = false, sequences = false;
    fs::path racine = fs::current_path();
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--comptes")
            compter = true;
        else if (std::string(argv[i]) == "--sequences")
            sequences = true;
        else
            racine = argv[i];
    }
    initialiseretat();
    const contenu::Contenu c = contenu::lirecontenu(racine / "content");
    const std::vector<std::string> erreurs = contenu::verifier(c);
    for (const std::string& e : erreurs)
        std::cerr << e << "\n";
    if (!erreurs.empty()) return 1;
    const fs::path donnees = racine / "data";
    const auto fichiers = contenu::compiler(c);
    // Files the sources no longer give are removed, so data/ is exactly what they give.
    std::vector<fs::path> perimes;
    for (const auto& f : fs::recursive_directory_iterator(donnees)) {
        const std::string relatif = fs::relative(f.path(), donnees).generic_string();
        if (f.is_regular_file() && contenu::fichiergenere(relatif) && !fichiers.count(relatif))
            perimes.push_back(f.path());
    }
    for (const fs::path& p : perimes)
        fs::remove(p);
    int ecrits = 0;
    for (const auto& [nom, octets] : fichiers) {
        const fs::path chemin = donnees / nom;
        fs::create_directories(chemin.parent_path());
        std::string ancien;
        if (contenu::lire(chemin, ancien) && ancien == octets) continue;
        std::ofstream f(chemin, std::ios::binary);
        f << octets;
        if (!f) {
            std::cerr << nom << ": écriture impossible\n";
            return 1;
        }
        ++ecrits;
    }
    if (compter) std::cout << contenu::comptes(c) << "\n";
    if (sequences) std::cout << contenu::sequencestitres(c) << "\n";
    std::cout << c.lecons.size() << " leçons, " << c.figures.size() << " images, " << ecrits
              << " fichiers réécrits\n";
    return 0;
}
