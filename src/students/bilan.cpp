#include "students/bilan.h"

#include "core/etat.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>

namespace {
// total / n to the nearest integer, a half to the even neighbour (n > 0).
long moyenne(long total, long n) {
    long q = total / n;
    long r = total % n;
    if (r < 0) { // division rounds toward zero: bring the remainder to 0..n-1
        --q;
        r += n;
    }
    if (2 * r > n || (2 * r == n && q % 2 != 0)) ++q;
    return q;
}
} // namespace

std::string textebilan(int n, int totalnotes, const std::string& etatlecons) {
    if (n <= 0) return {};
    std::string texte = cp1252("Aujourd'hui, tu as terminé") + str(static_cast<long>(n)) +
                        cp1252(" leçon") + (n > 1 ? "s" : "") + ".\r\n\r\nTu as obtenu" +
                        str(moyenne(totalnotes, n)) + " sur 100.";
    std::string_view lecons = std::string_view(etatlecons).substr(0, 505);
    long d = std::count_if(lecons.begin(), lecons.end(), [](char c) { return c != '#'; });
    if (d > 1 && n < d)
        texte +=
            cp1252("\r\n\r\nDepuis le début, tu as fait") + str(d) + cp1252(" leçons différentes.");
    return texte;
}

void bilansession() {
    std::string texte = textebilan(etat.leconsterminees, etat.totalnotes, etat.etatlecons);
    // Cleared before the box is shown: a second way out taken while it is up
    // must not show the same summary again.
    etat.leconsterminees = 0;
    etat.totalnotes = 0;
    if (!texte.empty()) message(texte, "BILAN", iconeinformation);
}
