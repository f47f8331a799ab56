#include "core/depart.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/motpasse.h"
#include "core/parametres.h"
#include "core/principal.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "platform/voix.h"

#include <cmath>

void dossiersnoninscriptibles();

std::string fichierabsent() {
    etat.listefichiers[0] = "menu.tou";
    etat.listefichiers[1] = "sequence.qdr";
    for (int i = 0; i < 2; ++i) {
        std::string chemin = etat.dossierlogiciel + etat.listefichiers[i];
        if (!ouvrable(chemin)) return chemin;
    }
    return {};
}

// Steps that come before the screen is laid out: the program state and the
// scale (the main window's creation step), the screen size and the switch to
// 640 x 480. The hidden main window itself is built during the wait, once this
// screen is shown: only its scale is needed to lay the screen out.
depart::Ecranreel depart::preparer() {
    calculerechelleecran();
    MesuresEcran m = mesuresecran();
    etat.largeurecran = static_cast<int16_t>(m.largeur);
    etat.hauteurecran = static_cast<int16_t>(m.hauteur);
    double largeur = m.largeur, hauteur = m.hauteur;
    if (etat.largeurecran > 640 && etat.facteurpixel == 1) {
        resolution(640, 480);
        if (etat.affichagechange) {
            etat.echelle = 1;
            largeur = 640;
            hauteur = 480;
        }
    }
    return {largeur * m.twipsparpixel / etat.echelle, hauteur * m.twipsparpixel / etat.echelle};
}

depart::depart() : depart(preparer()) {}

depart::depart(Ecranreel e)
    : fenetre(nullptr, e.largeur, e.hauteur, etat.echelle), Dessin1(fenetre), Etiquette2(fenetre),
      Etiquette3(fenetre), Etiquette4(fenetre), Forme1(fenetre, GenreForme::rectanglearrondi),
      Etiquette1(fenetre), Commande1(fenetre, "&Continuer") {
    fenetre.couleurfond(noir);
    fenetre.titre("Quadrivel");
    fenetre.deplacerpixels(0, 0);
    // Everything is shifted right so that the picture stands in the middle.
    const double d = (e.largeur - 10100) / 2 + 220;
    Dessin1.placer(-220 + d, -50, 10100, 7095);
    Dessin1.bordure(true);

    struct Ligne {
        Etiquette& etiquette;
        const char* texte;
        double y;
    };
    for (const Ligne& l :
         {Ligne{Etiquette2, "La géométrie de la mesure", 5400},
          Ligne{Etiquette3, "Polygones, angles, longueurs, aires et volumes", 5880},
          Ligne{Etiquette4, "Conçu et écrit par l'équipe Quadrivel, 2026", 6360}}) {
        l.etiquette.texte(cp1252(l.texte));
        l.etiquette.placer(200 + d, l.y, 9200, 480);
        // One size for the three lines: one font to prepare at start.
        l.etiquette.police(Police{"Arial", 15.75, true, false});
        l.etiquette.couleurtexte(jaune);
        l.etiquette.transparent(true);
        l.etiquette.alignement(Alignement::centre);
    }

    Forme1.placer(4200 + d, 3480, 5055, 2175);
    Forme1.remplissage(grisclair);
    Forme1.bordure(noir, 1);
    Forme1.visible(false);
    Etiquette1.placer(4440 + d, 3600, 4575, 1455);
    Etiquette1.police(Police{"Arial", 9.75, true, false});
    Etiquette1.transparent(true);
    Etiquette1.couleurtexte(noir);
    Etiquette1.visible(false);
    Commande1.placer(6120 + d, 5160, 1335, 375);
    Commande1.police(Police{"Arial", 9.75, true, false});
    Commande1.visible(false);
    Commande1.onclic = [this] { Commande1_clic(); };

    // Closing the start-up screen by the user ends the program.
    fenetre.onfermeture = terminer;
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    // The picture never changes: drawn at each paint, it needs no image of its own.
    Dessin1.peinture([this] { dessinerimage(); });
}

depart::~depart() = default;

bool depart::demarrer() {
    etat.fichiermotpasse = etat.dossierlogiciel + "motpasse";
    std::string absent = fichierabsent();
    if (!absent.empty()) {
        message(cp1252("Le fichier «") + absent + cp1252("» est absent ou défectueux."), etat.titre,
                iconeattention);
        terminer();
        return false;
    }
    liremotspasse();
    fenetre.afficher();
    Minuterie1.intervalle(1);
    Minuterie1.actif(true);
    return true;
}

