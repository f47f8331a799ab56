#include "admin/inscription.h"

#include "admin/inscriptions.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/fiche.h"
#include "students/sequences.h"

#include <algorithm>

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policepetite{"Arial", 8.25, true, false};
constexpr Couleur bleufonce = 0x800000, sarcelle = 0x808000;

const char* const titres[4] = {"Inscrire des utilisateurs", "Modifier des inscriptions",
                               "Supprimer des inscriptions", "Afficher les résultats"};
const char* const etiquettesgroupe[4] = {
    "Numéro du groupe (0 à 99)  : ", "Numéro du groupe désiré : ", "Numéro du groupe : ",
    "Numéro du groupe : "};
const char* const commandes3[4][5] = {
    {"Inscription &suivante", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"},
    {"Choisir un autre &nom", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"},
    {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe",
     "Choisir un &autre groupe", "&Quitter", ""},
    {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe",
     "Choisir un &autre groupe", "&Quitter", ""},
};

// A number typed in a field of digits (the group, the sequence); -1 when none.
int nombretape(const std::string& t) {
    const std::string c = filtrerchiffres(sansblancs(t));
    if (c.empty() || c.size() > 3) return -1;
    return std::stoi(c);
}

std::string nomaffiche(const std::string& prenom, const std::string& nom) {
    return sansblancs(nom) + " " + sansblancs(prenom);
}
} // namespace

inscription::inscription()
    : mode(std::clamp<int>(etat.menugestion, 0, 3)),
      fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Cadre1(fenetre, cp1252("Liste  des groupes déjà créés")), Image2(fenetre),
      Etiquette1(fenetre, cp1252(etiquettesgroupe[mode])),
      eleve{{ZoneTexte{fenetre}, ZoneTexte{fenetre}, ZoneTexte{fenetre}, ZoneTexte{fenetre}}},
      Commande1(fenetre, "&OK"), Commande2(fenetre, "&Quitter"), Etiquette2(fenetre),
      Liste1(fenetre, true), Liste2(fenetre), Liste3(fenetre, false, true, 2),
      Etiquette3(fenetre), Commande4{{Bouton{fenetre}, Bouton{fenetre}}}, Etiquette5(fenetre),
      Etiquette4{
          {Etiquette{fenetre, cp1252("Prénom :")}, Etiquette{fenetre, "Nom :"},
           Etiquette{fenetre, cp1252("Numéro de la séquence de leçons : ")},
           Etiquette{fenetre, cp1252("Cet élève pourra-t-il reprendre les leçons non réussies?")}}},
      Option1{{Option{fenetre, "Oui"}, Option{fenetre, "Non"}}}, Commande3{{Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre}}},
      Image1(fenetre) {
    etat.ecranactif = 40;
    fenetre.couleurfond(sarcelle);
    pas = mode == 2 ? 435 : 310;
    decalage = mode == 2 ? -250 : mode == 3 ? -80 : 0;

    // The groups.
    Cadre1.placer(120, 60, 9360, 2420);
    Cadre1.police(policeform);
    Cadre1.couleurfond(sarcelle);
    Cadre1.couleurtexte(blanc);
    Image2.placer(240, 330, 9120, 1500);
    Image2.couleurfond(blanc);
    Image2.onclic = [this] { fond_clic(); };
    Etiquette1.placer(240, 1960, 3500, 315);
    Etiquette1.alignement(Alignement::droite);
    Commande1.placer(4600, 1900, 1100, 400);
    Commande2.placer(5800, 1900, 1100, 400);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };

    // The card's fields.
    const double champs[4][4] = {{3800, 1910, 600, 375},
                                 {5600, 3000, 3800, 375},
                                 {5600, 3450, 3800, 375},
                                 {8600, 3900, 600, 375}};
    for (int i = 0; i < 4; ++i) {
        ZoneTexte& z = eleve[static_cast<size_t>(i)];
        z.placer(champs[i][0], champs[i][1], champs[i][2], champs[i][3]);
        z.police(policeform);
        z.longueurmax(i == 0 || i == 3 ? 2 : 24);
        z.ontouche = [this, i](int& c) { eleve_touche(i, c); };
        z.ontouchebas = [this, i](int& code, int) { eleve_touchebas(i, code); };
        z.onfocus = [this, i] { eleve_focus(i); };
    }
    eleve[3].onperdfocus = [this] { montrersequences(false); };

    // The lists.
    Etiquette2.placer(120, 2600, 4000, 315);
    for (Liste* l : {&Liste1, &Liste2}) {
        l->placer(120, 2950, 3800, 2900);
        l->visible(false);
    }
    Liste3.placer(120, 2950, 5600, 2900);
    Liste3.visible(false);
    (mode == 0 ? Liste1 : mode == 1 ? Liste2 : Liste3).visible(true);
    Liste2.onclic = [this] {
        if (eleve[1].actif()) eleve[1].focus();
    };
    Liste2.ondoubleclic = [this] {
        if (Commande4[0].actif()) Commande4_clic(0);
    };
    Etiquette3.placer(120, 5900, 5600, 315);
    Etiquette3.texte(mode == 1 ? "Choisir un des noms de la liste."
                               : "Choisir une ou plusieurs inscriptions.");
    Etiquette3.visible(false);

    // Choosing a name (mode 1), deleting every group (mode 2).
    if (mode == 1) {
        Commande4[0].texte("&Choisir");
        Commande4[1].texte("&Annuler");
        Commande4[0].placer(120, 6230, 1800, 380);
        Commande4[1].placer(2040, 6230, 1800, 380);
    } else {
        Commande4[0].texte("Supprimer tous les groupes");
        Commande4[0].placer(7040, 1900, 2320, 400);
        Commande4[0].police(policepetite);
        Commande4[1].visible(false);
    }
    Commande4[0].visible(mode == 1 || mode == 2);
    Commande4[1].visible(mode == 1);
    for (int i = 0; i < 2; ++i)
        Commande4[static_cast<size_t>(i)].onclic = [this, i] { Commande4_clic(i); };

    // The card (modes 0 and 1).
    const bool carte = mode <= 1;
    Etiquette5.placer(4200, 2600, 5200, 360);
    Etiquette5.police(Police{"Arial", 12, true, false});
    Etiquette5.visible(false);
    const double yetiquettes[4] = {3060, 3510, 3960, 4410};
    for (int i = 0; i < 4; ++i) {
        Etiquette& e = Etiquette4[static_cast<size_t>(i)];
        e.placer(4200, yetiquettes[i], i == 3 ? 5280 : i == 2 ? 4300 : 1300, 315);
        e.visible(carte);
    }
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].visible(carte);
    Option1[0].placer(5600, 4800, 1000, 315);
    Option1[1].placer(6800, 4800, 1000, 315);
    for (Option& o : Option1) {
        o.visible(carte);
        o.ontouche = [this](int& c) { Option1_touche(c); };
    }
    if (etat.reprisedefaut) Option1[0].valeur(true);

    // The commands.
    for (int i = 0; i < 5; ++i) {
        Bouton& b = Commande3[static_cast<size_t>(i)];
        b.texte(cp1252(commandes3[mode][i]));
        if (carte)
            b.placer(4160 + 1780 * (i % 3), 5400 + 500 * (i / 3), 1740, 420);
        else
            b.placer(5900, 2950 + 520 * i, 3580, 420);
        b.visible(carte || i < 4);
        b.onclic = [this, i] { Commande3_clic(i); };
    }
    for (Etiquette* e : {&Etiquette1, &Etiquette2, &Etiquette3, &Etiquette5, &Etiquette4[0],
                         &Etiquette4[1], &Etiquette4[2], &Etiquette4[3]}) {
        if (e != &Etiquette5) e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
    }
    for (Option& o : Option1) {
        o.police(policeform);
        o.couleurfond(sarcelle);
        o.couleurtexte(blanc);
    }
    for (Bouton* b : {&Commande1, &Commande2, &Commande4[1]})
        b->police(policeform);
    if (mode == 1) Commande4[0].police(policeform);
    for (Bouton& b : Commande3)
        b.police(carte ? policepetite : policeform);
    for (Liste* l : {&Liste1, &Liste2, &Liste3})
        l->police(policeform);

    // The sequence list, above everything, shown while the sequence is typed.
    Image1.placer(100, 100, 9380, 3450);
    Image1.couleurfond(bleufonce);
    Image1.bordure(true);
    Image1.visible(false);
    dessinersequencesliste();

    fenetre.onclic = [this] { fond_clic(); };
    creerdossiers();
    creerfenetreprincipale().fenetre.titre("Quadrivel   " + cp1252(titres[mode]));
    fenetre.centrerhorizontalement();
    fenetre.afficher();
    Minuterie1.intervalle(1);
    Minuterie2.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie2.ontick = [this] { Minuterie2_tick(); };
    groupesuivant();
}

