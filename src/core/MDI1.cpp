/*
 * Builds and owns the single main window and holds the procedures that close or restart a pupil's
 * session from it. The window lives in a function-local static pointer, so it exists only between
 * creerfenetreprincipale and detruirefenetreprincipale, and every procedure that touches it checks
 * fenetreprincipale for null first. The quit paths (menu, close box, restart, lesson stop, system
 * shutdown) share one sequence in varying forms: settle the open screens' unsaved edits, save the
 * pupil's file when one is due, log the abandoned lesson, then end or begin a session. All of them
 * read and write the shared etat.
 */
#include "core/MDI1.h"

#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "core/registre.h"
#include "engine/verification.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/bilan.h"
#include "students/eleve.h"
#include "students/journal.h"

namespace {
// A function-local static, so the window is made on first need and can be reset and built again by
// a restart.
std::unique_ptr<MDI1>& principale() {
    static std::unique_ptr<MDI1> p;
    return p;
}

// A pupil file is written only when a file name is set and sauverfichier is non-zero.
bool fichieraecrire() {
    return !etat.fichiereleve.empty() && etat.sauverfichier != 0;
}
} // namespace

void calculerechelleecran() {
    initialiseretat();
    etat.ecranactif = 0;
    MesuresEcran m = mesuresecran();
    Echelle e = calculerechelle(m.largeur, m.hauteur, m.twipsparpixel);
    etat.echelle = e.echelle;
    etat.facteurpixel = e.facteurpixel;
}

// fenetre is declared before quitte, so it already exists when the comma expression computes the
// scale and sizes the menus' font. The top-level menus are added in order: Quitter, Bilan,
// Gestionnaire, Informations, Aide, and an untitled one that holds the total.
MDI1::MDI1()
    // The scale first, and the menus' font with it, before any menu is measured.
    : quitte((calculerechelleecran(), fenetre.echellemenus(etat.echelle),
              fenetre.ajoutermenu("&Quitter"))),
      bilan(fenetre.ajoutermenu("&Bilan")), gestionnaire(fenetre.ajoutermenu("&Gestionnaire")),
      info(fenetre.ajoutermenu("&Informations")), aide(fenetre.ajoutermenu("&Aide")),
      total(fenetre.ajoutermenu("")) {
    fenetre.titre("Quadrivel");
    fenetre.couleurfond(noir);
    quitter[0] = &quitte.ajouter(cp1252("&Redémarrer le logiciel"));
    quitter[1] = &quitte.ajouter("&Quitter le logiciel");
    quitter[0]->onclic = [] {
        if (modificationsreglees()) redemarrer();
    };
    quitter[1]->onclic = [] {
        if (!modificationsreglees()) return;
        if (fichieraecrire()) sauvereleve(etat.fichiereleve);
        terminer();
    };
    static const char* const entrees[10] = {"&Inscrire des utilisateurs",
                                            "&Supprimer des inscriptions",
                                            "&Modifier des inscriptions",
                                            "&Afficher les résultats ",
                                            "-",
                                            "Modifier les &paramètres de gestion",
                                            "Créer ou modifier des i&tems",
                                            "Créer une sé&quence de leçons",
                                            "Modifier le me&nu des leçons",
                                            "Modifier le m&ot de passe"};
    // Slots 0 to 9 follow the table, while the extra entries go into their named slots and are
    // inserted into the menu between them. The resulting order is: Inscrire, Importer, Supprimer,
    // Modifier, Passer, Changer, Afficher, Tableau, the separator, then the rest. Each lambda
    // captures i by value, so each entry passes its own slot.
    for (int i = 0; i < 10; ++i) {
        if (i == 4) {
            gestion[entreetableau] = &gestionnaire.ajouter("Tableau de la &classe");
            gestion[entreetableau]->onclic = [] { entreegestion(entreetableau); };
        }
        gestion[i] = &gestionnaire.ajouter(cp1252(entrees[i]));
        gestion[i]->onclic = [i] { entreegestion(i); };
        if (i == 0) {
            gestion[entreeimport] = &gestionnaire.ajouter(cp1252("Importer une &liste d'élèves"));
            gestion[entreeimport]->onclic = [] { entreegestion(entreeimport); };
        }
        if (i == 2) {
            gestion[entreepassage] = &gestionnaire.ajouter(cp1252("Passer à l'année sui&vante"));
            gestion[entreepassage]->onclic = [] { entreegestion(entreepassage); };
            gestion[entreechangement] =
                &gestionnaire.ajouter(cp1252("Changer des élèves de &groupe"));
            gestion[entreechangement]->onclic = [] { entreegestion(entreechangement); };
        }
    }
    infor[0] = &info.ajouter(cp1252("É&diteur"));
    infor[1] = &info.ajouter("&Guide et annexes");
    infor[1]->onclic = guideetannexes;
    // The learning report is opened again from its start.
    bilan.onclic = [] {
        fermerecran("resultat");
        ouvrirecran("resultat");
    };
    infor[0]->onclic = [] {
        const std::string& s = etat.sautdeligne;
        message("Pour vous informer sur nos logiciels," + s +
                    "visitez un de nos sites Internet :" + s + "https://quadrivel.example.org" + s +
                    "https://ecoles.quadrivel.example.org" + s + s,
                cp1252("Éditeur"), boutonsok);
    };
    // The total stays hidden until affichertotal gives it a text.
    total.visible(false);
    fenetre.onfermeture = [this] { fermeture(); };

    preparerimages();
}

