/*
 * Tests the settings file and its helpers. ecrireparametres writes the student folder and five
 * int16 flags from the global etat as one record, followed by a reserved record, and
 * lireparametres reads them back. donner loads a Reglages into etat and attendre compares etat
 * with one. avant fills every field with a value no file gives, so a test can see which fields a
 * read touched. preparerdossiereleves checks, normalises and creates the student folder, and
 * fusionnerparametres merges two copies of the field texts against the base both read.
 */
#include "core/etat.h"
#include "core/parametres.h"
#include "outils.h"
#include "platform/fichiers.h"

#include <gtest/gtest.h>

namespace {
// Fields in the order the file holds them.
struct Reglages {
    std::string dossier;
    int16_t menu, inscription, conserver, critere, reprise;
};

void donner(const Reglages& r) {
    etat.dossiereleves = r.dossier;
    etat.menuaccessible = r.menu;
    etat.inscriptionfermee = r.inscription;
    etat.conserverchoix = r.conserver;
    etat.critere = r.critere;
    etat.reprisedefaut = r.reprise;
}

void attendre(const Reglages& r) {
    EXPECT_EQ(etat.dossiereleves, r.dossier);
    EXPECT_EQ(etat.menuaccessible, r.menu);
    EXPECT_EQ(etat.inscriptionfermee, r.inscription);
    EXPECT_EQ(etat.conserverchoix, r.conserver);
    EXPECT_EQ(etat.critere, r.critere);
    EXPECT_EQ(etat.reprisedefaut, r.reprise);
}

// Values no file gives, to see which settings a read changed.
const Reglages avant{"AVANT", 7, 7, 7, 7, 7};
} // namespace

