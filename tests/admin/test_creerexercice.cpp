// The item editor's screen, typed at with key events and clicked on its drawn
// buttons: the lesson list, the refusals, moving between items and lessons,
// deleting a lesson and the lesson files it writes, byte for byte.
#include "admin/creerexercice.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"
#include "ecrangestion.h"

#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

ItemLecon complet(const std::string& enonce) {
    ItemLecon it;
    it.enonce[1] = enonce;
    it.demarches[1] = "Calculer le total";
    it.operations[1] = "3*4";
    it.reponse = "12";
    return it;
}

// A lesson file of 32 different items, in the writers' form.
std::string fichierplein(int premiere) {
    std::string r;
    for (int e = 1; e <= 32; ++e)
        r += texteitem(complet("Lecon " + std::to_string(premiere + (e - 1) / 4) + " item " +
                               std::to_string((e - 1) % 4 + 1)));
    return r;
}
// Records premier..dernier (1-based) of a file's bytes.
std::string records(const std::string& f, int premier, int dernier) {
    size_t debut = 0, fin = 0;
    int lignes = 0;
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i] == '\n') {
            ++lignes;
            if (lignes == (premier - 1) * 30) debut = i + 1;
            if (lignes == dernier * 30) {
                fin = i + 1;
                break;
            }
        }
    return f.substr(debut, fin - debut);
}

struct Editeur : EcranGestion<creerexercice> {
    Editeur() : EcranGestion("creerexercice") {}
    // The lesson number typed in its field and chosen with Enter.
    void choisir(creerexercice& s, const std::string& n) {
        EXPECT_EQ(focus(), s.Text1.widget());
        ecrire(s.Text1.widget(), n + "\r");
        patienter();
    }
    // Keys typed on the item page (it has no field: the page takes them).
    static void page(creerexercice& s, const std::string& t) { ecrire(s.fenetre.interieur(), t); }
    static void touche(creerexercice& s, int k, int fois = 1) {
        for (int i = 0; i < fois; ++i)
            taper(s.fenetre.interieur(), k);
    }
    // A click at a point of the page, in design units.
    static void clic(creerexercice& s, double x, double y) {
        QPointF pt(x * s.fenetre.echelle() / 15.0, y * s.fenetre.echelle() / 15.0);
        QMouseEvent m(QEvent::MouseButtonPress, pt, s.fenetre.interieur()->mapToGlobal(pt),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.fenetre.interieur(), &m);
        QMouseEvent r(QEvent::MouseButtonRelease, pt, s.fenetre.interieur()->mapToGlobal(pt),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s.fenetre.interieur(), &r);
        patienter();
    }
    // The drawn buttons' middles.
    static void bouton(creerexercice& s, int b) {
        const double x[6] = {1250, 3600, 1250, 3600, 6000, 8250};
        clic(s, x[b - 1], b <= 2 ? 5740 : 6160);
    }
    // A whole item typed as a teacher types it: the statement, one step text
    // and its operation, no figure, the answer; back at the statement.
    static void item(creerexercice& s, const std::string& enonce, const std::string& reponse) {
        page(s, enonce);
        touche(s, Qt::Key_Down, 7);
        page(s, "Multiplier les deux nombres");
        touche(s, Qt::Key_Down, 3);
        page(s, "3x4=");
        touche(s, Qt::Key_Down, 3); // no second calculation
        touche(s, Qt::Key_Down);    // figure 0
        page(s, reponse);
        touche(s, Qt::Key_Down);
    }
};

TEST_F(Editeur, TheListCountsTheTeachersLessons) {
    std::string f = fichierplein(401);
    // Lesson 402's third item has no statement.
    ItemLecon sans = complet("");
    std::string g;
    for (int e = 1; e <= 32; ++e)
        g += e == 7 ? texteitem(sans) : records(f, e, e);
    dossier.ecrire("F401-408.qdr", g);
    dossier.ecrire("F497-504.qdr", fichierplein(497));
    creerexercice& s = ouvrir();
    EXPECT_EQ(s.etapeediteur, 0);
    EXPECT_EQ(s.nombreitems.substr(0, 8), "42444444");
    EXPECT_EQ(s.nombreitems.substr(8, 8), "00000000");
    EXPECT_EQ(leconslistees(s.nombreitems).size(), 12u);
    EXPECT_EQ(etat.ecranactif, 9);
    EXPECT_TRUE(s.Text1.visible());
    EXPECT_EQ(focus(), s.Text1.widget());
}