void MDI1::preparerimages() {
    // Each call replaces the picture with a new one at the current etat.echelle, which is why the
    // start-up screen calls this again after forcing scale 1.
    Image5 = std::make_unique<Fenetre>(nullptr, 900, 975, etat.echelle);
    dessinersortie();
}

MDI1::~MDI1() = default;

// Closing the main window with its close box or system menu.
void MDI1::fermeture() {
    // If the user cancels a save question, the window stays open and nothing is saved.
    if (!modificationsreglees()) return;
    if (fichieraecrire()) {
        sauvereleve(etat.fichiereleve);
        bilansession();
    }
    terminer();
}

// Our exit picture: an open door, and a green arrow leaving through it to the
// left.
void MDI1::dessinersortie() {
    Surface& s = *Image5;
    const double e = etat.echelle;
    s.couleurfond(blanc);
    // The dark doorway and its frame.
    s.boitepleine(420 * e, 120 * e, 820 * e, 860 * e, 0x303030);
    // The pen width is the scale rounded to the nearest whole number, never below 1.
    s.epaisseur(std::max(1, static_cast<int>(e + 0.5)));
    s.boite(420 * e, 120 * e, 820 * e, 860 * e, 0x1A3050);
    // The door, hinged on the left and swung towards the viewer.
    for (double x = 420; x <= 600; x += 7.5) {
        // d grows from 0 at x = 420 to 70 at x = 600. The door's lines therefore shorten towards
        // its free edge, where they run from 190 to 790, the edge drawn next.
        double d = (x - 420) * 70 / 180;
        s.ligne(x * e, (120 + d) * e, x * e, (860 - d) * e, 0x3A78B8);
    }
    s.ligne(600 * e, 190 * e, 600 * e, 790 * e, 0x1A3050);
    // The arrow: its shaft from inside the doorway, its head pointing out.
    s.boitepleine(220 * e, 445 * e, 720 * e, 535 * e, 0x00A000);
    for (double x = 60; x <= 240; x += 7.5) {
        // d grows from 0 at x = 60 to 150 at x = 240. The head is a single point at y = 490 (the
        // shaft's middle, halfway between 445 and 535) and spans 340 to 640 where it meets the
        // shaft.
        double d = (x - 60) * 150 / 180;
        s.ligne(x * e, (490 - d) * e, x * e, (490 + d) * e, 0x00A000);
    }
}

MDI1* fenetreprincipale() {
    return principale().get();
}

MDI1& creerfenetreprincipale() {
    // An existing window is returned as it is.
    if (!principale()) principale() = std::make_unique<MDI1>();
    return *principale();
}

void detruirefenetreprincipale() {
    // Screens are closed while the window that holds them still exists.
    fermertouslesecrans();
    principale().reset();
}

void ouvrirdansprincipale(const char* nom) {
    MDI1& m = creerfenetreprincipale();
    m.fenetre.afficher();
    // The window is shown before the screen opens in it, then arranged.
    ouvrirecran(nom);
    m.fenetre.arranger();
}

