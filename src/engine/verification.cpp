// The answer check, the thermometer, the points badge and the lesson mark.
#include "engine/verification.h"

#include "core/etat.h"
#include "core/principal.h"
#include "engine/activites.h"
#include "engine/balisage.h"
#include "engine/correction.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/probleme.h"
#include "engine/rendu.h"
#include "engine/saisie.h"
#include "platform/fichiers.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/comptes.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}
std::string sansblancsagauche(const std::string& s) {
    size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}
size_t itemactuel() {
    return static_cast<size_t>(std::clamp<int>(etat.itemcourant, 0, 4));
}
void police(double taille) {
    if (Surface* f = joueur().feuille) f->police(Police{"Arial", taille * ech(), true, false});
}

// Keys, the blinking cursor and its timer stop while the program answers.
void arreterentree() {
    if (Feuille4* f = joueur().ecran) {
        f->fenetre.apercutouches(false);
        f->Timer1.actif(false);
        f->Shape2.visible(false);
    }
}
void montrercontinuer() {
    if (Feuille4* f = joueur().ecran) f->Commande1.visible(true);
}

// One more wrong answer, or one more hint given, on the item under way. The
// lessons whose items an activity makes up as it goes (measures, the
// protractor) have no item of the lesson file under way: they count as the
// first.
void compter(std::array<int16_t, 5>& t) {
    const size_t i = std::max<size_t>(1, itemactuel());
    if (t[i] < 999) ++t[i];
}

void notersresultat() {
    Joueur& j = joueur();
    const size_t i = itemactuel();
    if (j.codelecon < 301 && i >= 1)
        etat.resultatsitems[i] = resultatitem(j.pointsitem, j.pointsmax);
}

void findelecon();
void finitem();

// "Je vais t'aider.", a pause, then the next step of the worked solution.
void aider() {
    aidedonnee();
    effacermessages();
    police(12);
    if (Surface* f = joueur().feuille) {
        f->encre(rouge);
        f->x = 4000 * ech();
        f->y = 4800 * ech();
        f->imprimer(cp1252("Je vais t'aider."));
    }
    pause(3);
    police(10);
    effacermessages();
    presenteritem(1);
}

// A red line under the answer line that tells the pupil what to do; the one
// before it goes.
void direlignereponse(const std::string& texte) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f) return;
    const double e = ech();
    f->boitepleine(960 * e, 5340 * e, 8700 * e, 5700 * e, j.fondfeuille);
    police(10);
    f->encre(rouge);
    f->x = 1500 * e;
    f->y = 5400 * e;
    f->imprimer(texte);
}

// The answer line is emptied for a new answer: what the pupil typed goes from
// the screen, and the cursor waits at the start of the empty line.
void viderlignereponse() {
    Joueur& j = joueur();
    etat.lignestexte[0] = etat.pointsinterrogation;
    etat.lignestexte[1] = etat.pointsinterrogation;
    j.lignecurseur = 0;
    j.colonnecurseur = 0;
    if (j.phase != 9 || !j.feuille) return;
    const int16_t cible = etat.cibletexte;
    etat.cibletexte = 99;
    impfrac();
    etat.cibletexte = cible;
}

// The expected text in the help window, for the pupil to type on the emptied
// answer line; when it was shown already, he is told to copy it.
void montrerattendue(const std::string& attendu) {
    Joueur& j = joueur();
    aidedonnee();
    size_t et = attendu.find('&');
    etat.chaines[1] = attendu.substr(0, et);
    etat.chaines[2] = et == std::string::npos ? "" : attendu.substr(et + 1);
    afficheroperation();
    pastille();
    if (j.attendumontre) direlignereponse(cp1252("Recopie ce qui est écrit dans le cadre rouge."));
    j.attendumontre = true;
    viderlignereponse();
    if (etat.etatactivite != 14) curseur();
}

// The right number with a unit where only the number is asked for: the pupil
// is told so and answers again, at no cost, on the emptied line.
void sansunite() {
    direlignereponse(cp1252("Écris seulement le nombre, sans l'unité."));
    viderlignereponse();
    curseur();
}