TEST_F(Editeur, LessonNumbersOutsideTheRangeAndCodedLessonsAreRefused) {
    // Lessons 1 to 8: lesson 1 is coded, lesson 8 a text-problem lesson.
    std::string f;
    for (int e = 1; e <= 32; ++e)
        f += texteitem(complet(e == 1 ? "/" : "Un texte assez long"));
    dossier.ecrire("F1-8.qdr", f);
    creerexercice& s = ouvrir();
    for (const char* n : {"0", "501"}) {
        choisir(s, n);
        EXPECT_EQ(textes(),
                  std::vector<std::string>{cp1252("Choisir un numéro\r\nentre 1 et 500.")})
            << n;
        EXPECT_EQ(s.etapeediteur, 0);
        s.Text1.texte("");
    }
    // Letters never reach the field.
    ecrire(s.Text1.widget(), "a1b");
    EXPECT_EQ(s.Text1.texte(), "1");
    s.Text1.texte("");
    choisir(s, "1");
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("La leçon 1 ne peut pas être modifiée.")});
    EXPECT_EQ(s.etapeediteur, 0);
    s.Text1.texte("");
    choisir(s, "8");
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 1);
    EXPECT_EQ(s.itemedite, 29);
    EXPECT_EQ(s.redaction.tronquee(0), "Un texte assez long");
    // No deleting a lesson of the program's range.
    EXPECT_EQ(s.boutonsediteur, "101011");
    bouton(s, 4);
    EXPECT_TRUE(messages.vus.empty());
    // Lesson 400, the last of the program's, opens when it is a text-problem lesson.
    dossier.ecrire("F393-400.qdr", f.substr(records(f, 1, 1).size()) + records(f, 2, 2));
    bouton(s, 3);
    patienter();
    choisir(s, "400");
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 1);
    EXPECT_EQ(s.itemedite, 29);
}

TEST_F(Editeur, ButtonsLeftOutDoNothing) {
    creerexercice& s = ouvrir();
    choisir(s, "401");
    EXPECT_EQ(s.boutonsediteur, "101111");
    bouton(s, 2); // "Présenter l'item précédent" is not there
    EXPECT_EQ(s.itemedite, 1);
    EXPECT_TRUE(textes().empty());
    // The empty item cannot be left forward.
    bouton(s, 1);
    EXPECT_EQ(textes(), std::vector<std::string>{
                            cp1252("Cet item n'est pas accepté parce qu'il est trop court.")});
    EXPECT_EQ(s.itemedite, 1);
    item(s, "Combien font trois fois quatre ?", "12");
    for (int k = 2; k <= 4; ++k) {
        bouton(s, 1);
        EXPECT_EQ(s.itemedite, k);
        item(s, "Combien font trois fois quatre ?", "12");
    }
    EXPECT_EQ(s.boutonsediteur, "011111");
    bouton(s, 1);
    EXPECT_EQ(s.itemedite, 4);
    bouton(s, 2);
    EXPECT_EQ(s.itemedite, 3);
    EXPECT_TRUE(textes().empty());
}

TEST_F(Editeur, LessonFiveHundredIsWrittenInPlaceOfItsOwnRecords) {
    const std::string avant = fichierplein(497);
    dossier.ecrire("F497-504.qdr", avant);
    creerexercice& s = ouvrir();
    choisir(s, "500");
    EXPECT_EQ(s.itemedite, 13);
    EXPECT_EQ(s.redaction.tronquee(0), "Lecon 500 item 1");
    // The statement changed: " bis" at the end of its first line.
    for (int i = 0; i < 16; ++i)
        touche(s, Qt::Key_Right);
    page(s, " bis");
    bouton(s, 1);
    EXPECT_EQ(s.itemedite, 14);
    const std::string apres = dossier.lire("F497-504.qdr");
    EXPECT_EQ(records(apres, 1, 12), records(avant, 1, 12));
    EXPECT_EQ(records(apres, 14, 32), records(avant, 14, 32));
    ItemLecon lu;
    ASSERT_TRUE(liredesitems(apres, 13, 1, &lu));
    EXPECT_EQ(lu.enonce[1], "Lecon 500 item 1 bis");
    EXPECT_EQ(apres.size(), avant.size() + 4);
}