inscription::~inscription() = default;

void inscription::dessinersequencesliste() {
    const std::vector<LigneSequence> lignes = dessinersequences(Image1, fenetre.echelle(), blanc);
    sequencesvalides = std::string(1, '\0');
    for (const LigneSequence& l : lignes)
        sequencesvalides += static_cast<char>(l.numero);
    if (lignes.size() < 28) Image1.dimensionner(6900, 3450);
}

void inscription::montrersequences(bool oui) {
    Image1.visible(oui && mode <= 1);
}

void inscription::carteactive(bool oui) {
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].actif(oui);
}

// ---------------------------------------------------------------- the group stage

void inscription::Minuterie1_tick() {
    Minuterie1.actif(false);
    Etiquette2.texte(mode <= 1 ? cp1252("Nom des élèves") : "Liste des inscriptions");
    Liste1.vider();
    Liste2.vider();
    Liste3.vider();
    nombre = 0;
    choix = -1;
    for (Bouton& b : Commande3) {
        b.actif(false);
        b.pardefaut(false);
    }
    for (Bouton& b : Commande4) {
        b.actif(false);
        b.pardefaut(false);
    }
    Commande4[0].visible(mode == 1 || mode == 2);
    Commande4[1].visible(mode == 1);
    Etiquette3.visible(false);
    Etiquette5.visible(false);
    eleve[0].texte("");
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].texte("");
    carteactive(false);
    montrersequences(false);

    const bool groupes = dessinergroupes();
    Commande1.actif(true);
    Commande2.actif(true);
    Commande1.pardefaut(true);
    if (mode == 2 && groupes) Commande4[0].actif(etat.accesaccorde == 2);
    if (!groupes && mode >= 1) {
        Commande1.actif(false);
        Commande2.pardefaut(true);
    }
    eleve[0].focus();
}

