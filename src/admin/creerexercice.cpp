// The item editor: its window, and the lesson list page.
#include "admin/creerexercice.h"
#include "admin/editeuritems.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/fusion.h"
#include "core/principal.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/image.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

using namespace editeuritems;

// Marks this screen as the active one (9), turns off four commands of the main window, and clears
// the current lesson and the cached item counts. It then builds the controls and hands the shared
// Joueur this window. Nothing is drawn here: Minuterie1, on a 1 ms interval, draws the lesson list
// page at its first tick after the window is shown.
creerexercice::creerexercice()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle), Etiquette1(fenetre),
      Text1(fenetre), Commande1(fenetre, "&Choisir"),
      Commande2(fenetre, "&Quitter sans enregistrer"), Image1(fenetre),
      Shape1(fenetre, GenreForme::rectangle) {
    const double ech = e();
    etat.ecranactif = 9;
    if (MDI1* m = fenetreprincipale()) {
        m->bilan.actif(false);
        m->quitte.actif(false);
        m->gestionnaire.actif(false);
        m->aide.actif(false);
        m->fenetre.titre(cp1252("Créer ou modifier des items"));
    }
    etat.leconcourante = 0;
    etat.positionfile = 0;
    // An empty nombreitems makes the first tick count the items again.
    nombreitems.clear();

    fenetre.couleurfond(fondpage);
    fenetre.epaisseur(ech > 1 ? 2 : 1);
    fenetre.police(Police{"Arial", 10 * ech, true, false});
    fenetre.textetransparent(true);

    Etiquette1.placer(1640, 2280, 6335, 700);
    Etiquette1.alignement(Alignement::centre);
    Etiquette1.police(Police{"Arial", 12, true, false});
    Etiquette1.transparent(true);
    Etiquette1.texte(cp1252("Lecture des leçons 401 à 500") + etat.sautdeligne +
                     cp1252("pour dénombrer le total de leurs items."));
    Etiquette1.visible(false);

    Text1.placer(3700, 5650, 700, 375);
    Text1.longueurmax(3);
    Text1.police(Police{"Arial", 9.75, true, false});
    Text1.ontouche = [this](int& c) { Text1_touche(c); };
    Commande1.placer(5800, 5650, 1100, 375);
    Commande2.placer(7000, 5650, 2400, 375);
    for (Bouton* b : {&Commande1, &Commande2})
        b->police(Police{"Arial", 9.75, true, false});
    Commande1.pardefaut(true);
    fenetre.boutonpardefaut(&Commande1);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };

    // Off the page: the figure box and the strips that lay the labels over it.
    Joueur& j = joueur();
    // The player is reset, then its sheet, figure box and label strips are pointed at this
    // window's controls.
    j = Joueur{};
    j.feuille = &fenetre;
    j.fondfeuille = fondpage;
    // The negative left edge keeps the figure box and the strips off the visible page; figure
    // copies the box's pixels onto the page.
    Image1.placer(-5100, 4000, 4335, 2055);
    Image1.couleurfond(fondpage);
    j.boitefigure = &Image1;
    // 13 pairs of strips, one per label line, each 300 high and stacked from the top.
    for (size_t i = 0; i < 13; ++i) {
        Bande1[i] = std::make_unique<Dessin>(fenetre);
        Bande2[i] = std::make_unique<Dessin>(fenetre);
        Bande1[i]->placer(-5100, 300.0 * static_cast<double>(i), 4500, 300);
        Bande2[i]->placer(-5100, 300.0 * static_cast<double>(i), 4500, 300);
        preparerbandes(*Bande1[i], *Bande2[i]);
        j.bandesnoires[i] = Bande1[i].get();
        j.bandesblanches[i] = Bande2[i].get();
    }

    Shape1.remplissage(blanc);
    Shape1.bordure(blanc, 0);
    Shape1.placer(0, 0, 30, 240);
    Shape1.visible(false);

    // On the list page (etapeediteur 0) keys reach Text1 and the buttons as usual. On the item
    // page the character is zeroed before Form_touche, so the window does not also take it.
    fenetre.ontouche = [this](int& c) {
        if (etapeediteur == 0) return;
        const int k = c;
        c = 0;
        Form_touche(k);
    };
    fenetre.ontouchebas = [this](int& code, int) {
        if (etapeediteur == 0) return;
        Form_touchebas(code);
    };
    fenetre.onsourisbas = [this](int, int, double x, double y) { Form_sourisbas(x, y); };

    Minuterie1.intervalle(1);
    Minuterie1.actif(false);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie2.intervalle(400);
    Minuterie2.actif(false);
    Minuterie2.ontick = [this] { Minuterie2_tick(); };

    fenetre.centrerhorizontalement();
    fenetre.afficher();
    Minuterie1.actif(true);
}

creerexercice::~creerexercice() {
    Minuterie1.actif(false);
    Minuterie2.actif(false);
    Joueur& j = joueur();
    // The player is unhooked only if it still points at this window, so pointers another window
    // set in the meantime stay.
    if (j.feuille == &fenetre) {
        j.feuille = nullptr;
        j.boitefigure = nullptr;
        j.bandesnoires.fill(nullptr);
        j.bandesblanches.fill(nullptr);
    }
}


// ---------------------------------------------------------------- the lesson list page