TEST_F(Editeur, ATeachersItemIsWrittenToItsFileAndPlays) {
    creerexercice& s = ouvrir();
    choisir(s, "401");
    item(s, "Un rectangle mesure 3 cm sur 4 cm.", "A = 12 cm");
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 1);
    bouton(s, 1);
    // The item in the file, line by line: 7 statement lines, 10 pairs of step
    // text and operation, the figure number, the labels, the answer.
    std::string attendu = "Un rectangle mesure 3 cm sur 4 cm.\r\n";
    for (int i = 0; i < 6; ++i)
        attendu += "\r\n";
    attendu += "Multiplier les deux nombres\r\n3*4\r\n";
    for (int i = 0; i < 18; ++i)
        attendu += "\r\n";
    attendu += " 0 \r\n\r\nA = 12 cm\r\n";
    const std::string f = dossier.lire("F401-408.qdr");
    EXPECT_EQ(records(f, 1, 1), attendu);
    EXPECT_EQ(f.size(), attendu.size() + 31 * (30 * 2 + 3)); // " 0 " is no figure
    // The other three items, and the list counts one complete item.
    for (int k = 2; k <= 4; ++k) {
        item(s, "Combien font trois fois quatre ?", "12");
        if (k < 4) bouton(s, 1);
    }
    bouton(s, 5); // "Enregistrer et quitter"
    patienter();
    EXPECT_FALSE(ecranouvert("creerexercice"));
    EXPECT_EQ(identifications, 1);

    // A pupil whose queue holds lesson 401 plays it as written.
    etat.filelecons = "401";
    etat.positionfile = 0;
    leconsuivante();
    ASSERT_EQ(lecons, std::vector<int>{401});
    EXPECT_EQ(etat.enonce[1][1], "Un rectangle mesure 3 cm sur 4 cm.");
    EXPECT_EQ(etat.operations[1][1], "3*4");
    EXPECT_EQ(etat.reponses[1], "A = 12 cm");
    EXPECT_EQ(etat.reponses[4], "12");
}

TEST_F(Editeur, LeavingAnItemNeverFilledSaysAndWritesNothing) {
    creerexercice& s = ouvrir();
    choisir(s, "410");
    page(s, "Un texte tapé mais jamais accepté");
    bouton(s, 3); // "Choisir une autre leçon"
    patienter();
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 0);
    EXPECT_FALSE(ouvrable(dossier.chemin + "F409-416.qdr"));
    EXPECT_EQ(focus(), s.Text1.widget());
    // Reopened, the lesson is empty.
    choisir(s, "410");
    EXPECT_EQ(s.redaction.tronquee(0), "");
    bouton(s, 6); // "Quitter sans enregistrer"
    patienter();
    EXPECT_FALSE(ecranouvert("creerexercice"));
    EXPECT_EQ(identifications, 1);
}

TEST_F(Editeur, AfterWritingALessonOfStatementsOnlyLeavesTheList) {
    dossier.ecrire("F401-408.qdr", fichierplein(401));
    creerexercice& s = ouvrir();
    EXPECT_EQ(s.nombreitems[1], '4');
    choisir(s, "402");
    // Item 1's first step text and operation are erased: Delete on the step
    // text's line, then on the operation's row.
    touche(s, Qt::Key_Down, 7);
    for (int i = 0; i < 20; ++i)
        touche(s, Qt::Key_Delete);
    page(s, "Ajouter les longueurs");
    touche(s, Qt::Key_Down, 3);
    for (int i = 0; i < 5; ++i)
        touche(s, Qt::Key_Delete);
    // Down on an empty operation does not go to a lower row under nothing.
    touche(s, Qt::Key_Down);
    EXPECT_EQ(s.operationtapee.ligne, 0);
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Écrire une opération ou une formule.")});
    page(s, "5+7");
    touche(s, Qt::Key_Down, 2);
    EXPECT_TRUE(textes().empty());
    bouton(s, 1);
    EXPECT_EQ(s.nombreitems[1], '4');
    // Deleting the lesson: No keeps it, Yes empties it and writes the file.
    messages.reponses = {reponsenon};
    bouton(s, 4);
    ASSERT_EQ(messages.vus.size(), 1u);
    // The question names the lesson: its number and its first statement's start.
    const std::string question = messages.vus[0].texte;
    EXPECT_EQ(question.rfind(cp1252("Désirez-vous effacer tous les problèmes de la leçon 402 (« "), 0),
              0u)
        << question;
    EXPECT_EQ(question.substr(question.size() - 4), cp1252(" »)?"));
    EXPECT_EQ(messages.vus[0].style, boutonsouinon | iconequestion | boutondefaut2);
    textes();
    EXPECT_EQ(s.nombreitems[1], '4');
    messages.reponses = {reponseoui};
    bouton(s, 4);
    textes();
    EXPECT_EQ(s.nombreitems[1], '0');
    EXPECT_EQ(s.itemedite, 6);
    EXPECT_EQ(s.etapeediteur, 1);
    const std::string f = dossier.lire("F401-408.qdr");
    EXPECT_EQ(compterlecons(f)[1], '0');
    EXPECT_EQ(compterlecons(f)[0], '4');
    // A lesson holding statements only counts 0 once written.
    page(s, "Seulement un long énoncé");
    bouton(s, 1);
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.itemedite, 7);
    EXPECT_EQ(s.nombreitems[1], '0');
    ItemLecon lu;
    ASSERT_TRUE(liredesitems(dossier.lire("F401-408.qdr"), 6, 1, &lu));
    EXPECT_EQ(lu.enonce[1], cp1252("Seulement un long énoncé"));
    bouton(s, 3);
    patienter();
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 0);
}

