/*
 * Tests the password file and how typed passwords are checked against it. In the MotpasseFichier
 * tests, liremotspasse and ecriremotspasse move the fifteen-character rights line and the two
 * stored forms between the global etat and a three-line CRLF file. Each of those tests points
 * etat.fichiermotpasse into its own temporary folder. formestockee makes a salted stored form, and
 * correspond and niveaumotpasse test typed words against such forms. fusionnermotspasse merges
 * this computer's copy with the file on disk against the common base both read, and droitsmodifies
 * rewrites rows 1..8. Every file call reports through etat.erreurfichier, 0 or 1.
 */
#include "core/etat.h"
#include "core/motpasse.h"
#include "outils.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
// Records a failed formestockee as a test failure and returns an empty string, so the test goes on
// instead of throwing from an empty optional.
std::string stocke(const char* motpasse) {
    std::optional<std::string> f = formestockee(motpasse);
    EXPECT_TRUE(f.has_value());
    return f.value_or("");
}

// The password file in a temporary data folder.
struct MotpasseFichier : ::testing::Test {
    // Each test gets its own folder. Because chemin ends with a separator, a file name can be
    // appended to it directly.
    DossierTemporaire dossier;
    void SetUp() override {
        // etat is global, so it is reset before each test and fields set by one test cannot leak
        // into the next.
        etat = Etat{};
        etat.fichiermotpasse = dossier.chemin + "motpasse";
    }
};
} // namespace

// With no file, erreurfichier is 1, yet all fifteen rights become '0' and both stored forms are
// cleared, overwriting the values set above. An unreadable file instead gives '2' on rows 1..8.
TEST_F(MotpasseFichier, AMissingFileOpensEverythingToEverybody) {
    etat.droitsacces = "222222222222222";
    etat.motpasseenseignant = "x";
    etat.motpassegestionnaire = "y";
    liremotspasse();
    EXPECT_EQ(etat.erreurfichier, 1);
    EXPECT_EQ(etat.droitsacces, std::string(15, '0'));
    EXPECT_EQ(etat.motpasseenseignant, "");
    EXPECT_EQ(etat.motpassegestionnaire, "");
}

// Each line ends in CRLF. An empty password line is read and written back empty, and letters in
// positions 9..15 survive the round trip.
TEST_F(MotpasseFichier, ReadAndWrittenBackByteForByte) {
    const std::string enseignant = stocke("MAITRE1"), gestionnaire = stocke("CHEF");
    // Characters 9 to 15 belong to no menu and come back as they were read.
    for (const std::string& octets :
         {"120000001212120\r\n" + enseignant + "\r\n" + gestionnaire + "\r\n",
          std::string("000000000000000\r\n\r\n\r\n"),
          "210210210ABCDEF\r\n\r\n" + gestionnaire + "\r\n"}) {
        SCOPED_TRACE(octets);
        dossier.ecrire("motpasse", octets);
        liremotspasse();
        EXPECT_EQ(etat.erreurfichier, 0);
        EXPECT_EQ(etat.droitsacces, octets.substr(0, 15));
        // Removing the file before writing means the bytes compared below come from
        // ecriremotspasse, not from the file dossier.ecrire left.
        std::remove(etat.fichiermotpasse.c_str());
        ecriremotspasse();
        EXPECT_EQ(etat.erreurfichier, 0);
        EXPECT_EQ(dossier.lire("motpasse"), octets);
    }
}

