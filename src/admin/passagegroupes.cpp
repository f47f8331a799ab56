/*
 * Runs the screen that moves every group of pupils on by a typed number, and the one-step archive
 * of the year. The constructor reads the group sizes into effectifs and builds a first plan. Each
 * change of the typed number rebuilds the plan from those sizes without reading the disk again.
 * The move button runs the plan's steps in order through passer, and the archive button hands the
 * students folder to archiverannee. Both set enroute while they work and pump events so the label
 * can show progress, and each handler and key checks enroute so that nothing else starts
 * meanwhile; afterwards the sizes are read again.
 */
#include "admin/passagegroupes.h"

#include "admin/archive.h"
#include "admin/ecransgroupes.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/fiche.h"

#include <algorithm>

using namespace ecransgroupes;

passagegroupes::passagegroupes()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, "Tous les groupes avancent de :"), Etiquette2(fenetre),
      Etiquette3(fenetre,
                 cp1252("Chaque élève garde ses résultats ; un élève qui travaille pendant ce "
                        "temps sur un autre ordinateur retrouve son travail dans son nouveau "
                        "groupe, ou dans l'archive.")),
      Decalage(fenetre), Liste1(fenetre), Commande1(fenetre, "&Faire passer les groupes"),
      Commande2(fenetre, "&Quitter"), Commande3(fenetre, cp1252("&Archiver l'année")) {
    fenetre.titre(cp1252("Passer à l'année suivante"));
    fenetre.couleurfond(sarcelle);
    Etiquette1.placer(240, 300, 3900, 330);
    Decalage.placer(4200, 260, 450, 375);
    Etiquette3.placer(240, 800, 9120, 660);
    Liste1.placer(240, 1600, 9120, 3600);
    Etiquette2.placer(240, 5350, 9120, 500);
    Commande1.placer(240, 5950, 3600, 420);
    Commande2.placer(6760, 5950, 2600, 420);
    Commande3.placer(4000, 5950, 2600, 420);
    etiquettes({&Etiquette1, &Etiquette2, &Etiquette3});
    Etiquette2.couleurtexte(jaune);
    champnombre(Decalage, 1, '1');
    Decalage.texte("1");
    Decalage.onchange = [this] { Decalage_change(); };
    Liste1.police(police);
    for (Bouton* b : {&Commande1, &Commande2, &Commande3})
        b->police(police);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };
    Commande3.onclic = [this] { Commande3_clic(); };
    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int maj) { touchebas(code, maj); };
    fenetre.afficher();
    // The sizes are read once here, and Decalage_change only plans from them, so the first plan
    // must come after this read.
    effectifs = groupeseleves(etat.dossiereleves);
    Decalage_change();
    Decalage.focus();
}

passagegroupes::~passagegroupes() = default;

void passagegroupes::Decalage_change() {
    // Events pumped during a passage or an archive can reach here; the plan being run must not be
    // replaced under the loop that walks its steps.
    if (enroute) return;
    const std::string t = filtrerchiffres(Decalage.texte());
    // Only the first digit counts: "3" gives a shift of 3, and an empty field gives 0, which is
    // left to planpassage.
    plan = planpassage(effectifs, t.empty() ? 0 : t[0] - '0');
    Liste1.vider();
    for (const Passage& p : plan.etapes)
        Liste1.ajouter(textepassage(p));
    // A plan with neither steps nor error has nothing to move; turning it into an error makes the
    // label explain it in red and keeps the move button off.
    if (plan.erreur.empty() && plan.etapes.empty())
        plan.erreur = cp1252("Aucun groupe n'a d'élèves.");
    Etiquette2.couleurtexte(plan.erreur.empty() ? jaune : rouge);
    Etiquette2.texte(plan.erreur);
    // The move button is usable, and answers Enter, only for a plan without error.
    Commande1.actif(plan.erreur.empty());
    Commande1.pardefaut(plan.erreur.empty());
}

