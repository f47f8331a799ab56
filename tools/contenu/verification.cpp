// The checks of the content, made the way the player will use it: every
// operation computes, every expected answer is what its operations give, every
// picture named exists, every list names lessons that play. The grids and cube
// stacks are checked in grilles.cpp.
#include "interne.h"

#include "activities/grillelogique.h"
#include "core/etat.h"
#include "engine/correction.h"
#include "engine/evaluateur.h"
#include "engine/lecons.h"
#include "platform/texte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

namespace contenu {

namespace {

// Statement lines start at x 120; the thermometer's tube starts at 4750.
constexpr double largeurenonce = 4750 - 120 - 80;

bool contientlettre(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char ch) { return ch >= 'A' && ch <= 'z'; });
}

// The theme that teaches each activity of a guided lesson: the roads, the paper
// clips and the rulers measure lengths, the pools, gardens and the wheel are
// perimeters, the protractor is angles; -1 for a code no activity answers.
int themeactivite(int code) {
    if (code == 301 || (code >= 312 && code <= 314)) return 2;
    if (code >= 302 && code <= 311) return 3;
    if (code >= 701 && code <= 713) return 1;
    return -1;
}

// A guided lesson: its items are drawn by the activity, so each only needs to
// be complete, marked "/" and carry the lesson's code.
void verifierleconcodee(const Lecon& l, int code, std::vector<std::string>& e) {
    const int t = themeactivite(code);
    if (t < 0)
        e.push_back(l.source + ": code d'activité " + std::to_string(code) + " inconnu");
    else if (t != indicetheme(l.numero))
        e.push_back(l.source + ": le code " + std::to_string(code) + " n'est pas de ce thème");
    for (size_t k = 0; k < 4; ++k) {
        const ItemLecon& it = l.items[k];
        if (rogner(it.enonce[1]) != "/" || std::atoi(it.reponse.c_str()) != code)
            e.push_back(l.source + " item " + std::to_string(k + 1) + ": « / » et le code " +
                        std::to_string(code) + " attendus");
    }
}

// The numbers written in a text ("12", "2,5", "72 000"), blanks between groups
// of three digits taken out.
std::vector<std::string> nombresdutexte(const std::string& t) {
    static const std::regex nombre("[0-9]+(?: [0-9]{3})*(?:,[0-9]+)?");
    std::vector<std::string> r;
    for (auto m = std::sregex_iterator(t.begin(), t.end(), nombre); m != std::sregex_iterator();
         ++m) {
        std::string n = m->str();
        n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
        r.push_back(n);
    }
    return r;
}

// What the pupil reads (statement, step texts, answer line) written one way:
// litres with the markup "\" (ℓ), never an ASCII l or L after a number;
// numbers of 10 000 and more in groups of three digits, smaller ones whole.
void verifierecriture(const std::string& t, const std::string& ou, std::vector<std::string>& e) {
    static const std::regex litre("[0-9] ?[cdmh]?[lL](?![A-Za-z\xC0-\xFF])");
    static const std::regex collee("(?:^|[^0-9,])[0-9]{5,}(?![0-9])");
    static const std::regex separee("(?:^|[^0-9,])[1-9] [0-9]{3}(?![0-9]| [0-9]{3})");
    if (std::regex_search(t, litre)) e.push_back(ou + ": litre écrit « l » : " + utf8(t));
    if (std::regex_search(t, collee))
        e.push_back(ou + ": nombre de 10 000 ou plus sans ses groupes : " + utf8(t));
    if (std::regex_search(t, separee))
        e.push_back(ou + ": nombre de moins de 10 000 écrit en groupes : " + utf8(t));
}

