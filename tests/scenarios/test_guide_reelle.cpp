// The guide viewer in a real window (Xvfb, openbox, keys and clicks from
// xdotool): "Guide et annexes" opened from the keyboard puts the keyboard in
// the guide's text, a click on an option loads its annex or the corrigé, and
// "Imprimer" prints what the text box shows. With no printer installed the document goes
// to a PDF file in the user's documents folder, which the program names.
#include "fenetrex.h"
#include "outils.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace fenetrex;
using namespace std::chrono_literals;

std::string textepdf(const fs::path& pdf) {
    return sortiecommande("pdftotext -layout '" + pdf.string() + "' -");
}

// The PDF files of a folder, oldest first (their names carry the time).
std::vector<fs::path> pdfs(const fs::path& dossier) {
    std::vector<fs::path> r;
    if (fs::exists(dossier))
        for (const auto& e : fs::directory_iterator(dossier))
            if (e.path().extension() == ".pdf") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

struct GuideReel : ::testing::Test {
    DossierTemporaire dossier;
    std::string donnees, eleves, personnel;
    void SetUp() override {
        if (!commande("Xvfb") || !commande("xdotool") || !commande("openbox") ||
            !commande("pdftotext"))
            GTEST_SKIP() << "Xvfb, xdotool, openbox or pdftotext is missing";
        copierdonnees(utf8(dossier.chemin), donnees, eleves);
        ecrireparametres(donnees, eleves);
        personnel = utf8(dossier.chemin) + "maison";
        fs::create_directories(personnel);
    }
    // The printed PDF files, waited for.
    std::vector<fs::path> attendrepdf(size_t nombre) const {
        for (int i = 0; i < 50 && pdfs(personnel + "/Documents").size() < nombre; ++i)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(300ms);
        return pdfs(personnel + "/Documents");
    }
};

// Screen pixels of a design point of the viewer at 1024 x 768 (scale 1.6),
// under the title bar and the menu bar of the maximised main window.
int px(double design) {
    return static_cast<int>(design * 1.6 / 15);
}
int py(double design) {
    return 46 + px(design);
}
} // namespace

TEST_F(GuideReel, TheGuideTakesTheKeyboardAndEachOptionPrintsItsDocument) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    Processus programme(
        {QUADRIVEL_PROGRAMME}, donnees,
        {{"DISPLAY", x.affichage}, {"QT_QPA_PLATFORM", "xcb"}, {"HOME", personnel}});
    std::this_thread::sleep_for(6s); // the start-up screen
    // "Informations", "Guide et annexes" by their access keys: no password
    // file, so the viewer opens at once with the guide, the keyboard in it.
    x.xdotool("key alt+i");
    x.xdotool("key g");
    std::this_thread::sleep_for(1s);
    x.touches("Bonjour ");
    x.clic(px(7560 + 667), py(3960 + 187)); // "Imprimer"
    std::this_thread::sleep_for(1s);
    x.entree(); // the message that names the PDF file
    auto fichiers = attendrepdf(1);
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string guide = textepdf(fichiers[0]);
    EXPECT_EQ(guide.rfind("Bonjour QUADRIVEL", 0), 0u) << guide.substr(0, 200);
    EXPECT_NE(guide.find("1. POUR LES ÉLÈVES"), std::string::npos);

    // The option at the design height haut loaded by a click, then printed
    // (the printing takes up to attente); the text of the n-th PDF.
    const auto imprimeroption = [&](double haut, std::chrono::milliseconds attente,
                                    size_t n) -> std::string {
        x.clic(px(7440 + 400), py(haut + 187));
        std::this_thread::sleep_for(1200ms);
        x.clic(px(7560 + 667), py(3960 + 187)); // "Imprimer"
        std::this_thread::sleep_for(attente);
        x.entree();
        fichiers = attendrepdf(n);
        return fichiers.size() == n ? textepdf(fichiers[n - 1]) : "";
    };
    // A click on "Annexe 2" loads it; printed, it is the annex. The file name
    // carries the second: the next print must not take the same name.
    const std::string annexe = imprimeroption(2040, 1s, 2);
    ASSERT_EQ(fichiers.size(), 2u);
    EXPECT_EQ(annexe.rfind("ANNEXE 2", 0), 0u) << annexe.substr(0, 200);
    EXPECT_NE(annexe.find("LES LEÇONS LIVRÉES"), std::string::npos);

    // "Corrigé", the fourth option, loads the corrigé of the shipped lessons;
    // printed, it is some hundred pages that begin with it.
    const std::string corrige = imprimeroption(3000, 8s, 3);
    ASSERT_EQ(fichiers.size(), 3u);
    EXPECT_EQ(corrige.rfind("CORRIGÉ", 0), 0u) << corrige.substr(0, 200);
    EXPECT_NE(corrige.find("Leçon 27 (CM1)"), std::string::npos);
    if (HasFailure()) x.photo(utf8(dossier.chemin) + "guide.png");
}
#endif