TEST_F(Editeur, AFailedWriteIsSaidAndTheWorkKeptForTheNextWrite) {
    creerexercice& s = ouvrir();
    choisir(s, "403");
    item(s, "Combien font trois fois quatre ?", "12");
    crochetavantremplacement = [](const std::string&) { return false; };
    bouton(s, 1);
    const std::string chemin = dossier.chemin + "F401-408.qdr";
    EXPECT_EQ(textes(),
              std::vector<std::string>{cp1252("Impossible d'enregistrer le fichier\r\n« ") +
                                       chemin + cp1252(" ».")});
    EXPECT_EQ(s.itemedite, 10); // the command carried on
    EXPECT_FALSE(ouvrable(chemin));
    crochetavantremplacement = nullptr;
    item(s, "Une deuxième question assez longue", "12");
    bouton(s, 2);
    EXPECT_TRUE(textes().empty());
    std::string f;
    ASSERT_TRUE(lirefichier(chemin, f));
    ItemLecon lu[2];
    ASSERT_TRUE(liredesitems(f, 9, 2, lu));
    EXPECT_EQ(lu[0].enonce[1], "Combien font trois fois quatre ?");
    EXPECT_EQ(lu[1].enonce[1], cp1252("Une deuxième question assez longue"));
}

// The file's bytes with its line ligne (0-based) taken out, or doubled.
std::string sansligne(const std::string& f, int ligne, bool doubler = false) {
    size_t debut = 0;
    for (int l = 0; l < ligne; ++l)
        debut = f.find('\n', debut) + 1;
    const size_t fin = f.find('\n', debut) + 1;
    return doubler ? f.substr(0, fin) + f.substr(debut) : f.substr(0, debut) + f.substr(fin);
}

TEST_F(Editeur, ADamagedLessonFileIsSaidWithItsLessonAndNeverWritten) {
    const std::string plein = fichierplein(401);
    struct Cas {
        const char* quoi;
        std::string contenu;
        int lecon;
    };
    const std::vector<Cas> cas{
        {"a line lost in record 10", sansligne(plein, 9 * 30 + 4), 403},
        {"a line doubled in record 5", sansligne(plein, 4 * 30 + 10, true), 402},
        {"cut inside record 30", records(plein, 1, 29) + records(plein, 30, 30).substr(0, 20), 408},
        {"cut inside record 1", plein.substr(0, 40), 401},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        dossier.ecrire("F401-408.qdr", c.contenu);
        creerexercice& s = ouvrir();
        choisir(s, "401");
        const std::string dit =
            cp1252("Le fichier « F401-408.qdr » est abîmé à partir de la leçon ") +
            std::to_string(c.lecon) +
            cp1252(" : il n'est pas modifié, pour ne pas perdre ses autres leçons.");
        EXPECT_EQ(textes(), std::vector<std::string>{dit});
        item(s, "Combien font trois fois quatre ?", "12");
        bouton(s, 1);
        EXPECT_EQ(textes(), std::vector<std::string>{dit});
        EXPECT_EQ(dossier.lire("F401-408.qdr"), c.contenu);
        fermerecran("creerexercice");
        patienter();
    }
}

