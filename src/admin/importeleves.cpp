/*
 * Runs the import screen: the user types a group and a sequence, picks a file, sees the preview
 * and then writes it. Commande1_clic checks both numbers and reads the chosen file, at most
 * taillemaxliste bytes. It hands the bytes to apercu, which works out the group folder and the
 * sequence and runs lireimport against the pupils already in that folder. Commande2_clic passes
 * that same liste, dossiergroupe and sequence to importer, so these members carry the preview
 * through to the writing. Any edit of either number calls effacer, which empties liste and
 * disables « Importer ».
 */
#include "admin/importeleves.h"

#include "admin/ecransgroupes.h"
#include "admin/inscriptionecran.h"
#include "admin/inscriptions.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/dialogues.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/fiche.h"
#include "students/sequences.h"

using namespace ecransgroupes;

namespace {
// No class list comes near this size.
constexpr size_t taillemaxliste = 1u << 20;
} // namespace

importeleves::importeleves()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, cp1252("Numéro du groupe (0 à 99) :")),
      Etiquette2(fenetre, cp1252("Numéro de la séquence de leçons :")),
      Etiquette3(fenetre, cp1252("(0 : chaque élève choisit ses leçons)")), Etiquette4(fenetre),
      Etiquette5(fenetre, cp1252("Ce que l'importation fera :")), Etiquette6(fenetre),
      Groupe(fenetre), Sequence(fenetre), Liste1(fenetre),
      Commande1(fenetre, cp1252("&Choisir le fichier...")), Commande2(fenetre, "&Importer"),
      Commande3(fenetre, "&Quitter") {
    fenetre.titre(cp1252("Importer une liste d'élèves"));
    fenetre.couleurfond(sarcelle);
    Etiquette1.placer(240, 300, 3600, 330);
    Etiquette2.placer(240, 780, 3600, 330);
    Etiquette3.placer(4700, 780, 4700, 330);
    Groupe.placer(3900, 260, 600, 375);
    Sequence.placer(3900, 740, 600, 375);
    Commande1.placer(240, 1300, 3000, 420);
    Etiquette4.placer(3400, 1360, 6000, 330);
    Etiquette5.placer(240, 1950, 6000, 330);
    Liste1.placer(240, 2300, 9120, 3000);
    Etiquette6.placer(240, 5400, 9120, 330);
    Commande2.placer(240, 5950, 2600, 420);
    Commande3.placer(6760, 5950, 2600, 420);
    etiquettes({&Etiquette1, &Etiquette2, &Etiquette3, &Etiquette4, &Etiquette5, &Etiquette6});
    Etiquette1.alignement(Alignement::droite);
    Etiquette2.alignement(Alignement::droite);
    Etiquette6.couleurtexte(jaune);
    for (ZoneTexte* z : {&Groupe, &Sequence}) {
        champnombre(*z, 2);
        // Any edit drops the preview, so a preview cannot be imported under numbers other than the
        // ones it was made with.
        z->onchange = [this] { effacer(); };
    }
    // The sequence starts at 0, the value that lets each pupil choose.
    Sequence.texte("0");
    Groupe.ontouchebas = [this](int& code, int) { Groupe_touchebas(code); };
    Sequence.ontouchebas = [this](int& code, int) { Sequence_touchebas(code); };
    Liste1.police(police);
    for (Bouton* b : {&Commande1, &Commande2, &Commande3})
        b->police(police);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };
    Commande3.onclic = [this] { Commande3_clic(); };
    // Disabled until a preview has at least one pupil to register.
    Commande2.actif(false);

    // The sequences a pupil can be given: 0, and those whose list holds lessons.
    sequencesvalides = std::string(1, '\0');
    for (int s = 1; s <= nombresequences; ++s) {
        liresequence(positionsequence(s), longueurlistesequence);
        if (!fileliste(etat.listesequence).empty()) sequencesvalides += static_cast<char>(s);
    }

    fenetre.apercutouches(true);
    // Escape quits the screen (see touchebas).
    fenetre.ontouchebas = [this](int& code, int maj) { touchebas(code, maj); };
    fenetre.afficher();
    Groupe.focus();
}

importeleves::~importeleves() = default;

bool importeleves::verifier() {
    for (ZoneTexte* z : {&Groupe, &Sequence}) {
        // An empty message means the field is right; kind 0 checks the group and kind 3 checks the
        // sequence against sequencesvalides.
        const std::string m = messagechamp(z == &Groupe ? 0 : 3, z->texte(), sequencesvalides);
        if (m.empty()) continue;
        message(m, etat.titre, iconeattention);
        // The first wrong field gets the focus and the checking stops there.
        z->focus();
        return false;
    }
    return true;
}