// The group numbers drawn in rows of twenty; an empty group folder goes on the
// way. False when no group is listed.
bool inscription::dessinergroupes() {
    const double e = fenetre.echelle();
    Image2.effacer();
    Image2.encre(noir);
    Image2.textetransparent(true);
    Image2.police(Police{"Arial", 8 * e, true, false});
    const std::vector<int> groupes = balayergroupes(etat.dossiereleves);
    for (size_t i = 0; i < groupes.size(); ++i) {
        const int j = groupes[i];
        Image2.x = (static_cast<double>(i % 20) * pas - decalage + 80) * e;
        Image2.y = (static_cast<double>(i / 20) * 230 + 330) * e;
        Image2.imprimer((j < 10 ? " " : "") + std::to_string(j));
    }
    if (groupes.empty()) {
        Image2.encre(rouge);
        Image2.police(Police{"Arial", 12 * e, true, false});
        Image2.x = (mode == 2 ? 2950 : 1600 - decalage) * e;
        Image2.y = 700 * e;
        Image2.imprimer(cp1252("Aucun groupe n'a été créé."));
    }
    return !groupes.empty();
}

void inscription::Commande1_clic() {
    if (!verifierchamp(0)) {
        eleve[0].focus();
        return;
    }
    const std::string t = filtrerchiffres(sansblancs(eleve[0].texte()));
    etat.groupecourant = static_cast<int16_t>(nombretape(t));
    const std::string deuxchiffres = nomdossiergroupe(t).substr(4);
    const std::string dossier = etat.dossiereleves + nomdossiergroupe(t);
    if (mode == 0) creerdossier(dossier); // an existing folder is no error
    etat.dossiergroupe = dossier + separateur;
    etat.suffixefichier = deuxchiffres;

    std::string racine = etat.dossiereleves;
    if (!racine.empty() && racine.back() == separateur) racine.pop_back();
    if (mode >= 1 && !existedossier(racine)) {
        // The students folder itself cannot be reached (a drive or share gone).
        message(cp1252("Écrire le numéro d'un des groupes déjà créés."), etat.titre,
                iconeattention);
        eleve[0].texte("");
        eleve[0].focus();
        return;
    }
    const Groupe groupe = lireinscriptions(etat.dossiergroupe, etat.listefichiers.size());
    const std::vector<Inscription>& liste = groupe.inscriptions;
    nombre = static_cast<int>(liste.size());
    for (size_t i = 0; i < etat.listefichiers.size(); ++i) {
        etat.listefichiers[i] = i < liste.size() ? liste[i].chemin : "";
        etat.listenoms[i] = i < liste.size() ? liste[i].nom : "";
    }
    if (mode == 0)
        for (const Inscription& i : liste)
            Liste1.ajouter(i.nom);
    else {
        trierlistes(nombre);
        remplirliste(mode == 1 ? Liste2 : Liste3);
    }
    Commande1.actif(false);
    Commande2.actif(false);
    if (mode == 2) Commande4[0].actif(false);

    // What the folder holds besides its pupils is said before anything else
    // of the group, once.
    const std::string ecartes = messageecartes(etat.groupecourant, groupe.ecartes);
    std::string& dit = ecartesdits[etat.dossiergroupe];
    if (!ecartes.empty() && ecartes != dit) message(ecartes, etat.titre, iconeinformation);
    dit = ecartes;

    if (mode == 0 && nombre >= maxelevesgroupe) {
        groupeplein();
        groupesuivant();
        return;
    }
    if (mode >= 1 && nombre == 0) {
        message("Le groupe" + str(static_cast<long>(etat.groupecourant)) +
                    " est vide.\r\n\r\nChoisir un autre groupe.",
                etat.titre, iconeattention);
        groupesuivant();
        return;
    }
    listesuivante();
}

