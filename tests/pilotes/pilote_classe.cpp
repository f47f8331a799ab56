// One computer of a classroom, through the program's own saving code, for the
// classroom test: all of them work on one students folder at once.
//   pilote_classe eleve DOSSIER GROUPE PRENOM NOM FOIS DEPART
//     registers the pupil when the file DEPART appears, then finishes lessons
//     1..FOIS, saving after each; prints "inscrit", "double" or "plein", then
//     one line "resultats N" (N saved) or "supprime K" (told at save K).
//   pilote_classe enseignant DOSSIER GROUPE NOMFICHIER1 NOMFICHIER2 NOMFICHIER3 SEUIL
//     once the three pupils' files hold SEUIL results: answers "Non" to the
//     retry option of the first, renames the second (first name + "-LUC",
//     into group 9) and deletes the third.
//   pilote_classe editeur DONNEES NUMERO TOURS
//     the item and sequence editors of one teacher: sequences 20 + NUMERO and
//     22 + NUMERO, lesson 400 + NUMERO (all teachers share F401-408.qdr),
//     saved TOURS times with "NUMERO:TOUR" in their titles and statements.
//   pilote_classe journal GROUPE FICHIER FOIS DEPART
//     when the file DEPART appears, writes FOIS lines (lessons 1..FOIS) of the
//     pupil's file name FICHIER into the journal of the group folder GROUPE.
// Exit 0 when everything it did was saved, 1 otherwise.
#include "core/etat.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "students/eleve.h"
#include "students/journal.h"
#include "students/sequences.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {
std::string groupe(const std::string& dossier, const std::string& g) {
    return dossier + nomdossiergroupe(g) + separateur;
}

// Saves as a pupil's computer does, trying again while another holds the file.
Sauvegarde sauver(const std::string& chemin) {
    for (int essai = 0;; ++essai) {
        const Sauvegarde s = sauvegardereleve(chemin);
        if (s != Sauvegarde::occupee || essai == 20) return s;
    }
}

int resultats(const std::string& chemin) {
    std::string c;
    if (!lirefichier(chemin, c)) return -1;
    auto e = std::make_unique<Etat>();
    if (lirecontenueleve(c, 0, *e) != 0) return -1;
    int n = 0;
    for (char s : e->etatlecons)
        n += s == '\x94';
    return n;
}

int eleve(char** a) {
    const std::string dossier = a[2], prenom = a[4], nom = a[5], depart = a[7];
    const int fois = std::atoi(a[6]);
    initialiseretat();
    etat.dossiereleves = dossier;
    etat.dossiergroupe = groupe(dossier, a[3]);
    etat.prenomeleve = prenom;
    etat.nomeleve = nom;
    etat.numerosequence = 3;
    etat.filelecons = "401402403";
    etat.reprisepermise = -1;
    nomfichier();
    while (!ouvrable(depart))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    creerdossier(etat.dossiergroupe.substr(0, etat.dossiergroupe.size() - 1));
    const Sauvegarde inscrit = sauver(etat.fichiereleve);
    if (inscrit == Sauvegarde::double_ || inscrit == Sauvegarde::pleine) {
        std::printf("%s\n", inscrit == Sauvegarde::double_ ? "double" : "plein");
        return 0;
    }
    if (inscrit != Sauvegarde::faite) return 1;
    std::printf("inscrit %s\n", etat.fichiereleve.c_str());
    for (int k = 1; k <= fois; ++k) {
        etat.etatlecons[static_cast<size_t>(k - 1)] = '\x94';
        ++etat.positionfile;
        const Sauvegarde s = sauver(etat.fichiereleve);
        if (s == Sauvegarde::supprime) {
            std::printf("supprime %d\n", k);
            return 0;
        }
        if (s != Sauvegarde::faite) {
            std::printf("echec %d\n", k);
            return 1;
        }
    }
    std::printf("resultats %d %s\n", fois, etat.fichiereleve.c_str());
    return 0;
}

