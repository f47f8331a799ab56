// Whether a voice is offered at all: sound must be able to come out.
#include "platform/voix.h"

#include <gtest/gtest.h>

TEST(Voix, UneVoixNEstOfferteQueSiLeSonPeutSortir) {
    struct Cas {
        const char* cartes;
        bool serveur, son;
    } cas[] = {
        {"", false, false},                         // no /proc/asound at all
        {"--- no soundcards ---\n", false, false},  // a system without a card
        {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", false, true},
        {"--- no soundcards ---\n", true, true},    // a sound server answers
        {"", true, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(sortiesonore(c.cartes, c.serveur), c.son) << c.cartes << c.serveur;
}