TEST_F(Editeur, AWholeFileOpensWithoutAWord) {
    dossier.ecrire("F401-408.qdr", fichierplein(401));
    creerexercice& s = ouvrir();
    choisir(s, "403");
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.leconabimee, 0);
}

} // namespace

namespace {

// The steps of an item typed on the page: the moves between them, the figure
// and its labels, the tenth calculation, the bar of special characters and
// the answers the program codes.
struct Saisie : Editeur {
    creerexercice& lecon401() {
        creerexercice& s = ouvrir();
        choisir(s, "401");
        return s;
    }
    // From the statement to the figure number with one calculation.
    void jusquafigure(creerexercice& s) {
        page(s, "Un carré de 3 cm de côté.");
        touche(s, Qt::Key_Down, 7);
        page(s, "Multiplier le côté par 4");
        touche(s, Qt::Key_Down, 3);
        page(s, "3x4=");
        touche(s, Qt::Key_Down, 3);
        ASSERT_EQ(s.etapeediteur, 4);
    }
    // Pixels of red text, smoothed: red well above green and blue.
    static int rougeatres(creerexercice& s, double x1, double y1, double x2, double y2) {
        const double e = s.fenetre.echelle() / s.fenetre.twips();
        int n = 0;
        for (int y = static_cast<int>(y1 * e); y < static_cast<int>(y2 * e); ++y)
            for (int x = static_cast<int>(x1 * e); x < static_cast<int>(x2 * e); ++x) {
                const Couleur p = s.fenetre.pixel(x, y);
                n += (p & 0xFF) > 0xA0 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
            }
        return n;
    }
    static int rouges(creerexercice& s, double x1, double y1, double x2, double y2) {
        const double e = s.fenetre.echelle() / s.fenetre.twips();
        int n = 0;
        for (int y = static_cast<int>(y1 * e); y < static_cast<int>(y2 * e); ++y)
            for (int x = static_cast<int>(x1 * e); x < static_cast<int>(x2 * e); ++x)
                n += s.fenetre.pixel(x, y) == rouge;
        return n;
    }
};

TEST_F(Saisie, FigureNumbersAreCheckedAndUpGoesBackToTheFirstStepText) {
    creerdossier(dossier.chemin + "images");
    dossier.ecrire("images/0012.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='3000' height='1800'>"
                   "<rect x='100' y='100' width='2800' height='1600' fill='none' "
                   "stroke='blue' stroke-width='60'/></svg>");
    creerexercice& s = lecon401();
    jusquafigure(s);
    const size_t e = 1;
    // The number starts empty: what is typed is the number.
    EXPECT_EQ(s.redaction.tronquee(0), "");
    page(s, "3");
    EXPECT_EQ(s.redaction.tronquee(0), "3");
    touche(s, Qt::Key_Backspace);
    // A number with no picture is refused but kept until corrected.
    touche(s, Qt::Key_Delete);
    page(s, "120");
    touche(s, Qt::Key_Down);
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("La figure numéro « 120 » n'existe pas.")});
    EXPECT_EQ(s.etapeediteur, 4);
    EXPECT_EQ(etat.numerofigure[e], 120);
    // 999: text only, accepted; the labels step follows.
    touche(s, Qt::Key_Delete, 3);
    page(s, "999");
    touche(s, Qt::Key_Down);
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(s.etapeediteur, 5);
    EXPECT_EQ(etat.numerofigure[e], 999);
    touche(s, Qt::Key_Up);
    EXPECT_EQ(s.etapeediteur, 4);
    // Picture 12 with a label in red over it.
    touche(s, Qt::Key_Delete, 3);
    page(s, "12");
    touche(s, Qt::Key_Down);
    ASSERT_EQ(s.etapeediteur, 5);
    const int avant = rouges(s, 5040, 0, 9375, 600);
    page(s, "   AB!");
    EXPECT_GT(rouges(s, 5040, 0, 9375, 600), avant);
    touche(s, Qt::Key_Down, 13);
    EXPECT_EQ(s.etapeediteur, 6);
    EXPECT_EQ(etat.etiquettesfigure[e], "#3!AB!############");
    // Up from the answer to the labels, to the number, to the first step text
    // (an empty answer is refused there too).
    touche(s, Qt::Key_Up);
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Écrire une réponse.")});
    EXPECT_EQ(s.etapeediteur, 6);
    page(s, "12");
    touche(s, Qt::Key_Up);
    EXPECT_EQ(s.etapeediteur, 5);
    EXPECT_EQ(s.redaction.ligne, 0);
    touche(s, Qt::Key_Up);
    EXPECT_EQ(s.etapeediteur, 4);
    touche(s, Qt::Key_Up);
    EXPECT_EQ(s.etapeediteur, 2);
    EXPECT_EQ(etat.operationcourante, 1);
    EXPECT_EQ(s.redaction.tronquee(0), cp1252("Multiplier le côté par 4"));
    EXPECT_TRUE(textes().empty());
}

