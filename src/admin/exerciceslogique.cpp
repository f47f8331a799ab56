/*
 * Works out which teacher lessons exist and how many items each holds, checks each step of an
 * item, and converts steps between their editing lines and their stored form. It also handles the
 * keys of two editors. Lesson counts are read from the lesson files through liredesitems. Item
 * checks read and write the shared program state etat, and operation checks run the evaluator
 * through etat.termes and etat.chaines. Redaction holds a step's padded lines plus one overflow
 * line and re-wraps them with reformer. RedactionOperation holds the two rows of a fraction with
 * their "?" filler, and every key method of both returns a Suite telling the screen what to do
 * next.
 */
#include "admin/exerciceslogique.h"

#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/evaluateur.h"
#include "engine/figurejuste.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>

namespace {
// Only trailing spaces are cut, not tabs; an empty or all-blank view gives "".
std::string rtrim(std::string_view s) {
    auto f = s.find_last_not_of(' ');
    return f == std::string_view::npos ? std::string() : std::string(s.substr(0, f + 1));
}
// Only leading spaces are cut; an empty or all-blank view gives "".
std::string ltrim(std::string_view s) {
    auto d = s.find_first_not_of(' ');
    return d == std::string_view::npos ? std::string() : std::string(s.substr(d));
}
// The letter test for formulas: any byte in the range 'A'..'z'; accented cp1252 bytes fall outside
// it.
bool lettre(char c) {
    return c >= 'A' && c <= 'z';
}
} // namespace

// ---------------------------------------------------------------- lessons

int baselecon(int lecon) {
    // Example: lesson 403 gives (402 mod 8) x 4 = 8, so its items sit in slots 9..12, the same
    // slots as lessons 3, 11 and every lesson 8 apart.
    return (lecon - 1) % leconsparfichier * itemsparlecon;
}

bool lignevide(std::string_view s) {
    // An empty view counts as blank too.
    return s.find_first_not_of(' ') == std::string_view::npos;
}

std::array<char, 8> compterlecons(std::string_view contenu) {
    std::array<char, 8> r;
    r.fill('0');
    for (int s = 0; s < leconsparfichier; ++s) {
        int n = 0;
        for (int k = 0; k < itemsparlecon; ++k) {
            ItemLecon it;
            if (!liredesitems(contenu, s * itemsparlecon + k + 1, 1, &it) ||
                lignevide(it.enonce[1]))
                break;
            ++n;
        }
        r[static_cast<size_t>(s)] = static_cast<char>('0' + n);
    }
    return r;
}

std::string compteritems() {
    std::string r(leconscomptees, '0');
    // 104 / 8 = 13 files. File f holds lessons 401 + 8f .. 408 + 8f, so f = 1 is opened by the
    // path of lesson 409 and fills positions 8..15.
    for (int f = 0; f < leconscomptees / leconsparfichier; ++f) {
        const int premiere = premiereleconcreee + f * leconsparfichier;
        std::string contenu;
        if (!lirefichier(cheminlecons(premiere), contenu, taillemaxlecons)) continue;
        const auto c = compterlecons(contenu);
        for (int s = 0; s < leconsparfichier; ++s)
            r[static_cast<size_t>(f * leconsparfichier + s)] = c[static_cast<size_t>(s)];
    }
    return r;
}

std::vector<int> leconslistees(const std::string& nombreitems) {
    std::vector<int> r;
    // Only 401..500 are listed even though the counts reach 504. Lesson n is at position n - 401,
    // and a string too short to reach that position leaves the lesson out.
    for (int n = premiereleconcreee; n <= dernierelecon; ++n) {
        const size_t i = static_cast<size_t>(n - premiereleconcreee);
        if (i < nombreitems.size() && nombreitems[i] != '0') r.push_back(n);
    }
    return r;
}

char itemscomplets(int lecon) {
    // Reads the items from etat, so the lesson must already be loaded into its slots; index 1 of
    // each field is the first line or first step.
    const int b = baselecon(lecon);
    int n = 0;
    for (int k = 1; k <= itemsparlecon; ++k) {
        const size_t e = static_cast<size_t>(b + k);
        if (!lignevide(etat.enonce[1][e]) && !lignevide(etat.demarches[1][e]) &&
            !lignevide(etat.operations[1][e]) && !lignevide(etat.reponses[e]))
            ++n;
    }
    return static_cast<char>('0' + n);
}

bool itemvide(const ItemLecon& it) {
    for (int l = 1; l <= 7; ++l)
        if (!lignevide(it.enonce[l])) return false;
    for (int m = 1; m <= 10; ++m)
        if (!lignevide(it.demarches[m]) || !lignevide(it.operations[m])) return false;
    return it.numerofigure == 0 && lignevide(it.etiquettesfigure) && lignevide(it.reponse);
}

bool leconcodee(int lecon) {
    // Lessons above 400 are never treated as coded.
    if (lecon > 400) return false;
    const std::string& l = etat.enonce[1][static_cast<size_t>(baselecon(lecon) + 1)];
    return !l.empty() && l[0] == '/';
}

