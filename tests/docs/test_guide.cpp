// The printed layout of the guide, computed without a printer: lines filled
// word by word, hard breaks, page breaks, tab stops, the empty-line rules at the
// bottom and top of a page, page numbers, and words wider than the page.
#include "docs/guide.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every character 100 twips wide. A page 4000 wide leaves 1000 for the text
// (ten characters); 3560 high, its last line starts at 1860: five lines a page,
// at 900, 1140, 1380, 1620 and 1860.
double mesure(const std::string& t) {
    return 100.0 * static_cast<double>(t.size());
}
constexpr double largeur = 4000, hauteur = 3560;

std::vector<PageImprimee> pages(const std::string& texte) {
    return mettreenpages(texte, largeur, hauteur, mesure);
}

// Lines of a page as "y:text".
std::vector<std::string> lignes(const PageImprimee& p) {
    std::vector<std::string> r;
    for (const LigneImprimee& l : p.lignes)
        r.push_back(std::to_string(static_cast<int>(l.y)) + ":" + l.texte);
    return r;
}
using V = std::vector<std::string>;
} // namespace

TEST(GuideLignes, LinesAreFilledWordByWordAndBrokenWhereTheTextBreaks) {
    struct Cas {
        const char* nom;
        std::string texte;
        V attendu;
    };
    const Cas cas[] = {
        // The last line, without blank or line break, ends the document.
        {"last line", "abc\r\ndef", {"900:abc", "1140:def"}},
        {"one word", "abc", {"900:abc"}},
        // Words are taken while the line with its blank stays narrower than the page.
        {"soft", "aaa bbb ccc ddd", {"900:aaa bbb ", "1140:ccc ddd"}},
        {"soft then hard", "aaa bbb ccc\r\nd", {"900:aaa bbb ", "1140:ccc", "1380:d"}},
        // A soft break drops the next line's leading blanks, a hard one keeps them.
        {"blanks", "aaa bbb    ccc\r\n   d", {"900:aaa bbb  ", "1140:ccc", "1380:   d"}},
        // A line narrower than the page up to its line break is one line; as
        // wide as the page, it breaks at its last blank.
        {"fits", "abcd efgh\r\nj", {"900:abcd efgh", "1140:j"}},
        {"as wide", "abcd efghi\r\nj", {"900:abcd ", "1140:efghi", "1380:j"}},
        // The last line wraps as the others do.
        {"last wraps", "aaa bbb cccc", {"900:aaa bbb ", "1140:cccc"}},
        // Line feeds alone break lines too.
        {"lf", "a\nb", {"900:a", "1140:b"}},
        // Blanks and line ends after the text print nothing more.
        {"trailing", "a\r\n\r\n\r\n  \r\n", {"900:a"}},
        {"empty", "", {}},
        // Empty lines in the body of a page take their place.
        {"empty lines", "a\r\n\r\nb", {"900:a", "1380:b"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = pages(c.texte);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(lignes(p[0]), c.attendu);
        EXPECT_EQ(p[0].numero, 0); // a one-page print has no number
    }
}

TEST(GuideLignes, AWordWiderThanThePageIsPrintedAloneAndCutWhereItMust) {
    struct Cas {
        const char* nom;
        std::string texte;
        V attendu;
    };
    const Cas cas[] = {
        // Ten characters fit, not with their blank: the word alone.
        {"fits alone", "abcdefghij k", {"900:abcdefghij", "1140:k"}},
        {"cut", "abcdefghijklmnop qr", {"900:abcdefghij", "1140:klmnop qr"}},
        {"cut before a line break",
         "abcdefghijklmnopqrstuvwxy\r\nz",
         {"900:abcdefghij", "1140:klmnopqrst", "1380:uvwxy", "1620:z"}},
        {"after words", "ab abcdefghijkl", {"900:ab ", "1140:abcdefghij", "1380:kl"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = pages(c.texte);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(lignes(p[0]), c.attendu);
    }
    // A long text without any blank or line break still comes to its end.
    const auto p = pages(std::string(5000, 'x'));
    ASSERT_EQ(p.size(), 100u);
    EXPECT_EQ(p.back().lignes.size(), 5u);
    EXPECT_EQ(p.back().lignes.back().texte, std::string(10, 'x'));
}

TEST(GuidePages, PagesAreNumberedFromTheSecondTheLastIncluded) {
    std::string texte;
    for (int i = 1; i <= 12; ++i)
        texte += std::to_string(i) + "\r\n";
    const auto p = pages(texte);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(lignes(p[0]), (V{"900:1", "1140:2", "1380:3", "1620:4", "1860:5"}));
    EXPECT_EQ(lignes(p[1]), (V{"900:6", "1140:7", "1380:8", "1620:9", "1860:10"}));
    EXPECT_EQ(lignes(p[2]), (V{"900:11", "1140:12"}));
    EXPECT_EQ(p[0].numero, 0);
    EXPECT_EQ(p[1].numero, 2);
    EXPECT_EQ(p[2].numero, 3);
    // Exactly one page full: no empty page after it.
    EXPECT_EQ(pages("1\r\n2\r\n3\r\n4\r\n5\r\n").size(), 1u);
}

TEST(GuidePages, AnEmptyLineNearTheBottomMovesToTheNextPageAndIsSkippedThere) {
    struct Cas {
        const char* nom;
        std::string texte;
        V page1, page2;
    };
    const Cas cas[] = {
        // The empty line would be the fourth (y 1620, within three lines of the
        // last): it starts page 2, where it is skipped at the top.
        {"fourth", "1\r\n2\r\n3\r\n\r\n4", {"900:1", "1140:2", "1380:3"}, {"900:4"}},
        {"third", "1\r\n2\r\n\r\n4", {"900:1", "1140:2"}, {"900:4"}},
        // Second line (y 1140) is not beyond the limit: it stays.
        {"second",
         "1\r\n\r\n2\r\n3\r\n4\r\n5\r\n6",
         {"900:1", "1380:2", "1620:3", "1860:4"},
         {"900:5", "1140:6"}},
        // An empty line after a full page is skipped at the top of the next.
        {"after full page",
         "1\r\n2\r\n3\r\n4\r\n5\r\n\r\n6",
         {"900:1", "1140:2", "1380:3", "1620:4", "1860:5"},
         {"900:6"}},
        // Skipped, the line leaves the top free: the next empty one is skipped too.
        {"two", "1\r\n2\r\n3\r\n\r\n\r\n4", {"900:1", "1140:2", "1380:3"}, {"900:4"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = pages(c.texte);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(lignes(p[0]), c.page1);
        EXPECT_EQ(lignes(p[1]), c.page2);
        EXPECT_EQ(p[1].numero, 2);
    }
    // On the first page an empty line at the top is printed (as a blank).
    EXPECT_EQ(lignes(pages("\r\na")[0]), (V{"1140:a"}));
}

TEST(GuidePages, AnUnderscoreLineEndsThePageAndIsNotPrinted) {
    struct Cas {
        const char* nom;
        std::string texte;
        std::vector<V> pages;
    };
    const Cas cas[] = {
        {"line", "a\r\n______\r\nb", {{"900:a"}, {"900:b"}}},
        {"indented", "a\r\n   _\r\nb", {{"900:a"}, {"900:b"}}},
        // Two in a row make one break.
        {"two", "a\r\n_\r\n_\r\nb", {{"900:a"}, {"900:b"}}},
        // A line of underscores wider than the page is not cut into pieces.
        {"wide", "a\r\n" + std::string(30, '_') + "\r\nb", {{"900:a"}, {"900:b"}}},
        // At the end: no empty page.
        {"last", "a\r\n_\r\n", {{"900:a"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = pages(c.texte);
        ASSERT_EQ(p.size(), c.pages.size());
        for (size_t k = 0; k < p.size(); ++k)
            EXPECT_EQ(lignes(p[k]), c.pages[k]) << k;
    }
    // An underscore after a tab (the guide's table of special characters) or
    // inside a line is text.
    const auto p = mettreenpages("\t_\tangle\r\na_b", 8000, hauteur, mesure);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(lignes(p[0]), (V{"900:\t_\tangle", "1140:a_b"}));
}

TEST(GuideTabulations, ATabMovesToTheNextMultipleOf1200FromTheMargin) {
    struct Cas {
        std::string ligne;
        std::vector<std::pair<double, std::string>> morceaux;
        double largeur;
    };
    const Cas cas[] = {
        {"abc", {{1500, "abc"}}, 300},
        {"\ta", {{2700, "a"}}, 1300},
        // 13 characters reach 1300: the next stop is 2400.
        {"abcdefghijklm\tb\t\tc", {{1500, "abcdefghijklm"}, {3900, "b"}, {6300, "c"}}, 4900},
        // Exactly on a stop: the next one.
        {"abcdefghijkl\tb", {{1500, "abcdefghijkl"}, {3900, "b"}}, 2500},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const auto m = morceauxligne(c.ligne, mesure);
        ASSERT_EQ(m.size(), c.morceaux.size());
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].x, c.morceaux[i].first);
            EXPECT_EQ(m[i].texte, c.morceaux[i].second);
        }
        EXPECT_EQ(largeurligne(c.ligne, mesure), c.largeur);
    }
    // The tabs count in the width that decides where a line breaks: "\tab cd"
    // reaches 1700 past the margin, where 2000 are free.
    const auto p = mettreenpages("\tab cd", 5000, hauteur, mesure);
    EXPECT_EQ(lignes(p[0]), (V{"900:\tab cd"}));
    const auto q = mettreenpages("\tab cdefghij", 5000, hauteur, mesure);
    EXPECT_EQ(lignes(q[0]), (V{"900:\tab ", "1140:cdefghij"}));
}

TEST(GuideDocuments, TheOptionsAndTheMissingFileMessage) {
    EXPECT_STREQ(documentsguide[0].fichier, "quadrive.txt");
    EXPECT_STREQ(documentsguide[1].fichier, "annexe2.txt");
    EXPECT_STREQ(documentsguide[2].fichier, "annexe3.txt");
    EXPECT_STREQ(documentsguide[3].fichier, "corrige.txt");
    EXPECT_EQ(documentsguide[3].titre, cp1252("Corrigé"));
    EXPECT_EQ(messagedocumentabsent("/d/annexe2.txt"),
              cp1252("Le fichier « /d/annexe2.txt » est absent ou défectueux."));
}