void passagegroupes::Commande1_clic() {
    // Repeats the button's guard, since a click may arrive during a run or after an archive has
    // cleared the steps.
    if (enroute || !plan.erreur.empty() || plan.etapes.empty()) return;
    int eleves = 0;
    for (const Passage& p : plan.etapes)
        eleves += p.eleves;
    const std::string question =
        cp1252("Faire passer ") + std::to_string(plan.etapes.size()) +
        (plan.etapes.size() > 1 ? " groupes (" : " groupe (") + std::to_string(eleves) +
        cp1252(eleves > 1 ? " élèves)" : " élève)") + cp1252(" à leur nouveau numéro ?");
    // The second button, No, is the default, so a stray Enter does not move the year.
    if (message(question, etat.titre, boutonsouinon | iconequestion | boutondefaut2) != reponseoui)
        return;
    Liste1.vider();
    std::string erreur;
    int faits = 0;
    // The room works on meanwhile: the screen shows how far it went, and
    // waits.
    enroute = true;
    for (Bouton* b : {&Commande1, &Commande2, &Commande3})
        b->actif(false);
    Decalage.actif(false);
    Etiquette2.couleurtexte(jaune);
    // Steps run in the plan's order, highest group first, so each one lands on a group already
    // emptied; in another order pupils could land on a group still holding its own.
    for (const Passage& p : plan.etapes) {
        Etiquette2.texte(cp1252("Passage en cours : du groupe ") + std::to_string(p.de) +
                         " au groupe " + std::to_string(p.vers) + "...");
        // Lets the label repaint before a step that may take time; the events handled here meet
        // the enroute guards.
        traiterevenements();
        const int n = passer(etat.dossiereleves, p, erreur);
        faits += n;
        Liste1.ajouter(cp1252("Du groupe ") + std::to_string(p.de) + " au groupe " +
                       std::to_string(p.vers) + " : " + std::to_string(n) +
                       cp1252(n > 1 ? " élèves passés." : " élève passé."));
        // At the first failure the run stops: earlier steps stay done, later ones are not tried,
        // and the list shows how far it went.
        if (!erreur.empty()) break;
    }
    // Sizes come fresh from disk; Commande1 stays off until the number is changed and
    // Decalage_change plans again, so the same plan cannot be run twice.
    effectifs = groupeseleves(etat.dossiereleves);
    enroute = false;
    Commande2.actif(true);
    Commande3.actif(true);
    Decalage.actif(true);
    Commande1.pardefaut(false);
    Commande2.focus();
    Etiquette2.couleurtexte(erreur.empty() ? jaune : rouge);
    Etiquette2.texte(erreur.empty() ? std::to_string(faits) +
                                          cp1252(faits > 1 ? " élèves ont changé de groupe."
                                                           : " élève a changé de groupe.")
                                    : erreur);
    if (!erreur.empty()) message(erreur, etat.titre, iconeattention);
}

void passagegroupes::Commande2_clic() {
    if (enroute) return;
    quittergestion("passagegroupes");
}

