// A classroom on one folder: thirty pupils' computers registering into one
// group at the same moment and saving their results, thirty more into a group
// that has room for twenty, their teacher changing, renaming and deleting
// pupils meanwhile, and two teachers' editors saving sequences and lessons of
// one file. Every process is a driver of the program's own saving code.
// QUADRIVEL_CLASSE_FOIS sets the results each pupil saves (40 by default;
// scripts/classe.sh runs it longer).
#include "core/etat.h"
#include "engine/lecons.h"
#include "outils.h"
#include "pilotes/lancement.h"
#include "platform/fichiers.h"
#include "students/eleve.h"
#include "students/sequences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


namespace {
struct Processus : Pilote {
    std::string lu;
    int statut = -1;
};

Processus lancer(const std::vector<std::string>& arguments) {
    Processus p;
    static_cast<Pilote&>(p) = lancerpilote(QUADRIVEL_PILOTE_CLASSE, arguments);
    return p;
}

void attendre(Processus& p) {
    char bloc[4096];
    for (ssize_t n; (n = ::read(p.sortie, bloc, sizeof bloc)) > 0;)
        p.lu.append(bloc, static_cast<size_t>(n));
    ::close(p.sortie);
    ::waitpid(p.pid, &p.statut, 0);
}

bool finibien(const Processus& p) {
    return WIFEXITED(p.statut) && WEXITSTATUS(p.statut) == 0;
}

std::unique_ptr<Etat> lireetat(const std::string& chemin) {
    std::string c;
    if (!lirefichier(chemin, c)) return nullptr;
    auto e = std::make_unique<Etat>();
    if (lirecontenueleve(c, 0, *e) != 0) return nullptr;
    return e;
}

int resultats(const Etat& e, int fois) {
    int n = 0;
    for (int k = 0; k < fois; ++k)
        n += e.etatlecons[static_cast<size_t>(k)] == '\x94';
    return n;
}
} // namespace

