/*
 * Builds the management settings screen and saves it into the settings files, the reading-speed
 * file and, on first use, the password file. The constructor builds one frame per entry of
 * questions, with its option buttons or the folder box. It adds the manager-password frame when
 * menugestion is -99, otherwise the reading-aloud frame. Minuterie1 fills the controls from etat
 * once the window shows and keeps base, the fields as shown. enregistrer checks the folder and the
 * first password, writes the choices into etat, and merges them into each file against base,
 * asking whose changes stay on a conflict.
 */
#include "core/parametre.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/motpasse.h"
#include "core/parametres.h"
#include "core/principal.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The option groups in the order Enter walks through them; the first option
// of each pair is "Oui".
const std::vector<std::vector<int>> groupes = {{2, 3, 4, 5}, {11, 12}, {8, 9}, {0, 1}, {6, 7}};

// One frame: cadre indexes Cadre and Etiquette1, the placement is in design units, and each option
// pairs an index into option1 with its label.
struct Question {
    int cadre;
    const char* titre;
    double x, y, largeur, hauteur;
    const char* question;
    std::vector<std::pair<int, const char*>> options;
};

// The last entry has no options: its frame, Cadre[5], receives Texte1 after the loop.
const Question questions[] = {
    {0,
     "Critère de réussite des leçons",
     240,
     840,
     4455,
     1150,
     "Une leçon sera considérée comme réussie, si l'élève obtient un résultat  égal ou supérieur à "
     "...",
     {{2, "90 %"}, {3, "80 %"}, {4, "70 %"}, {5, "60 %"}}},
    {2,
     "Reprise des leçons non réussies",
     240,
     2280,
     4455,
     1150,
     "Lors de la lecture du bilan des leçons, l'élève pourra-t-il reprendre les leçons non "
     "réussies?",
     {{11, "Oui"}, {12, "Non"}}},
    {3,
     "L'inscription immédiate",
     240,
     3720,
     4455,
     1160,
     "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription présentée "
     "au "
     "départ?",
     {{8, "Oui"}, {9, "Non"}}},
    {6,
     "Conservation du choix des leçons",
     4920,
     600,
     4455,
     1400,
     "Quand un élève inscrit choisit lui-même ses leçons, le logiciel lui présentera-t-il  les "
     "leçons "
     "non terminées lors de la prochaine session de travail?",
     {{0, "Oui"}, {1, "Non"}}},
    {1,
     "Le menu des leçons ",
     4920,
     2160,
     4455,
     1620,
     "Les leçons seront-elles accessibles à partir du menu?  (Si la réponse est négative,  l'élève "
     "inscrit qui choisit lui-même ses leçons aura quand même accès à ce menu.) ",
     {{6, "Oui"}, {7, "Non"}}},
    {5,
     "Le dossier des fichiers",
     4920,
     3960,
     4455,
     1160,
     "Les fichiers des élèves sont sauvegardés dans le dossier suivant :",
     {}},
};

// Inside a frame (design units): the question under the frame's title, the
// options or the text box along its bottom.
constexpr double margex = 120, hautquestion = 270, hautligne = 300, largeuroption = 1020;

const Police policequestion{"Arial", 8.25, false, false};
const Police policecontrole{"Arial", 8.25, true, false};
} // namespace