// The single capital letters a figure shows, in its own texts and in the
// item's labels.
std::string lettresfigure(const ItemLecon& it, const Contenu& c) {
    std::string textes = texteetiquettes(it.etiquettesfigure);
    if (auto f = c.figures.find(it.numerofigure); f != c.figures.end())
        for (const std::string& t : f->second.textes)
            textes += cp1252(t) + "\n";
    std::string r;
    for (size_t i = 0; i < textes.size(); ++i) {
        const auto lettre = [&](size_t k) {
            const unsigned char ch = static_cast<unsigned char>(textes[k]);
            return std::isalpha(ch) || ch >= 0xC0;
        };
        if (textes[i] >= 'A' && textes[i] <= 'Z' && (i == 0 || !lettre(i - 1)) &&
            (i + 1 == textes.size() || !lettre(i + 1)))
            r += textes[i];
    }
    return r;
}

// A statement that asks to round (« au degré près », « arrondie au cm² »)
// is marked exactly: its answer line is "-2[" (no near miss, no answer
// within 1), its last step gives the rounded value and the step before it
// the value rounded, within half a unit.
void verifierarrondi(const ItemLecon& it, const std::string& ou, std::vector<std::string>& e) {
    static const std::regex arrondi("arrondi|(^|[ ,])(à|au) [^ ]+( [^ ]+)? près");
    std::string enonce;
    for (int l = 1; l <= 7; ++l)
        enonce += utf8(it.enonce[static_cast<size_t>(l)]) + " ";
    if (!std::regex_search(enonce, arrondi)) return;
    const double pas = enonce.find("dixième") != std::string::npos    ? 0.1
                       : enonce.find("centième") != std::string::npos ? 0.01
                                                                      : 1;
    if (it.reponse.find("-2[") == std::string::npos) {
        e.push_back(ou + ": arrondi demandé mais réponse sans contrôle exact « -2[ »");
        return;
    }
    int derniere = 0;
    for (int m = 10; m >= 1 && derniere == 0; --m)
        if (!rogner(it.operations[static_cast<size_t>(m)]).empty()) derniere = m;
    double arrondie, brute;
    if (derniere < 2 || !valeur(it.operations[static_cast<size_t>(derniere)], arrondie) ||
        !valeur(it.operations[static_cast<size_t>(derniere - 1)], brute) ||
        std::fabs(arrondie / pas - std::round(arrondie / pas)) > 1e-6 ||
        std::fabs(arrondie - brute) > pas / 2 + 1e-9)
        e.push_back(ou + ": arrondi demandé : la dernière étape doit arrondir la précédente");
}

// What the programmes teach later than the lesson's level: the degree before
// 6e, a decimal times a decimal before 6e, a decimal divisor before 5e; the
// square root, Pythagoras and Euler's relation not before 4e, so never here.
// An item « pour aller plus loin » is played like the others: it is no way
// out of the level.
void verifierniveau(const ItemLecon& it, int niveau, const std::string& ou,
                    std::vector<std::string>& e) {
    std::string lu, operations;
    for (int l = 1; l <= 7; ++l)
        lu += utf8(it.enonce[static_cast<size_t>(l)]) + "\n";
    for (int m = 1; m <= 10; ++m) {
        lu += utf8(it.demarches[static_cast<size_t>(m)]) + "\n";
        operations += it.operations[static_cast<size_t>(m)] + "\n";
    }
    lu += utf8(it.reponse) + "\n" + utf8(texteetiquettes(it.etiquettesfigure));
    static const std::regex decimaldecimal("[0-9]+,[0-9]+\\*[0-9]+,[0-9]+");
    static const std::regex diviseurdecimal("[/&][0-9]*,[0-9]+");
    static const std::regex avance("racine|Pythagore|Euler|pour aller plus loin",
                                   std::regex::icase);
    if (niveau < 3 && lu.find("°") != std::string::npos)
        e.push_back(ou + ": des degrés avant la 6e");
    if (niveau < 3 && std::regex_search(operations, decimaldecimal))
        e.push_back(ou + ": un décimal multiplié par un décimal avant la 6e");
    if (niveau < 4 && std::regex_search(operations, diviseurdecimal))
        e.push_back(ou + ": une division par un décimal avant la 5e");
    if (operations.find('\xFE') != std::string::npos || std::regex_search(lu, avance))
        e.push_back(ou + ": racine carrée, Pythagore, Euler ou « pour aller plus loin » : "
                         "hors des classes de Quadrivel");
}