int enseignant(char** a) {
    const std::string dossier = a[2], g = groupe(dossier, a[3]);
    const std::string modifie = g + a[4], renomme = g + a[5], supprime = g + a[6];
    const int seuil = std::atoi(a[7]);
    initialiseretat();
    etat.dossiereleves = dossier;
    auto attendre = [&](const std::string& f) {
        for (int n = 0; n < 60000 && resultats(f) < seuil; ++n)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    bool ok = true;
    // "Non" to the retry option, as the card saves it.
    attendre(modifie);
    lireeleve(modifie, 0);
    etat.reprisepermise = 0;
    for (int essai = 0; essai < 20; ++essai) {
        const Sauvegarde s = sauvegardereleve(modifie);
        if (s == Sauvegarde::occupee) continue;
        ok = ok && s == Sauvegarde::faite;
        break;
    }
    // Renamed and moved to group 9.
    attendre(renomme);
    lireeleve(renomme, 0);
    etat.prenomeleve += "-LUC";
    const NomFichierEleve n = calculernomfichier(etat.prenomeleve, etat.nomeleve);
    const std::string nouveau = groupe(dossier, "9") + n.nom;
    for (int essai = 0; essai < 20; ++essai) {
        const Sauvegarde s = deplacereleve(renomme, nouveau);
        if (s == Sauvegarde::occupee) continue;
        ok = ok && s == Sauvegarde::faite;
        break;
    }
    std::printf("renomme %s\n", nouveau.c_str());
    attendre(supprime);
    effacerfichier(supprime);
    ok = ok && etat.erreurfichier == 0;
    return ok ? 0 : 1;
}

int editeur(char** a) {
    const std::string donnees = a[2];
    const int numero = std::atoi(a[3]), tours = std::atoi(a[4]);
    initialiseretat();
    etat.dossierlogiciel = donnees;
    const int lecon = 400 + numero;
    lirefichierlecons(lecon);
    const int record = (emplacementlecon(lecon) - 1) * itemsparlecon + 1;
    std::string titres[2], listes[2];
    const int sequences[2] = {20 + numero, 22 + numero};
    for (int i = 0; i < 2; ++i) {
        liresequence(1 + 25L * (sequences[i] - 1), 25);
        titres[i] = etat.listesequence;
        liresequence(positionsequence(sequences[i]), longueurlistesequence);
        listes[i] = etat.listesequence;
    }
    for (int t = 1; t <= tours; ++t) {
        const std::string marque = std::to_string(numero) + ":" + std::to_string(t);
        etat.enonce[1][record] = marque;
        etat.reponses[record] = "12";
        EcritureLecons l;
        for (int essai = 0; essai < 20; ++essai)
            if ((l = sauverfichierlecons(lecon)).issue != Changement::occupee) break;
        if (l.issue != Changement::faite) {
            std::printf("leçon %d, tour %d : %d%s%s\n", lecon, t, static_cast<int>(l.issue),
                        l.conflit ? " conflit" : "", l.abime ? " abîmé" : "");
            return 1;
        }
        for (int i = 0; i < 2; ++i) {
            std::string titre = marque;
            titre.resize(25, ' ');
            const std::string liste = enregistrementsequence(" " + std::to_string(t) + ",");
            EcritureSequence s;
            for (int essai = 0; essai < 20; ++essai)
                if ((s = ecriresequence(sequences[i], titre, liste, titres[i], listes[i], false))
                        .issue != Changement::occupee)
                    break;
            if (s.issue != Changement::faite) {
                std::printf("séquence %d, tour %d : %d%s\n", sequences[i], t,
                            static_cast<int>(s.issue), s.conflit ? " conflit" : "");
                return 1;
            }
            titres[i] = titre;
            listes[i] = liste;
        }
    }
    return 0;
}
int journal(char** a) {
    const std::string groupe = a[2], fichier = a[3], depart = a[5];
    const int fois = std::atoi(a[4]);
    while (!ouvrable(depart))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (int k = 1; k <= fois; ++k) {
        LigneJournal l{"17/12/2026", "09:41",      fichier,     k, k % 5 == 0 ? noteabandon : 80,
                       60L * k,      {k, 0, 1, 0}, {0, k, 0, 1}};
        if (!ecrirejournal(groupe, l)) return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    // No box waits for an answer nobody gives: a save that fails is said.
    remplacermessages([](const std::string&, const std::string&, int) {
        return static_cast<int>(reponseannuler);
    });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "eleve" && argc == 8) return eleve(argv);
    if (role == "enseignant" && argc == 8) return enseignant(argv);
    if (role == "editeur" && argc == 5) return editeur(argv);
    if (role == "journal" && argc == 6) return journal(argv);
    return 2;
}
