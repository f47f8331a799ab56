/*
 * Test helpers that stand in for the program's surroundings. A temporary folder becomes the
 * working folder for its lifetime. While a MessagesEnregistres exists, message boxes are recorded
 * and answered from a queue. Other helpers write pupil files, read test data, capture a shell
 * command's output, and reset program state between screen tests.
 */
#include "outils.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    std::random_device r;
    fs::path p =
        fs::temp_directory_path() / ("quadrivel-test-" + std::to_string(r()) + std::to_string(r()));
    fs::create_directories(p);
    // The old folder is taken before moving, so the destructor can return to it.
    ancien = dossiercourant();
    // chemin is kept in Windows-1252 for the program's file functions; std::filesystem calls
    // convert it back with utf8.
    chemin = cp1252(p.string()) + separateur;
    changerdossier(chemin);
}

DossierTemporaire::~DossierTemporaire() {
    changerdossier(ancien);
    std::error_code e;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(fs::path(utf8(chemin)), e);
}

void DossierTemporaire::ecrire(const std::string& nom, const std::string& contenu) const {
    fs::path p = fs::path(utf8(chemin + nom));
    // Parent folders are created so nom may name a file in a subfolder.
    fs::create_directories(p.parent_path());
    ecrirefichier(chemin + nom, contenu);
}

std::string DossierTemporaire::lire(const std::string& nom) const {
    std::string s;
    lirefichier(chemin + nom, s);
    return s;
}

MessagesEnregistres::MessagesEnregistres() {
    remplacermessages([this](const std::string& texte, const std::string& titre, int style) {
        vus.push_back({texte, titre, style});
        // Queued answers are used first, oldest first.
        if (!reponses.empty()) {
            int r = reponses.front();
            reponses.pop_front();
            return r;
        }
        // The low three bits of style select the button set.
        switch (style & 7) {
        case boutonsouinon:
        case boutonsouinonannuler:
            return static_cast<int>(reponseoui);
        case boutonsreessayerannuler:
            return static_cast<int>(reponseannuler);
        default:
            return static_cast<int>(reponseok);
        }
    });
}

MessagesEnregistres::~MessagesEnregistres() {
    remplacermessages({});
}

std::string donneestest(const std::string& nom) {
    std::string s;
    lirefichier(cp1252(QUADRIVEL_TESTDATA) + separateur + nom, s);
    return s;
}

void nettoyerprogramme() {
    // Pending events are handled before screens and the window are destroyed; the second pass
    // handles events that the destruction produced.
    traiterevenements();
    viderregistre();
    detruirefenetreprincipale();
    traiterevenements();
    crochetfinprogramme = nullptr;
    messagessansreponse(false);
    simulermodeaffichage(nullptr);
    simulerecran({0, 0, 0});
    pausesinstantanees(false);
}

void ecrireeleves(const std::string& dossiergroupe, int n) {
    std::set<std::string> faits;
    // Counts distinct names, not turns: if two values of i give the same file name, the loop goes
    // on until n different files exist.
    for (int i = 0; static_cast<int>(faits.size()) < n; ++i) {
        Etat e;
        e.prenomeleve = "ANNE";
        e.nomeleve = "ROY" + std::to_string(i);
        e.etatlecons = std::string(505, '#');
        e.note = 100;
        e.penalite = 0.25f;
        const std::string nom = calculernomfichier(e.prenomeleve, e.nomeleve).nom;
        if (!faits.insert(nom).second) continue;
        ecrirefichier(dossiergroupe + nom, contenueleve(e));
    }
}

std::string sortiecommande(const std::string& commande) {
    std::string r;
    if (FILE* f = popen(commande.c_str(), "r")) {
        char bloc[4096];
        size_t n;
        // Reads 4096-byte blocks until fread returns 0; r stays empty when popen fails.
        while ((n = fread(bloc, 1, sizeof bloc, f)) > 0)
            r.append(bloc, n);
        pclose(f);
    }
    return r;
}