void inscription::remplirliste(Liste& l) {
    l.vider();
    for (int i = 0; i < nombre; ++i)
        l.ajouter(etat.listenoms[static_cast<size_t>(i)]);
}

void inscription::Commande2_clic() {
    quitterinscription();
}

// ---------------------------------------------------------------- the list stage

void inscription::Minuterie2_tick() {
    Minuterie2.actif(false);
    if (mode <= 1)
        Etiquette2.texte("Noms des" + (nombre > 1 ? str(static_cast<long>(nombre)) : " ") +
                         cp1252(" élèves"));
    if (mode >= 1) Etiquette3.visible(true);
    if (mode == 1) {
        choix = -1;
        for (int i = 1; i < 4; ++i)
            eleve[static_cast<size_t>(i)].texte("");
        carteactive(false);
        for (Bouton& b : Commande3) {
            b.actif(false);
            b.pardefaut(false);
        }
        Commande4[0].actif(true);
        Commande4[1].actif(true);
        Commande4[0].pardefaut(true);
        Liste2.focus();
    } else if (mode >= 2) {
        for (int i = 0; i < 4; ++i)
            Commande3[static_cast<size_t>(i)].actif(true);
        Commande3[0].pardefaut(true);
        Liste3.focus();
    } else {
        Etiquette5.texte(cp1252("Fiche d'inscription #") + std::to_string(nombre + 1));
        Etiquette5.visible(true);
        carteactive(true);
        for (Bouton& b : Commande3) {
            b.actif(true);
            b.pardefaut(false);
        }
        eleve[1].focus();
    }
}

// ---------------------------------------------------------------- the card's keys

void inscription::eleve_touche(int champ, int& c) {
    if (c == 13) {
        c = 0; // moving on is done on key-down
        return;
    }
    if (c < 32) return;
    if (champ == 0 || champ == 3) {
        if (c < '0' || c > '9') c = 0;
        return;
    }
    c = caracterenom(c, eleve[static_cast<size_t>(champ)].texte().empty());
}

void inscription::eleve_touchebas(int champ, int& code) {
    if (champ == 0) {
        // Once the group is read its field no longer acts.
        if (!Commande1.actif()) code = 0;
        return;
    }
    if (code == toucheentree || code == touchebas) {
        code = 0;
        if (!verifierchamp(champ)) return;
        if (champ < 3) {
            eleve[static_cast<size_t>(champ + 1)].focus();
            return;
        }
        montrersequences(false);
        (Option1[1].valeur() ? Option1[1] : Option1[0]).focus();
        return;
    }
    if (code == touchehaut && champ >= 2) {
        code = 0;
        eleve[static_cast<size_t>(champ - 1)].focus();
    }
}

void inscription::eleve_focus(int champ) {
    montrersequences(champ == 3);
}