int16_t codeactivite(std::string_view reponse) {
    // Example: "x]006" parses "006" with valeurentete. substr keeps whatever is left when fewer
    // than three characters follow "]".
    const size_t c = reponse.find(']');
    if (c == std::string_view::npos) return 0;
    return static_cast<int16_t>(valeurentete(reponse.substr(c + 1, 3)));
}

void viderlecon(int lecon) {
    const int b = baselecon(lecon);
    // Each slot is overwritten through itemversetat with a default ItemLecon.
    for (int k = 1; k <= itemsparlecon; ++k)
        itemversetat(ItemLecon{}, b + k);
}

std::string messageecriture(const std::string& chemin) {
    // The path goes on its own line, between guillemets converted to cp1252 like the rest of the
    // text.
    return "Impossible d'enregistrer le fichier" + etat.sautdeligne + cp1252("« ") + chemin +
           cp1252(" ».");
}

// ---------------------------------------------------------------- steps

Zone zoneetape(int etape, int ligney) {
    // The line and character counts match the messages of textesansplace and the label forms: 7
    // statement lines, 3 step lines, 16 operation characters, a 3-digit figure, and 13 label lines
    // of 71 characters. Only steps 2 and 3 take their top from ligney. Any step outside 2..6 gets
    // the statement zone.
    switch (etape) {
    case 2:
        return {250, ligney, 6870, 3, 110, 270};
    case 3:
        return {6970, ligney, 9420, 2, 16, 270};
    case 4:
        return {2450, 4720, 2930, 1, 3, 270};
    case 5:
        return {5050, 0, 9450, 13, 71, 150};
    case 6:
        return {6300, 2080, 9450, 1, 28, 270};
    default:
        return {250, 360, 4770, 7, 78, 270};
    }
}

std::string copiemesure(std::string_view ligne) {
    std::string r(ligne);
    // Each character is replaced one for one, so a prefix of the copy has the prefix's length, and
    // a caret column measures the same span.
    for (char& c : r) {
        if (c == '*')
            c = signefois;
        else if (c == '/')
            c = signedivise;
        else if (c == signeracine || c == signecube || c == signecarre || c == '\\' ||
                 c == signepi || c == '~' || c == signedegre || c == '_')
            c = caracteretenant;
    }
    return r;
}

std::string ordinal(int m) {
    static const char* const noms[10] = {"première",  "deuxième", "troisième", "quatrième",
                                         "cinquième", "sixième",  "septième",  "huitième",
                                         "neuvième",  "dixième"};
    // Out-of-range m is clamped: 0 gives "première" and 12 gives "dixième".
    return cp1252(noms[std::clamp(m, 1, 10) - 1]);
}

std::array<std::string, 2> guidance(int etape, int m) {
    const std::string bas =
        cp1252("Pour effectuer la prochaine tâche, descendre le curseur le plus bas possible.");
    // Step 1 and any unknown step get the statement guidance.
    switch (etape) {
    case 2:
        return {cp1252("Décrire la ") + ordinal(m) +
                    cp1252(" opération à effectuer pour résoudre la situation"),
                bas};
    case 3:
        return {cp1252("Écrire la formule ou l'opération à effectuer."),
                cp1252("Pour changer de ligne dans une fraction, utiliser les curseurs "
                       "verticaux.")};
    case 4:
        return {cp1252("Écrire le numéro de la figure."),
                cp1252("Pour seulement du texte dans la zone de dessin, écrire « 999 » comme "
                       "numéro de figure.")};
    case 5:
        return {cp1252("Écrire les mesures des longueurs ou d'autres données pertinentes."), bas};
    case 6:
        return {cp1252("Écrire une réponse complète."), cp1252("Exemple : 12 cm") + signecarre};
    default:
        return {cp1252("Écrire l'énoncé de la situation."), bas};
    }
}

std::string texteplace(int etape, int reste) {
    // Steps 1 and 2 count free lines, the others free characters. Example: texteplace(3, 1) gives
    // "Place libre : 1 caractère", and 0 also takes the singular.
    const bool lignes = etape == 1 || etape == 2;
    const std::string unite = lignes ? (reste > 1 ? "lignes" : "ligne")
                                     : (reste > 1 ? cp1252("caractères") : cp1252("caractère"));
    return "Place libre : " + std::to_string(reste) + " " + unite;
}

std::string textesansplace(int etape) {
    // Any step above 5 gets the answer's message.
    switch (etape) {
    case 1:
        return cp1252("Plus de place : l'énoncé tient en sept lignes, aucun mot n'est coupé.");
    case 2:
        return cp1252("Plus de place : la description tient en trois lignes.");
    case 3:
        return cp1252("Plus de place : une ligne d'opération tient en seize caractères.");
    case 4:
        return cp1252("Le numéro de la figure a trois chiffres au plus.");
    case 5:
        return cp1252("Plus de place sur cette ligne de mesures.");
    default:
        return cp1252("Plus de place : la réponse tient sur une ligne.");
    }
}