parametre::parametre()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle), Etiquette2(fenetre) {
    fenetre.couleurfond(grisclair);
    Etiquette2.placer(240, 120, 9135, 375);
    Etiquette2.police(Police{"Arial", 9.75, true, false});
    Etiquette2.transparent(true);

    for (const Question& q : questions) {
        auto& c = Cadre[q.cadre];
        c = std::make_unique<::Cadre>(fenetre, cp1252(q.titre));
        c->placer(q.x, q.y, q.largeur, q.hauteur);
        c->police(policecontrole);
        // The bottom line of the frame: for frame 0, 1150 - 300 - 90 = 760, and the question label
        // runs from 270 to 760.
        const double bas = q.hauteur - hautligne - 90;
        auto& e = Etiquette1[q.cadre];
        e = std::make_unique<Etiquette>(*c, cp1252(q.question));
        e->placer(margex, hautquestion, q.largeur - 2 * margex, bas - hautquestion);
        e->police(policequestion);
        e->transparent(true);
        // Options are laid left to right, each largeuroption wide: for frame 0, at x 240, 1260,
        // 2280 and 3300.
        double x = margex + 120;
        for (auto [i, texte] : q.options) {
            option1[i] = std::make_unique<Option>(*c, texte);
            option1[i]->placer(x, bas, largeuroption, hautligne);
            option1[i]->police(policecontrole);
            // The index is captured by value, so each option reports its own number to
            // option1_touchebas.
            option1[i]->ontouchebas = [this, index = i](int& code, int) {
                option1_touchebas(index, code);
            };
            x += largeuroption;
        }
    }
    Texte1 = std::make_unique<ZoneTexte>(*Cadre[5]);
    // 1160 is the height of Cadre[5], so the box sits on that frame's bottom line: 1160 - 420 - 90
    // = 650.
    Texte1->placer(margex, 1160 - 420 - 90, 4455 - 2 * margex, 420);
    Texte1->police(Police{"Arial", 9.75, true, false});
    Texte1->ontouchebas = [this](int& code, int) { Texte1_touchebas(code); };
    Texte1->ontouche = [this](int& c) { Texte1_touche(c); };

    const bool premiere = etat.menugestion == -99;
    if (premiere) {
        // The school's first start: the management menu is the manager's
        // until he says otherwise on the access-rights screen.
        Cadre7 = std::make_unique<::Cadre>(fenetre, cp1252("Le mot de passe du gestionnaire"));
        Cadre7->placer(240, 5220, 9135, 900);
        Cadre7->police(policecontrole);
        const char* const textes[2] = {"Mot de passe :", "Tapez-le une seconde fois :"};
        const double xetiquette[2] = {120, 4200}, largeuretiquette[2] = {1500, 2460};
        for (size_t b = 0; b < 2; ++b) {
            auto& e = Etiquette3[b];
            e = std::make_unique<Etiquette>(*Cadre7, cp1252(textes[b]));
            e->placer(xetiquette[b], 300, largeuretiquette[b], 315);
            e->police(policecontrole);
            e->alignement(Alignement::droite);
            e->transparent(true);
            auto& t = Texte2[b];
            t = std::make_unique<ZoneTexte>(*Cadre7);
            t->placer(xetiquette[b] + largeuretiquette[b] + 120, 240, 2175, 375);
            t->police(Police{"Arial", 9.75, true, false});
            // The same length limit and masking as the password prompt.
            t->longueurmax(static_cast<int>(longueurmaxmotpasse));
            t->caracteremotpasse('*');
            t->ontouche = [this, b](int& c) { Texte2_touche(static_cast<int>(b), c); };
            t->ontouchebas = [this, b](int& code, int) { Texte2_touchebas(static_cast<int>(b), code); };
            // The red warning is shown only while the first box is empty.
            t->onchange = [this] { Etiquette4->visible(Texte2[0]->texte().empty()); };
        }
        Etiquette4 = std::make_unique<Etiquette>(*Cadre7, cp1252(avertissementsansmotpasse));
        Etiquette4->placer(120, 630, 8900, 255);
        Etiquette4->police(policequestion);
        Etiquette4->couleurtexte(rouge);
        Etiquette4->transparent(true);
    }
    const char* const boutons[2] = {"&Enregistrer ces paramètres", "&Annuler les modifications"};
    const double xbouton[2] = {1680, 4920};
    for (int i = 0; i < 2; ++i) {
        Commande1[i] = std::make_unique<Bouton>(fenetre, cp1252(boutons[i]));
        // On first use the buttons move down below Cadre7, which ends at 5220 + 900 = 6120.
        Commande1[i]->placer(xbouton[i], premiere ? 6180 : 5400, 3015, 375);
        Commande1[i]->police(policecontrole);
        Commande1[i]->onclic = [this, i] { Commande1_clic(i); };
    }

    if (!premiere) {
        Cadre8 = std::make_unique<::Cadre>(fenetre, cp1252("Lecture à voix haute"));
        Cadre8->placer(240, 5810, 9135, 700);
        Cadre8->police(policecontrole);
        Etiquette5 = std::make_unique<Etiquette>(
            *Cadre8, cp1252("Lire à l'élève l'énoncé, l'aide ou le message quand il appuie "
                            "sur « Écouter » (F2) :"));
        Etiquette5->placer(margex, 220, 5800, 440);
        Etiquette5->police(policequestion);
        Etiquette5->milieu(true);
        Etiquette5->transparent(true);
        const char* const vitesses[3] = {"Non", "Lente", "Normale"};
        double x = 6050;
        // Options 13, 14 and 15 are the speeds 0, 1 and 2: speed v is option1[13 + v].
        for (int i = 13; i <= 15; ++i) {
            option1[static_cast<size_t>(i)] = std::make_unique<Option>(*Cadre8, vitesses[i - 13]);
            option1[static_cast<size_t>(i)]->placer(x, 275, 1000, 330);
            option1[static_cast<size_t>(i)]->police(policecontrole);
            option1[static_cast<size_t>(i)]->ontouchebas = [this](int& code, int) {
                if (code != toucheentree) return;
                code = 0;
                Commande1[0]->focus();
            };
            x += 1000;
        }
    }

    MDI1& m = creerfenetreprincipale();
    m.fenetre.titre(cp1252("Quadrivel -- Modifier les paramètres de gestion"));
    Etiquette2.texte(
        cp1252("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    m.quitte.actif(true);
    // On first use the other menus are disabled, and the screen is left only by saving.
    if (etat.menugestion == -99) {
        Etiquette2.texte(cp1252(
            "Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
        m.quitter[0]->actif(false);
        m.gestionnaire.actif(false);
        m.infor[1]->actif(false);
        m.bilan.actif(false);
        m.aide.actif(false);
    }

    // Escape leaves without saving (a first use has nothing to go back to).
    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int) {
        // On first use Escape is let through and nothing closes.
        if (code != toucheechap || etat.menugestion == -99) return;
        code = 0;
        ouvrirdansprincipale("Feuille1");
        fermerecran("parametre");
        arranger();
    };
    fenetre.afficher();
    // The controls are filled on the timer's first tick, after the window is shown; the tick
    // disables the timer, so it runs once.
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.intervalle(1);
    Minuterie1.actif(true);
}

parametre::~parametre() = default;

void parametre::Minuterie1_tick() {
    Minuterie1.actif(false);
    // base is what the merge in enregistrer compares against; Annuler calls this again, so it also
    // renews base.
    base = champsparametres();
    // A folder longer than the usual 80 characters (a deep current folder on
    // first use) is shown whole, so that saving does not cut it.
    Texte1->longueurmax(std::max<int>(80, static_cast<int>(etat.dossiereleves.size())));
    Texte1->texte(etat.dossiereleves);
    Texte1->selectionner(0, 0); // a long folder shown from its start
    // A stored criterion out of range is clamped: 1 selects option 3 ("80 %"), and 7 selects
    // option 5.
    const int critere = std::clamp<int>(etat.critere, 0, 3);
    option1[critere + 2]->valeur(true);
    option1[etat.reprisedefaut ? 11 : 12]->valeur(true);
    // Closed registration is the "Non" answer (9) to the immediate-registration question.
    option1[etat.inscriptionfermee ? 9 : 8]->valeur(true);
    option1[etat.conserverchoix ? 0 : 1]->valeur(true);
    option1[etat.menuaccessible ? 6 : 7]->valeur(true);
    // Also kept as the base of modifierlecture and of modifie.
    lecturebase = std::clamp<int16_t>(etat.lecturevoix, 0, 2);
    if (Cadre8) option1[static_cast<size_t>(13 + lecturebase)]->valeur(true);
    // With no default button, Enter on an option moves the focus instead of saving.
    Commande1[0]->pardefaut(false);
    Commande1[1]->pardefaut(false);
    option1[critere + 2]->focus();
}

void parametre::option1_touchebas(int index, int& code) {
    if (code != toucheentree) return;
    code = 0;
    // g is the group holding the option; Enter goes to the next group's chosen option, or to its
    // first option when none is chosen. For example, Enter on option 9 (group 2) focuses 0 or 1;
    // from the last group, or from an option in none, it goes to the folder box.
    size_t g = 0;
    while (g < groupes.size() &&
           std::find(groupes[g].begin(), groupes[g].end(), index) == groupes[g].end())
        ++g;
    if (g + 1 >= groupes.size()) {
        Texte1->focus();
        return;
    }
    const std::vector<int>& suivant = groupes[g + 1];
    option1[option1[suivant[0]]->valeur() ? suivant[0] : suivant[1]]->focus();
}

void parametre::Texte1_touchebas(int& code) {
    if (code != toucheentree) return;
    code = 0;
    // The password boxes exist only on first use.
    if (Texte2[0])
        Texte2[0]->focus();
    else
        Commande1[0]->focus();
}

void parametre::Texte2_touche(int, int& caractere) {
    // Enter is kept as it is, where caracteremotpasse would turn it into 0.
    if (caractere == toucheentree) return;
    caractere = caracteremotpasse(caractere);
}

void parametre::Texte2_touchebas(int boite, int& code) {
    if (code != toucheentree) return;
    code = 0;
    if (boite == 0)
        Texte2[1]->focus();
    else
        Commande1[0]->focus();
}

std::optional<std::string> parametre::motpassepremier() {
    // Each path that holds a typed password wipes both copies before returning.
    std::string tapes[2] = {sansblancs(Texte2[0]->texte()), sansblancs(Texte2[1]->texte())};
    const std::string& s = etat.sautdeligne;
    auto oublier = [&tapes] {
        for (std::string& t : tapes)
            effacersecret(t);
    };
    // When the boxes differ, both are emptied and the focus goes back to the first.
    if (tapes[0] != tapes[1]) {
        oublier();
        message(cp1252("Les deux mots de passe tapés ne sont pas les mêmes.") + s +
                    cp1252("Tapez-le de nouveau dans les deux cases."),
                etat.titre, iconeattention);
        Texte2[0]->texte("");
        Texte2[1]->texte("");
        Texte2[0]->focus();
        return std::nullopt;
    }
    // No password is accepted only after "Oui"; boutondefaut2 makes "Non" the default, and "" is
    // returned so that enregistrer writes no password.
    if (tapes[0].empty()) {
        if (message(cp1252(avertissementsansmotpasse) + s + s +
                        cp1252("Continuer sans mot de passe ?"),
                    etat.titre, boutonsouinon | iconequestion | boutondefaut2) != reponseoui) {
            Texte2[0]->focus();
            return std::nullopt;
        }
        return std::string();
    }
    std::optional<std::string> forme = formestockee(tapes[0]);
    oublier();
    // Nothing is returned, so enregistrer stops before anything is changed.
    if (!forme) {
        message(cp1252("Le mot de passe n'a pas pu être préparé. Tapez-le de nouveau."), etat.titre,
                iconeattention);
        Texte2[0]->focus();
    }
    return forme;
}

void parametre::Texte1_touche(int& caractere) {
    if (caractere == toucheretourarriere) return;
    // The settings file cannot hold a comma: it would split the folder in two.
    if (caractere < 32 || caractere == ',') {
        caractere = 0;
        return;
    }
    // Where the case of a file name matters, upper-casing would name another
    // folder: the letters are kept as typed there.
    if (!casedistincte)
        caractere =
            static_cast<unsigned char>(majuscules(std::string(1, static_cast<char>(caractere)))[0]);
}

int16_t parametre::lecturechoisie() const {
    // Without Cadre8 (first use) no speed option exists and lecturebase is returned, so the
    // reading file is asked for no change.
    for (int16_t v = 0; v <= 2; ++v)
        if (Cadre8 && option1[static_cast<size_t>(13 + v)]->valeur()) return v;
    return lecturebase;
}

bool parametre::modifie() const {
    if (etat.menugestion == -99) return true; // nothing is saved yet
    auto oui = [this](int i) { return option1[static_cast<size_t>(i)]->valeur(); };
    int critere = -1;
    // critere stays -1 when no criterion option is chosen, which always counts as modified.
    for (int k = 0; k < 4; ++k)
        if (oui(k + 2)) critere = k;
    return sansblancs(Texte1->texte()) != etat.dossiereleves || critere != etat.critere ||
           oui(0) != (etat.conserverchoix != 0) || oui(6) != (etat.menuaccessible != 0) ||
           oui(11) != (etat.reprisedefaut != 0) || oui(9) != (etat.inscriptionfermee != 0) ||
           lecturechoisie() != lecturebase;
}

bool parametre::enregistrermodifications() {
    enregistrer();
    // Only the end of enregistrer closes the screen; its early returns (unequal passwords, folder
    // not created, busy file) leave it open.
    return !ecranouvert("parametre"); // the screen closes once its save is done
}

void parametre::Commande1_clic(int index) {
    if (index == 1) {
        // Annuler puts back the values of etat and keeps the screen open.
        Minuterie1_tick();
        return;
    }
    enregistrer();
}

void parametre::enregistrer() {
    const std::string t = sansblancs(Texte1->texte());
    const std::string& s = etat.sautdeligne;
    // On first use the folder is always prepared; otherwise only when it was changed and "Oui" was
    // answered. "Non" keeps the old folder, and the other settings are still saved.
    bool changer = etat.menugestion == -99;
    if (!changer && t != etat.dossiereleves)
        changer = message(cp1252("Le nom du dossier où les fichiers des élèves") + s +
                              cp1252("seront enregistrés a été modifié.") + s + s +
                              cp1252("Toutes les inscriptions faites antérieurement") + s +
                              cp1252("ne pourront plus être utilisées.") + s + s +
                              "Voulez-vous toujours modifier le dossier" + s +
                              cp1252("des fichiers des élèves?"),
                          etat.titre, boutonsouinon | iconequestion | boutondefaut2) == reponseoui;
    std::optional<std::string> gestionnaire;
    if (Texte2[0]) {
        // The password is asked before anything changes, so a refusal returns with etat untouched.
        gestionnaire = motpassepremier();
        if (!gestionnaire) return;
    }
    // Snapshots to restore etat if the settings file is busy.
    const std::vector<std::string> avant = champsparametres();
    const std::string dossieravant = etat.dossiereleves;
    if (changer) {
        std::optional<std::string> d = preparerdossiereleves(t);
        if (!d) {
            message(cp1252("Impossible de créer le dossier indiqué."), etat.titre, iconeattention);
            Texte1->focus();
            return;
        }
        etat.dossiereleves = *d;
    }
    for (int k = 0; k < 4; ++k)
        if (option1[k + 2]->valeur()) etat.critere = static_cast<int16_t>(k);
    // "Oui" is stored as -1 and "Non" as 0; the rest of the code only tests for nonzero.
    auto valeur = [this](int i) -> int16_t { return option1[i]->valeur() ? -1 : 0; };
    etat.conserverchoix = valeur(0);
    etat.menuaccessible = valeur(6);
    etat.reprisedefaut = valeur(11);
    etat.inscriptionfermee = valeur(9);
    etat.tampon = etat.dossierlogiciel + "defaut";
    // Each file gets only what this screen changed; the settings in force
    // become the file's, with what another computer saved meanwhile.
    const std::vector<std::string> mien = champsparametres();
    std::string resultat;
    const std::string fichiers[2] = {etat.tampon, etat.tampon + "1"};
    bool conflit = false;
    // A first try with Priorite::demander; on a conflict the manager chooses, and the same merge
    // is tried again with that priority.
    Changement c = modifierparametres(fichiers[0], base, mien, resultat, Priorite::demander, &conflit);
    Priorite priorite = Priorite::mienne;
    if (conflit) {
        // Another computer changed some of the same settings since this screen
        // showed them: the manager says whose stay.
        priorite = message(cp1252("Des réglages que vous avez changés ont été modifiés sur un autre "
                                  "poste depuis que vous avez ouvert cet écran.") +
                               s + s + cp1252("Garder vos choix ? (Non : garder ceux de l'autre poste)"),
                           etat.titre, iconequestion | boutonsouinon) == reponseoui
                       ? Priorite::mienne
                       : Priorite::autre;
        c = modifierparametres(fichiers[0], base, mien, resultat, priorite);
    }
    // With nothing written, etat goes back to the snapshot while the controls keep the user's
    // choices.
    if (c == Changement::occupee) {
        // Nothing saved: the screen stays with what the user chose.
        appliquerresultat(textechamps(avant));
        etat.dossiereleves = dossieravant;
        message(fichieroccupe(fichiers[0]), etat.titre, iconeattention);
        return;
    }
    int echoue = 0;
    // The second file gets the same base, changes and priority; if it fails, echoue 1 makes the
    // message name it.
    if (c == Changement::faite) {
        appliquerresultat(resultat);
        c = modifierparametres(fichiers[1], base, mien, resultat, priorite);
        if (c != Changement::faite) echoue = 1;
    }
    // A data folder the program cannot write into (read-only, full) is said:
    // the settings hold for this session, and the manager knows why they will
    // be asked for again.
    if (c == Changement::faite) {
        // The reading speed in its own file, under its own lock.
        const std::string lecture = etat.dossierlogiciel + fichierlecture;
        // The speed is written only after both settings files were; a busy reading file only warns
        // and leaves c at faite.
        const Changement l = modifierlecture(lecture, lecturebase, lecturechoisie());
        if (l == Changement::occupee) {
            message(fichieroccupe(lecture), etat.titre, iconeattention);
        } else if (l == Changement::echec) {
            c = l;
            echoue = 2;
        }
    }
    // The file named in the failure message: 0 the first settings file, 1 the second, 2 the
    // reading file.
    const std::string echec =
        echoue == 2 ? etat.dossierlogiciel + fichierlecture : fichiers[echoue];
    if (c != Changement::faite)
        message("Impossible d'enregistrer" + s + echec, etat.titre, iconeattention);
    // The password is saved even when the settings were not; every row 1..8 is set to the manager,
    // and the teacher form stays as it was.
    if (gestionnaire && !gestionnaire->empty()) {
        // Every management entry asks for it, until the manager opens some
        // of them to the teacher or to everybody.
        const MotsPasse base{etat.droitsacces, etat.motpasseenseignant, etat.motpassegestionnaire};
        const MotsPasse mien{droitsmodifies(base.droits, {2, 2, 2, 2, 2, 2, 2, 2}),
                             base.enseignant, *gestionnaire};
        const Changement m = modifiermotspasse(base, mien);
        if (m == Changement::occupee)
            message(fichieroccupe(etat.fichiermotpasse), etat.titre, iconeattention);
        else if (m != Changement::faite)
            message("Impossible d'enregistrer" + s + etat.fichiermotpasse, etat.titre,
                    iconeattention);
    }

    // The quit entry disabled on first use is enabled again; the screen closes even after a
    // failure message.
    creerfenetreprincipale().quitter[0]->actif(true);
    fermerecran("parametre");
    ouvrirdansprincipale("Feuille1");
}