// A statement longer than its seven lines: the room left is shown, what does
// not fit is refused with a red line that says why, and no word is stored cut.
TEST_F(Saisie, AStatementThatDoesNotFitIsRefusedWholeWordsKept) {
    creerexercice& s = lecon401();
    std::string long_;
    for (int i = 1; long_.size() < 900; ++i)
        long_ += "Un marchand achète " + std::to_string(i) + " caisses de pommes, ";
    const int avant = rougeatres(s, 150, 5290, 9400, 5540);
    EXPECT_EQ(s.redaction.placerestante(), 7);
    page(s, long_.substr(0, 60));
    EXPECT_EQ(s.redaction.placerestante(), 5);
    EXPECT_EQ(rougeatres(s, 150, 5290, 9400, 5540), avant);
    page(s, long_.substr(60));
    EXPECT_EQ(s.redaction.placerestante(), 0);
    page(s, "z");
    EXPECT_TRUE(s.sansplace);
    EXPECT_GT(rougeatres(s, 150, 5290, 9400, 5540), avant + 50); // "Plus de place ..."
    // Characters typed in the middle are taken while the text still fits, and
    // then refused: none pushes a word out of the zone.
    auto sansx = [&s] { // the zone's letters, the x typed and the blanks left out
        std::string t;
        for (int i = 0; i <= 7; ++i)
            for (char c : s.redaction.tronquee(i))
                if (c != 'x' && c != ' ') t += c;
        return t;
    };
    const std::string lettres = sansx();
    s.redaction.ligne = 0;
    s.redaction.colonne = 3;
    for (int i = 0; i < 30; ++i) {
        page(s, "x");
        EXPECT_EQ(s.redaction.tronquee(7), "") << i;
        EXPECT_EQ(sansx(), lettres) << i;
    }
    touche(s, Qt::Key_Down, 7);
    std::string stocke;
    for (int i = 1; i <= 7; ++i)
        stocke += etat.enonce[static_cast<size_t>(i)][1] + " ";
    // What was stored is all the zone showed, nothing more, nothing less.
    std::string stockesansx;
    for (char c : stocke)
        if (c != 'x' && c != ' ') stockesansx += c;
    EXPECT_EQ(stockesansx, lettres);
    EXPECT_EQ(s.etapeediteur, 2);
}

TEST_F(Saisie, TheTenthCalculationLeadsToTheFigureNumber) {
    creerexercice& s = lecon401();
    page(s, "Dix calculs de suite.");
    touche(s, Qt::Key_Down, 7);
    for (int m = 1; m <= 10; ++m) {
        ASSERT_EQ(s.etapeediteur, 2) << m;
        EXPECT_EQ(etat.operationcourante, m);
        page(s, "Calcul numéro " + std::to_string(m));
        touche(s, Qt::Key_Down, 3);
        page(s, std::to_string(m) + "+1=");
    }
    EXPECT_EQ(s.etapeediteur, 4);
    EXPECT_EQ(etat.operations[10][1], "10+1");
    EXPECT_EQ(etat.demarches[10][1], cp1252("Calcul numéro 10"));
    EXPECT_TRUE(textes().empty());
}

