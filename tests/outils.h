#pragma once
// Shared test helpers: a temporary data folder, recorded message boxes, a hook
// on file writes.
#include "platform/fichiers.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A fresh folder, removed with everything in it at the end of the test. The
// process's working folder is moved there while it lives (the program works in
// its data folder) and restored afterwards. chemin ends with the separator.
class DossierTemporaire {
  public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    std::string chemin; // Windows-1252
    // Writes a file of the folder (name relative to it) with these bytes.
    void ecrire(const std::string& nom, const std::string& contenu) const;
    std::string lire(const std::string& nom) const;

  private:
    std::string ancien;
};

// While it lives, every file write stops or goes on as f says of its temporary
// (the hook called just before a new file takes its place).
struct CrochetEcriture {
    explicit CrochetEcriture(std::function<bool(const std::string&)> f) {
        crochetavantremplacement = std::move(f);
    }
    ~CrochetEcriture() { crochetavantremplacement = nullptr; }
    CrochetEcriture(const CrochetEcriture&) = delete;
    CrochetEcriture& operator=(const CrochetEcriture&) = delete;
};

struct MessageVu {
    std::string texte, titre;
    int style;
};

// While it lives, message boxes are not shown: they are recorded, and answered
// with the queued answers; with none queued: OK, Yes, or Cancel for Retry/Cancel.
class MessagesEnregistres {
  public:
    MessagesEnregistres();
    ~MessagesEnregistres();
    std::vector<MessageVu> vus;
    std::deque<int> reponses;
};

// What a test of screens leaves behind is put away: every screen and the main
// window are closed (screens already closed first, while their window is
// there), and the simulated screen, display switch, program end and instant
// pauses are undone.
void nettoyerprogramme();

// What a shell command writes on its standard output (pdftotext, pdfinfo,
// convert...), "" when it cannot be run.
std::string sortiecommande(const std::string& commande);

// A test data file of tests/data.
std::string donneestest(const std::string& nom);

// Writes n pupils' files, as the program writes them, of n different names
// into a group folder (ending with the separator) that exists.
void ecrireeleves(const std::string& dossiergroupe, int n);
