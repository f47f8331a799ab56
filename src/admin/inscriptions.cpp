/*
 * Reads and tidies the group folders of the students folder, and builds the French texts the
 * registration screen shows. groupescrees probes the folder names for the numbers 0 to 99, and
 * balayergroupes removes the empty ones under each group's lock. lireinscriptions lists a group
 * folder and keeps each file that fichiereleve accepts as a registration. It records every other
 * entry with its reason, which messageecartes turns into a warning. supprimergroupe reads a
 * group's registrations, sends each to the trash through mettreacorbeille, then removes the
 * journal and the folder once no pupil is left. The remaining functions compose messages or
 * compare names, and clefrancaise with avantfrancais give the accent-blind order.
 */
#include "admin/inscriptions.h"

#include "core/etat.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <algorithm>
#include <cstdint>
#include <memory>

std::vector<int> groupescrees(const std::string& dossiereleves) {
    std::vector<int> groupes;
    // Each number is tried by name rather than by listing the folder, so the result is ascending
    // and holds only numbers 0 to 99, whatever else the folder contains.
    for (int j = 0; j <= 99; ++j)
        if (existedossier(dossiereleves + nomdossiergroupe(std::to_string(j)))) groupes.push_back(j);
    return groupes;
}

std::string dossierdugroupe(const std::string& dossiereleves, int groupe) {
    // The same folder name groupescrees probes, plus the trailing separator that lireinscriptions
    // and supprimergroupe expect.
    return dossiereleves + nomdossiergroupe(std::to_string(groupe)) + separateur;
}

std::vector<int> balayergroupes(const std::string& dossiereleves) {
    std::vector<int> groupes;
    for (int j : groupescrees(dossiereleves)) {
        const std::string dossier = dossiereleves + nomdossiergroupe(std::to_string(j));
        // Only an empty folder can be removed: such a group is gone. Under the
        // group's lock: a pupil registering into it on another computer has
        // made it and is about to write his file there.
        const Verrou verrou(dossier);
        // A group stays listed when its lock is not obtained, or when the removal fails because
        // files remain. Only a folder removed while its lock was held is dropped.
        if (!verrou.tenu() || !supprimerdossier(dossier)) groupes.push_back(j);
    }
    return groupes;
}