std::string formeenonce(const std::vector<std::string>& lignes, int ligne) {
    // A negative or out-of-range index gives "", so callers may ask for lines the vector does not
    // have.
    return ligne >= 0 && static_cast<size_t>(ligne) < lignes.size()
               ? rtrim(lignes[static_cast<size_t>(ligne)])
               : std::string();
}

std::string formedemarche(const std::vector<std::string>& lignes) {
    std::string r = formeenonce(lignes, 0);
    for (int i = 1; i <= 2; ++i)
        if (!lignevide(formeenonce(lignes, i))) r += "&" + formeenonce(lignes, i);
    return r;
}

std::array<std::string, 3> lignesdemarche(std::string_view d, int caracteres) {
    std::array<std::string, 3> r;
    for (int i = 0; i < 3; ++i) {
        // Only the first two "&" split the text; the third line takes the rest, further "&"
        // included. Example: "a&b&c&d" gives "a", "b" and "c&d", each cut or padded to caracteres.
        const size_t et = i < 2 ? d.find('&') : std::string_view::npos;
        r[static_cast<size_t>(i)] = std::string(d.substr(0, et));
        r[static_cast<size_t>(i)].resize(static_cast<size_t>(caracteres), ' ');
        // Once no "&" is left the view is emptied, so the remaining lines come out all blanks.
        if (et == std::string_view::npos) {
            d = {};
        } else {
            d.remove_prefix(et + 1);
        }
    }
    return r;
}

std::string formeoperation(const std::string& haut, const std::string& bas) {
    // Each row's content from debutrangee is trimmed at both ends. The "&" and lower row are
    // written only when that row holds something, so a one-row operation is stored without "&".
    std::string r = rtrim(ltrim(debutrangee(haut)));
    const std::string b = rtrim(ltrim(debutrangee(bas)));
    if (!b.empty()) r += "&" + b;
    return r;
}

void rangeesoperation(std::string_view op, const std::string& filler, std::string& haut,
                      std::string& bas) {
    // Everything after the first "&" is the lower row; with no "&" the lower row is only filler.
    const size_t et = op.find('&');
    haut = std::string(op.substr(0, et));
    bas = et == std::string_view::npos ? std::string() : std::string(op.substr(et + 1));
    // A "?" of the stored text would end the row early: none is typed.
    std::replace(haut.begin(), haut.end(), '?', ' ');
    std::replace(bas.begin(), bas.end(), '?', ' ');
    // Trailing blanks are cut first so each row's content ends where the filler begins.
    haut = rtrim(haut) + filler;
    bas = rtrim(bas) + filler;
}

std::string formeetiquettes(const std::vector<std::string>& lignes) {
    std::string r;
    // There are always 13 "#" marks, one per editing line, even when the vector has fewer lines.
    for (size_t i = 0; i < 13; ++i) {
        r += '#';
        const std::string l = i < lignes.size() ? rtrim(lignes[i]) : std::string();
        if (lignevide(l)) continue;
        // d, the count of leading blanks, is stored as a number in front of the trimmed text.
        const size_t d = l.find_first_not_of(' ');
        std::string t = l.substr(d);
        // The label line cannot hold its own separators inside a label.
        std::replace(t.begin(), t.end(), '!', ' ');
        std::replace(t.begin(), t.end(), '#', ' ');
        // The count is held to 70, which keeps it within the two digits lignesetiquettes reads.
        // Example: "   ab" gives "#3!ab!".
        r += std::to_string(std::min<size_t>(d, 70)) + "!" + t + "!";
    }
    return r;
}

std::array<std::string, 13> lignesetiquettes(std::string_view l) {
    std::array<std::string, 13> r;
    size_t rangee = 0;
    // Parsing starts at 1 to skip the first "#". Each "#" met on its own stands for a blank line
    // and moves to the next row.
    for (size_t i = 1; i < l.size() && rangee < 13;) {
        if (l[i] == '#') {
            ++rangee;
            ++i;
            continue;
        }
        int blancs = 0;
        // At most two digits of blank count are read; no digit gives 0 blanks.
        for (size_t k = i; k < i + 2 && k < l.size() && l[k] >= '0' && l[k] <= '9'; ++k)
            blancs = blancs * 10 + (l[k] - '0');
        const size_t ouvre = l.find('!', i);
        if (ouvre == std::string_view::npos) break;
        const size_t ferme = l.find('!', ouvre + 1);
        if (ferme == std::string_view::npos) break;
        // The line is rebuilt as the blanks, then the text between the two "!", cut to 71
        // characters.
        std::string t = std::string(static_cast<size_t>(std::min(blancs, 70)), ' ') +
                        std::string(l.substr(ouvre + 1, ferme - ouvre - 1));
        if (t.size() > 71) t.resize(71);
        r[rangee] = t;
        ++rangee;
        // Skips the closing "!" and the "#" after it, whose row step the increment above already
        // made. Example: "#3!ab!#" puts "   ab" in row 0.
        i = ferme + 2;
    }
    return r;
}

