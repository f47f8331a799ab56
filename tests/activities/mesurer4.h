#pragma once
// The guided measurement items on the player, from the shipped lessons: a
// lesson opened with a seeded generator, keys typed and clicks at design
// positions, pixels counted in design boxes.
#include "core/etat.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "joueur4.h"
#include "platform/fichiers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

struct Mesurer4 : Joueur4 {
    void SetUp() override {
        Joueur4::SetUp();
        etat.dossierlogiciel = std::string(QUADRIVEL_DATA) + separateur;
        etat.note = 100;
        etat.penalite = 0.25f;
    }
    // A shipped lesson, from the data folder.
    Feuille4& ouvrir(int lecon, unsigned graine = 3) {
        fixerhasard(graine);
        EXPECT_TRUE(lirelecon(lecon));
        etat.leconcourante = static_cast<int16_t>(lecon);
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    static QWidget* surface(Feuille4& f) { return f.fenetre.interieur(); }
    static void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte) {
            const int cle = c == '\r' ? Qt::Key_Return : Qt::Key_A;
            QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(surface(f), &k);
        }
    }
    void cliquer(Feuille4& f, double x, double y) const {
        QPointF p(x * e / f.fenetre.twips(), y * e / f.fenetre.twips());
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(surface(f), &m);
    }
    // "Fin de tous les calculs": the answer line.
    void lignereponse(Feuille4& f) const {
        cliquer(f, 7190, 4420);
        ASSERT_EQ(joueur().phase, 9);
    }
    int px(Feuille4& f, double design) const {
        return static_cast<int>(std::lround(design * e / f.fenetre.twips()));
    }
    int compter(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) const {
        int n = 0;
        for (int y = px(f, y1); y < px(f, y2); ++y)
            for (int x = px(f, x1); x < px(f, x2); ++x)
                n += f.fenetre.pixel(x, y) == c;
        return n;
    }
    // Pixels other than the screen's grey.
    int autres(Feuille4& f, double x1, double y1, double x2, double y2) const {
        int n = 0;
        for (int y = px(f, y1); y < px(f, y2); ++y)
            for (int x = px(f, x1); x < px(f, x2); ++x)
                n += f.fenetre.pixel(x, y) != grisclair;
        return n;
    }
    static std::string attendu() {
        std::string r = joueur().reponseattendue;
        return r.substr(r.find_first_not_of(' '));
    }
    // The numbers of an operation such as "9 + 7 + 9 + 7 = ".
    static std::vector<int> nombres(const std::string& operation) {
        std::vector<int> v;
        std::istringstream s(operation);
        std::string mot;
        while (s >> mot)
            if (std::isdigit(static_cast<unsigned char>(mot[0]))) v.push_back(std::stoi(mot));
        return v;
    }
};
