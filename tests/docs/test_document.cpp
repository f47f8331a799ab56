// The guide viewer as the user meets it: opened by "Guide et annexes", the
// four documents loaded by their option buttons, a missing file, leaving, and
// the printing read back from PDF files.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/registre.h"
#include "docs/document.h"
#include "docs/documents.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace {
std::string commande(const std::string& c) {
    return sortiecommande(c);
}

// The pages of a PDF file as pdftotext lays them out (UTF-8), blank lines and
// trailing blanks removed.
std::vector<std::vector<std::string>> pagespdf(const std::string& chemin) {
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream in(commande("pdftotext -layout '" + utf8(chemin) + "' -"));
    std::string l;
    while (std::getline(in, l)) {
        for (;;) {
            const size_t ff = l.find('\f');
            std::string avant = l.substr(0, ff);
            avant.erase(avant.find_last_not_of(' ') + 1);
            if (!avant.empty()) pages.back().push_back(avant);
            if (ff == std::string::npos) break;
            pages.emplace_back();
            l = l.substr(ff + 1);
        }
    }
    while (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}

// Every word of a PDF file with its page (0-based) and its left edge, points.
struct Mot {
    int page;
    double x, y;
    std::string texte;
};
std::vector<Mot> motspdf(const std::string& chemin) {
    std::vector<Mot> r;
    std::istringstream in(commande("pdftotext -bbox '" + utf8(chemin) + "' -"));
    const std::regex mot(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::string l;
    int page = -1;
    while (std::getline(in, l)) {
        if (l.find("<page") != std::string::npos) ++page;
        std::smatch m;
        if (std::regex_search(l, m, mot))
            r.push_back({page, std::stod(m[1]), std::stod(m[2]), m[3]});
    }
    return r;
}

struct Visionneuse : ::testing::Test {
    DossierTemporaire dossier;
    MessagesEnregistres messages;
    int identifications = 0;

    void SetUp() override {
        simulerecran({1024, 768, 15});
        etat = Etat{};
        initialiseretat();
        viderregistre();
        enregistrerecran("Feuille1", [this] {
            struct Bidon : Ecran {};
            ++identifications;
            return std::make_unique<Bidon>();
        });
        enregistrerdocuments();
        ouvrirdansprincipale("Feuille1");
    }
    void TearDown() override {
        imprimerverspdf("");
        nettoyerprogramme();
    }

    // "Guide et annexes" chosen (no password), the screen shown.
    document* ouvrir() {
        guideetannexes();
        auto* d = static_cast<document*>(ecran("document"));
        if (!d) return nullptr;
        traiterevenements();
        d->Minuterie1_tick();
        traiterevenements();
        return d;
    }
    void copierdonnees(const char* nom) {
        std::string contenu;
        ASSERT_TRUE(lirefichier(std::string(QUADRIVEL_DATA) + separateur + nom, contenu));
        dossier.ecrire(nom, contenu);
    }
    std::string imprimer(document& d, const char* nom) {
        const std::string pdf = dossier.chemin + nom;
        imprimerverspdf(pdf);
        d.Commande1_clic();
        imprimerverspdf("");
        return pdf;
    }
};
} // namespace

TEST_F(Visionneuse, GuideEtAnnexesOpensTheGuideAndTheOptionsTheAnnexes) {
    const std::string guide = cp1252("Guide de l'élève\r\n\tSommaire\r\n« Vérifier » 2 m²\r\n");
    const std::string annexe = cp1252("ANNEXE 2\r\nLes leçons\r\n");
    dossier.ecrire("quadrive.txt", guide);
    dossier.ecrire("annexe2.txt", annexe);
    document* d = ouvrir();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(etat.menugestion, entreeguide);
    EXPECT_FALSE(ecranouvert("Feuille1"));
    EXPECT_TRUE(d->Texte1.visible());
    EXPECT_TRUE(d->Option1[0]->valeur());
    // The bytes of the file, accents and tabs as they are.
    EXPECT_EQ(d->Texte1.texte(), guide);
    EXPECT_TRUE(messages.vus.empty());

    // A click on an option gives it the focus, which loads its document and
    // hands the focus to the text.
    d->Option1[1]->focus();
    traiterevenements();
    d->Option1_focus(1); // where the offscreen window is not active
    EXPECT_EQ(d->Texte1.texte(), annexe);
    EXPECT_TRUE(d->Option1[1]->valeur());
    EXPECT_FALSE(d->Option1[0]->valeur());

    // A missing annex: the message, and the text box keeps what it showed.
    d->Option1_focus(2);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].texte, cp1252("Le fichier « ") + dossier.chemin +
                                         cp1252("annexe3.txt » est absent ou défectueux."));
    EXPECT_EQ(messages.vus[0].titre, "Message");
    EXPECT_EQ(messages.vus[0].style, boutonsok);
    EXPECT_EQ(d->Texte1.texte(), annexe);
    EXPECT_TRUE(d->Option1[1]->valeur()); // the choice still names what is shown
    // The viewer stays usable.
    d->Option1_focus(0);
    EXPECT_EQ(d->Texte1.texte(), guide);

    d->Commande2_clic();
    traiterevenements();
    EXPECT_FALSE(ecranouvert("document"));
    EXPECT_TRUE(ecranouvert("Feuille1"));
    EXPECT_EQ(identifications, 2);
}

TEST_F(Visionneuse, AMissingGuideOpensAnEmptyViewerWithTheMessage) {
    document* d = ouvrir();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_NE(messages.vus[0].texte.find("quadrive.txt"), std::string::npos);
    EXPECT_EQ(d->Texte1.texte(), "");
    EXPECT_TRUE(ecranouvert("document"));
}