// An answer that cannot be read is not judged: the pupil is told why, and his
// rows stay with the cursor after them, for him to mend.
void illisible(const std::string& raison, const std::string& haut, const std::string& bas) {
    Joueur& j = joueur();
    direlignereponse(raison);
    etat.lignestexte[0] = haut;
    etat.lignestexte[1] = bas;
    j.lignecurseur = 0;
    j.colonnecurseur = static_cast<int16_t>(longueurrangee(haut));
    curseur();
}

// A guided measuring item whose answer is found or shown: its drawing may
// now show it (a side marked "? m" gets its measure).
void reponseconnue() {
    const int16_t code = joueur().codelecon;
    if (code > 300 && code <= 700) mesurer(3);
}

// "La réponse est donc : ..." under the answer line, then "Continuer".
void montrerreponse() {
    Joueur& j = joueur();
    const double e = ech();
    reponseconnue();
    // The pad's buttons do nothing any more: they go.
    boutons(false, false, false);
    j.ligneysauvee = etat.ligney;
    const bool derniere = j.etape == 99 && etat.operationcourante;
    const int16_t y = derniere ? 4900 : 5100;
    const std::string& r = j.reponseattendue;
    size_t et = r.find('&');
    if (etat.etatactivite == 0 && valeurtexte(r) > 9999) et = std::string::npos;
    etat.lignestexte[0] = r.substr(0, et);
    etat.lignestexte[1] = et == std::string::npos ? etat.pointsinterrogation : r.substr(et + 1);
    police(10);
    if (Surface* f = j.feuille) {
        f->encre(bleufonce);
        f->x = 2500 * e;
        f->y = y * e;
        std::string t = (derniere ? "L" : "l") + cp1252("a réponse est donc : ");
        if (!j.prefixe.empty()) t += j.prefixe + " ";
        f->imprimer(t);
        etat.lignex = static_cast<int16_t>(std::lround(f->x / e));
    }
    etat.ligney = y;
    etat.cibletexte = 99;
    impfrac();
    if (derniere) points();
    etat.typeactivite = 2;
    j.etape = -99;
    montrercontinuer();
}

void juste() {
    Joueur& j = joueur();
    reponseconnue();
    if (j.pointsmax < 1) j.pointsmax = 25;
    notersresultat();
    points();
    if (etat.progression > 99) {
        // The last item's loss is not taken from the mark.
        if (j.codelecon == 310 || j.codelecon == 311) {
            effacermessages();
            mesurer(2); // the closing texts on pi
            etat.typeactivite = 6;
            montrercontinuer();
            return;
        }
        findelecon();
        return;
    }
    finitem();
}

void finitem() {
    Joueur& j = joueur();
    const Notation n = noteapresitem(etat.note, etat.penalite, j.pointsitem, j.pointsmax);
    etat.note = n.note;
    etat.penalite = n.penalite;
    if (j.pointsmax < 1) j.pointsmax = 25;
    notersresultat();
    if (etat.progression < 100)
        presenteritem(0);
    else
        findelecon();
}

