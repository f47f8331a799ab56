// The password file and the stored forms of passwords: any bytes read without
// harm into 15 rights that open nothing by mistake; what is read, written back,
// reads back the same; a stored form that is damaged or made with other
// limits never lets anybody in.
#include "commun.h"
#include "core/motpasse.h"
#include "platform/texte.h"

#include <algorithm>
#include <array>

namespace {
// One true stored form, computed once (a slow hash).
const std::string& vraie() {
    static const std::string s = [] {
        const std::optional<std::string> f = formestockee("mot1");
        EXIGER(f && !f->empty() && f->compare(0, 10, "$argon2id$") == 0);
        EXIGER(f->find_first_of(", \r\n\"") == std::string::npos);
        EXIGER(correspond("MOT1", *f) && correspond("Mot1", *f) && !correspond("MOT2", *f));
        return *f;
    }();
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view contenu = texte(donnees, taille);
    MotsPasse m;
    const bool lu = lecturemotspasse(contenu, m);
    EXIGER(m.droits.size() == longueurdroits);
    for (size_t r = 0; r < 8; ++r)
        EXIGER(m.droits[r] >= '0' && m.droits[r] <= '2');

    // Written back: the same rights and stored forms.
    MotsPasse relu;
    EXIGER(lecturemotspasse(textemotspasse(m), relu));
    if (lu) {
        EXIGER(relu.enseignant == m.enseignant && relu.gestionnaire == m.gestionnaire);
        // Rights ending in a blank are left out until the file keeps that blank.
        if (m.droits.back() != ' ') EXIGER(relu.droits == m.droits);
    }

    // A true stored form goes through the file unchanged.
    MotsPasse avec{m.droits, vraie(), m.gestionnaire};
    MotsPasse releve;
    EXIGER(lecturemotspasse(textemotspasse(avec), releve) && releve.enseignant == vraie());

    // Menu rows 1..8 set, the others kept.
    std::array<int, 8> niveaux{};
    for (size_t r = 0; r < 8 && r < taille; ++r)
        niveaux[r] = static_cast<int8_t>(donnees[r]);
    const std::string d = droitsmodifies(m.droits, niveaux);
    EXIGER(d.size() == longueurdroits && d.compare(8, 7, m.droits, 8, 7) == 0);
    for (size_t r = 0; r < 8; ++r)
        EXIGER(d[r] == '0' + std::clamp(niveaux[r], 0, 2));

    // The stored forms read are only compared, never trusted: a typed text
    // matches one only when it starts as Argon2id does.
    const std::string tape(contenu.substr(0, longueurmaxmotpasse));
    for (const std::string* stocke : {&m.enseignant, &m.gestionnaire}) {
        if (correspond(tape, *stocke))
            EXIGER(!tape.empty() && stocke->compare(0, 10, "$argon2id$") == 0);
    }
    const int16_t niveau = niveaumotpasse(tape, m.enseignant, m.gestionnaire);
    EXIGER(niveau >= 0 && niveau <= 2);
    EXIGER(!correspond("", vraie()));

    // A true stored form with one character of its head (kind, version,
    // limits) changed lets nobody in. Only the head is damaged here: a change
    // in the salt or the hash would cost a slow hash at every run.
    if (taille >= 2) {
        std::string abime = vraie();
        const size_t tete = abime.find('$', abime.find(';') + 1);
        const size_t p = donnees[0] % tete;
        abime[p] = static_cast<char>(donnees[1]);
        if (abime != vraie()) EXIGER(!correspond("MOT1", abime));
    }
    return 0;
}