void importeleves::Groupe_touchebas(int& code) {
    if (code != toucheentree) return;
    code = 0;
    // Only the group is checked here; the sequence is checked on its own Enter.
    const std::string m = messagechamp(0, Groupe.texte(), sequencesvalides);
    if (!m.empty()) {
        message(m, etat.titre, iconeattention);
        return;
    }
    Sequence.focus();
    // Both digits are selected, so typing replaces them.
    Sequence.selectionner(0, 2);
}

void importeleves::Sequence_touchebas(int& code) {
    if (code != toucheentree) return;
    code = 0;
    // The last step of the Enter chain: both numbers checked, then the file chooser.
    if (verifier()) Commande1_clic();
}

void importeleves::effacer() {
    // An empty ListeImport has no pupil to register, which is what Commande2_clic's guard tests.
    liste = ListeImport{};
    Liste1.vider();
    Etiquette4.texte("");
    Etiquette6.texte("");
    Commande2.actif(false);
    Commande2.pardefaut(false);
}

void importeleves::remplir(bool fait) {
    Liste1.vider();
    for (const LigneImport& l : liste.eleves)
        Liste1.ajouter(texteimport(l));
    // No summary is shown when the file could not be read.
    Etiquette6.texte(liste.erreur.empty() ? resumeimport(liste, fait) : std::string());
}

void importeleves::apercu(const std::string& octets) {
    // Only the digits of the typed group make the number and the folder name.
    const std::string g = filtrerchiffres(sansblancs(Groupe.texte()));
    // Kept in etat for the closing message of Commande2_clic.
    etat.groupecourant = static_cast<int16_t>(ecraninscription::nombretape(g));
    // Ends with the separator, as elevesgroupe and importer expect.
    dossiergroupe = etat.dossiereleves + nomdossiergroupe(g) + separateur;
    sequence = static_cast<int>(ecraninscription::nombretape(Sequence.texte()));
    liste = lireimport(octets, elevesgroupe(dossiergroupe));
    remplir(false);
    if (!liste.erreur.empty()) {
        message(liste.erreur, etat.titre, iconeattention);
        return;
    }
    // Enabled and made the default only when some pupil would be registered; otherwise the focus
    // goes to « Quitter ».
    Commande2.actif(liste.inscrits > 0);
    Commande2.pardefaut(liste.inscrits > 0);
    (liste.inscrits > 0 ? Commande2 : Commande3).focus();
}

void importeleves::Commande1_clic() {
    // The numbers are checked before the chooser opens, so a file is never read for a wrong group.
    if (!verifier()) return;
    const std::string chemin = choisirfichierouverture(
        cp1252("Choisir la liste des élèves"), dossierdocuments(),
        cp1252("Listes d'élèves (*.csv *.txt);;Tous les fichiers (*)"));
    // An empty path means the chooser was cancelled; the previous preview stays.
    if (chemin.empty()) return;
    const std::string g = Groupe.texte(), s = Sequence.texte();
    // The old preview is cleared before reading, so a failed read leaves nothing to import.
    effacer();
    std::string octets;
    // taillemaxliste is 1 MiB (1 << 20 bytes).
    if (!lirefichier(chemin, octets, taillemaxliste)) {
        message(cp1252("Impossible de lire ce fichier :") + etat.sautdeligne + chemin +
                    etat.sautdeligne + cp1252("Aucun élève n'a été inscrit."),
                etat.titre, iconeattention);
        return;
    }
    // The name shown, without its folders.
    const size_t p = chemin.find_last_of("/\\");
    // Example: C:\Listes\classe.csv shows as classe.csv.
    Etiquette4.texte(p == std::string::npos ? chemin : chemin.substr(p + 1));
    apercu(octets);
}

void importeleves::Commande2_clic() {
    // A cleared or failed preview writes nothing.
    if (liste.inscrits == 0 || !liste.erreur.empty()) return;
    // importer updates the lines and counts of liste in place, so remplir(true) shows what
    // happened in the past wording.
    importer(liste, dossiergroupe, sequence);
    remplir(true);
    // Disabled so the same preview cannot be written twice.
    Commande2.actif(false);
    Commande2.pardefaut(false);
    Commande3.focus();
    message(cp1252("Importation terminée dans le groupe ") + std::to_string(etat.groupecourant) +
                " : " + resumeimport(liste, true),
            etat.titre, iconeinformation);
}

void importeleves::Commande3_clic() {
    quittergestion("importeleves");
}

void importeleves::touchebas(int& code, int) {
    if (code == toucheechap) {
        code = 0;
        Commande3_clic();
    }
}