// The question as a pupil reads it: the statement's last sentence that ends
// with "?" (Windows-1252, lower case).
std::string question(const ItemLecon& it) {
    std::string t;
    for (int l = 1; l <= 7; ++l)
        t += it.enonce[static_cast<size_t>(l)] + " ";
    const size_t fin = t.rfind('?');
    if (fin == std::string::npos) return {};
    const size_t debut = t.find_last_of(".?!", fin == 0 ? 0 : fin - 1);
    const size_t d = debut == std::string::npos ? 0 : debut + 1;
    std::string q = t.substr(d, fin - d);
    for (char& ch : q)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return q;
}

// The answer is named as the question names what it asks: a length asked for
// is not labelled "P =" (a perimeter), and a figure of squares counted in
// "carreaux" is not answered in another unit.
void verifiernoms(const ItemLecon& it, int g, const std::string& ou, std::vector<std::string>& e) {
    const std::string q = question(it);
    if (g == 0 || g == 2 || g == 9) {
        const LigneReponse r = lirereponse(it.reponse);
        const bool tour = q.find(cp1252("périmètre")) != std::string::npos ||
                          q.find("de son tour") != std::string::npos ||
                          q.find("du tour") != std::string::npos;
        if (r.prefixe == "P =" && !tour &&
            (q.find("longueur") != std::string::npos || q.find("distance") != std::string::npos))
            e.push_back(ou +
                        ": réponse notée « P = » à une question sur une longueur : " + utf8(q));
    }
    if (g == 8 || (g == 6 && valeurtexte(it.operations[1]) > 2)) {
        // A point figure asked about turns its mode into the unit's code.
        const int code =
            static_cast<int>(std::lround(valeurtexte(it.operations[1]))) - (g == 6 ? 3 : 0);
        const std::string unite = unitecarres(code);
        if (q.find("carreau") != std::string::npos && unite.find("carr") != std::string::npos &&
            unite.find("carreau") == std::string::npos)
            e.push_back(ou + ": la question compte des carreaux, la réponse des « " + utf8(unite) +
                        " »");
    }
}

} // namespace

std::string valeurecrite(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.6f", v);
    std::string s = b;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    return s == "-0" ? "0" : s;
}

bool donneresultat(const std::string& texte, const std::string& operation) {
    double v;
    if (rogner(operation).empty() || contientlettre(operation) || !valeur(operation, v))
        return false;
    const std::vector<std::string> n = nombresdutexte(texte);
    return std::find(n.begin(), n.end(), valeurecrite(v)) != n.end();
}