std::string verifierenonce(const std::array<std::string, 8>& enonce) {
    size_t total = 0;
    for (int l = 1; l <= 7; ++l)
        total += rtrim(enonce[static_cast<size_t>(l)]).size();
    if (total < 10 && rtrim(enonce[1]) != "/")
        return cp1252("Cet item n'est pas accepté parce qu'il est trop court.");
    return {};
}

int verifierdemarche(int m, std::string_view texte, std::string_view suivante,
                     std::string& message) {
    message.clear();
    // From the second calculation on, a blank text followed by a blank one ends the steps with 99;
    // a blank first text falls to the length test below and is refused.
    if (lignevide(texte) && m > 1 && lignevide(suivante)) return 99;
    const size_t n = rtrim(texte).size();
    // The first text needs 11 characters and later ones 4, with trailing blanks not counted; a
    // text starting with "/" passes at any length. Example: "Ajouter" (7) is refused as the first
    // text but accepted as the second.
    if (n <= (m == 1 ? 10u : 3u) && (texte.empty() || texte[0] != '/')) {
        message = "La description est trop courte.";
        return 1;
    }
    return 0;
}

namespace {
bool aunelettre(const std::string& s) {
    return std::any_of(s.begin(), s.end(), lettre);
}
// The evaluator on the two rows' texts; its code.
int16_t calculer(const std::string& haut, const std::string& bas) {
    // Overwrites etat.termes[1] and [2] before the evaluator runs; resultatoperation then reads
    // the result text from etat.chaines[3].
    etat.termes[1] = debutrangee(haut);
    etat.termes[2] = debutrangee(bas);
    int16_t code = 0;
    evaluer(code);
    return code;
}
} // namespace

int verifieroperation(const std::string& haut, const std::string& bas, std::string& message,
                      std::string& resultat) {
    message.clear();
    resultat.clear();
    if (lignevide(debutrangee(haut))) {
        message = cp1252("Écrire une opération ou une formule.");
        return 1;
    }
    // A row with a letter is a formula: it is accepted as typed, not evaluated, and leaves the
    // result empty.
    if (aunelettre(debutrangee(haut)) || aunelettre(debutrangee(bas))) return 0;
    const int16_t code = calculer(haut, bas);
    // Code 2 gets its own message about a missing parenthesis; any other non-zero code is a
    // general refusal.
    if (code == 2) {
        message = cp1252("Il manque une parenthèse.");
        return 1;
    }
    if (code != 0) {
        message = "Je ne peux pas effectuer" + etat.sautdeligne + cp1252("cette opération.");
        return 1;
    }
    // The evaluator runs a second time here, inside resultatoperation, to produce the text.
    resultat = resultatoperation(haut, bas);
    return 0;
}

std::string resultatoperation(const std::string& haut, const std::string& bas) {
    // Same as verifieroperation: an empty upper row, or a formula with letters, shows no result.
    if (lignevide(debutrangee(haut)) || aunelettre(debutrangee(haut)) ||
        aunelettre(debutrangee(bas)))
        return {};
    calculer(haut, bas);
    const std::string r = etat.chaines[3];
    if (r.empty()) return {};
    // The evaluator's "-999999" is shown as "ERREUR", and an empty text as nothing.
    return r == "-999999" ? "ERREUR" : r;
}

std::string verifierfigure(int n, bool existe) {
    // Only 1..998 are checked against existing figures; 0, 999 (text only, per the step 4
    // guidance) and anything outside pass.
    if (n >= 1 && n <= 998 && !existe)
        return cp1252("La figure numéro «") + str(static_cast<long>(n)) +
               cp1252(" » n'existe pas.");
    return {};
}

std::string verifierreponse(std::string_view r) {
    if (lignevide(r)) return cp1252("Écrire une réponse.");
    // The blank test above has already returned, so the trimmed text is not empty and back() has a
    // character.
    if (rtrim(r).back() == '=') return cp1252("Une réponse ne peut pas se terminer par « = ».");
    return {};
}

int numerotape(std::string_view l) {
    const std::string t = ltrim(l);
    int n = 0;
    // Leading blanks are skipped, then at most four digits are taken: "  12a" gives 12, "12345"
    // gives 1234 and "a1" gives 0.
    for (size_t i = 0; i < t.size() && i < 4 && t[i] >= '0' && t[i] <= '9'; ++i)
        n = n * 10 + (t[i] - '0');
    return n;
}

// ---------------------------------------------------------------- editing

std::string Redaction::pad(std::string s) const {
    // Only pads: a longer string, as the overflow line may be, is returned unchanged.
    if (static_cast<int>(s.size()) < caracteres) s.resize(static_cast<size_t>(caracteres), ' ');
    return s;
}

void Redaction::charger(const std::vector<std::string>& l) {
    // Makes lignes + 1 entries, the zone plus the overflow line. The overflow line always starts
    // blank, since only indexes below lignes copy from l.
    texte.assign(static_cast<size_t>(lignes + 1), std::string());
    for (size_t i = 0; i < texte.size(); ++i) {
        std::string s = i < l.size() && static_cast<int>(i) < lignes ? l[i] : std::string();
        if (static_cast<int>(s.size()) > caracteres) s.resize(static_cast<size_t>(caracteres));
        texte[i] = pad(s);
    }
    ligne = colonne = 0;
    // The protected column is cleared by each load.
    protege = -1;
}

