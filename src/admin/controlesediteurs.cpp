/*
 * Wires two editor helpers onto existing controls. ListeNumeros keeps an edit line and a list of
 * the numbers 1..n in step: typing a number selects it in the list, and clicking a number shows it
 * in the edit line. While one half is being set, accorde stops the other half's change handler
 * from echoing back. FiltreListe hooks a text box so that each typed character first passes
 * caracterelistepermis. Each inserted run of text, typed or pasted, is then cut down by texteliste
 * against the text before it.
 */
#include "admin/controlesediteurs.h"

#include "admin/sequenceslogique.h"
#include "engine/lecons.h"

#include <algorithm>

ListeNumeros::ListeNumeros(Conteneur& c) : Texte(c), Numeros(c) {
    Texte.onchange = [this] { texteedite(); };
    Numeros.onchange = [this] { numerochoisi(); };
    Numeros.ondoubleclic = [this] {
        if (onchoix) onchoix();
    };
    Texte.ontouchebas = [this](int& code, int) {
        if (code == toucheentree) {
            code = 0;
            if (onchoix) onchoix();
        } else if ((code == touchehaut || code == touchebas) && Numeros.nombre() > 0) {
            const int i = Numeros.indexliste(); // -1 when none
            const int pas = code == touchebas ? 1 : -1;
            code = 0;
            // Up and Down step through the list. With nothing selected, number 1 is chosen;
            // otherwise 0-based index i becomes number i + 1 plus or minus one, clamped to
            // 1..nombre. With 3 numbers and the second selected (i = 1), Down gives choisir(3),
            // and a second Down stays at 3.
            choisir(i < 0 ? 1 : std::clamp(i + 1 + pas, 1, Numeros.nombre()));
        }
    };
    Numeros.ontouchebas = [this](int& code, int) {
        if (code == toucheentree) {
            code = 0;
            if (onchoix) onchoix();
        }
    };
    Texte.onfocus = [this] {
        if (onfocus) onfocus();
    };
    Numeros.onfocus = [this] {
        if (onfocus) onfocus();
    };
}

void ListeNumeros::placer(double gauche, double haut, double largeur, double hauteur) {
    Texte.placer(gauche, haut, largeur, 375);
    // The list keeps at least one line's height (375), even when the whole control is given less.
    Numeros.placer(gauche, haut + 375, largeur, std::max(375.0, hauteur - 375));
}

void ListeNumeros::police(const Police& p) {
    Texte.police(p);
    Numeros.police(p);
}

void ListeNumeros::visible(bool oui) {
    Texte.visible(oui);
    Numeros.visible(oui);
}

bool ListeNumeros::visible() const {
    return Texte.visible();
}

void ListeNumeros::focus() {
    Texte.focus();
    // A number typed replaces the one shown.
    Texte.selectionner(0, static_cast<int>(Texte.texte().size()));
}

void ListeNumeros::remplir(int n) {
    // While the list is refilled and the edit line emptied, accorde silences both halves'
    // handlers, so remplir never raises onchange.
    accorde = true;
    Numeros.vider();
    for (int i = 1; i <= n; ++i)
        Numeros.ajouter(std::to_string(i));
    Texte.texte("");
    accorde = false;
}

int ListeNumeros::nombre() const {
    return Numeros.nombre();
}

void ListeNumeros::choisir(int n) {
    accorde = true;
    Numeros.indexliste(n - 1);
    // Any n outside 1..nombre empties the edit line; onchange runs only once both halves agree.
    Texte.texte(n >= 1 && n <= Numeros.nombre() ? std::to_string(n) : std::string());
    accorde = false;
    if (onchange) onchange();
}

std::string ListeNumeros::texte() const {
    return Texte.texte();
}

void ListeNumeros::texte(const std::string& t) {
    Texte.texte(t); // as if typed
}

// A number typed selects it in the list when the list has it.
void ListeNumeros::texteedite() {
    if (accorde) return;
    // A number the list lacks leaves the list as it is, yet onchange still runs because the edit
    // line changed.
    const long n = valeurentete(Texte.texte());
    accorde = true;
    if (n >= 1 && n <= Numeros.nombre()) Numeros.indexliste(static_cast<int>(n - 1));
    accorde = false;
    if (onchange) onchange();
}

void ListeNumeros::numerochoisi() {
    if (accorde) return;
    const int i = Numeros.indexliste();
    // A deselection (index -1) leaves the edit line as typed.
    if (i < 0) return;
    accorde = true;
    Texte.texte(Numeros.element(i));
    accorde = false;
    if (onchange) onchange();
}

FiltreListe::FiltreListe(ZoneTexte& z) : zone(z) {
    zone.ontouche = [](int& c) {
        if (c == toucheentree) {
            c = 0;
            return;
        }
        // The characters that never go in, and those that are typed as
        // another, are settled here; where the character stands is judged
        // once it is in (change).
        c = caracterelistepermis(c);
    };
    zone.onchange = [this] { change(); };
}

void FiltreListe::texte(const std::string& t) {
    pose = true;
    zone.texte(t);
    pose = false;
    ancien = zone.texte();
    if (onchange) onchange();
}

void FiltreListe::change() {
    if (pose) return;
    const std::string nouveau = zone.texte();
    // Only an insertion at m.debut is filtered; a deletion passes as it is.
    const Modification m = modification(ancien, nouveau);
    if (!m.insere.empty()) {
        const std::string pris = texteliste(nouveau.substr(0, m.debut), m.insere);
        if (pris != m.insere) {
            const std::string corrige =
                nouveau.substr(0, m.debut) + pris + nouveau.substr(m.debut + m.insere.size());
            pose = true;
            zone.texte(corrige);
            zone.selectionner(static_cast<int>(m.debut + pris.size()), 0);
            pose = false;
            // When the filter kept none of the insertion, the text is back to ancien and no change
            // is reported.
            if (corrige == ancien) return;
        }
    }
    // ancien moves only to a text that stayed, so the next comparison starts from the last
    // accepted text.
    ancien = zone.texte();
    if (onchange) onchange();
}