bool donneoperation(const std::string& texte, const std::string& operation) {
    if (donneresultat(texte, operation)) return true;
    const std::vector<std::string> termes = nombresdutexte(operation);
    if (termes.size() < 2) return false;
    std::string t = utf8(texte);
    std::replace(t.begin(), t.end(), '&', ' ');
    for (char& ch : t)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The numbers the text gives, in figures or in words (« partage en deux »,
    // « le double », « trois fois »).
    std::vector<std::string> n = nombresdutexte(texte);
    static const std::pair<const char*, const char*> mots[] = {
        {"deux", "2"},   {"trois", "3"},    {"quatre", "4"}, {"cinq", "5"},   {"six", "6"},
        {"sept", "7"},   {"huit", "8"},     {"neuf", "9"},   {"dix", "10"},   {"douze", "12"},
        {"cent", "100"}, {"mille", "1000"}, {"moitié", "2"}, {"double", "2"}, {"demi", "2"},
        {"tiers", "3"},  {"triple", "3"},   {"quart", "4"}};
    for (const auto& [mot, nombre] : mots)
        if (std::regex_search(
                t, std::regex(std::string("(^|[^a-zà-ÿ])") + mot + "(s|e|es)?([^a-zà-ÿ]|$)")))
            n.push_back(nombre);
    for (const std::string& x : termes)
        if (std::find(n.begin(), n.end(), x) == n.end()) return false;
    // Every number is there: the text gives the operation when it also says
    // what to do with them, in words or in signs.
    static const std::regex calcul(
        "(^|[ '(])(fois|multipli|divis|partag|retir|ôte|enlève|ajout|additionn|soustrai|"
        "différence|double|triple|moitié)|(^|[ '])(plus|moins)([ ,.:;!?]|$)|"
        "[0-9°)]( ?[a-zµ²³\\\\]{1,4})? ?(\\+|-|\\*|/|×|÷) ?[0-9(ã]");
    return std::regex_search(t, calcul);
}

namespace {

// One item of a lesson the player plays itself, at ou ("NNN.txt item k").
void verifieritem(const ItemLecon& it, const Contenu& c, const std::string& ou,
                  const Largeur& largeur, std::vector<std::string>& e) {
    for (int m = 1; m <= 10; ++m) {
        const std::string& op = it.operations[static_cast<size_t>(m)];
        double v;
        if (!rogner(op).empty() && !contientlettre(op) && !valeur(op, v))
            e.push_back(ou + ": l'opération " + utf8(op) + " ne se calcule pas");
    }
    if (it.numerofigure != 0 && !c.figures.count(it.numerofigure))
        e.push_back(ou + ": figure " + std::to_string(it.numerofigure) + " absente");
    int rangees;
    size_t longueur;
    mesureretiquettes(it.etiquettesfigure, rangees, longueur);
    if (rangees > 13 || longueur > 71)
        e.push_back(ou + ": étiquettes hors de 13 rangées de 71 caractères");
    if (largeur)
        for (int s = 1; s <= 7; ++s) {
            const std::string& t = it.enonce[static_cast<size_t>(s)];
            if (!t.empty() && largeur(t) > largeurenonce)
                e.push_back(ou + ": ligne d'énoncé trop longue: " + utf8(t));
        }
    // Every number a label writes on the figure is one the statement or the
    // answer gives.
    std::string textes;
    for (int l = 1; l <= 7; ++l)
        textes += it.enonce[static_cast<size_t>(l)] + "\n";
    textes += it.reponse;
    const std::vector<std::string> donnes = nombresdutexte(textes);
    for (const std::string& n : nombresdutexte(texteetiquettes(it.etiquettesfigure)))
        if (std::find(donnes.begin(), donnes.end(), n) == donnes.end())
            e.push_back(ou + ": l'étiquette écrit " + n +
                        ", que ni l'énoncé ni la réponse ne donne");
    const int g = genre(it);
    // The points a statement names are on its figure.
    if (it.numerofigure > 0 && g != 3 && g != 5 && g != 6 && g != 8 && g != 10) {
        std::string nommes;
        for (int l = 1; l <= 7; ++l)
            nommes += pointsnommes(it.enonce[static_cast<size_t>(l)]);
        const std::string presentes = lettresfigure(it, c);
        std::string absentes;
        for (char ch : nommes)
            if (presentes.find(ch) == std::string::npos && absentes.find(ch) == std::string::npos)
                absentes += ch;
        if (!absentes.empty())
            e.push_back(ou + ": l'énoncé nomme " + absentes + ", absent de la figure " +
                        std::to_string(it.numerofigure));
    }
    for (int l = 1; l <= 7; ++l)
        verifierecriture(it.enonce[static_cast<size_t>(l)], ou, e);
    verifiernoms(it, g, ou, e);
    // The activities and the choices keep their data in the step lines.
    if (g != 3 && g != 5 && g != 6 && g != 8 && g != 10)
        for (int m = 1; m <= 10; ++m)
            verifierecriture(it.demarches[static_cast<size_t>(m)], ou, e);
    verifierecriture(it.reponse, ou, e);
    verifierarrondi(it, ou, e);
    const std::string derniere = derniereoperation(it);
    int etapes = 0;
    for (int m = 1; m <= 10 && !rogner(it.demarches[static_cast<size_t>(m)]).empty(); ++m)
        ++etapes;
    if (g == 0 || g == 2 || g == 9) {
        // A worked solution: every step explained and computed, the pupil
        // finding each result the step asks for.
        if (etapes == 0) e.push_back(ou + ": pas de solution détaillée");
        for (int m = 1; m <= etapes; ++m) {
            if (rogner(it.operations[static_cast<size_t>(m)]).empty())
                e.push_back(ou + ": étape " + std::to_string(m) + " sans opération");
            else if (donneresultat(it.demarches[static_cast<size_t>(m)],
                                   it.operations[static_cast<size_t>(m)]))
                e.push_back(ou + ": l'étape " + std::to_string(m) +
                            " écrit le résultat qu'elle demande : " +
                            utf8(it.demarches[static_cast<size_t>(m)]));
        }
        double attendu;
        if (!valeur(derniere, attendu))
            e.push_back(ou + ": la dernière opération ne donne pas de valeur");
        else if (g == 0) {
            LigneReponse r = lirereponse(it.reponse);
            std::string s;
            for (char ch : r.nombre)
                if (ch != ' ') s += ch == ',' ? '.' : ch;
            char* fin = nullptr;
            double donne = std::strtod(s.c_str(), &fin);
            if (s.empty() || *fin != '\0' || std::fabs(donne - attendu) > 1e-9)
                e.push_back(ou + ": la réponse " + utf8(it.reponse) + " n'est pas ce que donne " +
                            utf8(derniere));
        }
    } else if (g == 1 || g == 4) {
        if (rogner(it.operations[1]).empty() || rogner(it.operations[1]) != rogner(derniere))
            e.push_back(ou + ": réponse directe sans opération 1 égale à la dernière");
    } else if (g == 3) {
        const std::string& d = it.demarches[1];
        const std::vector<int> images = nombresbarres(d);
        for (const int numero : images)
            if (!c.figures.count(numero))
                e.push_back(ou + ": image de choix " + std::to_string(numero) + " absente");
        std::string r = rogner(derniere);
        if (images.size() != 3 || d[0] != '/' || r.size() != 1 || r[0] < 'A' || r[0] > 'C')
            e.push_back(ou + ": choix: « /a/b/c » et une lettre A, B ou C attendus");
    } else if (g == 5 || g == 6 || g == 8 || g == 10) {
        verifieractivite(it, g, c, ou, e);
    } else {
        e.push_back(ou + ": genre d'item " + std::to_string(g) + " non vérifié");
    }
}

// The items the player asks to compute (worked solutions) of the lessons it
// plays itself, with where they are.
std::vector<std::pair<std::string, const ItemLecon*>> itemscalcules(const Contenu& c) {
    std::vector<std::pair<std::string, const ItemLecon*>> r;
    for (const auto& [n, l] : c.lecons) {
        for (int k = 1; k <= 4; ++k)
            itemversetat(l.items[static_cast<size_t>(k - 1)], k);
        if (codelecon() != 1) continue;
        for (size_t k = 0; k < 4; ++k) {
            const ItemLecon& it = l.items[k];
            const int g = genre(it);
            if ((g == 0 || g == 2 || g == 9) && !rogner(it.demarches[1]).empty())
                r.push_back({l.source + " item " + std::to_string(k + 1), &it});
        }
    }
    return r;
}

// The first hint makes the pupil think: what is asked, which quantities, which
// formula and why. The operation comes after a wrong answer (« Écris : »), so a
// first step that already gives it leaves nothing to find; one item in twenty
// may (a plain conversion says little else).
void verifieraides(const Contenu& c, std::vector<std::string>& e) {
    const auto items = itemscalcules(c);
    std::vector<std::string> donnent;
    for (const auto& [ou, it] : items)
        if (donneoperation(it->demarches[1], it->operations[1])) donnent.push_back(ou);
    if (donnent.size() * 20 > items.size()) {
        std::string liste;
        for (const std::string& ou : donnent)
            liste += "\n  " + ou;
        e.push_back(std::to_string(donnent.size()) +
                    (donnent.size() > 1 ? " items sur " : " item sur ") +
                    std::to_string(items.size()) + (donnent.size() > 1 ? " donnent" : " donne") +
                    " l'opération dès la première aide (1 sur 20 au plus) :" + liste);
    }
}

// Lessons and items that repeat one another: two lessons of one title at one
// level, and two computed items with the same numbers in their statements and
// the same answer (the same room measured twice).
void verifierdoublons(const Contenu& c, std::vector<std::string>& e) {
    std::map<std::pair<std::string, std::string>, int> titres;
    for (const auto& [n, l] : c.lecons) {
        auto [i, neuf] = titres.insert({{l.titre, l.niveau}, n});
        if (!neuf)
            e.push_back(l.source + ": même titre et même classe que la leçon " +
                        std::to_string(i->second) + " (« " + l.titre + " »)");
    }
    std::map<std::pair<std::vector<std::string>, std::string>, std::string> vus;
    for (const auto& [ou, it] : itemscalcules(c)) {
        std::string enonce;
        for (int l = 1; l <= 7; ++l)
            enonce += it->enonce[static_cast<size_t>(l)] + "\n";
        std::vector<std::string> nombres = nombresdutexte(enonce);
        if (nombres.empty()) continue;
        std::sort(nombres.begin(), nombres.end());
        auto [i, neuf] = vus.insert({{nombres, rogner(it->reponse)}, ou});
        if (!neuf)
            e.push_back(ou + ": mêmes nombres et même réponse que " + i->second + " (" +
                        utf8(it->reponse) + ")");
    }
}

} // namespace

bool valeur(const std::string& operation, double& v, std::string* affichage) {
    size_t et = operation.find('&');
    etat.termes[1] = operation.substr(0, et);
    etat.termes[2] = et == std::string::npos ? "" : operation.substr(et + 1);
    int16_t code = 0;
    evaluer(code);
    if (code != 0 || etat.chaines[4].empty()) return false;
    std::string s;
    for (char ch : etat.chaines[4])
        if (ch != ' ') s += ch;
    v = std::strtod(s.c_str(), nullptr);
    if (affichage) *affichage = etat.chaines[3];
    return true;
}

std::string derniereoperation(const ItemLecon& it) {
    for (int m = 10; m >= 1; --m)
        if (!rogner(it.operations[static_cast<size_t>(m)]).empty())
            return it.operations[static_cast<size_t>(m)];
    return "";
}

int genre(const ItemLecon& it) {
    LigneReponse r = lirereponse(it.reponse);
    return r.etatactivite;
}

std::vector<int> nombresbarres(const std::string& d) {
    std::vector<int> v;
    for (size_t p = d.find('/'); p != std::string::npos; p = d.find('/', p + 1))
        v.push_back(std::atoi(d.c_str() + p + 1));
    return v;
}

std::string pointsnommes(const std::string& t) {
    const auto lettre = [&](size_t k) {
        const unsigned char ch = static_cast<unsigned char>(t[k]);
        return std::isalnum(ch) || ch >= 0xC0;
    };
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] < 'A' || t[i] > 'Z' || (i > 0 && lettre(i - 1))) continue;
        size_t j = i;
        while (j < t.size() && t[j] >= 'A' && t[j] <= 'Z')
            ++j;
        if (j < t.size() && lettre(j)) {
            i = j;
            continue;
        }
        // One capital alone names a point only after the angle sign or « point ».
        const bool seule = j - i == 1 && ((i > 0 && t[i - 1] == '_') ||
                                          (i >= 6 && t.compare(i - 6, 6, "point ") == 0) ||
                                          (i >= 7 && t.compare(i - 7, 7, "sommet ") == 0));
        if ((j - i >= 2 && j - i <= 4) || seule)
            for (size_t k = i; k < j; ++k)
                if (r.find(t[k]) == std::string::npos) r += t[k];
        i = j;
    }
    return r;
}