std::string Redaction::tronquee(int i) const {
    // An index outside texte gives "".
    return i >= 0 && static_cast<size_t>(i) < texte.size() ? rtrim(texte[static_cast<size_t>(i)])
                                                           : std::string();
}

void Redaction::reformer() {
    const int dernier = lignes; // the overflow line
    const int L = std::clamp(ligne, 0, dernier);
    // With the caret line blank and the line below blank, or the caret on the overflow line, there
    // is nothing to re-wrap.
    if (lignevide(texte[static_cast<size_t>(L)]) && (L == dernier || lignevide(texte[L + 1])))
        return;
    // The paragraph: down to the line before the next one begun with two blanks.
    int E = dernier;
    // Padded blank lines also start with two blanks, so a blank line ends the paragraph.
    for (int k = L + 1; k <= dernier; ++k)
        if (texte[static_cast<size_t>(k)].rfind("  ", 0) == 0 || texte[k].empty()) {
            E = k - 1;
            break;
        }
    std::string tout;
    const std::string premiere = tronquee(L);
    // The caret's offset in tout: tout starts with line L, so the column counts directly, held to
    // one past the line's text.
    const size_t curseur =
        std::min<size_t>(static_cast<size_t>(std::max(colonne, 0)), premiere.size() + 1);
    // Lines are joined with one blank each so words of two lines cannot merge.
    for (int k = L; k <= E; ++k)
        tout += tronquee(k) + " ";

    std::vector<std::string> nouvelles;
    int nligne = -1, ncolonne = 0;
    size_t base = 0;
    std::string reste = tout;
    // Each pass takes one new line from the front of reste; base is the offset in tout of reste's
    // first character.
    while (!lignevide(reste)) {
        const size_t debutbrut = base;
        // Lines after the first drop the blanks between words, and base moves past them so offsets
        // stay in tout's terms.
        if (!nouvelles.empty()) {
            const size_t d = reste.find_first_not_of(' ');
            reste.erase(0, d);
            base += d;
        }
        std::string pris;
        // This line would fall on the overflow line, so the whole remainder goes there unwrapped.
        if (static_cast<int>(nouvelles.size()) == dernier - L) {
            pris = reste; // what does not fit goes to the overflow line
        } else if (mesure(rtrim(reste)) < largeurutile) {
            pris = reste;
        } else {
            // Keeps the longest prefix ending at a blank whose trimmed width stays under
            // largeurutile.
            for (size_t p = reste.find(' '); p != std::string::npos; p = reste.find(' ', p + 1)) {
                if (mesure(rtrim(reste.substr(0, p + 1))) >= largeurutile) break;
                pris = reste.substr(0, p + 1);
            }
            if (lignevide(pris)) {
                // One word wider than the zone: cut where the zone ends, so
                // that none of its characters is lost.
                size_t n = 1;
                while (n < reste.size() && mesure(reste.substr(0, n + 1)) < largeurutile)
                    ++n;
                pris = reste.substr(0, n);
            }
        }
        const bool fin = reste.size() == pris.size();
        if (nligne < 0 && curseur >= debutbrut &&
            (curseur < base + pris.size() || (fin && curseur == base + pris.size()))) {
            nligne = L + static_cast<int>(nouvelles.size());
            // A caret among the dropped blanks goes to column 0.
            ncolonne = static_cast<int>(curseur > base ? curseur - base : 0);
        }
        nouvelles.push_back(rtrim(pris) + " ");
        base += pris.size();
        reste.erase(0, pris.size());
    }
    // With nothing to place, the paragraph becomes one blank line.
    if (nouvelles.empty()) nouvelles.push_back(std::string());

    // Lines before L and after E are kept unchanged around the new ones.
    std::vector<std::string> r(texte.begin(), texte.begin() + L);
    r.insert(r.end(), nouvelles.begin(), nouvelles.end());
    r.insert(r.end(), texte.begin() + E + 1, texte.end());
    // When the new lines push the count past the zone and overflow line, everything from the
    // overflow line on is joined into it, so no text is dropped.
    if (static_cast<int>(r.size()) > dernier + 1) {
        std::string debord;
        for (size_t k = static_cast<size_t>(dernier); k < r.size(); ++k)
            debord += rtrim(r[k]) + " ";
        r.resize(static_cast<size_t>(dernier + 1));
        r.back() = debord;
    }
    r.resize(static_cast<size_t>(dernier + 1));
    for (std::string& s : r)
        s = pad(s);
    texte = std::move(r);

    // A caret not placed in any new line goes to the end of the last one.
    if (nligne < 0) {
        nligne = L + static_cast<int>(nouvelles.size()) - 1;
        ncolonne = static_cast<int>(rtrim(texte[static_cast<size_t>(nligne)]).size());
    }
    // A caret that reaches the overflow line is flagged and set back to the end of the zone's last
    // line; caractere refuses the key on this flag.
    debordement = nligne >= lignes;
    if (debordement) {
        nligne = lignes - 1;
        ncolonne = static_cast<int>(tronquee(nligne).size());
    }
    ligne = nligne;
    colonne = std::min(ncolonne, caracteres - 1 > 0 ? caracteres : ncolonne);
}

