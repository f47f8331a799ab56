#include "docs/document.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "docs/guide.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/texte.h"

namespace {
const Police policeform{"Arial", 9.75, true, false};
// The text box's font, and the printed text's.
const Police policetexte{"Arial", 11, false, false};
constexpr double yoptions[nombredocuments] = {1560, 2040, 2520, 3000};
} // namespace

document::document()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle), Texte1(fenetre, true),
      Etiquette1(fenetre, cp1252("Cliquer sur le document désiré.")),
      Commande1(fenetre, "Imprimer"), Commande2(fenetre, "Quitter") {
    fenetre.couleurfond(grisclair);
    Texte1.placer(120, 120, 6975, 6135);
    Texte1.couleurfond(grisclair);
    Texte1.police(policetexte);
    Texte1.tabulation(tabulationguide); // the tables stand in the columns they print in
    Texte1.visible(false);
    Etiquette1.placer(7320, 960, 2160, 495);
    Etiquette1.police(policeform);
    Etiquette1.transparent(true);
    for (int i = 0; i < nombredocuments; ++i) {
        auto& o = Option1[static_cast<size_t>(i)];
        o = std::make_unique<Option>(fenetre, documentsguide[i].titre);
        o->placer(7440, yoptions[i], 1800, 375);
        o->police(policeform);
        o->onfocus = [this, i] { Option1_focus(i); };
    }
    Commande1.placer(7560, 3960, 1335, 375);
    Commande2.placer(7560, 4440, 1335, 375);
    for (Bouton* b : {&Commande1, &Commande2})
        b->police(policeform);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };

    fenetre.centrerhorizontalement();
    fenetre.afficher();
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.intervalle(1);
    Minuterie1.actif(true);
}

std::string document::chemin(int index) {
    return etat.dossierlogiciel + documentsguide[index].fichier;
}

void document::Minuterie1_tick() {
    Minuterie1.actif(false);
    Texte1.visible(true);
    Option1[0]->valeur(true);
    Option1[0]->focus();
    // Where the window is not active yet the focus comes later, or not at all.
    if (!charge) Option1_focus(0);
}

void document::Option1_focus(int index) {
    chargerdocument(index);
}

void document::chargerdocument(int index) {
    Option1[static_cast<size_t>(index)]->valeur(true);
    charge = true;
    const std::string c = chemin(index);
    std::string contenu;
    if (lirefichier(c, contenu, taillemaxdocument)) {
        Texte1.texte(contenu);
        affiche = index;
    } else {
        message(messagedocumentabsent(c), etat.titre, boutonsok);
        // The text box still shows the document it showed: so does the choice.
        if (affiche >= 0) Option1[static_cast<size_t>(affiche)]->valeur(true);
    }
    Texte1.focus();
}

void document::Commande1_clic() {
    {
        Imprimante p;
        if (p.pret()) {
            p.police(policetexte);
            p.couleur(noir);
            const auto pages =
                mettreenpages(Texte1.texte(), p.largeurpage(), p.hauteurpage(),
                              [&p](const std::string& t) { return p.largeurtexte(t); });
            for (size_t k = 0; k < pages.size(); ++k) {
                if (k > 0) p.nouvellepage();
                for (const LigneImprimee& l : pages[k].lignes) {
                    for (const Morceau& m : morceauxligne(
                             l.texte, [&p](const std::string& t) { return p.largeurtexte(t); })) {
                        p.x = m.x;
                        p.y = l.y;
                        p.imprimer(m.texte);
                    }
                }
                if (pages[k].numero > 0) {
                    p.x = p.largeurpage() / 2 - 100;
                    p.y = p.hauteurpage() - 1300;
                    p.imprimer(str(static_cast<long>(pages[k].numero)));
                }
            }
            p.findocument();
        }
    }
    Texte1.focus();
}

void document::Commande2_clic() {
    ouvrirdansprincipale("Feuille1");
    fermerecran("document");
    arranger();
}