void inscription::Option1_touche(int& c) {
    if (Commande3[0].actif()) Commande3[0].focus();
    c = 0;
}

bool inscription::verifierchamp(int champ) {
    const std::string m =
        messagechamp(champ, eleve[static_cast<size_t>(champ)].texte(), sequencesvalides);
    if (m.empty()) {
        if (champ == 3) montrersequences(false);
        return true;
    }
    message(m, etat.titre, iconeinformation);
    return false;
}

// ---------------------------------------------------------------- commands

int inscription::choisis() const {
    int n = 0;
    for (int i = 0; i < nombre; ++i)
        if (Liste3.choisi(i)) ++n;
    return n;
}

void inscription::Commande3_clic(int i) {
    etat.dernierchoix = static_cast<int16_t>(nombre - 1);
    if (mode >= 2) {
        if (i == 2) {
            groupesuivant();
        } else if (i == 3) {
            quitterinscription();
        } else if (mode == 2) {
            if (i == 0)
                supprimerchoisis();
            else
                supprimertoutgroupe();
        } else {
            if (i == 1)
                for (int k = 0; k < nombre; ++k)
                    Liste3.choisir(k, true);
            etat.nombrechoisi = static_cast<int16_t>(choisis());
            if (etat.nombrechoisi == 0) {
                aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
                Liste3.focus();
                return;
            }
            ouvrirbilan();
        }
        return;
    }

    bool remplie = false;
    for (int k = 1; k < 4; ++k)
        remplie = remplie || !sansblancs(eleve[static_cast<size_t>(k)].texte()).empty();
    const bool sauver = i == 0 || ((i == 2 || i == 4) && remplie);
    // In mode 1 only a card that is open can be saved.
    if (sauver && !(mode == 1 && choix < 0) && !enregistrer()) return;
    switch (i) {
    case 0:
        listesuivante();
        break;
    case 1:
        eleve[1].focus();
        break;
    case 2:
        groupesuivant();
        break;
    case 3:
        if (mode == 1) {
            for (int k = 1; k < 4; ++k)
                eleve[static_cast<size_t>(k)].texte("");
            listesuivante();
        } else {
            quitterinscription();
        }
        break;
    default:
        quitterinscription();
        break;
    }
}

bool inscription::modifie() const {
    if (mode > 1 || !eleve[1].actif()) return false;
    auto tape = [this](int i) { return sansblancs(eleve[static_cast<size_t>(i)].texte()); };
    if (mode == 0) return !tape(1).empty() || !tape(2).empty();
    return choix >= 0 && (tape(1) != prenomcharge || tape(2) != nomcharge ||
                          tape(3) != sequencechargee ||
                          (Option1[0].valeur() ? -1 : 0) != (reprisechargee != 0 ? -1 : 0));
}

bool inscription::enregistrer() {
    for (int champ = 1; champ <= 3; ++champ)
        if (!verifierchamp(champ)) {
            eleve[static_cast<size_t>(champ)].focus();
            return false;
        }
    for (int champ = 1; champ <= 3; ++champ) {
        ZoneTexte& z = eleve[static_cast<size_t>(champ)];
        z.texte(sansblancs(z.texte()));
    }
    return mode == 0 ? enregistrernouveau() : enregistrermodifie();
}

bool inscription::enregistrernouveau() {
    etat.prenomeleve = eleve[1].texte();
    etat.nomeleve = eleve[2].texte();
    etat.etatlecons.assign(505, '#');
    etat.lignehistorique.clear();
    etat.reprisepermise = Option1[0].valeur() ? -1 : 0;
    etat.numerosequence = static_cast<int16_t>(nombretape(eleve[3].texte()));
    etat.itemcourant = 0;
    etat.progression = 0;
    etat.penalite = 0.25f;
    etat.resultatsitems = {};
    filesequence();
    titrelecon();
    nomfichier();
    // Created under the group's lock: another card or a pupil registering
    // himself on another computer may have taken the name or the last place.
    etat.elevelu.clear();
    sauvereleve(etat.fichiereleve);
    if (etat.erreurfichier != 0) {
        eleve[1].focus();
        return false;
    }
    const std::string nom = nomaffiche(etat.prenomeleve, etat.nomeleve);
    Liste1.ajouter(nom);
    if (static_cast<size_t>(nombre) < etat.listefichiers.size()) {
        etat.listefichiers[static_cast<size_t>(nombre)] = etat.fichiereleve;
        etat.listenoms[static_cast<size_t>(nombre)] = nom;
    }
    ++nombre;
    for (int k = 1; k < 4; ++k)
        eleve[static_cast<size_t>(k)].texte("");
    if (nombre > maxelevesgroupe - 1) {
        groupeplein();
        groupesuivant();
        return false;
    }
    return true;
}