TEST_F(Visionneuse, AShortDocumentPrintsOnOnePageWithoutNumber) {
    dossier.ecrire(
        "quadrive.txt",
        cp1252("Première ligne\r\n\tcolonne\r\n_____\r\nSeconde page sans fin de ligne"));
    document* d = ouvrir();
    ASSERT_NE(d, nullptr);
    const auto pages = pagespdf(imprimer(*d, "court.pdf"));
    // The underscore line breaks the page and is not printed; the last line,
    // without line break, is printed; neither page is numbered.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][0], "Première ligne");
    EXPECT_NE(pages[0][1].find("colonne"), std::string::npos);
    ASSERT_EQ(pages[1].size(), 2u); // the line and the page number
    EXPECT_EQ(pages[1][0], "Seconde page sans fin de ligne");
    EXPECT_EQ(sansblancs(pages[1][1]), "2");

    // What the user typed in the text box is what is printed.
    d->Texte1.texte("Une ligne");
    const auto une = pagespdf(imprimer(*d, "une.pdf"));
    ASSERT_EQ(une.size(), 1u);
    EXPECT_EQ(une[0], std::vector<std::string>{"Une ligne"});
    EXPECT_TRUE(messages.vus.empty());
}

TEST_F(Visionneuse, TheShippedGuidePrintsNumberedPagesWithItsTables) {
    copierdonnees("quadrive.txt");
    document* d = ouvrir();
    ASSERT_NE(d, nullptr);
    const std::string pdf = imprimer(*d, "guide.pdf");
    const auto pages = pagespdf(pdf);
    ASSERT_GE(pages.size(), 7u); // six sections after the title page, each on its pages
    for (size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE("page " + std::to_string(k + 1));
        ASSERT_FALSE(pages[k].empty());
        const std::string bas = sansblancs(pages[k].back());
        if (k == 0)
            EXPECT_NE(bas, "1");
        else
            EXPECT_EQ(bas, std::to_string(k + 1));
        for (const std::string& l : pages[k]) {
            EXPECT_EQ(l.find("___"), std::string::npos) << l;
            // The guide's non-breaking spaces hold: no line begins with the
            // punctuation they tie to the word before, nor ends on "«".
            const std::string t = sansblancs(l);
            for (const char* signe : {":", ";", "»", "?", "!"})
                EXPECT_NE(t.rfind(signe, 0), 0u) << l;
            EXPECT_FALSE(t.size() >= 2 && t.compare(t.size() - 2, 2, "«") == 0) << l;
        }
    }
    // Each section begins a page.
    int sections = 0;
    for (const auto& p : pages)
        if (std::regex_match(p[0], std::regex("[1-6]\\. [A-ZÉÈ ]+"))) ++sections;
    EXPECT_EQ(sections, 6);

    // The tables stand in their columns: 1200 twips (60 points) apart.
    const auto mots = motspdf(pdf);
    // The left edge of word i of the first run of these words.
    auto x = [&](std::vector<std::string> suite, size_t i = 0) {
        for (size_t k = 0; k + suite.size() <= mots.size(); ++k) {
            size_t j = 0;
            while (j < suite.size() && mots[k + j].texte == suite[j])
                ++j;
            if (j == suite.size()) return mots[k + i].x;
        }
        ADD_FAILURE() << suite[0];
        return 0.0;
    };
    const double marge = x({"Critère", "de", "réussite", "des", "leçons"});
    EXPECT_NEAR(x({"Une", "leçon", "est", "réussie"}), marge + 60, 0.5); // one tab
    EXPECT_NEAR(x({"«", "P", "=", "24", "cm", "»"}), marge + 60, 0.5);
    EXPECT_NEAR(x({"*", "multiplié", "(affiché"}), marge + 60, 0.5);
    EXPECT_NEAR(x({"multiplié", "(affiché"}), marge + 120, 0.5); // its second column
    // "\t_\tangle": text, not a page break.
    EXPECT_NEAR(x({"_", "angle"}, 1), marge + 120, 0.5);
}

TEST_F(Visionneuse, TheShippedCorrigeIsTheFourthDocumentAndPrintsAThemePerPage) {
    copierdonnees("corrige.txt");
    document* d = ouvrir();
    ASSERT_NE(d, nullptr);
    messages.vus.clear(); // no guide in this folder
    d->Option1_focus(3);
    std::string corrige;
    ASSERT_TRUE(lirefichier(dossier.chemin + "corrige.txt", corrige, taillemaxdocument));
    EXPECT_EQ(d->Texte1.texte(), corrige);
    EXPECT_TRUE(d->Option1[3]->valeur());
    EXPECT_TRUE(messages.vus.empty());

    const auto pages = pagespdf(imprimer(*d, "corrige.pdf"));
    ASSERT_GE(pages.size(), 50u);
    EXPECT_EQ(pages[0][0], "CORRIGÉ");
    // Each theme begins a page; every page from the second is numbered.
    std::vector<std::string> themes;
    for (size_t k = 0; k < pages.size(); ++k) {
        if (k > 0) {
            EXPECT_EQ(sansblancs(pages[k].back()), std::to_string(k + 1));
        }
        if (std::regex_match(pages[k][0], std::regex(".* \\(leçons [0-9]+ à [0-9]+\\)")))
            themes.push_back(pages[k][0]);
    }
    EXPECT_EQ(themes, (std::vector<std::string>{
                          "Les polygones (leçons 1 à 68)", "Les angles (leçons 69 à 120)",
                          "Mesures de longueur (leçons 121 à 160)",
                          "Les périmètres (leçons 161 à 209)", "Les aires (leçons 210 à 305)",
                          "Les solides (leçons 306 à 340)", "Les volumes (leçons 341 à 400)"}));
}