std::string texteetiquettes(const std::string& ligne) {
    std::string r;
    size_t i = 0;
    while ((i = ligne.find('!', i)) != std::string::npos) {
        const size_t f = ligne.find('!', i + 1);
        if (f == std::string::npos) break;
        r += ligne.substr(i + 1, f - i - 1) + "\n";
        i = f + 1;
    }
    return r;
}

void mesureretiquettes(const std::string& ligne, int& rangees, size_t& longueur) {
    rangees = static_cast<int>(std::count(ligne.begin(), ligne.end(), '#'));
    longueur = 0;
    std::istringstream s(ligne);
    std::string rangee;
    while (std::getline(s, rangee, '#')) {
        if (rangee.empty()) continue;
        size_t a = rangee.find('!'), b = rangee.rfind('!');
        if (a == std::string::npos || b == a) {
            longueur = 999;
            return;
        }
        longueur = std::max(longueur, static_cast<size_t>(std::atoi(rangee.c_str())) + (b - a - 1));
    }
}

std::vector<std::string> verifierlistes(const Contenu& c, const std::string& menu,
                                        const std::string& sequences) {
    std::vector<std::string> e;
    auto jouables = [&](const std::string& liste, const std::string& ou) {
        const std::vector<int> nums = numeroslecons(liste);
        if (nums.empty()) e.push_back(ou + ": liste vide");
        for (const int n : nums) {
            auto l = c.lecons.find(n);
            if (l == c.lecons.end())
                e.push_back(ou + ": leçon " + std::to_string(n) + " absente");
            else if (!jouable(l->second))
                e.push_back(ou + ": leçon " + std::to_string(n) + " pas encore jouable (" +
                            activitesattendues(l->second) + " à venir)");
        }
    };
    analysermenu(menu);
    for (int i = 0; i < 90; ++i) {
        if (i % 10 == 0) continue;
        const std::string& l = etat.listesmenu[static_cast<size_t>(i)];
        std::string liste = l.substr(0, l.find('\0'));
        if (liste.empty()) continue;
        jouables(liste, "menu, thème " + std::to_string(i));
        if (l.find('\0') == std::string::npos)
            e.push_back("menu, thème " + std::to_string(i) + ": liste de plus de 160 caractères");
    }
    for (int s = 1; s <= nombresequences; ++s) {
        auto champ = [&](size_t debut, size_t longueur) {
            return debut < sequences.size() ? rogner(sequences.substr(debut, longueur)) : "";
        };
        const std::string titre =
            champ(static_cast<size_t>((s - 1) * longueurtitresequence), longueurtitresequence);
        const std::string liste =
            champ(static_cast<size_t>(positionsequence(s) - 1), longueurlistesequence);
        if (!titre.empty() || !liste.empty()) jouables(liste, "séquence " + std::to_string(s));
    }
    return e;
}