// Each file here has its three lines, so the read succeeds and erreurfichier is 0. With "12", rows
// 1..2 come as read, rows 3..8 become '2' and rows 9..15 become '0'. Characters past the fifteenth
// are dropped, surrounding blanks are trimmed, and a lone CR ends a line.
TEST_F(MotpasseFichier, DamagedFilesOpenNoDoor) {
    struct Cas {
        const char* nom;
        std::string octets;
        bool reussi;
        std::string droits;
    };
    const Cas cas[] = {
        // A row 1..8 that is missing or not a level asks for the manager.
        {"short rights", "12\r\n\r\n\r\n", true, "122222220000000"},
        {"a letter in a row", "1x0000000000000\r\n\r\n\r\n", true, "120000000000000"},
        {"long rights", "0000000000000001111\r\n\r\n\r\n", true, "000000000000000"},
        {"blanks around", "  000000001000000  \r\n \r\n\r\n", true, "000000001000000"},
        {"CR alone", "000000000000000\r\r\r", true, "000000000000000"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier.ecrire("motpasse", c.octets);
        liremotspasse();
        EXPECT_EQ(etat.erreurfichier, c.reussi ? 0 : 1);
        EXPECT_EQ(etat.droitsacces, c.droits);
        if (!c.reussi) {
            EXPECT_EQ(etat.motpasseenseignant, "");
            EXPECT_EQ(etat.motpassegestionnaire, "");
        }
    }
}

// A password file that is there but does not read whole locks every reserved
// entry: whoever cut it must not find the doors open.
TEST_F(MotpasseFichier, AFileThatDoesNotReadWholeLocksEveryRow) {
    const std::string gestionnaire = stocke("CHEF");
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> planter;
    };
    // Builds a planter that writes fixed bytes. The folder, FIFO and symlink cases instead leave a
    // path that exists but is not a regular file, and a link to /dev/zero reads zeros without end.
    auto octets = [this](std::string o) {
        return [this, o](const std::string&) { dossier.ecrire("motpasse", o); };
    };
    // A file with fewer than three line ends, or a rights line thousands of characters long,
    // counts as not read whole.
    const Cas cas[] = {
        {"cut after the rights", octets("000000000000000\r\n")},
        {"cut after the teacher's", octets("011000000000000\r\n\r\n")},
        {"empty", octets("")},
        {"huge", octets(std::string(2000, '0') + "\r\n\r\n" + gestionnaire + "\r\n")},
        {"folder", [](const std::string& c) { creerdossier(c); }},
        {"FIFO", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }},
        {"link to a device", [](const std::string& c) { ASSERT_EQ(::symlink("/dev/zero", c.c_str()), 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Clears what the previous case left, a folder or FIFO included, because mkfifo and
        // symlink fail on a path that already exists.
        std::filesystem::remove_all(etat.fichiermotpasse);
        c.planter(etat.fichiermotpasse);
        liremotspasse();
        EXPECT_EQ(etat.erreurfichier, 1);
        // Every menu row asks for the manager, but both stored forms are empty, so no typed word
        // reaches a level. This holds even for "CHEF", which the huge file holds.
        EXPECT_EQ(etat.droitsacces, "222222220000000");
        EXPECT_TRUE(motspasseabimes());
        EXPECT_EQ(etat.motpasseenseignant, "");
        for (const char* tape : {"", "CHEF", "!", "0"})
            EXPECT_EQ(niveaumotpasse(tape, etat.motpasseenseignant, etat.motpassegestionnaire), 0);
    }
    // Only a school that never set a password has no file: everything opens.
    std::filesystem::remove_all(etat.fichiermotpasse);
    // The path has just been removed, so this is the no-file case, which opens every row without
    // reporting damage.
    liremotspasse();
    EXPECT_EQ(etat.droitsacces, std::string(15, '0'));
    EXPECT_FALSE(motspasseabimes());
}

// Two computers changed the password file since they read it: each brings
// only its own change, the rights character by character, each password whole.
TEST(MotpasseFusion, EachCopyBringsOnlyWhatItChanged) {
    // base is what both computers read, mien is this computer's edit, and disque is the file now
    // on disk, turned into text by textemotspasse. In the second case, mien sets row 2 to '1'
    // while disque sets row 9 to '1' and changes the manager to G3, and the result keeps all three
    // changes.
    const MotsPasse base{"100000000000000", "E1", "G1"};
    struct Cas {
        const char* nom;
        MotsPasse mien, disque, attendu;
        bool lu = true;
    };
    const Cas cas[] = {
        {"teacher's password here, a right there",
         {"100000000000000", "E2", "G1"},
         {"100200000000000", "E1", "G1"},
         {"100200000000000", "E2", "G1"}},
        {"two rows, one each",
         {"110000000000000", "E1", "G1"},
         {"100000001000000", "E1", "G3"},
         {"110000001000000", "E1", "G3"}},
        {"the same row both ways: this copy's",
         {"200000000000000", "E1", "G1"},
         {"000000000000000", "E1", "G1"},
         {"200000000000000", "E1", "G1"}},
        {"nothing changed here: the file's",
         base,
         {"000000000000000", "", "G4"},
         {"000000000000000", "", "G4"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MotsPasse r;
        // true says a file exists. In the last case mien equals base, so every field comes from
        // disk, even the emptied teacher password.
        ASSERT_TRUE(fusionnermotspasse(base, c.mien, true, textemotspasse(c.disque), r));
        EXPECT_EQ(r.droits, c.attendu.droits);
        EXPECT_EQ(r.enseignant, c.attendu.enseignant);
        EXPECT_EQ(r.gestionnaire, c.attendu.gestionnaire);
    }
    // The same row or password changed on both: the manager is asked first;
    // then his or the other computer's stays, and what only one changed stays
    // whatever he answers.
    {
        const MotsPasse mien{"200000000000000", "E2", "G1"}, disque{"000000000000000", "E3", "G5"};
        MotsPasse r;
        bool conflit = false;
        // Row 1 ('2' against '0') and the teacher password (E2 against E3) changed on both sides,
        // so Priorite::demander sets conflit for the caller to ask.
        ASSERT_TRUE(fusionnermotspasse(base, mien, true, textemotspasse(disque), r,
                                       Priorite::demander, &conflit));
        EXPECT_TRUE(conflit);
        // Priorite::autre takes the disk's side of each conflict, while G5, changed only on disk,
        // is kept under both choices.
        ASSERT_TRUE(fusionnermotspasse(base, mien, true, textemotspasse(disque), r, Priorite::autre));
        EXPECT_EQ(r.droits, "000000000000000");
        EXPECT_EQ(r.enseignant, "E3");
        EXPECT_EQ(r.gestionnaire, "G5");
        ASSERT_TRUE(fusionnermotspasse(base, mien, true, textemotspasse(disque), r, Priorite::mienne));
        EXPECT_EQ(r.droits, "200000000000000");
        EXPECT_EQ(r.enseignant, "E2");
        EXPECT_EQ(r.gestionnaire, "G5");
        // conflit is still true from the call above, so expecting false here shows the call clears
        // it. Mine changed only the teacher password and the disk changed only the manager
        // password.
        ASSERT_TRUE(fusionnermotspasse(base, {"100000000000000", "E2", "G1"}, true,
                                       textemotspasse({"000000000000000", "E1", "G5"}), r,
                                       Priorite::demander, &conflit));
        EXPECT_FALSE(conflit) << "changes of different things are no conflict";
    }
    // A file cut short is never replaced; no file at all is a new one.
    MotsPasse r;
    // The disk text stops after the rights line, so the merge returns false and the caller must
    // not write.
    EXPECT_FALSE(fusionnermotspasse(base, base, true, "100000000000000\r\n", r));
    // false means no file was found, so the empty text is a new file and this copy is taken whole.
    ASSERT_TRUE(fusionnermotspasse(base, {"100000000000000", "E2", "G1"}, false, "", r));
    EXPECT_EQ(r.enseignant, "E2");
    EXPECT_EQ(r.gestionnaire, "G1");
}

// Both letter cases are searched because matching ignores case, as the check with "Maitre2026"
// shows.
TEST_F(MotpasseFichier, NoPasswordIsWrittenInTheClear) {
    etat.droitsacces = "010000020000000";
    etat.motpasseenseignant = stocke("maitre2026");
    etat.motpassegestionnaire = stocke("GESTION");
    ecriremotspasse();
    ASSERT_EQ(etat.erreurfichier, 0);
    const std::string octets = dossier.lire("motpasse");
    for (const char* clair : {"MAITRE2026", "maitre2026", "GESTION", "gestion"})
        EXPECT_EQ(octets.find(clair), std::string::npos) << clair;
    // Three lines, the stored forms each one field of allowed characters.
    ASSERT_EQ(octets.substr(0, 17), "010000020000000\r\n");
    ASSERT_EQ(octets.substr(octets.size() - 2), "\r\n");
    // From byte 17 up to the final CRLF lie the two stored-form lines and the CRLF between them.
    for (char c : octets.substr(17, octets.size() - 19)) {
        if (c == '\r' || c == '\n') continue;
        EXPECT_TRUE(c > ' ' && c < 127 && c != ',' && c != '"') << static_cast<int>(c);
    }
    liremotspasse();
    EXPECT_EQ(niveaumotpasse("Maitre2026", etat.motpasseenseignant, etat.motpassegestionnaire), 1);
    EXPECT_EQ(niveaumotpasse("gestion", etat.motpasseenseignant, etat.motpassegestionnaire), 2);
}

TEST_F(MotpasseFichier, AWriteThatCannotBeDoneIsReported) {
    // The folder "absent" does not exist, so the file cannot be created.
    etat.fichiermotpasse = dossier.chemin + "absent" + separateur + "motpasse";
    ecriremotspasse();
    EXPECT_EQ(etat.erreurfichier, 1);
}

TEST(MotpasseVerification, TypedPasswordsAgainstStoredForms) {
    const std::string a = stocke("ABC123");
    EXPECT_FALSE(a.empty());
    // An empty password gives an empty form rather than no value, and an empty form matches
    // nothing.
    EXPECT_EQ(formestockee(""), std::string());
    // Salted: the same password never gives the same stored form twice.
    EXPECT_NE(stocke("ABC123"), a);
    struct Cas {
        const char* tape;
        bool correspond;
    };
    // Matching ignores letter case but not length or a leading blank.
    for (Cas c :
         {Cas{"ABC123", true}, Cas{"abc123", true}, Cas{"AbC123", true}, Cas{"ABC124", false},
          Cas{"ABC12", false}, Cas{"ABC1234", false}, Cas{" ABC123", false}, Cas{"", false}}) {
        SCOPED_TRACE(c.tape);
        EXPECT_EQ(correspond(c.tape, a), c.correspond);
    }
    EXPECT_FALSE(correspond("", ""));
    EXPECT_FALSE(correspond("ABC123", ""));
}

TEST(MotpasseVerification, LevelGranted) {
    // meme is a second form of "MAITRE" with its own salt. When the typed word matches both forms,
    // level 2 is granted.
    const std::string maitre = stocke("MAITRE"), chef = stocke("CHEF"), meme = stocke("MAITRE");
    struct Cas {
        const char* tape;
        // References into maitre, chef and aucun, which outlive the table.
        const std::string &enseignant, &gestionnaire;
        int niveau;
    };
    const std::string aucun;
    const Cas cas[] = {
        {"MAITRE", maitre, chef, 1}, {"CHEF", maitre, chef, 2},   {"chef", maitre, chef, 2},
        {"AUTRE", maitre, chef, 0},  {"MAITRE", maitre, meme, 2}, // both the same: the manager
        {"", aucun, aucun, 0},       {"MAITRE", aucun, aucun, 0}, {"CHEF", aucun, chef, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        EXPECT_EQ(niveaumotpasse(c.tape, c.enseignant, c.gestionnaire), c.niveau);
    }
}

TEST(MotpasseVerification, ADamagedStoredFormMatchesNothing) {
    const std::string bon = stocke("SECRET");
    ASSERT_TRUE(correspond("SECRET", bon));
    std::string change = bon;
    // Alters the character three from the end, setting it to 'A' or 'B', whichever differs from
    // what is there.
    change[change.size() - 3] = change[change.size() - 3] == 'A' ? 'B' : 'A';
    std::string lourd = bon;
    // The same form claiming four gigabytes of memory: refused, not computed.
    lourd.replace(lourd.find("m=") + 2, lourd.find(';') - lourd.find("m=") - 2, "4194304");
    std::string virgule = bon;
    std::replace(virgule.begin(), virgule.end(), ';', ',');
    // The entries are damaged, cut, padded, swollen, missing salt or hash, cut by a NUL byte, or
    // of the argon2i variant. Each must match nothing and give level 0, even when passed as both
    // forms.
    const std::string cas[] = {
        "garbage",
        bon.substr(0, bon.size() / 2),
        change,
        lourd,
        virgule,
        bon + "x",
        bon + std::string(200, 'A'),
        "$argon2id$",
        "$argon2id$v=19$m=65536;t=2;p=1$$",
        std::string("$argon2id$v=19\0$m", 17),
        "$argon2i$v=19$m=65536;t=2;p=1$c29tZXNhbHQ$aGFzaA",
    };
    for (const std::string& s : cas) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(correspond("SECRET", s));
        EXPECT_EQ(niveaumotpasse("SECRET", s, s), 0);
    }
}

TEST(MotpasseDroits, RowsChangedTheRestKept) {
    // The eight levels become the digits of rows 1..8 while rows 9..15 are kept, so
    // {1,2,0,0,1,1,2,0} gives "12001120" followed by "1212121".
    EXPECT_EQ(droitsmodifies("000000001212121", {1, 2, 0, 0, 1, 1, 2, 0}), "120011201212121");
    EXPECT_EQ(droitsmodifies("22222222ABCDEFG", {0, 0, 0, 0, 0, 0, 0, 0}), "00000000ABCDEFG");
    // An empty or short input is padded with '0' up to fifteen characters.
    EXPECT_EQ(droitsmodifies("", {2, 2, 2, 2, 2, 2, 2, 2}), "222222220000000");
    // Level 5 becomes '2' and level -1 becomes '0'.
    EXPECT_EQ(droitsmodifies("000000000000000", {5, -1, 0, 0, 0, 0, 0, 0}), "200000000000000");
}
