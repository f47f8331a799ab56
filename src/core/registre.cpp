#include "core/registre.h"

#include "platform/evenements.h"

#include <map>
#include <vector>

namespace {
struct Registre {
    std::map<std::string, FabriqueEcran> fabriques;
    std::map<std::string, std::unique_ptr<Ecran>> ouverts;
    // Closed screens waiting for the end of the current event to be destroyed.
    std::vector<std::unique_ptr<Ecran>> fermes;
};
Registre& registre() {
    static Registre r;
    return r;
}
} // namespace

void enregistrerecran(const std::string& nom, FabriqueEcran fabrique) {
    registre().fabriques[nom] = std::move(fabrique);
}

Ecran* ouvrirecran(const std::string& nom) {
    auto& r = registre();
    if (auto it = r.ouverts.find(nom); it != r.ouverts.end()) return it->second.get();
    auto f = r.fabriques.find(nom);
    if (f == r.fabriques.end()) return nullptr;
    // The factory may itself open or close screens; insert afterwards.
    auto e = f->second();
    Ecran* p = e.get();
    if (p) r.ouverts[nom] = std::move(e);
    return p;
}

void fermerecran(const std::string& nom) {
    auto& r = registre();
    auto it = r.ouverts.find(nom);
    if (it == r.ouverts.end()) return;
    std::unique_ptr<Ecran> e = std::move(it->second);
    r.ouverts.erase(it);
    e->cacher();
    r.fermes.push_back(std::move(e));
    if (r.fermes.size() == 1)
        differer([] {
            // Destroying a screen may close others: take the list first.
            auto fermes = std::move(registre().fermes);
            registre().fermes.clear();
        });
}

bool ecranenregistre(const std::string& nom) {
    return registre().fabriques.count(nom) > 0;
}

bool ecranouvert(const std::string& nom) {
    return registre().ouverts.count(nom) > 0;
}

Ecran* ecran(const std::string& nom) {
    auto& r = registre();
    auto it = r.ouverts.find(nom);
    return it == r.ouverts.end() ? nullptr : it->second.get();
}

std::vector<Ecran*> ecransouverts() {
    std::vector<Ecran*> v;
    for (auto& [nom, e] : registre().ouverts)
        v.push_back(e.get());
    return v;
}

void fermertouslesecrans() {
    auto& r = registre();
    auto fermes = std::move(r.fermes);
    r.fermes.clear();
    fermes.clear();
    while (!r.ouverts.empty()) {
        auto e = std::move(r.ouverts.begin()->second);
        r.ouverts.erase(r.ouverts.begin());
        e->cacher();
    }
}

void viderregistre() {
    fermertouslesecrans();
    registre().fabriques.clear();
}