void passagegroupes::Commande3_clic() {
    if (enroute) return;
    int groupes = 0, eleves = 0;
    // Read fresh, since pupils may have been moved or added since the screen opened.
    effectifs = groupeseleves(etat.dossiereleves);
    for (const auto& [g, n] : effectifs) {
        // Only groups holding pupils count: a group listed with 0 adds nothing to groupes.
        groupes += n > 0;
        eleves += n;
    }
    if (eleves == 0) {
        Etiquette2.couleurtexte(rouge);
        Etiquette2.texte(cp1252("Aucun groupe n'a d'élèves : il n'y a rien à archiver."));
        return;
    }
    // Today as a Jour, which names the archive folder.
    const Jour j = *lirejourfrancais(datedujour());
    int numero = 1;
    // The first archive number from 1 not yet on disk names the folder in the question; the search
    // ends at 99.
    while (numero < 99 && existechemin(etat.dossiereleves + nomarchive({j, numero})))
        ++numero;
    const std::string question =
        cp1252("Ranger le travail de l'année dans une archive ?") + etat.sautdeligne +
        etat.sautdeligne + cp1252(groupes > 1 ? "Les " : "Le ") + std::to_string(groupes) +
        (groupes > 1 ? " groupes (" : " groupe (") + std::to_string(eleves) +
        cp1252(eleves > 1 ? " élèves)" : " élève)") +
        cp1252(" et les journaux vont dans le dossier « ") + nomarchive({j, numero}) +
        cp1252(" » du dossier des élèves ; les groupes repartent vides.") + etat.sautdeligne +
        cp1252("Rien n'est effacé : le tableau de la classe relit l'archive et le bilan de "
               "chaque élève.");
    if (message(question, etat.titre, boutonsouinon | iconequestion | boutondefaut2) != reponseoui)
        return;
    // The room works on meanwhile: the screen shows how far it went, and
    // waits.
    enroute = true;
    for (Bouton* b : {&Commande1, &Commande2, &Commande3})
        b->actif(false);
    Decalage.actif(false);
    Liste1.vider();
    Etiquette2.couleurtexte(jaune);
    // The callback receives the share done, from 0 to 1; 0.456 shows as 45 %, truncated. It pumps
    // events so the label repaints while the archive runs.
    const Archivage a = archiverannee(etat.dossiereleves, j, [this](double part) {
        Etiquette2.texte(cp1252("Archivage en cours : ") +
                         std::to_string(static_cast<int>(part * 100)) + " %");
        traiterevenements();
    });
    enroute = false;
    Commande2.actif(true);
    Commande3.actif(true);
    Decalage.actif(true);
    Commande2.focus();
    // An empty folder name means the archive folder could not be made, so nothing moved.
    if (a.dossier.empty()) {
        Etiquette2.couleurtexte(rouge);
        Etiquette2.texte(cp1252("Le dossier de l'archive n'a pas pu être créé dans le dossier "
                                "des élèves : rien n'a été archivé."));
        message(Etiquette2.texte(), etat.titre, iconeattention);
        return;
    }
    int faits = 0, restes = 0;
    for (const GroupeArchive& g : a.groupes) {
        faits += g.eleves;
        restes += g.restes;
        // A group with no pupil archived, none left behind and its journal moved gets no line,
        // though it still counts in the totals.
        if (g.eleves == 0 && g.restes == 0 && g.journal) continue;
        std::string t = "Groupe " + std::to_string(g.groupe) + " : " + std::to_string(g.eleves) +
                        cp1252(g.eleves > 1 ? " élèves archivés" : " élève archivé");
        if (g.restes > 0)
            t += " ; " + std::to_string(g.restes) +
                 cp1252(g.restes > 1 ? " restent dans le groupe (fichiers tenus ailleurs)"
                                     : " reste dans le groupe (fichier tenu ailleurs)");
        if (!g.journal) t += cp1252(" ; le journal est resté dans le groupe");
        Liste1.ajouter(t + ".");
    }
    // The archive is complete only when no pupil file stayed behind and the journal of each group
    // moved; otherwise the label turns red and invites a second run.
    const bool complet =
        restes == 0 && std::all_of(a.groupes.begin(), a.groupes.end(),
                                   [](const GroupeArchive& g) { return g.journal; });
    Etiquette2.couleurtexte(complet ? jaune : rouge);
    Etiquette2.texte(std::to_string(faits) +
                     cp1252(faits > 1 ? " élèves archivés dans le dossier « "
                                      : " élève archivé dans le dossier « ") +
                     a.dossier + cp1252(" »") +
                     (complet ? "."
                              : cp1252(" ; ce qui est resté peut être archivé en "
                                       "recommençant.")));
    // What the list showed to do is done or undone: the plan waits for the
    // next number typed.
    effectifs = groupeseleves(etat.dossiereleves);
    // With the steps cleared, Commande1_clic refuses even if reached; a new plan comes only when
    // the number is changed.
    plan.etapes.clear();
    Commande1.actif(false);
    Commande1.pardefaut(false);
}

void passagegroupes::touchebas(int& code, int) {
    if (enroute) {
        // Every key is swallowed during a run, Escape included, so the screen cannot be closed
        // while it works.
        code = 0;
        return;
    }
    // Escape acts as the Quitter button.
    if (code == toucheechap) {
        code = 0;
        Commande2_clic();
    }
}