void depart::Minuterie1_tick() {
    if (++ticks == 1) {
        // The speech service may have to start: it does while the title shows.
        lirelecture(etat.dossierlogiciel + fichierlecture);
        if (etat.lecturevoix != 0) preparervoix();
        Minuterie1.intervalle(4000);
        MDI1& m = creerfenetreprincipale();
        if (etat.affichagechange) {
            // Built on the switched display, the main window keeps scale 1.
            etat.echelle = 1;
            m.preparerimages();
        }
        return;
    }
    Minuterie1.actif(false);
    etat.conserverchoix = 0;
    etat.critere = 2;
    etat.menuaccessible = -1;
    etat.inscriptionfermee = 0;
    etat.reprisedefaut = -1;
    etat.tampon = etat.dossierlogiciel + "defaut";
    const std::string defaut = etat.tampon;
    lireparametres(defaut);
    if (etat.erreurfichier != 0) {
        lireparametres(defaut + "1");
        if (etat.erreurfichier == 0) ecrireparametres(defaut);
    }
    if (!etat.dossiereleves.empty()) {
        Dessin1.effacer();
        std::string& d = etat.dossiereleves;
        if (d.back() != separateur) d += separateur;
        std::string lecteur = majuscules(d.substr(0, 2));
        if (lecteur == "A:" || lecteur == "B:") d = d.substr(0, 2) + separateur;
        dossiersnoninscriptibles();
        ouvrirdansprincipale("Feuille1");
        fermerecran("depart");
        return;
    }
    etat.menugestion = -99;
    etat.dossiereleves = dossiercourant() + separateur;
    Forme1.visible(true);
    Etiquette1.texte(
        cp1252(
            "Comme vous utilisez ce logiciel pour la première fois, nous allons vous demander de "
            "définir certaines options du logiciel.") +
        etat.sautdeligne + etat.sautdeligne + "Vous pourrez toujours modifier ces choix.");
    Etiquette1.visible(true);
    Commande1.visible(true);
    Commande1.focus();
}

// A folder this computer cannot write (a share mounted read-only, rights the
// school's server does not give this account) is said before any pupil
// plays: his marks would not be kept.
void dossiersnoninscriptibles() {
    const std::string& d = etat.dossiereleves;
    if (d.size() >= 2 && (majuscules(d.substr(0, 2)) == "A:" || majuscules(d.substr(0, 2)) == "B:"))
        return; // a diskette may be put in later
    std::string noms;
    for (const std::string& dossier : {etat.dossierlogiciel, d})
        if (!dossierinscriptible(dossier) && noms.find(dossier) == std::string::npos)
            noms += cp1252("« ") + dossier + cp1252(" »") + etat.sautdeligne;
    if (noms.empty()) return;
    message(cp1252("Ce poste ne peut pas écrire dans ") +
                (noms.find(etat.sautdeligne) + etat.sautdeligne.size() < noms.size()
                     ? "les dossiers"
                     : "le dossier") +
                etat.sautdeligne + noms + etat.sautdeligne +
                cp1252("Les résultats des élèves et les changements des enseignants n'y seraient "
                       "pas enregistrés. Le responsable informatique de l'école doit donner à ce "
                       "poste le droit d'y écrire."),
            etat.titre, iconeattention);
}

void depart::Commande1_clic() {
    Dessin1.effacer();
    ouvrirdansprincipale("parametre");
    fermerecran("depart");
}

// Our start-up picture: the program's name over a dotted grid with a few
// figures of measurement geometry.
void depart::dessinerimage() {
    Surface& s = Dessin1;
    const double e = etat.echelle;
    auto X = [e](double v) { return v * e; };
    s.couleurfond(0x5A2A14);
    // A dotted grid, as on the pupils' squared paper.
    for (int gx = 150; gx < 10100; gx += 300)
        for (int gy = 150; gy < 7095; gy += 300)
            s.boitepleine(X(gx), X(gy), X(gx) + e * 15, X(gy) + e * 15, 0x8A5A3C);
    const int trait = std::max(2, static_cast<int>(std::lround(3 * e)));
    s.epaisseur(trait);
    // A right triangle with its right-angle mark.
    const Couleur cyanclair = 0xFFE070, orange = 0x30A0FF, vertclair = 0x60D060, rose = 0xB070FF;
    s.ligne(X(900), X(4500), X(3300), X(4500), cyanclair);
    s.ligne(X(3300), X(4500), X(900), X(2400), cyanclair);
    s.ligne(X(900), X(2400), X(900), X(4500), cyanclair);
    s.epaisseur(std::max(1, trait / 2));
    s.ligne(X(900), X(4200), X(1200), X(4200), cyanclair);
    s.ligne(X(1200), X(4200), X(1200), X(4500), cyanclair);
    s.epaisseur(trait);
    // A square and its diagonal.
    s.boite(X(3750), X(2700), X(5550), X(4500), orange);
    s.ligne(X(3750), X(4500), X(5550), X(2700), orange);
    // A circle with its centre and a radius.
    s.remplissage(0, false);
    s.cercle(X(7300), X(3450), X(1050), vertclair);
    s.ligne(X(7300), X(3450), X(8350), X(3450), vertclair);
    s.boitepleine(X(7260), X(3410), X(7340), X(3490), vertclair);
    // A cube in cavalier perspective.
    const double cx = 8150, cy = 1250, c = 800, p = 380;
    s.boite(X(cx), X(cy + p), X(cx + c), X(cy + p + c), rose);
    s.ligne(X(cx), X(cy + p), X(cx + p), X(cy), rose);
    s.ligne(X(cx + c), X(cy + p), X(cx + c + p), X(cy), rose);
    s.ligne(X(cx + c), X(cy + p + c), X(cx + c + p), X(cy + c), rose);
    s.ligne(X(cx + p), X(cy), X(cx + c + p), X(cy), rose);
    s.ligne(X(cx + c + p), X(cy), X(cx + c + p), X(cy + c), rose);
    // The name.
    s.police(Police{"Arial", 54 * e, true, false});
    s.encre(0x40D0FF);
    s.textetransparent(true);
    const std::string nom = "Quadrivel";
    s.x = (X(10100) - s.largeurtexte(nom)) / 2;
    s.y = X(500);
    s.imprimer(nom);
    s.epaisseur(trait);
    s.ligne(X(2600), X(1750), X(7500), X(1750), 0x40D0FF);
}