Groupe lireinscriptions(const std::string& dossiergroupe, size_t maximum,
                        const std::function<void(const std::string& nom, const Etat& e)>& lu) {
    Groupe g;
    std::vector<Entree> entrees = listerentrees(dossiergroupe);
    // Directory order is no order at all: by name, so every listing agrees.
    std::sort(entrees.begin(), entrees.end(),
              [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
    // One Etat serves every file. fichiereleve clears its two name fields before each read, so
    // names left from the previous pupil cannot pass the check.
    auto e = std::make_unique<Etat>();
    for (const Entree& entree : entrees) {
        const std::string& nom = entree.nom;
        // The group's journal is the program's own, neither a pupil nor a stranger.
        if (nom.empty() || nom[0] == '.' || nom == nomjournal) continue;
        // The check comes after the skips, so hidden names and the journal never count. It stops
        // on the next shown entry once the maximum is reached: with maximum 1 and pupils' files A,
        // B and C, only A is listed, and B and C are not even recorded as left out.
        if (g.inscriptions.size() >= maximum) break;
        // autre stays for a regular file of acceptable size that fichiereleve refuses, whatever
        // the cause: unreadable, cut, or named otherwise than its names give.
        Ecart raison = Ecart::autre;
        switch (entree.sorte) {
        case Sorte::fichier:
            // A file over taillemaxeleve is never opened, so a huge stray file costs no reading.
            if (entree.taille > taillemaxeleve) {
                raison = Ecart::tropgros;
                break;
            }
            if (!fichiereleve(dossiergroupe, nom, *e)) break;
            g.inscriptions.push_back(
                {dossiergroupe + nom, sansblancs(e->nomeleve) + " " + sansblancs(e->prenomeleve)});
            if (lu) lu(nom, *e);
            // continue skips the push to ecartes below. Only the break paths of the switch reach
            // it.
            continue;
        case Sorte::lien:
            raison = Ecart::lien;
            break;
        case Sorte::dossier:
            raison = Ecart::dossier;
            break;
        case Sorte::autre:
            raison = Ecart::special;
            break;
        }
        g.ecartes.push_back({nom, raison});
    }
    return g;
}

std::string messageecartes(int groupe, const std::vector<FichierEcarte>& ecartes) {
    if (ecartes.empty()) return "";
    const size_t n = ecartes.size();
    const std::string s = "\r\n";
    std::string m = "Dans le groupe " + std::to_string(groupe) + ", ";
    // With one entry the sentence is singular. Otherwise it starts with the count, for example "3
    // fichiers ne sont pas…".
    m += n == 1 ? cp1252("un fichier n'est pas une fiche d'élève. Il a été laissé de côté :")
                : std::to_string(n) +
                      cp1252(" fichiers ne sont pas des fiches d'élèves. Ils ont été laissés "
                             "de côté :");
    m += s;
    // A name is anybody's: no line break or control character of it reaches
    // the message, and a long one is cut.
    constexpr size_t montres = 8, longueurmax = 40;
    for (size_t i = 0; i < n && i < montres; ++i) {
        std::string nom;
        for (char c : ecartes[i].nom)
            nom += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
        // A 45-character name becomes its first 37 characters followed by "...", 40 in all. A name
        // of exactly 40 is kept whole.
        if (nom.size() > longueurmax) nom = nom.substr(0, longueurmax - 3) + "...";
        const char* raison = "";
        switch (ecartes[i].raison) {
        case Ecart::special:
            raison = "pas un fichier ordinaire";
            break;
        case Ecart::lien:
            raison = "raccourci vers un autre emplacement";
            break;
        case Ecart::dossier:
            raison = "dossier";
            break;
        case Ecart::tropgros:
            raison = "beaucoup trop gros";
            break;
        case Ecart::autre:
            raison = "abîmé ou d'un autre programme";
            break;
        }
        m += s + "      " + nom + "  (" + cp1252(raison) + ")";
    }
    // With 11 entries, 8 are listed and the last line reads "et 3 autres."; with 9 it reads "et 1
    // autre.".
    if (n > montres)
        m += s + "      " + cp1252("et ") + std::to_string(n - montres) +
             (n - montres == 1 ? " autre." : " autres.");
    // The closing sentence names the folder through nomdossiergroupe, the same name the folder has
    // on disk.
    m += s + s +
         cp1252(n == 1 ? "Le programme n'y touche pas : il reste dans le dossier "
                       : "Le programme n'y touche pas : ils restent dans le dossier ") +
         nomdossiergroupe(std::to_string(groupe)) + ".";
    return m;
}

bool fichiereleve(const std::string& dossiergroupe, const std::string& nom, Etat& e) {
    // Hidden names, such as locks and temporaries, are refused before any reading.
    if (nom.empty() || nom[0] == '.') return false;
    std::string contenu;
    // lirefichier gets taillemaxeleve as its limit, the same bound lireinscriptions checks on the
    // listed size.
    if (!lirefichier(dossiergroupe + nom, contenu, taillemaxeleve)) return false;
    // These are cleared first because e may still hold the previous file's names. The empty check
    // below then means this file gave none.
    e.prenomeleve.clear();
    e.nomeleve.clear();
    // The whole format read, and the names giving this very file name.
    if (lirecontenueleve(contenu, 0, e) != 0) return false;
    if (e.prenomeleve.empty() || e.nomeleve.empty()) return false;
    // A file copied or renamed under another name holds names that give a different file name, so
    // it is refused. Each accepted file therefore sits at the only name its pupil can have.
    return calculernomfichier(e.prenomeleve, e.nomeleve).nom == nom;
}

bool fichiereleve(const std::string& dossiergroupe, const std::string& nom) {
    // The Etat is needed only for the check and is released on return.
    auto e = std::make_unique<Etat>();
    return fichiereleve(dossiergroupe, nom, *e);
}

bool supprimergroupe(const std::string& dossiergroupe, const std::string& dossiereleves,
                     const Jour& jour) {
    std::string dossier = dossiergroupe;
    // The lock and the folder removal take the path without its trailing separator, while
    // lireinscriptions takes it with the separator.
    if (!dossier.empty() && dossier.back() == separateur) dossier.pop_back();
    // Nobody registers into the group meanwhile.
    const Verrou verrou(dossier);
    // When the lock is not held, nothing is moved and the caller gets false.
    if (!verrou.tenu()) return false;
    bool ok = true;
    // SIZE_MAX lifts the limit so every registration is taken. A failure sets ok to false, but the
    // loop still goes on with the others.
    for (const Inscription& i : lireinscriptions(dossiergroupe, SIZE_MAX).inscriptions)
        if (mettreacorbeille(dossiereleves, i.chemin, jour) != Corbeille::faite) ok = false;
    // The journal of a group whose pupils all went holds only their lines,
    // marked as deleted: it goes with the folder.
    if (ok && lireinscriptions(dossiergroupe, 1).inscriptions.empty()) {
        const std::string journal = dossiergroupe + std::string(nomjournal);
        // The journal is removed inside a modifierfichier callback, the way purgercorbeille
        // removes the trash's files. A missing journal is simply left alone.
        modifierfichier(journal, [&](bool existe, std::string&) {
            if (existe) supprimerfichier(journal);
            return false;
        });
    }
    supprimerdossier(dossier); // only when nothing else is left in it
    return ok;
}

namespace {
// The names one a line, indented; the first few only.
std::string nomsenliste(const std::vector<std::string>& noms) {
    // At most ten names are listed, against eight in messageecartes. For example, 13 names give
    // ten lines and "et 3 autres.".
    constexpr size_t montres = 10;
    std::string l;
    for (size_t i = 0; i < noms.size() && i < montres; ++i)
        l += "\r\n      " + noms[i];
    if (noms.size() > montres)
        l += "\r\n      et " + std::to_string(noms.size() - montres) +
             (noms.size() - montres == 1 ? " autre." : " autres.");
    return l;
}

std::string eleves(size_t n) {
    // Only 1 takes the singular, so 0 gives "0 élèves".
    return std::to_string(n) + (n == 1 ? cp1252(" élève") : cp1252(" élèves"));
}
} // namespace

std::string questionsuppression(int groupe, const std::vector<std::string>& noms,
                                bool toutlegroupe) {
    const std::string g = std::to_string(groupe), fl = "\r\n";
    // The trash sentence is singular only for exactly one name, whichever of the three forms below
    // it follows.
    const std::string corbeille =
        fl + fl +
        cp1252(noms.size() == 1
                   ? "Elle restera 30 jours dans la corbeille, d'où « Corbeille » peut la remettre."
                   : "Elles resteront 30 jours dans la corbeille, d'où « Corbeille » peut les "
                     "remettre.");
    // There are three forms. The whole group gets its count and list; a single selected
    // registration is named inline without a list; several selected ones get their count and list.
    if (toutlegroupe)
        return cp1252("Désirez-vous supprimer toutes les inscriptions du groupe ") + g + " (" +
               eleves(noms.size()) + ")?" + fl + nomsenliste(noms) + corbeille;
    if (noms.size() == 1)
        return cp1252("Désirez-vous supprimer l'inscription de ") + noms[0] + " (groupe " + g +
               ")?" + corbeille;
    return cp1252("Désirez-vous supprimer les ") + std::to_string(noms.size()) +
           cp1252(" inscriptions sélectionnées du groupe ") + g + "?" + fl + nomsenliste(noms) +
           corbeille;
}

std::string questiontouslesgroupes(const std::vector<int>& groupes, int nombreeleves,
                                   bool seconde) {
    std::string liste;
    for (size_t i = 0; i < groupes.size(); ++i)
        liste += (i == 0                    ? ""
                  : i + 1 == groupes.size() ? " et "
                                            : ", ") +
                 std::to_string(groupes[i]);
    // A negative pupil count is shown as 0.
    const std::string n = eleves(static_cast<size_t>(std::max(nombreeleves, 0))), fl = "\r\n";
    const std::string quels = groupes.size() == 1
                                  ? "le groupe " + liste
                                  : "les " + std::to_string(groupes.size()) + " groupes " + liste;
    // The first question names the groups. The second repeats them and warns that the pupils
    // cannot work until their registrations are restored.
    if (!seconde)
        return cp1252("Cette option permet de détruire tous les groupes : ") + quels + ", " + n +
               " en tout." + fl + fl +
               cp1252("Désirez-vous supprimer toutes les inscriptions de tous les groupes?");
    const std::string desquels = groupes.size() == 1 ? "du groupe " + liste
                                                     : "des " + std::to_string(groupes.size()) +
                                                           " groupes " + liste;
    return cp1252("Confirmer une seconde fois : toutes les inscriptions ") + desquels + " (" + n +
           cp1252(") vont être supprimées.") + fl +
           cp1252("Ces élèves ne pourront plus travailler tant que leurs inscriptions ne sont "
                  "pas remises depuis la corbeille (30 jours).") +
           fl + fl + cp1252("Supprimer vraiment tous les groupes?");
}

std::string messagefichierabime(const std::string& nomaffiche, const std::string& chemin,
                                int erreur) {
    // From the group folder on: "qdr#07\MAREOONE.C7N".
    std::string court = chemin;
    // court starts after the second-last separator. With fewer than two separators, or a single
    // one at position 0, the whole path is shown.
    const size_t s = chemin.rfind(separateur);
    if (s != std::string::npos && s > 0)
        if (const size_t g = chemin.rfind(separateur, s - 1); g != std::string::npos)
            court = chemin.substr(g + 1);
    const std::string fl = "\r\n";
    // Every erreur other than 1 gets the damaged-file text, not only 2.
    if (erreur == 1)
        return cp1252("Le fichier de l'élève ") + nomaffiche + cp1252(" ne peut pas être ouvert.") +
               fl + "Fichier : " + court + fl + fl +
               cp1252("Il a peut-être été supprimé ou renommé depuis un autre ordinateur, "
                      "ou un autre ordinateur l'utilise en ce moment.") +
               fl + cp1252("Choisir « Annuler » puis lire le groupe de nouveau.");
    return cp1252("Le fichier de l'élève ") + nomaffiche + cp1252(" est abîmé : ") +
           cp1252("il n'a pas pu être lu en entier.") + fl + "Fichier : " + court + fl + fl +
           cp1252("Pour ne rien perdre de ses résultats, sa fiche n'est pas ouverte ici.") + fl +
           cp1252("On peut remettre ce fichier depuis une copie de sauvegarde du dossier des "
                  "élèves, ou le retirer de son dossier puis inscrire l'élève de nouveau.");
}

std::string messagechamp(int champ, const std::string& texte, const std::string& sequencesvalides) {
    // Every check below is made on the text after sansblancs.
    const std::string t = sansblancs(texte);
    switch (champ) {
    case 0:
        // The group needs at least one character; each of the two names needs at least two.
        return t.empty() ? cp1252("Écrire le numéro du groupe.") : "";
    case 1:
        return t.size() < 2 ? cp1252("Écrire le prénom de l'élève.") : "";
    case 2:
        return t.size() < 2 ? cp1252("Écrire le nom de l'élève.") : "";
    default:
        break;
    }
    if (t.empty()) return cp1252("Écrire  le numéro d'une séquence de leçons.");
    long n = 0;
    // Digits accumulate, and any non-digit or a value reaching 1000 pins n at 1000 so it cannot
    // grow further. "12" gives 12 and "007" gives 7, while "1a" and "99999" both give 1000 and are
    // refused.
    for (char c : t)
        n = c >= '0' && c <= '9' && n < 1000 ? n * 10 + (c - '0') : 1000;
    // Codes above 255 cannot be a character of sequencesvalides. Otherwise the sequence is
    // accepted when the character of code n is in it: "5" passes when sequencesvalides holds the
    // byte 5.
    if (n > 255 || sequencesvalides.find(static_cast<char>(n)) == std::string::npos)
        return cp1252("Écrire un des numéros ci-dessus.") + "\r\n" + cp1252("La séquence") +
               str(n) + " n'existe pas.";
    return "";
}

std::string clefrancaise(std::string_view nom) {
    // For each byte from 0x80: what it reads as; "" for one that stays itself.
    static const char* const pliages[128] = {
        // 0x80
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "S",
        "",
        "OE",
        "",
        "Z",
        "",
        // 0x90
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "S",
        "",
        "OE",
        "",
        "Z",
        "Y",
        // 0xA0
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        // 0xB0
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        // 0xC0
        "A",
        "A",
        "A",
        "A",
        "A",
        "A",
        "AE",
        "C",
        "E",
        "E",
        "E",
        "E",
        "I",
        "I",
        "I",
        "I",
        // 0xD0
        "D",
        "N",
        "O",
        "O",
        "O",
        "O",
        "O",
        "",
        "O",
        "U",
        "U",
        "U",
        "U",
        "Y",
        "",
        "SS",
        // 0xE0
        "A",
        "A",
        "A",
        "A",
        "A",
        "A",
        "AE",
        "C",
        "E",
        "E",
        "E",
        "E",
        "I",
        "I",
        "I",
        "I",
        // 0xF0
        "D",
        "N",
        "O",
        "O",
        "O",
        "O",
        "O",
        "",
        "O",
        "U",
        "U",
        "U",
        "U",
        "Y",
        "",
        "Y",
    };
    // The key can be longer than nom where an entry unfolds to two letters, so reserve only sets a
    // first size.
    std::string k;
    k.reserve(nom.size());
    for (char c : nom) {
        const auto u = static_cast<unsigned char>(c);
        // A byte from 0x80 with a non-empty entry is replaced by that entry. One with an empty
        // entry falls to the last branch and stays itself. Plain lowercase ASCII letters are
        // capitalised, so "Marc" keys as "MARC".
        if (u >= 0x80 && *pliages[u - 0x80] != '\0')
            k += pliages[u - 0x80];
        else if (u >= 'a' && u <= 'z')
            k += static_cast<char>(u - 'a' + 'A');
        else
            k += c;
    }
    return k;
}

bool avantfrancais(std::string_view a, std::string_view b) {
    const std::string ka = clefrancaise(a), kb = clefrancaise(b);
    // Keys that differ decide the order. std::string compares their bytes as unsigned char, so an
    // unfolded byte from 0x80 sorts after all of ASCII.
    if (ka != kb) return ka < kb;
    // Read alike: the plain letters, which have the lower codes, first.
    return a < b;
}