void findelecon() {
    Joueur& j = joueur();
    const double e = ech();
    arreterentree();
    etat.note = std::min<int16_t>(etat.note, 100);
    const int16_t notefinale = etat.note;
    etat.totalnotes = static_cast<int16_t>(etat.totalnotes + etat.note);
    etat.leconsterminees = static_cast<int16_t>(etat.leconsterminees + 1);
    etat.progression = 0;
    if (etat.enreprise)
        ++etat.positionreprise;
    else
        ++etat.positionfile;
    etat.penalite = 0.25f;
    const char c = caractereetat(etat.note);
    const int lecon = etat.leconcourante;
    if (lecon >= 1 && lecon <= 500) {
        if (etat.etatlecons.size() < 505) etat.etatlecons.resize(505, '#');
        etat.etatlecons[static_cast<size_t>(lecon - 1)] = c;
        etat.lignehistorique = historique(etat.lignehistorique, lecon, c);
    }
    etat.itemcourant = 0;
    etat.itemprecedent = 0;
    for (size_t k = 1; k <= 4; ++k)
        etat.resultatsitems[k] = 0;
    j.etape = 0;
    effacermessages();
    if (Surface* f = j.feuille; f && !estreussie(c, etat.critere)) {
        // A lesson not passed: its mark is kept, and the pupil is told what
        // comes next rather than how badly it went.
        f->boitepleine(0, 4740 * e, 1000 * e, 5440 * e, j.fondfeuille);
        f->police(Police{"Arial", 12 * e, true, false});
        const std::string l1 = cp1252("Cette leçon n'est pas encore réussie."),
                          l2 = cp1252(
                              "Tu pourras la reprendre ; demande de l'aide à ton enseignant.");
        f->encre(bleufonce);
        f->x = 4800 * e - f->largeurtexte(l1) / 2;
        f->y = 4850 * e;
        f->imprimer(l1);
        f->encre(rouge);
        f->x = 4800 * e - f->largeurtexte(l2) / 2;
        f->y = 5250 * e;
        f->imprimer(l2);
        police(10);
    } else if (Surface* f = j.feuille) {
        f->boitepleine(0, 4740 * e, 1000 * e, 5440 * e, j.fondfeuille);
        f->police(Police{"Arial", 14 * e, true, false});
        const std::string a = cp1252("Tu as compris "), w = appreciation(etat.note),
                          b = cp1252(" le contenu de cette leçon.");
        f->x = 4800 * e - (f->largeurtexte(a) + f->largeurtexte(w) + f->largeurtexte(b)) / 2;
        f->y = 5000 * e;
        f->encre(bleufonce);
        f->imprimer(a);
        f->encre(rouge);
        f->imprimer(w);
        f->encre(bleufonce);
        f->imprimer(b);
        police(10);
    }
    etat.note = 100;
    etat.typeactivite = 0;
    // The finished lesson is kept at once: a session ended by the system
    // before "Quitter" loses nothing.
    if (!etat.fichiereleve.empty() && etat.sauverfichier) sauvereleve(etat.fichiereleve);
    journallecon(notefinale);
    // The lesson total in the menu bar counts this lesson at once.
    affichertotal();
    montrercontinuer();
}

// A calculation of the pad after the first hint, against the step's result.
void controleretape(const std::string& haut, const std::string& bas) {
    Joueur& j = joueur();
    j.phase = 0;
    j.aideoperation = 0;
    if (!reponsescorrespondent(haut, bas, j.resultatetape)) {
        reponsefausse();
        j.aideoperation = 1;
        j.etape = static_cast<int16_t>(j.etape - 1);
        j.pointsitem = apresetapefausse(j.pointsitem, j.pointsmax, j.nombreetapes);
    }
    if (j.etape == 99) {
        effacermessages();
        pastille();
        montrerreponse();
        return;
    }
    pastille();
    presenteritem(1);
}

// A wrong answer: the next hint, or the answer when none is left.
void faux() {
    Joueur& j = joueur();
    reponsefausse();
    // The next hint, or at the end the answer, is given: aider counts its own.
    if (!(j.etape <= 98 && etat.operationcourante)) aidedonnee();
    if (j.etape <= 98) {
        j.pointsitem = apreserreur(j.pointsitem);
        j.phase = 1;
        if (j.boutonsactifs.size() >= 2 && j.boutonsactifs[0] == '1' && j.boutonsactifs[1] == '1')
            etat.lignex = j.xcalculs;
        if (etat.operationcourante) {
            j.phase = 0;
            aider();
        } else {
            presenteritem(1);
        }
        return;
    }
    j.pointsitem = 0;
    pastille();
    // The answer line gives its place to the answer.
    effacermessages();
    montrerreponse();
}

void perteentiere() {
    Joueur& j = joueur();
    j.pointsitem = etat.progression < 25 ? static_cast<int16_t>(-etat.progression) : int16_t{-25};
}
} // namespace

void reponsefausse() {
    compter(etat.erreursitems);
}
void aidedonnee() {
    compter(etat.aidesitems);
}