TEST(ParametresFichier, WritesTheExactBytes) {
    struct Cas {
        Reglages r;
        const char* octets;
    };
    const Cas cas[] = {
        {{"C:\\ECOLE\\", -1, 0, 0, 2, -1},
         "C:\\ECOLE\\\r-1 \r 0 \r 0 \r 2 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
        {{"/home/ecole/eleves/", 0, -1, -1, 3, 0},
         "/home/ecole/eleves/\r 0 \r-1 \r-1 \r 3 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
        {{"", -1, -1, 0, 0, -1}, "\r-1 \r-1 \r 0 \r 0 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octets);
        donner(c.r);
        ecrireparametres(d.chemin + "defaut");
        EXPECT_EQ(etat.erreurfichier, 0);
        EXPECT_EQ(d.lire("defaut"), c.octets);
        donner(avant);
        lireparametres(d.chemin + "defaut");
        EXPECT_EQ(etat.erreurfichier, 0);
        // Reading after avant must restore every written value.
        attendre(c.r);
    }
}

TEST(ParametresFichier, ReadsWhateverTheLineEndsAndBlanks) {
    struct Cas {
        const char* nom;
        std::string octets;
        bool reussi;
        Reglages attendu;
    };
    // CR, CRLF and commas all separate fields, and a nonzero flag reads as -1 (5, 1 and -7 alike).
    // A failing read stops at the fault, so fields before it keep what was read and later ones
    // keep avant's 7. With "OUI", the folder and menu are read while the registration flag onward
    // stay 7. 99999999 does not fit in an int16, so even the menu stays 7.
    const Cas cas[] = {
        {"blanks around fields",
         "  C:\\MES ELEVES\\  \r -1\r0\r 0  \r3\r  -1 \r\n \r\r\r0\r0\r 0\r\n",
         true,
         {"C:\\MES ELEVES\\", -1, 0, 0, 3, -1}},
        {"CR LF after every field",
         "D:\\X\\\r\n0 \r\n-1 \r\n-1 \r\n1 \r\n0 \r\n\r\n\r\n\r\n0\r\n0\r\n0\r\n",
         true,
         {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"CR alone everywhere",
         "D:\\X\\\r0\r-1\r-1\r1\r0\r\r\r\r0\r0\r0\r",
         true,
         {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"commas", "D:\\X\\,0,-1,-1,1,0\r\n,,,0,0,0\r\n", true, {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"no end after the last field",
         "D:\\X\\\r0\r-1\r-1\r1\r0\r\n\r\r\r0\r0\r0",
         true,
         {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"a flag other than 0 means yes",
         "D:\\X\\\r5\r1\r0\r1\r-7\r\n\r\r\r0\r0\r0\r\n",
         true,
         {"D:\\X\\", -1, -1, 0, 1, -1}},
        // Failures: what was read before the fault stays.
        {"the reserved record missing",
         "D:\\X\\\r0\r-1\r-1\r1\r0\r\n",
         false,
         {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"a reserved number missing",
         "D:\\X\\\r0\r-1\r-1\r1\r0\r\n\r\r\r0\r0\r\n",
         false,
         {"D:\\X\\", 0, -1, -1, 1, 0}},
        {"a word for a number",
         "D:\\X\\\r0\rOUI\r-1\r1\r0\r\n\r\r\r0\r0\r0\r\n",
         false,
         {"D:\\X\\", 0, 7, 7, 7, 7}},
        {"a number too large",
         "D:\\X\\\r99999999\r0\r0\r1\r0\r\n\r\r\r0\r0\r0\r\n",
         false,
         {"D:\\X\\", 7, 7, 7, 7, 7}},
        {"a criterion out of 0..3",
         "D:\\X\\\r0\r0\r0\r4\r0\r\n\r\r\r0\r0\r0\r\n",
         false,
         {"D:\\X\\", 0, 0, 0, 7, 7}},
        {"a negative criterion",
         "D:\\X\\\r0\r0\r0\r-1\r0\r\n\r\r\r0\r0\r0\r\n",
         false,
         {"D:\\X\\", 0, 0, 0, 7, 7}},
        {"an empty file", "", false, avant},
        {"one line end", "\r\n", false, {"", 7, 7, 7, 7, 7}},
        {"bytes of nothing",
         std::string("\0\xFF\x01\x80,\x7F\n\n", 8),
         false,
         {std::string("\0\xFF\x01\x80", 4), 7, 7, 7, 7, 7}},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d.ecrire("defaut", c.octets);
        donner(avant);
        lireparametres(d.chemin + "defaut");
        EXPECT_EQ(etat.erreurfichier, c.reussi ? 0 : 1);
        attendre(c.attendu);
    }
    donner(avant);
    // A missing file reports 1 and leaves etat as it was.
    lireparametres(d.chemin + "absent");
    EXPECT_EQ(etat.erreurfichier, 1);
    attendre(avant);
}

TEST(ParametresFichier, AWriteThatCannotBeDoneIsReported) {
    DossierTemporaire d;
    donner({"C:\\ECOLE\\", -1, 0, 0, 2, -1});
    // The folder "absent" does not exist, so the write fails.
    ecrireparametres(d.chemin + "absent" + separateur + "defaut");
    EXPECT_EQ(etat.erreurfichier, 1);
}

// A bare or leading letter becomes an upper-case drive ("AB" gives "A:" and a separator). Paths
// get a trailing separator, and every missing level is created, four at once in one case. A
// doubled separator, a path through a file, a comma, a tab or an empty entry is refused. A leading
// "~" followed by a separator, or "~" alone, becomes HOME, while "~ECOLE" stays a relative name.
// Relative names are expected inside d.chemin.
TEST(ParametresDossier, DrivesFoldersAndRefusals) {
    DossierTemporaire d;
    const std::string s(1, separateur);
    d.ecrire("fichier", "x");
    struct Cas {
        std::string tape;
        std::optional<std::string> attendu;
        std::vector<std::string> crees; // folders that must exist afterwards
    };
    const Cas cas[] = {
        {"a:", "A:" + s, {}},
        {"AB", "A:" + s, {}},
        {"B", "B:" + s, {}},
        {"B:" + s, "B:" + s, {}},
        {d.chemin + "ECOLE" + s + "ELEVES",
         d.chemin + "ECOLE" + s + "ELEVES" + s,
         {d.chemin + "ECOLE", d.chemin + "ECOLE" + s + "ELEVES"}},
        {d.chemin + "ECOLE" + s + "ELEVES" + s, d.chemin + "ECOLE" + s + "ELEVES" + s, {}},
        {d.chemin + "UN" + s + "DEUX" + s + "TROIS" + s + "QUATRE",
         d.chemin + "UN" + s + "DEUX" + s + "TROIS" + s + "QUATRE" + s,
         {d.chemin + "UN" + s + "DEUX" + s + "TROIS" + s + "QUATRE"}},
        {"RELATIF", "RELATIF" + s, {d.chemin + "RELATIF"}},
        {"C:" + s + s + "ECOLE", std::nullopt, {}},
        {d.chemin + "ECOLE" + s + s + "ELEVES", std::nullopt, {}},
        {d.chemin + "fichier" + s + "SOUS", std::nullopt, {}},
        {d.chemin + "A,B", std::nullopt, {}},
        {d.chemin + "A\tB", std::nullopt, {}},
        {"", std::nullopt, {}},
        // The home folder (here the test's folder), not a folder named "~".
        {"~" + s + "ECOLE", d.chemin + "ECOLE" + s, {d.chemin + "ECOLE"}},
        {"~", d.chemin, {}},
        {"~ECOLE", "~ECOLE" + s, {d.chemin + "~ECOLE"}},
    };
    const char* home = std::getenv("HOME");
    const std::string ancienhome = home ? home : "";
    // HOME is pointed at the temporary folder so the "~" cases stay inside it. Restoring it sets
    // an empty value when HOME was unset before.
    setenv("HOME", d.chemin.c_str(), 1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        EXPECT_EQ(preparerdossiereleves(c.tape), c.attendu);
        for (const std::string& f : c.crees)
            EXPECT_TRUE(existedossier(f)) << f;
    }
    setenv("HOME", ancienhome.c_str(), 1);
    // Neither "~", the drive "A:" nor the refused "A,B" may have been created as a literal folder.
    EXPECT_FALSE(existedossier(d.chemin + "~"));
    EXPECT_FALSE(existedossier(d.chemin + "A:"));
    EXPECT_FALSE(existedossier(d.chemin + "A,B"));
}

// The settings another computer saved since this one showed them stay, field
// by field; a field this copy changed is its own.
TEST(ParametresFusion, EachCopyBringsOnlyTheFieldsItChanged) {
    // base holds the six field texts as written, and the merge returns the whole text to write.
    // Each field comes from whichever side changed it, and from this copy when both changed it.
    const std::vector<std::string> base = {"/e/", "-1 ", " 0 ", " 0 ", " 2 ", "-1 "};
    auto fichier = [](const char* dossier, const char* f2, const char* f3, const char* f4,
                      const char* f5, const char* f6) {
        // textechamps builds the file text from the six fields.
        return textechamps({dossier, f2, f3, f4, f5, f6});
    };
    struct Cas {
        const char* nom;
        std::vector<std::string> mien;
        std::string disque, attendu;
    };
    const Cas cas[] = {
        {"criterion here, registration there",
         {"/e/", "-1 ", " 0 ", " 0 ", " 0 ", "-1 "},
         fichier("/e/", "-1 ", "-1 ", " 0 ", " 2 ", "-1 "),
         fichier("/e/", "-1 ", "-1 ", " 0 ", " 0 ", "-1 ")},
        {"the folder here, the menu there",
         {"/f/", "-1 ", " 0 ", " 0 ", " 2 ", "-1 "},
         fichier("/e/", " 0 ", " 0 ", " 0 ", " 2 ", "-1 "),
         fichier("/f/", " 0 ", " 0 ", " 0 ", " 2 ", "-1 ")},
        {"the same field both ways: this copy's",
         {"/e/", "-1 ", " 0 ", " 0 ", " 3 ", "-1 "},
         fichier("/e/", "-1 ", " 0 ", " 0 ", " 1 ", "-1 "),
         fichier("/e/", "-1 ", " 0 ", " 0 ", " 3 ", "-1 ")},
        {"a folder written without its separator is the same folder",
         {"/e/", "-1 ", " 0 ", "-1 ", " 2 ", "-1 "},
         fichier("/e", "-1 ", " 0 ", " 0 ", " 2 ", "-1 "),
         fichier("/e/", "-1 ", " 0 ", "-1 ", " 2 ", "-1 ")},
        {"a file cut short changes nothing this copy kept",
         {"/e/", "-1 ", " 0 ", " 0 ", " 1 ", "-1 "},
         "/e/\r 0 \r",
         fichier("/e/", " 0 ", " 0 ", " 0 ", " 1 ", "-1 ")},
        {"no file", {"/e/", "-1 ", " 0 ", " 0 ", " 1 ", "-1 "}, "",
         fichier("/e/", "-1 ", " 0 ", " 0 ", " 1 ", "-1 ")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // In the cut-short case the disk gives only the folder and menu " 0 ". The menu is taken
        // because this copy kept it, and the missing fields come from this copy, so its criterion
        // " 1 " stays.
        EXPECT_EQ(fusionnerparametres(base, c.mien, c.disque), c.attendu);
    }
    // The criterion changed on both: the manager is asked, then the other
    // computer's stays if he says so, beside this screen's other change.
    const std::vector<std::string> mien{"/e/", "-1 ", " 0 ", "-1 ", " 3 ", "-1 "};
    const std::string disque = fichier("/e/", "-1 ", " 0 ", " 0 ", " 1 ", "-1 ");
    bool conflit = false;
    // The criterion is " 3 " here and " 1 " on disk, both changed from " 2 ", so demander sets
    // conflit.
    fusionnerparametres(base, mien, disque, Priorite::demander, &conflit);
    EXPECT_TRUE(conflit);
    // autre takes the disk's criterion while this copy's change of the fourth field to "-1 "
    // stays.
    EXPECT_EQ(fusionnerparametres(base, mien, disque, Priorite::autre),
              fichier("/e/", "-1 ", " 0 ", "-1 ", " 1 ", "-1 "));
    // conflit is true from the call above, so expecting false shows the call clears it, since case
    // 0 changed different fields on each side.
    fusionnerparametres(base, cas[0].mien, cas[0].disque, Priorite::demander, &conflit);
    EXPECT_FALSE(conflit);
}
