#include "admin/creerexercice.h"

#include "core/MDI1.h"
#include "core/etat.h"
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

namespace {
constexpr Couleur fondpage = grisclair;

// The command buttons of the item page: label, top, left, right.
struct BoutonDessine {
    const char* texte;
    int y, x1, x2;
};
constexpr BoutonDessine boutonsdessines[6] = {
    {"Présenter l'item suivant", 5580, 200, 2300},
    {"Présenter l'item précédent", 5580, 2450, 4800},
    {"Choisir une autre leçon", 6000, 200, 2300},
    {"   Supprimer cette leçon", 6000, 2450, 4800},
    {"  Enregistrer et quitter", 6000, 4950, 7050},
    {"Quitter sans enregistrer", 6000, 7200, 9300},
};
// The keys of the bar of special characters.
const std::string touchesbarre = std::string("\xB2\xB3\xFE\xB0\xE3[]~\xF7");

} // namespace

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
    j = Joueur{};
    j.feuille = &fenetre;
    j.fondfeuille = fondpage;
    Image1.placer(-5100, 4000, 4335, 2055);
    Image1.couleurfond(fondpage);
    j.boitefigure = &Image1;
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
    if (j.feuille == &fenetre) {
        j.feuille = nullptr;
        j.boitefigure = nullptr;
        j.bandesnoires.fill(nullptr);
        j.bandesblanches.fill(nullptr);
    }
}

// ---------------------------------------------------------------- drawing

void creerexercice::imprimer(const std::string& t, double x, double y, Couleur c, bool opaque) {
    if (t.empty()) return;
    fenetre.encre(c);
    fenetre.textetransparent(!opaque);
    fenetre.x = x * e();
    fenetre.y = y * e();
    fenetre.imprimer(t);
    fenetre.textetransparent(true);
}

void creerexercice::imprimertexte(const std::string& ligne, double X, double Y, Couleur encre,
                                  int cible) {
    // The brackets and braces are hidden from the markup reader, then shown.
    static const std::string marques = "{}[]";
    std::string t = ligne;
    for (char& c : t) {
        const auto k = marques.find(c);
        if (k != std::string::npos) c = static_cast<char>(1 + k);
    }
    auto rendre = [](std::string s) {
        for (char& c : s)
            if (c >= 1 && c <= 4) c = marques[static_cast<size_t>(c - 1)];
        return s;
    };
    bool ouvert = false;
    const LigneAnalysee a = analyserligne(t, ouvert);
    const double ech = e();
    auto largeur = [this](const std::string& s) {
        return s.empty() ? 0.0 : fenetre.largeurtexte(s);
    };
    imprimer(rendre(a.montre), X, Y, encre);
    for (const Barre& b : a.barres) {
        if (b.genre != Barre::racine) continue;
        const double x1 = X * ech + largeur(rendre(b.prefixedebut)) - 45 * ech;
        const double x2 = X * ech + largeur(rendre(b.prefixefin));
        fenetre.epaisseur(1);
        fenetre.ligne(x1, (Y - 15) * ech, x2, (Y - 15) * ech, cible == 98 ? blanc : bleufonce);
        fenetre.epaisseur(ech > 1 ? 2 : 1);
    }
    const Couleur fond = cible == 98 ? rouge : fondpage;
    for (const SigneDessine& d : a.signes) {
        const double debut = X * ech + largeur(rendre(d.prefixe));
        const double x = debut + 10 * ech;
        fenetre.boitepleine(debut, Y * ech, x + 100 * ech, (Y + 200) * ech, fond);
        etat.originex = static_cast<int16_t>(std::clamp(std::lround(x), -32768L, 32767L));
        etat.originey = static_cast<int16_t>(Y);
        etat.tampon = std::string(1, etat.caracteresspeciaux[static_cast<size_t>(d.indice)]);
        etat.cibletexte = static_cast<int16_t>(cible);
        dessinercaracteres();
    }
}

