// The item editor: what a teacher waits for at scale 3.2 (the largest) when he
// chooses a lesson of a full lesson file (from Enter on its number: the file
// read, the item page and its first item drawn and shown; budget: under 20 ms),
// and at each key typed in a statement of several lines (the paragraph wrapped
// again, drawn and shown; budget: under 2 ms). The "budget_ms" counter carries
// the budget beside the measured time. Keys come as the keyboard sends them,
// through the toolkit's events.
#include "../tests/clavier.h"
#include "admin/creerexercice.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "dossier.h"
#include "engine/lecons.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Lessons 401 to 408, each of four complete items.
std::string fichierplein() {
    std::string f;
    for (int e = 1; e <= itemsparfichier; ++e) {
        ItemLecon it;
        it.enonce[1] = "Lecon " + std::to_string(401 + (e - 1) / 4) + " item " +
                       std::to_string((e - 1) % 4 + 1);
        it.demarches[1] = "Calculer le total";
        it.operations[1] = "3*4";
        it.reponse = "12";
        f += texteitem(it);
    }
    return f;
}

// The screen on a main window at scale 3.2, its lesson list drawn, the lesson
// file in the folder d. Message boxes are counted, never shown.
class Editeur {
  public:
    explicit Editeur(const DossierBanc& d) {
        simulerecran({2048, 1536, 15});
        detruirefenetreprincipale();
        viderregistre();
        etat = Etat{};
        initialiseretat();
        ecrirefichier(d.chemin + nomfichierlecons(401), fichierplein());
        remplacermessages([this](const std::string&, const std::string&, int) {
            ++messages;
            return static_cast<int>(reponseok);
        });
        MDI1& m = creerfenetreprincipale();
        // The main window takes the state afresh, the data folder with it.
        etat.dossierlogiciel = d.chemin;
        m.fenetre.afficher();
        QApplication::setActiveWindow(m.fenetre.cadre());
        enregistrerecran("creerexercice", [] { return std::make_unique<creerexercice>(); });
        ecran = static_cast<creerexercice*>(ouvrirecran("creerexercice"));
        patienter();
    }
    ~Editeur() {
        fermertouslesecrans();
        detruirefenetreprincipale();
        remplacermessages(nullptr);
    }
    Editeur(const Editeur&) = delete;
    Editeur& operator=(const Editeur&) = delete;

    // The screen's timers run in the event loop (the list page is drawn on a
    // tick of 1 ms).
    static void patienter() { pause(0.01); }
    bool surlaliste() const { return ecran->etapeediteur == 0 && ecran->Text1.visible(); }
    bool surlitem() const {
        return ecran->etapeediteur == 1 && ecran->redaction.tronquee(0) == "Lecon 401 item 1";
    }
    // Keys typed on the item page (it has no field: the page takes them).
    void page(const std::string& t) { ecrire(ecran->fenetre.interieur(), t); }
    void touche(int k) {
        taper(ecran->fenetre.interieur(), k, k == Qt::Key_Backspace ? QString("\b") : QString());
    }

    creerexercice* ecran;
    int messages = 0;
};

void BM_ouvrirlecon(benchmark::State& s) {
    DossierBanc d;
    Editeur e(d);
    if (etat.echelle != 3.2f || !e.surlaliste()) s.SkipWithError("no lesson list at scale 3.2");
    for (auto _ : s) {
        s.PauseTiming();
        ecrire(e.ecran->Text1.widget(), "401");
        s.ResumeTiming();
        ecrire(e.ecran->Text1.widget(), "\r");
        traiterevenements();
        s.PauseTiming();
        const bool ouverte = e.surlitem() && e.messages == 0;
        if (ouverte) {
            e.ecran->commande(3); // "Choisir une autre leçon"
            Editeur::patienter();
        }
        s.ResumeTiming();
        if (!ouverte || !e.surlaliste()) {
            s.SkipWithError("lesson 401 not opened, or no way back to the list");
            break;
        }
    }
    s.counters["budget_ms"] = 20;
}
BENCHMARK(BM_ouvrirlecon)->Unit(benchmark::kMillisecond);

void BM_touchenonce(benchmark::State& s) {
    DossierBanc d;
    Editeur e(d);
    ecrire(e.ecran->Text1.widget(), "401\r");
    traiterevenements();
    if (!e.surlitem()) s.SkipWithError("lesson 401 not opened");
    // A statement of four lines typed before the item's own words, the caret
    // then back at its start.
    e.page("Un jardin rectangulaire mesure 12,5 m de long et 8 m de large. On veut "
           "l'entourer d'un grillage. Quelle longueur de grillage faut-il acheter ? ");
    for (int l = e.ecran->redaction.ligne; l > 0; --l)
        e.touche(Qt::Key_Up);
    // A letter there pushes the first line's last word down to the next line
    // and Backspace takes it back up: both keys wrap the whole paragraph. A
    // first pair leaves the lines as full as they are between two iterations.
    const Redaction& r = e.ecran->redaction;
    e.page("W");
    e.touche(Qt::Key_Backspace);
    const std::string suivante = r.tronquee(1);
    e.page("W");
    const bool enveloppe = r.tronquee(1) != suivante;
    e.touche(Qt::Key_Backspace);
    traiterevenements();
    if (!enveloppe || r.ligne != 0 || r.colonne != 0 || r.tronquee(1) != suivante ||
        r.tronquee(3).empty())
        s.SkipWithError("the statement does not wrap");
    // One key per iteration, a letter then Backspace: the statement stays as
    // it is between two iterations.
    bool lettre = true;
    for (auto _ : s) {
        if (lettre)
            e.page("W");
        else
            e.touche(Qt::Key_Backspace);
        traiterevenements();
        lettre = !lettre;
    }
    if (e.messages != 0) s.SkipWithError("a message box came");
    s.counters["budget_ms"] = 2;
}
BENCHMARK(BM_touchenonce)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruirefenetreprincipale();
    return 0;
}