Suite Redaction::caractere(int etape, char c) {
    // Step 4 takes digits only.
    if (etape == 4 && (c < '0' || c > '9')) return Suite::rien;
    std::string& l = texte[static_cast<size_t>(ligne)];
    colonne = std::clamp(colonne, 0, static_cast<int>(l.size()));
    if (etape == 5) {
        // "!" and "#" separate the label line (see formeetiquettes), so they are refused. Step 5
        // lines never wrap: once the caret or the text reaches caracteres, the key is refused.
        if (c == '!' || c == '#') return Suite::rien;
        if (colonne >= caracteres || static_cast<int>(tronquee(ligne).size()) >= caracteres)
            return Suite::plein;
        l.insert(static_cast<size_t>(colonne), 1, c);
        // Drops the last pad blank so the line keeps caracteres characters.
        l.resize(static_cast<size_t>(caracteres));
        ++colonne;
        return Suite::redessiner;
    }
    std::string s = l;
    s.insert(static_cast<size_t>(colonne), 1, c);
    const std::string t = rtrim(s);
    // The character stays on its line without re-wrapping when the trimmed line fits in caracteres
    // and both the whole line and the part up to the caret are narrower than largeurutile. With no
    // largeur set, widths measure 0 and only the count applies.
    if (static_cast<int>(t.size()) <= caracteres && mesure(t) < largeurutile &&
        mesure(s.substr(0, static_cast<size_t>(colonne + 1))) < largeurutile) {
        // s is one character longer than l; the character dropped is a pad blank, since the
        // trimmed text fits.
        s.resize(static_cast<size_t>(caracteres));
        l = s;
        ++colonne;
        return Suite::redessiner;
    }
    // A line of its own (the figure number, the answer) takes no more than it
    // shows: nothing typed is pushed out of it.
    if (lignes == 1) return Suite::plein;
    // The lines and caret are saved so the insertion can be undone if re-wrapping overflows.
    const std::vector<std::string> avant = texte;
    const int ligneavant = ligne, colonneavant = colonne;
    l = s;
    ++colonne;
    reformer();
    // The key is refused when reformer moved the caret below the zone or left any text on the
    // overflow line.
    if (debordement || !lignevide(texte[static_cast<size_t>(lignes)])) {
        // The caret, or the end of the text, would leave the zone: what was
        // typed stays whole, and the character is not taken.
        texte = avant;
        ligne = ligneavant;
        colonne = colonneavant;
        return Suite::plein;
    }
    return Suite::redessiner;
}

int Redaction::placerestante() const {
    // Example: caracteres 28 with "12 cm" typed gives 23.
    if (lignes == 1) return std::max(0, caracteres - static_cast<int>(tronquee(0).size()));
    int n = 0;
    // Counts blank lines upward from the zone's last line and stops at the first line with text.
    // Example: 7 lines with text on 0..2 give 4.
    for (int k = lignes - 1; k >= 0 && lignevide(texte[static_cast<size_t>(k)]); --k)
        ++n;
    return n;
}

Suite Redaction::entree(int etape) {
    // Enter on the last zone line moves to the next step instead of splitting it.
    if (ligne >= lignes - 1) return Suite::avancer;
    // A new line would push the zone's last one out of it.
    if (!lignevide(texte[static_cast<size_t>(lignes - 1)])) return Suite::plein;
    std::string& l = texte[static_cast<size_t>(ligne)];
    colonne = std::clamp(colonne, 0, static_cast<int>(l.size()));
    // The part after the caret, its leading blanks dropped, goes to a new line below.
    const std::string apres = ltrim(l.substr(static_cast<size_t>(colonne)));
    l = pad(l.substr(0, static_cast<size_t>(colonne)));
    // The lines below move down; the overflow line receives the zone's last.
    for (int k = lignes; k > ligne + 1; --k)
        texte[static_cast<size_t>(k)] = texte[static_cast<size_t>(k - 1)];
    texte[static_cast<size_t>(ligne + 1)] = pad(apres);
    ++ligne;
    colonne = 0;
    // Step 5 keeps the split as typed; the other steps re-wrap from the new line.
    if (etape != 5) reformer();
    return Suite::redessiner;
}

Suite Redaction::retourarriere(int etape) {
    // Backspace at column 0 does nothing: lines are never joined.
    if (colonne <= 0) return Suite::rien;
    // At or before the protected column nothing is erased.
    if (protege >= 0 && colonne <= protege) return Suite::rien;
    std::string& l = texte[static_cast<size_t>(ligne)];
    if (colonne > static_cast<int>(l.size())) colonne = static_cast<int>(l.size());
    l.erase(static_cast<size_t>(colonne - 1), 1);
    --colonne;
    // Only steps 1 and 2 re-wrap; elsewhere a blank is appended so the line keeps its length.
    if (etape == 1 || etape == 2)
        reformer();
    else
        l += ' ';
    texte[static_cast<size_t>(ligne)] = pad(texte[static_cast<size_t>(ligne)]);
    return Suite::redessiner;
}

