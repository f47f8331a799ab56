#pragma once
// The screen registry: screens open and close one another by name, so that no
// screen includes another screen's header. The factories are registered in one
// function at start-up (enregistrerecrans, main window); tests register
// stand-ins of their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Ecran {
  public:
    virtual ~Ecran() = default;
    // Called when the screen is closed, before it is destroyed: hide it at once.
    virtual void cacher() {}
    // A request from another screen, which cannot call this one directly (the
    // learning report asks the registration screen for another group, say).
    // The codes are below; a screen ignores those that are not its own.
    virtual void demande(int) {}
    // Edits typed on the screen and not saved yet (the management screens):
    // the program's end asks about them first.
    virtual bool modifie() const { return false; }
    // Saves them as the screen's own save button does, with its checks and
    // questions; false when they were not saved (the screen said why and
    // stays as it was).
    virtual bool enregistrermodifications() { return true; }
};

// Requests to the registration screen from the learning report.
inline constexpr int demandeautregroupe = 1;        // back to choosing a group
inline constexpr int demandeautresinscriptions = 2; // choices cleared, the list focused
// To the class table from the learning report it opened.
inline constexpr int demanderetourtableau = 3;

using FabriqueEcran = std::function<std::unique_ptr<Ecran>()>;

void enregistrerecran(const std::string& nom, FabriqueEcran fabrique);
// Opens the screen (creates it when it is not open yet) and returns it; nullptr
// when no screen of that name is registered.
Ecran* ouvrirecran(const std::string& nom);
// Closes the screen: it is hidden now and destroyed once the current event is
// over, so a screen may close itself from its own event handler.
void fermerecran(const std::string& nom);
bool ecranouvert(const std::string& nom);
// Whether the program has a screen of that name (it may not be open).
bool ecranenregistre(const std::string& nom);
Ecran* ecran(const std::string& nom); // the open screen, or nullptr
// The open screens (not those already closed and waiting to be destroyed).
std::vector<Ecran*> ecransouverts();
// Closes every open screen, and destroys them now (program end, restart).
void fermertouslesecrans();
// Forgets every factory (tests).
void viderregistre();
