#pragma once
// What the tests of the identification screen and the lesson chooser share: a
// data folder with a lesson menu, a sequence file and lessons 1 to 16, a
// students folder, a main window, and stand-ins for the screens they open.
#include "clavier.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/lecons.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct EcranFeuilles : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    std::string eleves;      // the students folder
    std::vector<int> lecons; // the lesson the player was opened on, at each opening
    int choix = 0;           // openings of the lesson chooser stand-in
    int fins = 0;            // ends of the program
    int bilans = 0;          // openings of the learning report stand-in

    struct Bidon : Ecran {};

    // The lesson chooser is real in its own tests and a stand-in elsewhere.
    virtual void enregistrerchoix() {
        enregistrerecran("Feuille3", [this] {
            ++choix;
            return std::make_unique<Bidon>();
        });
    }

    void SetUp() override {
        simulerecran({1024, 768, 15});
        etat = Etat{};
        initialiseretat();
        eleves = dossier.chemin + "ELEVES" + separateur;
        creerdossier(eleves);
        etat.dossiereleves = eleves;
        etat.menuaccessible = -1;
        etat.inscriptionfermee = 0;
        etat.conserverchoix = 0;
        etat.critere = 2;
        etat.reprisedefaut = -1;
        const std::string f = std::string("feuilles") + separateur;
        dossier.ecrire("menu.tou", donneestest(f + "menu.tou"));
        dossier.ecrire("sequence.qdr", donneestest(f + "sequence.qdr"));
        // Lessons 1 to 16, each complete.
        ItemLecon item;
        item.enonce[1] = "Combien de carreaux ?";
        item.reponse = "12";
        std::string fichier;
        for (int i = 0; i < itemsparfichier; ++i)
            fichier += texteitem(item);
        dossier.ecrire("F1-8.qdr", fichier);
        dossier.ecrire("F9-16.qdr", fichier);

        viderregistre();
        enregistrerchoix();
        enregistrerecran("Feuille4", [this] {
            lecons.push_back(etat.leconcourante);
            return std::make_unique<Bidon>();
        });
        enregistrerecran("resultat", [this] {
            ++bilans;
            return std::make_unique<Bidon>();
        });
        crochetfinprogramme = [this] { ++fins; };
        activer();
    }
    // The main window shown and active, as on a desktop, so that the focus
    // moves (and its events come) as the pupil sees it.
    static void activer() {
        MDI1& m = creerfenetreprincipale();
        m.fenetre.afficher();
        QApplication::setActiveWindow(m.fenetre.cadre());
    }
    void TearDown() override { nettoyerprogramme(); }

    // A student file in the folder of group g, from a state changed by remplir.
    std::string ecrireeleve(const std::string& groupe, const std::string& prenom,
                            const std::string& nom, const std::function<void(Etat&)>& remplir) {
        Etat e;
        e.prenomeleve = prenom;
        e.nomeleve = nom;
        e.etatlecons.assign(505, '#');
        e.note = 100;
        e.penalite = 0.25f;
        remplir(e);
        const std::string d = eleves + nomdossiergroupe(groupe) + separateur;
        creerdossier(d);
        const std::string chemin = d + calculernomfichier(prenom, nom).nom;
        ecrirefichier(chemin, contenueleve(e));
        return chemin;
    }

    static void cliquer(QWidget* w) { static_cast<QAbstractButton*>(w)->click(); }
    static void souris(QWidget* w, QEvent::Type type) {
        QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent m(type, p, w->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &m);
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // The texts of the messages shown so far, then forgotten.
    std::vector<std::string> textes() {
        std::vector<std::string> t;
        for (const MessageVu& m : messages.vus)
            t.push_back(m.texte);
        messages.vus.clear();
        return t;
    }
};