Suite Redaction::suppression(int etape) {
    std::string& l = texte[static_cast<size_t>(ligne)];
    // At or past the line's end nothing is deleted, and the next line is not pulled up.
    if (colonne >= static_cast<int>(l.size())) return Suite::rien;
    // Deleting before protege is refused, but deleting at protege itself is allowed.
    if (protege >= 0 && colonne < protege) return Suite::rien;
    l.erase(static_cast<size_t>(colonne), 1);
    if (etape == 1 || etape == 2)
        reformer();
    else
        l += ' ';
    texte[static_cast<size_t>(ligne)] = pad(texte[static_cast<size_t>(ligne)]);
    return Suite::redessiner;
}

Suite Redaction::droite() {
    const std::string& l = texte[static_cast<size_t>(ligne)];
    // Moving right stops at column caracteres - 1, or where the text up to one past the caret is
    // wider than the zone. The caret then goes to the start of the next zone line, or stays put on
    // the last one.
    const bool fin =
        colonne >= caracteres - 1 ||
        mesure(l.substr(0, static_cast<size_t>(std::min<int>(colonne + 1, l.size())))) >
            largeurutile;
    if (!fin) {
        ++colonne;
        return Suite::redessiner;
    }
    if (ligne < lignes - 1) {
        ++ligne;
        colonne = 0;
        return Suite::redessiner;
    }
    return Suite::rien;
}

Suite Redaction::gauche() {
    // The caret cannot move left from or before the protected column.
    if (protege >= 0 && colonne <= protege) return Suite::rien;
    if (colonne > 0) {
        --colonne;
        return Suite::redessiner;
    }
    if (ligne > 0) {
        --ligne;
        // Wrapping left lands after the previous line's last non-blank character.
        colonne = static_cast<int>(tronquee(ligne).size());
        return Suite::redessiner;
    }
    return Suite::rien;
}

Suite Redaction::bas() {
    // Down from the last zone line leaves the step; either way the column resets to 0.
    if (ligne >= lignes - 1) return Suite::avancer;
    ++ligne;
    colonne = 0;
    return Suite::redessiner;
}

Suite Redaction::haut() {
    if (ligne == 0) return Suite::reculer;
    colonne = 0;
    --ligne;
    return Suite::redessiner;
}

// ---------------------------------------------------------------- operations

void RedactionOperation::charger(std::string_view op) {
    // Splits the stored "&" form into rows followed by the filler and aligns them; the caret
    // starts at the upper row's beginning.
    rangeesoperation(op, filler, hautrangee, basrangee);
    alignerrangees(hautrangee, basrangee);
    ligne = colonne = 0;
}

std::string RedactionOperation::operation() const {
    return formeoperation(hautrangee, basrangee);
}

int RedactionOperation::longueur(int l) const {
    return longueurrangee(l == 0 ? hautrangee : basrangee);
}

bool RedactionOperation::contientlettre() const {
    return aunelettre(debutrangee(hautrangee)) || aunelettre(debutrangee(basrangee));
}

Suite RedactionOperation::caractere(char c) {
    // Only these keys are taken; some of them are mapped below to the signs the rows store.
    static const std::string permis =
        cp1252("~²³()abcdhklmprsxABCDP1234567890+-=/* ,.\\") + signeracine + signepi + signedegre;
    if (permis.find(c) == std::string::npos) return Suite::rien;
    // Mappings: "l" to "\\", "p" to "P", "x" to "*" and "." to ",".
    if (c == 'l') c = '\\';
    if (c == 'p') c = 'P';
    if (c == 'x') c = '*';
    if (c == '.') c = ',';
    // "=" is refused on an empty upper row or when one is already there. Without letters it asks
    // for the check and is not inserted; in a formula it is placed at the end of the upper row.
    if (c == '=') {
        if (rangeevide(hautrangee) || debutrangee(hautrangee).find('=') != std::string::npos)
            return Suite::rien;
        if (!contientlettre()) return Suite::verifier;
        ligne = 0;
        colonne = longueur(0);
    }
    colonne = std::clamp(colonne, 0, longueur(ligne));
    // A row holds at most 16 characters, so the 17th is refused.
    if (longueur(ligne) >= 16) return Suite::plein;
    rangee() = inserer(rangee(), colonne, c);
    alignerrangees(hautrangee, basrangee);
    // The caret moves past the new character, held to the row's length after alignment.
    colonne = std::min(colonne + 1, longueur(ligne));
    return Suite::redessiner;
}

Suite RedactionOperation::entree() {
    // Enter on the lower row leaves the step; on the upper row it asks for the check unless that
    // row is empty.
    if (ligne == 1) return Suite::avancer;
    if (rangeevide(hautrangee)) return Suite::rien;
    return Suite::verifier;
}