bool inscription::enregistrermodifie() {
    bool change = false;
    const int16_t reprise = Option1[0].valeur() ? -1 : 0;
    if ((reprise != 0) != (reprisechargee != 0)) {
        etat.reprisepermise = reprise;
        change = true;
    }
    if (eleve[3].texte() != sequencechargee) {
        etat.numerosequence = static_cast<int16_t>(nombretape(eleve[3].texte()));
        filesequence();
        change = true;
    }
    const std::string ancien = etat.fichiereleve;
    const std::string prenom = eleve[1].texte(), nom = eleve[2].texte();
    if (prenom != prenomcharge || nom != nomcharge) {
        etat.prenomeleve = prenom;
        etat.nomeleve = nom;
        nomfichier();
        bool double_ = false;
        for (int k = 0; k < nombre; ++k)
            if (k != choix && etat.listefichiers[static_cast<size_t>(k)] == etat.fichiereleve)
                double_ = true;
        // Another file of that name that the list does not show is not
        // overwritten either.
        if (etat.fichiereleve != ancien && ouvrable(etat.fichiereleve)) double_ = true;
        if (double_) {
            elevedouble();
            etat.prenomeleve = prenomcharge;
            etat.nomeleve = nomcharge;
            etat.fichiereleve = ancien;
            eleve[1].focus();
            return false;
        }
        change = true;
    }
    if (!change) return true;
    etat.erreurfichier = 0;
    if (etat.fichiereleve == ancien) {
        sauvereleve(etat.fichiereleve);
    } else {
        // Renamed: his file on disk, with whatever he saved meanwhile, goes
        // to the new name.
        const std::string nouveau = etat.fichiereleve;
        etat.fichiereleve = ancien;
        for (;;) {
            const Sauvegarde s = deplacereleve(ancien, nouveau);
            etat.erreurfichier = s == Sauvegarde::faite ? 0 : 1;
            if (s == Sauvegarde::faite) break;
            if (s != Sauvegarde::occupee ||
                message(fichieroccupe(ancien), etat.titre,
                        iconeattention | boutonsreessayerannuler) != reponsereessayer) {
                if (s != Sauvegarde::occupee) messagesauvegarde(s, ancien);
                break;
            }
        }
    }
    if (etat.erreurfichier != 0) {
        etat.prenomeleve = prenomcharge;
        etat.nomeleve = nomcharge;
        etat.fichiereleve = ancien;
        eleve[1].focus();
        return false;
    }
    if (etat.fichiereleve != ancien) {
        etat.listefichiers[static_cast<size_t>(choix)] = etat.fichiereleve;
        etat.listenoms[static_cast<size_t>(choix)] = nomaffiche(prenom, nom);
        trierlistes(nombre);
        remplirliste(Liste2);
    }
    prenomcharge = prenom;
    nomcharge = nom;
    sequencechargee = eleve[3].texte();
    reprisechargee = reprise;
    return true;
}

void inscription::Commande4_clic(int i) {
    if (mode == 2) {
        if (i == 0) supprimertouslesgroupes();
        return;
    }
    if (i == 1) {
        Commande4[0].actif(false);
        Commande4[1].actif(false);
        groupesuivant();
        return;
    }
    lirecarte();
}