// ------------------------------------------------------------ procedures

void arranger() {
    if (MDI1* m = fenetreprincipale()) m->fenetre.arranger();
}

void affichertotal() {
    MDI1* m = fenetreprincipale();
    if (!m) return;
    std::string t = textetotal(etat.etatlecons);
    // An empty text hides the total instead of showing a blank menu.
    if (t.empty()) {
        m->total.visible(false);
    } else {
        m->total.titre(t);
        m->total.visible(true);
    }
}

void activerbilan() {
    // The menu is enabled (-1) unless etatlecons is exactly 505 '#' characters. A string of any
    // other length also counts as different.
    etat.bilanpossible = etat.etatlecons != std::string(505, '#') ? -1 : 0;
    if (MDI1* m = fenetreprincipale()) m->bilan.actif(etat.bilanpossible == -1);
}

void titrefenetre() {
    if (MDI1* m = fenetreprincipale()) m->fenetre.titre(textetitrefenetre(etat.prenomeleve));
}

void titrelecon() {
    if (MDI1* m = fenetreprincipale())
        m->fenetre.titre(textetitrelecon(etat.prenomeleve, etat.leconcourante));
}

void resolution(int largeur, int hauteur) {
    // Nothing happens unless the file Tail640.oui can be opened. affichagechange becomes -1 only
    // when the switch succeeds, so terminer restores the display only in that case.
    if (!ouvrable(etat.dossierlogiciel + "Tail640.oui")) return;
    etat.affichagechange = 0;
    if (changermodeaffichage(largeur, hauteur)) etat.affichagechange = -1;
}

void terminer() {
    if (fichieraecrire()) sauvereleve(etat.fichiereleve);
    journallecon(noteabandon);
    bilansession();
    if (etat.affichagechange) resolution(etat.largeurecran, etat.hauteurecran);
    finprogramme();
}

void arreterlecon() {
    if (message(cp1252("Veux-tu arrêter cette leçon ?"), etat.titre,
                boutonsouinon | iconequestion) != reponseoui)
        return;
    // The lesson is left where it stands: the pupil's queue still holds it,
    // and he starts it again at his next identification.
    if (fichieraecrire()) sauvereleve(etat.fichiereleve);
    journallecon(noteabandon);
    bilansession();
    // A new session and a fresh state come before the identification screen is opened again.
    nouvellesession();
    initialiseretat();
    ouvrirecran("Feuille1");
    arranger();
}

// Each modified open screen asks in turn. Cancel stops at once, and so does a yes whose save
// fails. A no moves on without saving. True means every screen was settled.
bool modificationsreglees() {
    for (Ecran* e : ecransouverts()) {
        if (!e->modifie()) continue;
        const int r = message(cp1252("Enregistrer les modifications ?"), etat.titre,
                              boutonsouinonannuler | iconequestion | boutondefaut3);
        if (r == reponseannuler) return false;
        if (r == reponseoui && !e->enregistrermodifications()) return false;
    }
    return true;
}

void arretsysteme() {
    // This uses enregistrereleve instead of sauvereleve, and no session summary is shown.
    if (fichieraecrire()) enregistrereleve(etat.fichiereleve);
    journallecon(noteabandon);
    // Nobody is there to answer: what can be saved whole is saved, each
    // question taking its default answer.
    messagessansreponse(true);
    for (Ecran* e : ecransouverts())
        if (e->modifie()) e->enregistrermodifications();
    if (etat.affichagechange) resolution(etat.largeurecran, etat.hauteurecran);
    finprogramme();
}

void redemarrer() {
    if (fichieraecrire()) sauvereleve(etat.fichiereleve);
    journallecon(noteabandon);
    bilansession();
    // Access is cleared, so the rebuilt window starts without it.
    etat.accesaccorde = 0;
    nouvellesession();
    initialiseretat();
    // The menu that asked for the restart belongs to the window being replaced:
    // rebuild it once this event is over (after the screens closed above are gone).
    differer([] {
        detruirefenetreprincipale();
        creerfenetreprincipale();
        ouvrirdansprincipale("Feuille1");
    });
}