std::vector<std::string> verifier(const Contenu& c, const Largeur& largeur) {
    std::vector<std::string> e = c.erreurs;
    for (const auto& [n, l] : c.lecons) {
        // The annex gives each lesson's objective beside its title, on a line.
        if (l.objectif.empty())
            e.push_back(l.source + ": sans objectif (objectifs.txt)");
        else if (cp1252(l.objectif).size() > 70)
            e.push_back(l.source + ": objectif de plus de 70 caractères");
        for (int k = 1; k <= 4; ++k)
            itemversetat(l.items[static_cast<size_t>(k - 1)], k);
        if (!leconcomplete()) e.push_back(l.source + ": leçon incomplète");
        if (const int code = codelecon(); code != 1) {
            verifierleconcodee(l, code, e);
            continue;
        }
        for (int k = 1; k <= 4; ++k) {
            const ItemLecon& it = l.items[static_cast<size_t>(k - 1)];
            const std::string ou = l.source + " item " + std::to_string(k);
            verifieritem(it, c, ou, largeur, e);
            verifierniveau(it, indiceniveau(l.niveau), ou, e);
            // A figure whose points the pupil moves: its conditions are held
            // to what a right figure is.
            if (genre(it) == 6 && std::atoi(rogner(it.operations[1]).c_str()) <= 2)
                verifierjuste(it, l.justes[static_cast<size_t>(k - 1)], ou, e);
            else if (!l.justes[static_cast<size_t>(k - 1)].empty())
                e.push_back(ou + ": « juste : » sans figure à points");
        }
    }
    verifieraides(c, e);
    verifierdoublons(c, e);
    for (size_t s = 0; s < c.sequences.size(); ++s) {
        const std::string ou = "séquence " + std::to_string(s + 1);
        if (cp1252(c.sequences[s].titre).size() > static_cast<size_t>(longueurtitresequence))
            e.push_back(ou + ": titre de plus de 25 caractères");
        // Measured with every lesson it names, as it will be once they all play.
        const std::string liste = cp1252(c.sequences[s].liste);
        if (nombrelecon(liste).normale.size() > static_cast<size_t>(longueurlistesequence))
            e.push_back(ou + ": liste trop longue");
        for (const int n : numeroslecons(liste))
            if (!c.lecons.count(n)) e.push_back(ou + ": leçon " + std::to_string(n) + " absente");
    }
    // Teaching order: a lesson's prerequisites exist, are of its level or an
    // earlier one, and come before it in a sequence; a sequence never goes
    // back to a younger class.
    for (const auto& [n, l] : c.lecons)
        for (const int p : l.prerequis) {
            auto q = c.lecons.find(p);
            if (q == c.lecons.end())
                e.push_back(l.source + ": prérequis " + std::to_string(p) + " absent");
            else if (indiceniveau(q->second.niveau) > indiceniveau(l.niveau))
                e.push_back(l.source + ": prérequis " + std::to_string(p) +
                            " d'une classe plus avancée (" + q->second.niveau + ")");
        }
    for (size_t s = 0; s < c.sequences.size(); ++s) {
        const std::string ou = "séquence " + std::to_string(s + 1);
        const std::vector<int> liste = numeroslecons(cp1252(c.sequences[s].liste));
        int niveau = -1;
        for (size_t i = 0; i < liste.size(); ++i) {
            auto l = c.lecons.find(liste[i]);
            if (l == c.lecons.end()) continue;
            const int n = indiceniveau(l->second.niveau);
            if (n < niveau)
                e.push_back(ou + ": la leçon " + std::to_string(liste[i]) + " (" +
                            l->second.niveau + ") vient après une leçon d'une classe plus avancée");
            niveau = std::max(niveau, n);
            for (const int p : l->second.prerequis) {
                auto j = std::find(liste.begin(), liste.end(), p);
                if (j != liste.end() && static_cast<size_t>(j - liste.begin()) > i)
                    e.push_back(ou + ": la leçon " + std::to_string(liste[i]) + " vient avant " +
                                std::to_string(p) + ", dont elle a besoin");
            }
        }
    }
    for (const std::string& f : verifierlistes(c, fichiermenu(c), fichiersequences(c)))
        e.push_back(f);
    // Every lesson that plays is in a sequence a teacher can give.
    std::set<int> donnees;
    for (const Sequence& q : c.sequences)
        for (const int n : numeroslecons(cp1252(q.liste)))
            donnees.insert(n);
    for (const auto& [n, l] : c.lecons)
        if (jouable(l) && !donnees.count(n)) e.push_back(l.source + ": dans aucune séquence");
    return e;
}

} // namespace contenu
