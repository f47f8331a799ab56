/*
 * Checks textebilan, which builds the end-of-session summary from the number of lessons finished
 * today, the sum of their marks and the lesson status string. Also checks bilansession, which
 * shows that summary once and then sets the day's counters to zero. The lecons helper builds each
 * status string, so every case chooses how many different lessons count as done.
 */
#include "core/etat.h"
#include "outils.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/bilan.h"

#include <gtest/gtest.h>

namespace {
// A status in which d different lessons were finished.
std::string lecons(int d) {
    // The status holds 505 characters. Positions 0, 7, 14 and so on get the character 48 + 70, so
    // any d up to 73 marks d distinct lessons.
    std::string s(505, '#');
    for (int i = 0; i < d; ++i)
        s[static_cast<size_t>(i) * 7] = static_cast<char>(48 + 70);
    return s;
}
} // namespace

// The mark is the total divided by n, with halves rounded to even: 171/2 = 85.5 gives 86, and
// 250/4 = 62.5 gives 62. Here the third paragraph appears only when the status holds more
// different lessons than n. An n of 0 gives an empty text.
TEST(Bilan, SummaryTexts) {
    struct Cas {
        int n, total, differentes;
        const char* texte;
    };
    const Cas cas[] = {
        {1, 73, 1, "Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 73 sur 100."},
        // Halves go to the even neighbour.
        {2, 80 + 91, 2, "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 86 sur 100."},
        {2, 80 + 89, 2, "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 84 sur 100."},
        {4, 250, 4, "Aujourd'hui, tu as terminé 4 leçons.\r\n\r\nTu as obtenu 62 sur 100."},
        {3, 100 + 100 + 95, 3,
         "Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 98 sur 100."},
        {3, 240, 5,
         "Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 80 sur 100.\r\n\r\n"
         "Depuis le début, tu as fait 5 leçons différentes."},
        // One lesson today, two ever: the third paragraph adds something.
        {1, 5, 2,
         "Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 5 sur 100.\r\n\r\n"
         "Depuis le début, tu as fait 2 leçons différentes."},
        // A lesson redone today counts once in the status.
        {3, 300, 2, "Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 100 sur 100."},
        {0, 0, 5, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(textebilan(c.n, c.total, lecons(c.differentes)), cp1252(c.texte));
    }
}

// The four 'X' added past the 505th character are not counted, so the status still holds 3
// lessons, which is more than n = 2.
TEST(Bilan, OnlyThe505StatusCharactersCount) {
    std::string s = lecons(3) + "XXXX";
    EXPECT_EQ(textebilan(2, 100, s),
              cp1252("Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 50 sur 100.\r\n\r\n"
                     "Depuis le début, tu as fait 3 leçons différentes."));
}

// 171 over 2 lessons gives 86. Once the message is shown both counters are back at 0, and the
// second call adds no message.
TEST(Bilan, ShownOnceThenNothing) {
    initialiseretat();
    MessagesEnregistres messages;
    etat.etatlecons = lecons(5);
    etat.leconsterminees = 2;
    etat.totalnotes = 80 + 91;
    bilansession();
    ASSERT_EQ(messages.vus.size(), 1u);
    EXPECT_EQ(messages.vus[0].titre, "BILAN");
    EXPECT_EQ(messages.vus[0].style, iconeinformation); // good news, no warning
    EXPECT_EQ(messages.vus[0].texte, textebilan(2, 171, lecons(5)));
    EXPECT_EQ(etat.leconsterminees, 0);
    EXPECT_EQ(etat.totalnotes, 0);
    bilansession(); // the close path leaves by a second way
    EXPECT_EQ(messages.vus.size(), 1u);
}