void pastille() {
    Joueur& j = joueur();
    j.pointsitem = borneperte(j.pointsitem, etat.progression);
    Surface* f = j.feuille;
    if (!f) return;
    const double e = ech();
    f->boitepleine(100 * e, 4740 * e, 910 * e, 5440 * e, rouge);
    f->remplissage(j.fondfeuille, true);
    for (auto [x, y] : {std::pair{100, 4740}, {910, 4740}, {100, 5440}, {910, 5440}})
        f->cercle(x * e, y * e, 110 * e, j.fondfeuille);
    f->remplissage(rouge, false);
    const Police ancienne = f->police();
    f->police(Police{"Arial", 10 * e, true, false});
    f->encre(blanc);
    // Beside an angle in degrees the badge counts points.
    const bool angles = (j.codelecon >= 701 && j.codelecon <= 799) ||
                        j.unite.find(signedegre) != std::string::npos ||
                        j.unite.find("degr") != std::string::npos ||
                        j.reponseattendue.find(signedegre) != std::string::npos;
    const auto [n, d] = textepastille(j.pointsitem, angles);
    f->x = 505 * e - f->largeurtexte(n) / 2;
    f->y = 4800 * e;
    f->imprimer(n);
    f->x = 505 * e - f->largeurtexte(d) / 2;
    f->y = 5050 * e;
    f->imprimer(d);
    f->police(ancienne);
}

void points() {
    Joueur& j = joueur();
    fermeraide();
    if (Feuille4* f = j.ecran) f->Timer1.actif(false);
    boutons(false, false, false);
    if (Feuille4* f = j.ecran) {
        for (auto& s : f->Shape3)
            if (s) s->visible(false);
        f->Shape2.visible(false);
        f->fenetre.apercutouches(false);
    }
    j.pointsitem = borneperte(j.pointsitem, etat.progression);
    const int16_t v = j.pointsitem;
    const Mouvement m = mouvementthermometre(etat.progression, v);
    etat.progression = m.progression;
    Feuille4* f = j.ecran;
    if (!f || !j.feuille) return;
    const double e = ech();
    if (m.haut < m.cible - 68) {
        // The column painted at the start of the item goes at once; the red
        // shape over it sinks step by step, so the fall is seen.
        j.feuille->boitepleine(colonnegauche * e, m.haut * e, colonnedroite * e, m.cible * e,
                               j.fondfeuille);
        j.ythermometre = static_cast<int16_t>(m.haut);
        j.yfinthermometre = static_cast<int16_t>(m.cible);
        j.pasthermometre = 34;
        f->Timer2.intervalle(std::max(1, static_cast<int>(std::lround(m.delai * 1000))));
        f->Timer2.actif(true);
    } else if (v >= 0) {
        // The column rises two degrés at a time.
        for (int y = m.haut; y >= m.cible; y -= 68) {
            if (!j.feuille) return;
            j.feuille->boitepleine(colonnegauche * e, y * e, colonnedroite * e, 4200 * e, rouge);
            pause(m.delai);
        }
        if (j.feuille)
            j.feuille->boitepleine(colonnegauche * e, m.cible * e, colonnedroite * e, 4200 * e,
                                   rouge);
    } else if (m.cible > m.haut) {
        // A drop of less than two degrés: shown at once.
        j.feuille->boitepleine(colonnegauche * e, m.haut * e, colonnedroite * e, m.cible * e,
                               j.fondfeuille);
        f->Shape1.placer(colonnegauche, m.cible, colonnelargeur, 4400 - m.cible);
    }
}

void journallecon(int note) {
    if (etat.debutlecon < 0) return;
    const double debut = etat.debutlecon;
    etat.debutlecon = -1;
    // A lesson tried without a pupil, or by a pupil whose registration went,
    // is nobody's line.
    if (etat.fichiereleve.empty() || !etat.sauverfichier) return;
    LigneJournal l;
    l.date = datedujour();
    const long s = std::clamp(std::lround(secondesdujour()), 0L, 86399L);
    char heure[8];
    std::snprintf(heure, sizeof heure, "%02ld:%02ld", s / 3600, s / 60 % 60);
    l.heure = heure;
    l.fichier = nomcourt(etat.fichiereleve);
    l.lecon = etat.leconcourante;
    l.note = note;
    l.secondes = std::lround(std::max(0.0, secondesecoulees() - debut));
    for (size_t i = 0; i < 4; ++i) {
        l.erreurs[i] = etat.erreursitems[i + 1];
        l.aides[i] = etat.aidesitems[i + 1];
    }
    const std::string& f = etat.fichiereleve;
    // The pupil's work is not held up by a journal that cannot be written:
    // the log says so.
    if (!ecrirejournal(f.substr(0, f.rfind(separateur) + 1), l))
        std::fprintf(stderr, "quadrivel: le journal du groupe de %s n'a pas pu être écrit\n",
                     utf8(f).c_str());
}