TEST(Classe, ThirtyComputersOneFolderNothingLost) {
    const char* f = std::getenv("QUADRIVEL_CLASSE_FOIS");
    const int fois = f ? std::max(2, std::atoi(f)) : 40;
    DossierTemporaire d;
    const std::string eleves = d.chemin + "eleves" + separateur;
    const std::string donnees = d.chemin + "donnees" + separateur;
    ASSERT_TRUE(creerdossier(d.chemin + "eleves"));
    ASSERT_TRUE(creerdossier(d.chemin + "donnees"));
    const std::string depart = d.chemin + "depart";

    // Thirty pupils of group 1; the last two have names that give one file name.
    std::vector<std::pair<std::string, std::string>> noms;
    for (int i = 0; noms.size() < 28; ++i) {
        const std::string prenom = std::string("ANNE") + static_cast<char>('A' + i % 26) +
                                   static_cast<char>('A' + i / 26);
        bool libre = true;
        for (const auto& [p, n] : noms)
            libre = libre && calculernomfichier(p, n).nom != calculernomfichier(prenom, "MARTIN").nom;
        if (libre) noms.push_back({prenom, "MARTIN"});
    }
    noms.push_back({"MARIE", "DUPONT"});
    noms.push_back({"MARIE", "DUPTON"});
    ASSERT_EQ(calculernomfichier("MARIE", "DUPONT").nom, calculernomfichier("MARIE", "DUPTON").nom);

    // Group 3 holds twenty pupils: room for twenty more.
    const std::string groupe3 = eleves + nomdossiergroupe("3");
    ASSERT_TRUE(creerdossier(groupe3));
    for (int i = 0; compterfichiersgroupe(groupe3) < 20; ++i) {
        auto e = std::make_unique<Etat>();
        e->prenomeleve = std::string("DEJA") + static_cast<char>('A' + i % 26) +
                         static_cast<char>('A' + i / 26);
        e->nomeleve = "LA";
        e->etatlecons = std::string(505, '#');
        ecrirefichier(groupe3 + separateur + calculernomfichier(e->prenomeleve, e->nomeleve).nom,
                      contenueleve(*e));
    }

    std::vector<Processus> pupitres, attente;
    for (const auto& [p, n] : noms)
        pupitres.push_back(
            lancer({"eleve", eleves, "1", p, n, std::to_string(fois), depart}));
    std::set<std::string> nomsattente;
    for (int i = 0; nomsattente.size() < 30; ++i) {
        const std::string prenom = std::string("NOUVEAU") + static_cast<char>('A' + i % 26) +
                                   static_cast<char>('A' + i / 26);
        if (!nomsattente.insert(calculernomfichier(prenom, "ROY").nom).second) continue;
        attente.push_back(lancer({"eleve", eleves, "3", prenom, "ROY", "0", depart}));
    }
    const std::string g1 = std::string(nomdossiergroupe("1")) + separateur;
    auto fichier = [&](int i) { return calculernomfichier(noms[i].first, noms[i].second).nom; };
    Processus enseignant = lancer({"enseignant", eleves, "1", fichier(0), fichier(1), fichier(2),
                                   std::to_string(fois / 2)});
    Processus editeurs[2] = {lancer({"editeur", donnees, "1", "20"}),
                             lancer({"editeur", donnees, "2", "20"})};
    ASSERT_TRUE(ecrirefichier(depart, "go"));
    for (Processus& p : pupitres)
        attendre(p);
    for (Processus& p : attente)
        attendre(p);
    attendre(enseignant);
    for (Processus& p : editeurs)
        attendre(p);

    // Registration: thirty distinct files but for the pair of one file name.
    int inscrits = 0, doubles = 0, ecrits = 0, supprimes = 0;
    for (size_t i = 0; i < pupitres.size(); ++i) {
        const Processus& p = pupitres[i];
        SCOPED_TRACE(noms[i].first + " " + noms[i].second + ": " + p.lu);
        EXPECT_TRUE(finibien(p));
        inscrits += p.lu.find("inscrit") != std::string::npos;
        doubles += p.lu.find("double") != std::string::npos;
        // The third pupil is deleted by his teacher: his results go with him.
        if (i != 2 && p.lu.find("resultats") != std::string::npos) ecrits += fois;
        if (p.lu.find("supprime") != std::string::npos) ++supprimes;
    }
    EXPECT_EQ(inscrits, 29);
    EXPECT_EQ(doubles, 1);
    EXPECT_TRUE(finibien(enseignant)) << enseignant.lu;
    EXPECT_LE(supprimes, 1);

    // Every file read whole, named after the pupil it holds; the results of
    // every pupil still registered all there.
    int trouves = 0, fichiers = 0, abimes = 0;
    std::set<std::string> vus;
    for (const std::string& dossier : {std::string("qdr#01"), std::string("qdr#09")}) {
        for (const std::string& nom : listerfichiers(eleves + dossier)) {
            if (nom[0] == '.') continue;
            ++fichiers;
            auto e = lireetat(eleves + dossier + separateur + nom);
            if (!e) {
                ++abimes;
                continue;
            }
            EXPECT_EQ(calculernomfichier(e->prenomeleve, e->nomeleve).nom, nom);
            EXPECT_TRUE(vus.insert(e->prenomeleve + " " + e->nomeleve).second);
            trouves += resultats(*e, fois);
            EXPECT_EQ(resultats(*e, fois), fois) << nom;
        }
    }
    EXPECT_EQ(abimes, 0);
    EXPECT_EQ(trouves, ecrits); // no result lost
    EXPECT_EQ(ecrits, 28 * fois);
    EXPECT_EQ(fichiers, 28); // 29 registered, one deleted
    EXPECT_FALSE(ouvrable(eleves + g1 + fichier(2)));
    // The teacher's changes are there beside the results.
    auto modifie = lireetat(eleves + g1 + fichier(0));
    ASSERT_TRUE(modifie);
    EXPECT_EQ(modifie->reprisepermise, 0);
    EXPECT_FALSE(ouvrable(eleves + g1 + fichier(1)));
    EXPECT_EQ(vus.count(noms[1].first + "-LUC MARTIN"), 1u);

    // Group 3 is full and no more.
    int pleins = 0, entres = 0;
    for (Processus& p : attente) {
        EXPECT_TRUE(finibien(p)) << p.lu;
        pleins += p.lu.find("plein") != std::string::npos;
        entres += p.lu.find("inscrit") != std::string::npos;
    }
    EXPECT_EQ(entres, 20);
    EXPECT_EQ(pleins, 10);
    EXPECT_EQ(compterfichiersgroupe(groupe3), 40);

    // Both editors' last sequences and lessons are in their shared files.
    for (const Processus& p : editeurs)
        EXPECT_TRUE(finibien(p));
    initialiseretat();
    etat.dossierlogiciel = donnees;
    for (int n = 1; n <= 2; ++n) {
        for (int s : {20 + n, 22 + n}) {
            liresequence(1 + 25L * (s - 1), 25);
            EXPECT_EQ(etat.listesequence.substr(0, 4), std::to_string(n) + ":20") << s;
            liresequence(positionsequence(s), longueurlistesequence);
            EXPECT_EQ(etat.listesequence, enregistrementsequence(" 20,")) << s;
        }
        ASSERT_TRUE(lirelecon(400 + n));
        EXPECT_EQ(etat.enonce[1][1], std::to_string(n) + ":20");
    }
    std::cout << "Classe : " << ecrits << " résultats écrits (élève supprimé à part), " << trouves << " trouvés, "
              << fichiers << " fichiers, " << doubles << " doublon refusé, " << abimes
              << " abîmés ; groupe de 20 : " << entres << " inscrits, " << pleins
              << " refusés (plein)\n";
}