TEST_F(Saisie, StepsRefuseWhatTheyCannotTake) {
    creerexercice& s = lecon401();
    page(s, "Trop court");
    touche(s, Qt::Key_Backspace);
    touche(s, Qt::Key_Down, 7);
    EXPECT_EQ(textes(), std::vector<std::string>{
                            cp1252("Cet item n'est pas accepté parce qu'il est trop court.")});
    EXPECT_EQ(s.etapeediteur, 1);
    EXPECT_EQ(s.redaction.ligne, 0);
    page(s, "t");
    touche(s, Qt::Key_Down, 7);
    EXPECT_EQ(s.etapeediteur, 2);
    page(s, "1234567890");
    touche(s, Qt::Key_Down, 3);
    EXPECT_EQ(textes(), std::vector<std::string>{"La description est trop courte."});
    page(s, "x");
    touche(s, Qt::Key_Down, 3);
    EXPECT_EQ(s.etapeediteur, 3);
    // A refused capital, a missing parenthesis, then a formula with letters.
    page(s, "(3+Q4\r");
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Il manque une parenthèse.")});
    EXPECT_EQ(s.operationtapee.operation(), "(3+4");
    touche(s, Qt::Key_Delete, 4);
    page(s, "A=bxh\r");
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(etat.operations[1][1], "A=b*h");
    EXPECT_EQ(s.etapeediteur, 2);
    EXPECT_EQ(etat.operationcourante, 2);
    // An empty second step text with an empty third: straight to the figure.
    touche(s, Qt::Key_Down, 3);
    EXPECT_EQ(s.etapeediteur, 4);
    touche(s, Qt::Key_Down);
    EXPECT_EQ(s.etapeediteur, 6);
    touche(s, Qt::Key_Down);
    EXPECT_EQ(textes(), std::vector<std::string>{cp1252("Écrire une réponse.")});
    page(s, "P =");
    touche(s, Qt::Key_Down);
    EXPECT_EQ(textes(),
              std::vector<std::string>{cp1252("Une réponse ne peut pas se terminer par « = ».")});
    EXPECT_EQ(etat.reponses[1], "P =");
    touche(s, Qt::Key_Right, 3);
    page(s, " 24 cm");
    touche(s, Qt::Key_Down);
    EXPECT_TRUE(textes().empty());
    EXPECT_EQ(etat.reponses[1], "P = 24 cm");
    EXPECT_EQ(s.etapeediteur, 1);
}

TEST_F(Saisie, TheBarOfSpecialCharactersTypesItsSigns) {
    creerexercice& s = lecon401();
    page(s, "Aire en cm");
    clic(s, 5750 + 160, 5760);           // the key of the superscript 2
    clic(s, 5750 + 400 * 5 + 160, 5760); // "["
    EXPECT_EQ(s.redaction.tronquee(0), "Aire en cm\xB2[");
    EXPECT_TRUE(s.itemmodifie);
    touche(s, Qt::Key_Down, 7);
    EXPECT_EQ(etat.enonce[1][1], "Aire en cm\xB2[");
}

TEST_F(Saisie, CodedAnswersKeepTheirCode) {
    ItemLecon a = complet("Un item dont la réponse est codée");
    a.reponse = "10]-2[24 cm";
    ItemLecon b = complet("Un item dont l'activité a son code");
    b.reponse = "50]05";
    std::string f = texteitem(a) + texteitem(b);
    for (int e = 3; e <= 32; ++e)
        f += texteitem(ItemLecon{});
    dossier.ecrire("F401-408.qdr", f);
    creerexercice& s = lecon401();
    EXPECT_EQ(etat.etatactivite, -2);
    touche(s, Qt::Key_Down, 7);
    touche(s, Qt::Key_Down, 3);
    ASSERT_EQ(s.etapeediteur, 3);
    touche(s, Qt::Key_Down, 2);
    touche(s, Qt::Key_Down, 3);
    ASSERT_EQ(s.etapeediteur, 4);
    touche(s, Qt::Key_Down);
    ASSERT_EQ(s.etapeediteur, 6);
    // The caret starts after "[", and what stands before it cannot be erased.
    EXPECT_EQ(s.redaction.colonne, 6);
    touche(s, Qt::Key_Backspace);
    touche(s, Qt::Key_Left);
    EXPECT_EQ(s.redaction.tronquee(0), "10]-2[24 cm");
    touche(s, Qt::Key_Delete);
    page(s, "3");
    touche(s, Qt::Key_Down);
    EXPECT_EQ(etat.reponses[1], "10]-2[34 cm");
    // An activity's item has no answer step: from the figure back to the statement.
    bouton(s, 1);
    EXPECT_EQ(etat.etatactivite, 5);
    touche(s, Qt::Key_Down, 7);
    touche(s, Qt::Key_Down, 3);
    touche(s, Qt::Key_Down, 2);
    touche(s, Qt::Key_Down, 3);
    touche(s, Qt::Key_Down);
    EXPECT_EQ(s.etapeediteur, 1);
    EXPECT_TRUE(textes().empty());
}

} // namespace