void inscription::lirecarte() {
    const int i = Liste2.indexliste();
    if (i < 0 || i >= nombre) {
        aidechoix(" nom", "le", "", "");
        Liste2.focus();
        return;
    }
    etat.fichiereleve = etat.listefichiers[static_cast<size_t>(i)];
    lireeleve(etat.fichiereleve, 0);
    if (etat.erreurfichier != 0) {
        // Saving a card read only in part would write the missing parts over
        // the pupil's results.
        message(cp1252("Le fichier de cet utilisateur est abîmé."), etat.titre, iconeattention);
        etat.fichiereleve.clear();
        Liste2.focus();
        return;
    }
    choix = i;
    prenomcharge = sansblancs(etat.prenomeleve);
    nomcharge = sansblancs(etat.nomeleve);
    sequencechargee = sansblancs(std::to_string(etat.numerosequence));
    reprisechargee = etat.reprisepermise;
    eleve[1].texte(prenomcharge);
    eleve[2].texte(nomcharge);
    eleve[3].texte(sequencechargee);
    Option1[0].valeur(etat.reprisepermise != 0);
    Option1[1].valeur(etat.reprisepermise == 0);
    carteactive(true);
    for (Bouton& b : Commande3) {
        b.actif(true);
        b.pardefaut(false);
    }
    Commande4[0].pardefaut(false);
    Commande4[0].actif(false);
    Commande4[1].actif(false);
    eleve[1].focus();
}

void inscription::supprimerchoisis() {
    etat.nombrechoisi = static_cast<int16_t>(choisis());
    if (etat.nombrechoisi == 0) {
        aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
        Liste3.focus();
        return;
    }
    if (message(cp1252("Désirez-vous supprimer ") + cp1252("les inscriptions sélectionnées?"),
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        Liste3.focus();
        return;
    }
    for (int k = 0; k < nombre; ++k) {
        if (!Liste3.choisi(k)) continue;
        effacerfichier(etat.listefichiers[static_cast<size_t>(k)]);
        if (etat.erreurfichier != 0) {
            message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
            Liste3.focus();
            return;
        }
        etat.listenoms[static_cast<size_t>(k)].clear();
    }
    int n = 0;
    for (int k = 0; k < nombre; ++k) {
        if (etat.listenoms[static_cast<size_t>(k)].empty()) continue;
        etat.listenoms[static_cast<size_t>(n)] = etat.listenoms[static_cast<size_t>(k)];
        etat.listefichiers[static_cast<size_t>(n)] = etat.listefichiers[static_cast<size_t>(k)];
        ++n;
    }
    for (int k = n; k < nombre; ++k) {
        etat.listenoms[static_cast<size_t>(k)].clear();
        etat.listefichiers[static_cast<size_t>(k)].clear();
    }
    nombre = n;
    remplirliste(Liste3);
    Liste3.focus();
}

void inscription::supprimertoutgroupe() {
    if (message(cp1252("Désirez-vous supprimer ") + "toutes les inscriptions de ce groupe?",
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        Liste3.focus();
        return;
    }
    if (!supprimergroupe(etat.dossiergroupe)) {
        message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
        Liste3.focus();
        return;
    }
    Liste3.vider();
    groupesuivant();
}

void inscription::supprimertouslesgroupes() {
    // The manager's password only, whatever enabled the button, and not one
    // left ten minutes without a key on an open screen.
    echeanceacces();
    if (etat.accesaccorde != 2) return;
    if (message("Cette option permet de détruire tous les groupes.\r\n" +
                    cp1252("Désirez-vous supprimer toutes les inscriptions de tous les groupes?"),
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        eleve[0].focus();
        return;
    }
    for (int j = 0; j <= 99; ++j) {
        const std::string dossier = etat.dossiereleves + nomdossiergroupe(std::to_string(j));
        if (existedossier(dossier)) supprimergroupe(dossier + separateur);
    }
    groupesuivant();
}

void inscription::ouvrirbilan() {
    for (size_t k = 0; k < etat.choixinscriptions.size(); ++k)
        etat.choixinscriptions[k] =
            static_cast<int>(k) < nombre && Liste3.choisi(static_cast<int>(k));
    etat.bilaneleve = 0;
    ouvrirecran("resultat");
}

void inscription::demande(int code) {
    if (code == demandeautregroupe) {
        groupesuivant();
    } else if (code == demandeautresinscriptions) {
        for (int k = 0; k < nombre; ++k)
            Liste3.choisir(k, false);
        Liste3.focus();
    }
}

void inscription::fond_clic() {
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
}

void inscription::quitterinscription() {
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
    initialiseretat();
    etat.prenomeleve.clear();
    etat.nomeleve.clear();
    etat.reprisepermise = etat.reprisedefaut;
    etat.positionfile = 0;
    etat.numerosequence = -1;
    etat.sauverfichier = 0;
    ouvrirdansprincipale("Feuille1");
    arranger();
    fermerecran("inscription");
}