void verifier(int16_t mode) {
    Joueur& j = joueur();
    if (mode == 1) return findelecon();
    if (j.etape == -99) return finitem();
    const std::string haut = etat.lignestexte[0], bas = etat.lignestexte[1];
    arreterentree();
    if (j.etape < 0) return juste();
    const int16_t genre = etat.etatactivite;

    if (j.phase != 9) {
        if (!rangeevide(haut) || !rangeevide(bas)) sautligne();
        j.ligneysauvee = etat.ligney;
        j.phase = 1;
        if (j.demande != 2) {
            if (etat.operationcourante && j.etape != 1) return controleretape(haut, bas);
            etat.lignex = j.xcalculs;
            ouvrircalculs();
            return;
        }
        effacermessages();
        j.phase = 9;
        j.reponseattendue = sansblancsagauche(j.reponseattendue);
    }

    // Numbers within the tolerance.
    bool ecrite = genre != 0;
    if (j.tolerance < 1 || genre == 9) {
        if (dansletolerance(j.reponseattendue, haut, j.tolerance)) return juste();
        if (genre == 0) return faux();
    }

    if (ecrite) {
        // The written answer: letters, units and "=" count.
        const bool donne =
            genre == 2 || genre == 3 || genre == 4 || genre == 7 || genre == 8 || genre == 9;
        const std::string attendu = donne ? j.reponseattendue : etat.operations[1][itemactuel()];
        if (genre != 9) {
            const bool gauchenulle =
                etat.leconcourante == 247 && genre == 1 &&
                (haut.empty() || j.reponseattendue.empty() || haut[0] != j.reponseattendue[0]);
            if (reponsescorrespondent(haut, bas, attendu, gauchenulle)) return juste();
            if (uniteentrop(haut, bas, attendu)) return sansunite();
        }
        if (const std::string r = raisonillisible(haut, bas); !r.empty())
            return illisible(r, haut, bas);
        // A measured problem (the wheel) gives a hint before its answer.
        if (genre == 9 && j.etape < 99 && j.codelecon >= 301 && j.codelecon <= 700) {
            reponsefausse();
            j.pointsitem = apreserreur(j.pointsitem);
            pastille();
            return aider();
        }
        switch (genre) {
        case 1:
        case 3:
        case 9:
            reponsefausse();
            perteentiere();
            return montrerattendue(attendu);
        case 4:
            reponsefausse();
            if (j.etape < 99) {
                pastille();
                return aider();
            }
            perteentiere();
            return montrerattendue(attendu);
        case 7:
        case 8:
            reponsefausse();
            j.pointsitem =
                apreserreurcomptage(j.pointsitem, j.pointsmax, j.nombreetapes, genre == 8);
            if (j.etape < 99) {
                pastille();
                return aider();
            }
            return montrerattendue(attendu);
        default:
            return faux();
        }
    }

    // A number after calculations.
    if (const std::string r = raisonillisible(haut, bas);
        !r.empty() && j.phase == 9 &&
        jugernumerique(j.reponseattendue, haut, false) == Jugement::faux)
        return illisible(r, haut, bas);
    const bool serree = etat.reponses[itemactuel()].find("-2[") != std::string::npos;
    switch (jugernumerique(j.reponseattendue, haut, serree)) {
    case Jugement::juste:
        return juste();
    case Jugement::faux:
        return faux();
    case Jugement::presque:
        j.pointsitem = apresapeupres(j.pointsitem);
        pastille();
        points();
        notersresultat();
        etat.typeactivite = 2;
        j.etape = -99;
        montrercontinuer();
        return;
    }
}