void creerexercice::Minuterie1_tick() {
    // A one-shot timer: it is stopped at once. The item page's caret, blinking and key preview are
    // turned off, and etapeediteur goes back to 0.
    Minuterie1.actif(false);
    const double ech = e();
    Shape1.visible(false);
    Minuterie2.actif(false);
    fenetre.apercutouches(false);
    etapeediteur = 0;
    fenetre.effacer();
    Commande1.visible(true);

    // Counting runs once per opening. Etiquette1 shows "Lecture des leçons..." while compteritems
    // reads, and traiterevenements lets the label be painted first.
    if (nombreitems.empty()) {
        nombreitems.assign(leconscomptees, '0');
        Etiquette1.visible(true);
        traiterevenements();
        nombreitems = compteritems();
        Etiquette1.visible(false);
    }

    fenetre.police(Police{"Arial", 12 * ech, true, false});
    imprimer(cp1252("LISTE DES LEÇONS EXISTANTES"), 2650, 60, bleufonce);
    imprimer(cp1252(" Les leçons du logiciel :  1 à 400"), 200, 700, bleufonce);
    imprimer(cp1252(" Les leçons créées par l'utilisateur :"), 200, 1250, bleufonce);

    // nombreitems holds one character per counted lesson, indexed from premiereleconcreee, which
    // is why the count prints as a single character.
    const std::vector<int> l = leconslistees(nombreitems);
    if (!l.empty()) {
        fenetre.police(Police{"Arial", 10 * ech, true, false});
        for (size_t m = 0; m < l.size(); ++m) {
            const int n = l[m];
            // Ten lessons per row: entry m goes to column m % 10 (920 apart from 200) and row m /
            // 10 (320 apart from 1650). The 13th (m = 12) lands at 2040, 1970, times the scale.
            fenetre.x = (static_cast<double>(m % 10) * 920 + 200) * ech;
            fenetre.y = (static_cast<double>(m / 10) * 320 + 1650) * ech;
            fenetre.encre(bleufonce);
            fenetre.imprimer(std::to_string(n));
            fenetre.encre(noir);
            fenetre.imprimer(std::string("(") +
                             nombreitems[static_cast<size_t>(n - premiereleconcreee)] + ")");
        }
        fenetre.police(Police{"Arial", 12 * ech, true, false});
        imprimer(cp1252("Le nombre d'items est indiqué entre parenthèses."), 200, 4950, noir);
    } else {
        imprimer(cp1252("AUCUNE LEÇON"), 3600, 2600, noir);
    }
    imprimer(cp1252("Pour être utilisée, une leçon doit contenir 4 items."), 200, 5200, noir);
    imprimer(cp1252("Leçon à modifier ou à créer :"), 200, 5700, bleufonce);
    imprimer(cp1252("(1 à 500)"), 4500, 5700, noir);
    fenetre.police(Police{"Arial", 10 * ech, true, false});

    Text1.texte("");
    Text1.visible(true);
    Commande2.visible(true);
    Text1.focus();
}

void creerexercice::Text1_touche(int& c) {
    // Only digits and Backspace (8) get in; longueurmax caps the field at 3 characters.
    if (c != 8 && (c < '0' || c > '9')) c = 0;
}

void creerexercice::Commande1_clic() {
    const std::string chiffres = sansblancs(Text1.texte());
    int n = 0;
    // Non-digits are skipped; with at most three digits, n stays below 1000.
    for (char c : chiffres)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    if (n < 1 || n > 500) {
        message("Choisir un " + cp1252("numéro") + etat.sautdeligne + "entre 1 et 500.", etat.titre,
                iconeattention);
        Text1.focus();
        return;
    }
    etat.leconcourante = static_cast<int16_t>(n);
    baselecon = ::baselecon(n);
    itemedite = baselecon + 1;
    cheminlecon = cheminlecons(n);
    lirefichierlecons(n);
    // A file that is there but cannot be read must not be replaced by the
    // empty lessons read from it.
    fichierillisible = etat.erreurfichier == 1 && longueurfichier(cheminlecon) >= 0;
    // A file that does not read whole is shown as far as it goes but never
    // rewritten: its records after the damage would all be shifted.
    leconabimee = 0;
    if (etat.erreurfichier != 1)
        if (const int r = enregistrementabime(etat.fichierleconslu); r != 0)
            leconabimee = n - emplacementlecon(n) + 1 + (r - 1) / itemsparlecon;
    // The lesson is loaded before this check, so a coded lesson stays current in etat while the
    // page refuses it.
    if (leconcodee(n)) {
        message(cp1252("La leçon") + str(static_cast<long>(n)) +
                    cp1252(" ne peut pas être modifiée."),
                etat.titre, iconeattention);
        Text1.focus();
        return;
    }
    // A damaged lesson still opens, after the warning.
    if (leconabimee) message(messageabime(), etat.titre, iconeattention);
    Text1.visible(false);
    Commande1.visible(false);
    Commande2.visible(false);
    afficheitem();
}

std::string creerexercice::messageabime() const {
    // Without leconabimee (0, as for an unreadable file), the sentence omits the "à partir de la
    // leçon" part.
    std::string r = cp1252("Le fichier « ") + nomcourt(cheminlecon) + cp1252(" » est abîmé");
    if (leconabimee) r += cp1252(" à partir de la leçon") + str(static_cast<long>(leconabimee));
    return r + cp1252(" : il n'est pas modifié, pour ne pas perdre ses autres leçons.");
}

void creerexercice::Commande2_clic() {
    quitter();
}

void creerexercice::quitter() {
    // Both timers stop before leaving, so no tick runs on the screen being closed.
    Minuterie1.actif(false);
    Minuterie2.actif(false);
    quittergestion("creerexercice");
}