Suite RedactionOperation::retourarriere() {
    // Backspace passes colonne and delete passes colonne + 1 to supprimer, one character apart;
    // only backspace moves the caret back.
    if (rangeevide(rangee()) || colonne <= 0 || colonne > longueur(ligne)) return Suite::rien;
    rangee() = supprimer(rangee(), colonne, 50);
    alignerrangees(hautrangee, basrangee);
    colonne = std::clamp(colonne - 1, 0, longueur(ligne));
    return Suite::redessiner;
}

Suite RedactionOperation::suppression() {
    if (rangeevide(rangee()) || colonne >= longueur(ligne)) return Suite::rien;
    rangee() = supprimer(rangee(), colonne + 1, 50);
    alignerrangees(hautrangee, basrangee);
    colonne = std::clamp(colonne, 0, longueur(ligne));
    return Suite::redessiner;
}

Suite RedactionOperation::droite() {
    // The caret stops at the row's end and at column 15.
    if (colonne >= longueur(ligne) || colonne >= 15) return Suite::rien;
    ++colonne;
    // Moving right in the lower row, a "=" just passed is stepped over together with the next
    // character, so the caret does not stop right after it.
    if (ligne == 1 && colonne < longueur(1) && basrangee[static_cast<size_t>(colonne - 1)] == '=')
        ++colonne;
    return Suite::redessiner;
}

Suite RedactionOperation::gauche() {
    if (colonne > 0) {
        --colonne;
        // Moving left likewise, the caret does not stop right before a "=" of the lower row.
        if (ligne == 1 && colonne > 0 && basrangee[static_cast<size_t>(colonne)] == '=') --colonne;
        return Suite::redessiner;
    }
    // Left from the start of the lower row goes to the end of the upper row.
    if (ligne == 1) {
        ligne = 0;
        colonne = longueur(0);
        return Suite::redessiner;
    }
    return Suite::rien;
}

Suite RedactionOperation::bas() {
    // The lower row of a fraction takes its place under the upper one: with
    // nothing above, Down leaves the step as from the lower row.
    if (ligne == 1 || rangeevide(hautrangee)) return Suite::avancer;
    ligne = 1;
    colonne = 0;
    return Suite::redessiner;
}

Suite RedactionOperation::haut() {
    // The column resets even when Up leaves the step from the upper row.
    colonne = 0;
    if (ligne == 0) return Suite::reculer;
    ligne = 0;
    return Suite::redessiner;
}

std::string figuremalgardee(const ItemLecon& item, int numero) {
    if (lirereponse(item.reponse).etatactivite != 6) return "";
    const std::string& mode_ = item.operations[1];
    const int mode = mode_.empty() ? 0 : static_cast<int>(valeurentete(mode_));
    if (mode < 0 || mode > 2) return "";
    std::vector<int> depart;
    // The start points are the numbers after each "/" of the first step text, in order.
    for (size_t p = item.demarches[1].find('/'); p != std::string::npos;
         p = item.demarches[1].find('/', p + 1))
        depart.push_back(static_cast<int>(valeurentete(std::string_view(item.demarches[1]).substr(p + 1))));
    if (depart.empty()) return "";
    std::vector<int> solution = depart;
    {
        const std::string& o = item.operations[2];
        size_t k = 0, debut = o.find_first_not_of(" -");
        while (debut != std::string::npos && k < solution.size()) {
            solution[k++] = static_cast<int>(valeurentete(std::string_view(o).substr(debut)));
            const size_t tiret = o.find('-', debut);
            debut = tiret == std::string::npos ? tiret : tiret + 1;
        }
    }
    // Every point must be a grid position from 1 to 100, otherwise there is no message.
    for (int x : depart)
        if (x < 1 || x > 100) return "";
    for (int x : solution)
        if (x < 1 || x > 100) return "";
    std::vector<std::string> conditions;
    for (size_t m = 3; m <= 10; ++m) {
        std::string l = item.operations[m];
        if (l.find_first_not_of(' ') == std::string::npos) break;
        conditions.push_back(l);
    }
    const std::optional<std::vector<int>> f = figureacceptee(depart, solution, mode, conditions);
    if (!f) return "";
    std::string points;
    for (size_t i = 0; i < f->size(); ++i) {
        // Positions run row by row on a grid ten wide: position 23 gives p = 22, row 3, column 3,
        // and position 10 gives row 1, column 10. Points are lettered A, B and onward in the order
        // returned.
        const int p = (*f)[i] - 1;
        points += std::string(i ? ", " : "") + static_cast<char>('A' + i) + " (ligne " +
                  std::to_string(p / 10 + 1) + ", colonne " + std::to_string(p % 10 + 1) + ")";
    }
    // Lines of the message are separated by CR LF.
    return cp1252("Item ") + std::to_string(numero) +
           cp1252(" : ses conditions acceptent aussi une figure qui n'a pas la forme de la "
                  "solution (d'autres longueurs ou d'autres angles) :") +
           "\r\n" + points + ".\r\n\r\n" +
           cp1252("Un élève qui la construirait aurait sa figure comptée juste. Ajoutez une "
                  "condition, par exemple "
                  "« 100AB=100CD » pour deux côtés égaux.");
}

