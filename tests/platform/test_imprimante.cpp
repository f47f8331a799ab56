/*
 * Prints a two-page document through the platform's printer to a PDF file, then reads its text
 * back with the pdftotext command. The test calls imprimerverspdf with the file's path before
 * printing, and with an empty string once the printer's scope has closed. Only then does it read
 * the file. The test checks that both lines, accents included, land on either side of the first
 * form feed.
 */
#include "outils.h"
#include "platform/imprimante.h"
#include "platform/texte.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {
// The text of a PDF file, page breaks as form feeds.
std::string textepdf(const std::string& chemin) {
    // The path is turned from code-page text into UTF-8 for the shell and quoted. The final "-"
    // sends the text to standard output, where -layout keeps the page breaks as form feeds.
    return sortiecommande("pdftotext -layout '" + utf8(chemin) + "' -");
}
} // namespace

TEST(Imprimante, ADocumentOfTwoPagesReadsBackWithItsAccents) {
    DossierTemporaire dossier;
    const std::string pdf = dossier.chemin + "rapport.pdf";
    imprimerverspdf(pdf);
    {
        Imprimante p;
        ASSERT_TRUE(p.pret());
        EXPECT_GT(p.largeurpage(), 10000); // an A4 page is 11906 twips wide
        EXPECT_GT(p.hauteurpage(), 14000);
        p.police(Police{"Arial", 12, true, false});
        p.x = 1440;
        p.y = 1440;
        const double l = p.largeurtexte(cp1252("Bilan des apprentissages"));
        EXPECT_GT(l, 2000);
        p.imprimer(cp1252("Bilan des apprentissages"), true);
        EXPECT_EQ(p.x, 0);
        EXPECT_GT(p.y, 1440);
        p.ligne(1440, 2000, 8000, 2000);
        p.nouvellepage();
        p.imprimer(cp1252("Page 2 : élève ÉLODIE"));
        p.findocument();
    }
    imprimerverspdf("");
    const std::string texte = textepdf(pdf);
    auto page1 = texte.find("Bilan des apprentissages");
    auto saut = texte.find('\f');
    auto page2 = texte.find("Page 2 : élève ÉLODIE");
    ASSERT_NE(page1, std::string::npos) << texte;
    ASSERT_NE(page2, std::string::npos) << texte;
    EXPECT_LT(page1, saut);
    EXPECT_GT(page2, saut);
}