void creerexercice::Message(int etape) {
    const double ech = e();
    fenetre.boitepleine(0, 5050 * ech, 9900 * ech, 5560 * ech, fondpage);
    fenetre.police(Police{"Arial", 10 * ech, false, false});
    const auto g = guidance(etape, etat.operationcourante);
    imprimertexte(g[0], 150, 5050, bleufonce);
    imprimertexte(g[1], 150, 5290, bleufonce);
    fenetre.police(Police{"Arial", 10 * ech, true, false});
}

void creerexercice::cadres() {
    const double ech = e();
    fenetre.boite(100 * ech, 200 * ech, 4800 * ech, 2300 * ech, bleufonce);
    fenetre.boite(100 * ech, 2580 * ech, 9450 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(6900 * ech, 2580 * ech, 6900 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(100 * ech, 3600 * ech, 9450 * ech, 3600 * ech, bleufonce);
    fenetre.boite(100 * ech, 4700 * ech, 2950 * ech, 5000 * ech, bleufonce);
    imprimer(cp1252(" Démarche "), 200, 2430, bleufonce, true);
    imprimer(cp1252(" Opérations "), 7000, 2430, bleufonce, true);
}

void creerexercice::figure(bool depuisedition) {
    const double ech = e();
    const int n = etat.numerofigure[static_cast<size_t>(slot())];
    Image1.couleurfond(fondpage);
    fenetre.boitepleine(5040 * ech, 0, 9375 * ech, 2055 * ech, fondpage);
    if (n >= 1 && n <= 998) {
        const Image& im = dessins(n);
        if (!im.vide()) {
            const double l = im.largeur() * ech * (ech > 1.5 ? 0.95 : 1.0);
            Image1.dessinerimage(im, 0, 0, l, im.hauteur() * ech);
        }
    }
    const int x = static_cast<int>(std::lround(337 * ech * std::max(1.0f, etat.facteurpixel)));
    fenetre.copierbloc(x, 0, Image1.largeurpixels(), Image1.hauteurpixels(), Image1, 0, 0,
                       Raster::copie);
    if (n <= 0) return;
    std::array<std::string, 13> l;
    if (depuisedition) {
        for (size_t i = 0; i < 13; ++i)
            l[i] = i < redaction.texte.size() ? redaction.texte[i] : std::string();
    } else {
        l = lignesetiquettes(etat.etiquettesfigure[static_cast<size_t>(slot())]);
    }
    for (size_t i = 0; i < 13; ++i)
        etat.lignestexte[i] = l[i];
    Joueur& j = joueur();
    j.xpixel = x;
    j.ypixel = 0;
    placetexte(12);
}

// The result of operation m under its rows ("Rép. : 12").
void creerexercice::converoper(int m, int haut) {
    const double ech = e();
    std::string h, b;
    rangeesoperation(etat.operations[static_cast<size_t>(m)][static_cast<size_t>(slot())],
                     etat.pointsinterrogation, h, b);
    if (etapeediteur == 3 && m == etat.operationcourante) {
        h = operationtapee.hautrangee;
        b = operationtapee.basrangee;
    }
    fenetre.boitepleine(6920 * ech, (haut - 15) * ech, 9430 * ech, (haut + 835) * ech, fondpage);
    etat.lignestexte[0] = h;
    etat.lignestexte[1] = b;
    etat.lignex = 6970;
    etat.ligney = static_cast<int16_t>(haut);
    etat.cibletexte = 99;
    joueur().unite.clear();
    impfrac();
    if (etapeediteur == 3 && m == etat.operationcourante) {
        operationtapee.hautrangee = etat.lignestexte[0];
        operationtapee.basrangee = etat.lignestexte[1];
    }
    const std::string r = resultatoperation(h, b);
    if (!r.empty()) {
        std::string t = cp1252("Rép. : ") + r;
        if (fenetre.largeurtexte(t) > 1750 * ech) t = r;
        imprimertexte(t, 6970, haut + 600, bleufonce);
    }
    // The frame's right part was under the rows' clearing.
    fenetre.ligne(9450 * ech, 2580 * ech, 9450 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(6900 * ech, 3600 * ech, 9450 * ech, 3600 * ech, bleufonce);
}

// The two rows of the step box: calculations m - 1 and m when the current row
// is the second, else m and m + 1.
void creerexercice::rangees() {
    const double ech = e();
    const int m = std::max<int>(1, etat.operationcourante);
    const int premier = ligney == lignerangee2 && m >= 2 ? m - 1 : m;
    for (int r = 0; r < 2; ++r) {
        const int c = premier + r;
        const int haut = r == 0 ? lignerangee1 : lignerangee2;
        fenetre.boitepleine(240 * ech, (haut - 5) * ech, 6870 * ech, (haut + 840) * ech, fondpage);
        if (c > 10) {
            fenetre.boitepleine(6920 * ech, (haut - 15) * ech, 9430 * ech, (haut + 835) * ech,
                                fondpage);
            continue;
        }
        std::string d = etat.demarches[static_cast<size_t>(c)][static_cast<size_t>(slot())];
        if (etapeediteur == 2 && c == m) d = formedemarche(redaction.texte);
        const auto l = lignesdemarche(d, 110);
        for (int i = 0; i < 3; ++i)
            imprimertexte(l[static_cast<size_t>(i)], 250, haut + 270 * i, noir);
        converoper(c, haut);
    }
}

// The zone of the current step drawn again from the editing lines.
void creerexercice::redessiner() {
    const double ech = e();
    const int s = slot();
    switch (etapeediteur) {
    case 1:
        fenetre.boitepleine(115 * ech, 355 * ech, 4785 * ech, 2280 * ech, fondpage);
        for (int i = 0; i < 7; ++i)
            imprimertexte(redaction.texte[static_cast<size_t>(i)], 250, 360 + 270 * i, noir);
        break;
    case 2: {
        fenetre.boitepleine(240 * ech, (ligney - 5) * ech, 6870 * ech, (ligney + 840) * ech,
                            fondpage);
        for (int i = 0; i < 3; ++i)
            imprimertexte(redaction.texte[static_cast<size_t>(i)], 250, ligney + 270 * i, noir);
        break;
    }
    case 3:
        converoper(etat.operationcourante, ligney);
        break;
    case 4:
        fenetre.boitepleine(2420 * ech, 4720 * ech, 2915 * ech, 4975 * ech, fondpage);
        imprimertexte(redaction.texte[0], 2450, 4720, noir);
        break;
    case 5:
        figure(true);
        break;
    case 6:
        fenetre.boitepleine(6290 * ech, 2075 * ech, 9590 * ech, 2350 * ech, fondpage);
        imprimertexte(redaction.texte[0], 6300, 2080, bleufonce);
        break;
    default:
        break;
    }
    (void)s;
}

void creerexercice::placercurseur() {
    const Zone z = zoneetape(etapeediteur, ligney);
    double x, y;
    if (etapeediteur == 3) {
        x = z.x + 150.0 * operationtapee.colonne - 10;
        y = z.haut + operationtapee.ligne * z.hauteur;
    } else {
        const std::string& l = redaction.texte[static_cast<size_t>(redaction.ligne)];
        const std::string avant = copiemesure(
            l.substr(0, static_cast<size_t>(std::clamp<int>(redaction.colonne, 0, l.size()))));
        x = z.x + (avant.empty() ? 0.0 : fenetre.largeurtexte(avant) / e()) - 10;
        y = z.haut + redaction.ligne * z.hauteur;
    }
    Shape1.placer(x, y, 30, 240);
    Shape1.visible(true);
    tics = 1;
    Minuterie2.actif(false);
    Minuterie2.actif(true);
}

void creerexercice::Minuterie2_tick() {
    tics = tics >= 20000 ? 0 : tics + 1;
    Shape1.visible(tics % 2 == 1);
}

// ---------------------------------------------------------------- the lesson list page

void creerexercice::Minuterie1_tick() {
    Minuterie1.actif(false);
    const double ech = e();
    Shape1.visible(false);
    Minuterie2.actif(false);
    fenetre.apercutouches(false);
    etapeediteur = 0;
    fenetre.effacer();
    Commande1.visible(true);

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

    const std::vector<int> l = leconslistees(nombreitems);
    if (!l.empty()) {
        fenetre.police(Police{"Arial", 10 * ech, true, false});
        for (size_t m = 0; m < l.size(); ++m) {
            const int n = l[m];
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
    if (c != 8 && (c < '0' || c > '9')) c = 0;
}

void creerexercice::Commande1_clic() {
    const std::string chiffres = sansblancs(Text1.texte());
    int n = 0;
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
    if (leconcodee(n)) {
        message(cp1252("La leçon") + str(static_cast<long>(n)) +
                    cp1252(" ne peut pas être modifiée."),
                etat.titre, iconeattention);
        Text1.focus();
        return;
    }
    if (leconabimee) message(messageabime(), etat.titre, iconeattention);
    Text1.visible(false);
    Commande1.visible(false);
    Commande2.visible(false);
    afficheitem();
}

std::string creerexercice::messageabime() const {
    std::string r = cp1252("Le fichier « ") + nomcourt(cheminlecon) + cp1252(" » est abîmé");
    if (leconabimee) r += cp1252(" à partir de la leçon") + str(static_cast<long>(leconabimee));
    return r + cp1252(" : il n'est pas modifié, pour ne pas perdre ses autres leçons.");
}

void creerexercice::Commande2_clic() {
    quitter();
}

void creerexercice::quitter() {
    Minuterie1.actif(false);
    Minuterie2.actif(false);
    initialiseretat();
    etat.prenomeleve.clear();
    etat.nomeleve.clear();
    etat.reprisepermise = etat.reprisedefaut;
    etat.positionfile = 0;
    etat.numerosequence = -1;
    etat.sauverfichier = 0;
    ouvrirdansprincipale("Feuille1");
    arranger();
    fermerecran("creerexercice");
}

// ---------------------------------------------------------------- the item page

void creerexercice::afficheitem() {
    const double ech = e();
    itemmodifie = false;
    fenetre.police(Police{"Arial", 10 * ech, true, false});
    fenetre.effacer();
    const int s = slot();

    // The bar of special characters.
    for (int i = 0; i < 9; ++i) {
        const double x = 400.0 * i + 5750;
        fenetre.boitepleine(x * ech, 5600 * ech, (x + 320) * ech, 5920 * ech, rouge);
        fenetre.ligne(x * ech, 5600 * ech, (x + 320) * ech, 5600 * ech, blanc);
        fenetre.ligne(x * ech, 5600 * ech, x * ech, 5920 * ech, blanc);
        fenetre.ligne(x * ech, 5920 * ech, (x + 320) * ech, 5920 * ech, noir);
        fenetre.ligne((x + 320) * ech, 5600 * ech, (x + 320) * ech, 5920 * ech, noir);
        const bool decale = i == 5 || i == 6 || i == 8;
        imprimertexte(std::string(1, touchesbarre[static_cast<size_t>(i)]),
                      x + 110 + (decale ? 10 : 0), decale ? 5625 : 5645, blanc, 98);
    }

    cadres();
    imprimer(cp1252(" Leçon") + str(static_cast<long>(etat.leconcourante)) + " ", 200, 50,
             bleufonce, true);
    imprimer(" Item" + str(static_cast<long>(itemedite - baselecon)) + " ", 3960, 50, bleufonce,
             true);
    imprimer(cp1252("Numéro de la figure :"), 200, 4720, bleufonce);

    for (int l = 1; l <= 7; ++l)
        imprimertexte(etat.enonce[static_cast<size_t>(l)][static_cast<size_t>(s)], 250,
                      270 * l + 90, noir);
    imprimertexte(std::to_string(etat.numerofigure[static_cast<size_t>(s)]), 2450, 4720, noir);
    figure(false);
    etat.operationcourante = 1;
    ligney = lignerangee1;
    rangees();
    imprimer(cp1252("Réponse :"), 5100, 2080, bleufonce);
    imprimertexte(etat.reponses[static_cast<size_t>(s)], 6300, 2080, bleufonce);

    etat.etatactivite = codeactivite(etat.reponses[static_cast<size_t>(s)]);
    smenu();
    etapeediteur = 1;
    editeur();
}

void creerexercice::smenu() {
    const double ech = e();
    const int item = itemedite - baselecon;
    boutonsediteur = "000000";
    for (int b = 0; b < 6; ++b) {
        const BoutonDessine& d = boutonsdessines[b];
        const bool laisse =
            (b == 0 && item == 4) || (b == 1 && item == 1) || (b == 3 && etat.leconcourante <= 400);
        const double x1 = d.x1 * ech, x2 = d.x2 * ech, y1 = d.y * ech, y2 = (d.y + 320) * ech;
        if (laisse) {
            fenetre.boitepleine(x1, y1, x2 + ech, y2 + ech, fondpage);
            continue;
        }
        boutonsediteur[static_cast<size_t>(b)] = '1';
        fenetre.boitepleine(x1, y1, x2, y2, grisbouton);
        fenetre.ligne(x1, y1, x2, y1, blanc);
        fenetre.ligne(x1, y1, x1, y2, blanc);
        fenetre.ligne(x1, y2, x2, y2, noir);
        fenetre.ligne(x2, y1, x2, y2, noir);
        fenetre.police(Police{"Arial", 8.25 * ech, true, false});
        imprimer(cp1252(d.texte), d.x1 + 50, d.y + 60, blanc);
    }
    fenetre.police(Police{"Arial", 10 * ech, true, false});
}

bool creerexercice::ecrirelecon() {
    if (fichierillisible) {
        message(messageecriture(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    if (leconabimee) {
        message(messageabime(), etat.titre, iconeattention);
        return false;
    }
    EcritureLecons r = sauverfichierlecons(etat.leconcourante);
    if (r.conflit) {
        // Another teacher saved this lesson since it was opened here.
        const int reponse = message(
            cp1252("La leçon") + str(static_cast<long>(etat.leconcourante)) +
                cp1252(" a été modifiée sur un autre poste depuis que vous l'avez ouverte.") +
                etat.sautdeligne + etat.sautdeligne +
                cp1252("Garder votre version ? (Non : garder celle de l'autre poste)"),
            etat.titre, iconequestion | boutonsouinon);
        if (reponse != reponseoui) {
            lirefichierlecons(etat.leconcourante);
            afficheitem();
            return false;
        }
        r = sauverfichierlecons(etat.leconcourante, true);
    }
    if (r.issue == Changement::occupee) {
        message(fichieroccupe(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    if (r.abime) {
        message(messageabime(), etat.titre, iconeattention);
        return false;
    }
    if (r.issue != Changement::faite) {
        message(messageecriture(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    // The counts of the file's lessons as they now stand in it.
    const int premiere = (etat.leconcourante - 1) / leconsparfichier * leconsparfichier + 1;
    for (int n = premiere; n < premiere + leconsparfichier; ++n)
        if (n >= premiereleconcreee && n < premiereleconcreee + leconscomptees &&
            nombreitems.size() == static_cast<size_t>(leconscomptees))
            nombreitems[static_cast<size_t>(n - premiereleconcreee)] = itemscomplets(n);
    return true;
}

void creerexercice::Form_sourisbas(double x, double y) {
    if (etapeediteur < 1) return;
    x /= e();
    y /= e();
    for (int i = 0; i < 9; ++i) {
        const double k = 400.0 * i + 5750;
        if (x >= k && x <= k + 320 && y >= 5600 && y <= 5920) {
            Form_touche(static_cast<unsigned char>(touchesbarre[static_cast<size_t>(i)]) + 1000);
            return;
        }
    }
    for (int b = 0; b < 6; ++b) {
        const BoutonDessine& d = boutonsdessines[b];
        if (x >= d.x1 && x <= d.x2 && y >= d.y && y <= d.y + 320) {
            if (boutonsediteur[static_cast<size_t>(b)] == '1') commande(b + 1);
            return;
        }
    }
}

void creerexercice::commande(int b) {
    if (b == 6) {
        quitter();
        return;
    }
    if (b == 4) {
        if (etat.leconcourante <= 400) return;
        const int r = message(cp1252("Désirez-vous effacer tous les problèmes de cette leçon?"),
                              etat.titre, boutonsouinon | iconequestion | boutondefaut2);
        if (r != reponseoui) return;
        viderlecon(etat.leconcourante);
        if (nombreitems.size() == static_cast<size_t>(leconscomptees))
            nombreitems[static_cast<size_t>(etat.leconcourante - premiereleconcreee)] = '0';
        ecrirelecon();
        afficheitem();
        return;
    }
    const bool vide = itemvide(itemdeletat(slot()));
    if (!((b == 3 || b == 5) && vide)) {
        if (verifi1() == 1) {
            redaction.ligne = redaction.colonne = 0;
            operationtapee.ligne = operationtapee.colonne = 0;
            placercurseur();
            return;
        }
        if (itemmodifie) ecrirelecon();
    }
    switch (b) {
    case 1:
        itemedite = std::min(itemedite + 1, baselecon + 4);
        afficheitem();
        break;
    case 2:
        itemedite = std::max(itemedite - 1, baselecon + 1);
        afficheitem();
        break;
    case 3:
        Minuterie1.actif(true);
        break;
    default:
        quitter();
        break;
    }
}

// ---------------------------------------------------------------- entry

void creerexercice::configurer(int etape) {
    const Zone z = zoneetape(etape, ligney);
    redaction.lignes = z.lignes;
    redaction.caracteres = z.caracteres;
    redaction.largeurutile = (z.droite - z.x - 50) * e();
    redaction.largeur = [this](const std::string& s) {
        return s.empty() ? 0.0 : fenetre.largeurtexte(s);
    };
}

void creerexercice::editeur() {
    const size_t s = static_cast<size_t>(slot());
    switch (etapeediteur) {
    case 1: {
        configurer(1);
        std::vector<std::string> l;
        for (int i = 1; i <= 7; ++i)
            l.push_back(etat.enonce[static_cast<size_t>(i)][s]);
        redaction.charger(l);
        etat.operationcourante = 0;
        Message(1);
        break;
    }
    case 2: {
        if (etat.operationcourante == 0) etat.operationcourante = 1;
        const size_t m = static_cast<size_t>(etat.operationcourante);
        if (m == 1) ligney = lignerangee1;
        configurer(2);
        const auto l = lignesdemarche(etat.demarches[m][s], 110);
        redaction.charger({l[0], l[1], l[2]});
        rangees();
        Message(2);
        const std::string& d = etat.demarches[m][s];
        if (!lignevide(etat.reponses[s]) && !d.empty() && d[0] == '/') {
            etapeediteur = lignevide(etat.operations[m][s]) ? 4 : 3;
            editeur();
            return;
        }
        break;
    }
    case 3:
        operationtapee.filler = etat.pointsinterrogation;
        operationtapee.charger(etat.operations[static_cast<size_t>(etat.operationcourante)][s]);
        rangees();
        Message(3);
        break;
    case 4:
        configurer(4);
        redaction.charger({std::to_string(etat.numerofigure[s])});
        Message(4);
        break;
    case 5: {
        if (etat.numerofigure[s] == 0) {
            etapeediteur = 6;
            editeur();
            return;
        }
        configurer(5);
        const auto l = lignesetiquettes(etat.etiquettesfigure[s]);
        redaction.charger(std::vector<std::string>(l.begin(), l.end()));
        figure(false);
        Message(5);
        break;
    }
    case 6: {
        const int a = etat.etatactivite;
        if (!(a <= 0 || a == 7 || a == 10)) {
            etapeediteur = 1;
            editeur();
            return;
        }
        configurer(6);
        Message(6);
        redaction.charger({etat.reponses[s]});
        if (a < 0) {
            const auto p = redaction.texte[0].find('[');
            if (p != std::string::npos) {
                redaction.protege = static_cast<int>(p) + 1;
                redaction.colonne = redaction.protege;
            }
        }
        break;
    }
    default:
        return;
    }
    fenetre.apercutouches(true);
    placercurseur();
}

int creerexercice::verifi1() {
    const size_t s = static_cast<size_t>(slot());
    const size_t m = static_cast<size_t>(std::clamp<int>(etat.operationcourante, 1, 10));
    std::string msg;
    int r = 0;
    switch (etapeediteur) {
    case 1: {
        std::array<std::string, 8> l;
        for (int i = 1; i <= 7; ++i) {
            l[static_cast<size_t>(i)] = redaction.tronquee(i - 1);
            etat.enonce[static_cast<size_t>(i)][s] = l[static_cast<size_t>(i)];
        }
        msg = verifierenonce(l);
        break;
    }
    case 2: {
        const std::string d = formedemarche(redaction.texte);
        etat.demarches[m][s] = d;
        const std::string suivante = m < 10 ? etat.demarches[m + 1][s] : std::string();
        r = verifierdemarche(static_cast<int>(m), d, suivante, msg);
        if (r == 99) return 99;
        break;
    }
    case 3: {
        etat.operations[m][s] = operationtapee.operation();
        std::string resultat;
        verifieroperation(operationtapee.hautrangee, operationtapee.basrangee, msg, resultat);
        break;
    }
    case 4: {
        const int n = numerotape(redaction.texte[0]);
        etat.numerofigure[s] = static_cast<int16_t>(n);
        msg = verifierfigure(n, n >= 1 && n <= 998 && !dessins(n).vide());
        break;
    }
    case 5:
        etat.etiquettesfigure[s] = formeetiquettes(redaction.texte);
        break;
    case 6:
        etat.reponses[s] = redaction.tronquee(0);
        msg = verifierreponse(etat.reponses[s]);
        break;
    default:
        break;
    }
    if (msg.empty()) return 0;
    message(msg, etat.titre, iconeattention);
    return 1;
}

void creerexercice::maxiretour() {
    const int r = verifi1();
    if (r == 1) {
        redaction.ligne = redaction.colonne = 0;
        operationtapee.ligne = operationtapee.colonne = 0;
        if (etapeediteur == 6 && redaction.protege >= 0) redaction.colonne = redaction.protege;
        placercurseur();
        return;
    }
    const size_t s = static_cast<size_t>(slot());
    switch (etapeediteur) {
    case 1:
        etapeediteur = 2;
        etat.operationcourante = 1;
        ligney = lignerangee1;
        break;
    case 2:
        etapeediteur = r == 99 ? 4 : 3;
        break;
    case 3:
        if (etat.operationcourante >= 10) {
            etapeediteur = 4;
        } else {
            ++etat.operationcourante;
            etapeediteur = 2;
            ligney = lignerangee2;
        }
        break;
    case 4:
        etapeediteur = etat.numerofigure[s] != 0 ? 5 : 6;
        break;
    case 5:
        etapeediteur = 6;
        break;
    default:
        etapeediteur = 1;
        break;
    }
    editeur();
}

void creerexercice::reculer() {
    const size_t s = static_cast<size_t>(slot());
    auto rester = [this] {
        redaction.ligne = redaction.colonne = 0;
        operationtapee.ligne = operationtapee.colonne = 0;
        placercurseur();
    };
    switch (etapeediteur) {
    case 1:
        return;
    case 2: {
        const int r = verifi1();
        if (etat.operationcourante <= 1) {
            if (r == 1) return rester();
            etapeediteur = 1;
        } else {
            --etat.operationcourante;
            etapeediteur = 3;
            ligney = lignerangee1;
        }
        break;
    }
    case 3: {
        if (verifi1() == 1) return rester();
        const std::string& d = etat.demarches[static_cast<size_t>(etat.operationcourante)][s];
        etapeediteur = !d.empty() && d[0] == '/' ? 1 : 2;
        break;
    }
    case 4:
        if (verifi1() == 1) return rester();
        etat.operationcourante = 1;
        ligney = lignerangee1;
        etapeediteur = 2;
        break;
    case 5:
        verifi1();
        etapeediteur = 4;
        break;
    default:
        if (verifi1() == 1) return rester();
        etapeediteur = etat.numerofigure[s] != 0 ? 5 : 4;
        break;
    }
    editeur();
}

void creerexercice::Form_touche(int c) {
    if (etapeediteur < 1) return;
    if (c > 1000) c -= 1000;
    if (c < 0 || c > 255) return;
    itemmodifie = true;
    Suite suite = Suite::rien;
    const bool operation = etapeediteur == 3;
    if (c == 13) {
        suite = operation ? operationtapee.entree() : redaction.entree(etapeediteur);
    } else if (c == 8) {
        suite = operation ? operationtapee.retourarriere() : redaction.retourarriere(etapeediteur);
    } else if (c < 32 || c == 160 || c == 127) {
        return;
    } else {
        const char k = static_cast<char>(c);
        suite = operation ? operationtapee.caractere(k) : redaction.caractere(etapeediteur, k);
    }
    switch (suite) {
    case Suite::redessiner:
        redessiner();
        placercurseur();
        break;
    case Suite::avancer:
    case Suite::verifier:
        maxiretour();
        break;
    case Suite::reculer:
        reculer();
        break;
    default:
        break;
    }
}

void creerexercice::Form_touchebas(int code) {
    if (etapeediteur < 1) return;
    const bool operation = etapeediteur == 3;
    Suite suite = Suite::rien;
    switch (code) {
    case touchedroite:
        suite = operation ? operationtapee.droite() : redaction.droite();
        break;
    case touchegauche:
        suite = operation ? operationtapee.gauche() : redaction.gauche();
        break;
    case touchebas:
        suite = operation ? operationtapee.bas() : redaction.bas();
        if (operation && suite == Suite::redessiner && rangeevide(operationtapee.basrangee) &&
            !rangeevide(operationtapee.hautrangee)) {
            // The fraction bar under the upper row, for the lower row to come.
            const double ech = e();
            const double fin = 150.0 * operationtapee.longueur(0);
            if (fin >= 30)
                fenetre.boitepleine(6970 * ech, (ligney + 210) * ech, (6970 + fin) * ech,
                                    (ligney + 225) * ech, bleufonce);
            placercurseur();
            return;
        }
        break;
    case touchehaut:
        suite = operation ? operationtapee.haut() : redaction.haut();
        if (operation && suite == Suite::redessiner) {
            redessiner();
            placercurseur();
            return;
        }
        break;
    case touchesuppr:
        itemmodifie = true;
        suite = operation ? operationtapee.suppression() : redaction.suppression(etapeediteur);
        break;
    default:
        return;
    }
    switch (suite) {
    case Suite::redessiner:
        if (code == touchesuppr) redessiner();
        placercurseur();
        break;
    case Suite::avancer:
    case Suite::verifier:
        maxiretour();
        break;
    case Suite::reculer:
        reculer();
        break;
    default:
        break;
    }
}
