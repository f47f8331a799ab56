// « Écouter » heard for real: the program in a real window, the desktop's
// speech service it starts itself, and a sound server of the test's own whose
// null sink is recorded. The sound is judged from the recording: it comes soon
// after F2, lasts about what the statement takes to say, and stops when the
// pupil types. Skipped where the speech service or the sound server is missing.
#include "engine/lecons.h"
#include "engine/lecture.h"
#include "fenetrex.h"

#ifdef __linux__
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace {
using namespace fenetrex;

constexpr int frequence = 16000; // recorded samples per second, mono

// The recorded sound in 20 ms slices: whether each one holds sound.
std::vector<bool> tranchessonores(const std::string& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    std::vector<bool> t;
    std::vector<int16_t> e(frequence / 50);
    while (f.read(reinterpret_cast<char*>(e.data()), static_cast<std::streamsize>(e.size() * 2))) {
        int crete = 0;
        for (int16_t v : e)
            crete = std::max(crete, std::abs(static_cast<int>(v)));
        t.push_back(crete > 300);
    }
    return t;
}

// First and last slice with sound from slice debut on; -1 when silent.
std::pair<int, int> son(const std::vector<bool>& t, int debut, int fin = 1 << 30) {
    int premier = -1, dernier = -1;
    for (int i = std::max(0, debut); i < static_cast<int>(t.size()) && i < fin; ++i)
        if (t[static_cast<size_t>(i)]) {
            if (premier < 0) premier = i;
            dernier = i;
        }
    return {premier, dernier};
}

struct VoixReelle : DonneesReelles {
    std::string runtime, enregistrement;
    Processus pulse, parec;
    std::vector<std::pair<std::string, std::string>> env;

    void SetUp() override {
        DonneesReelles::SetUp();
        if (IsSkipped()) return;
        if (!commande("pulseaudio") || !commande("parec") || !commande("speech-dispatcher"))
            GTEST_SKIP() << "pulseaudio, parec or speech-dispatcher is missing";
        // A sound server of our own, in a runtime folder of our own: the
        // speech service the program starts finds it there, and nothing of the
        // desktop's is touched.
        runtime = utf8(dossier.chemin) + "run";
        ::mkdir(runtime.c_str(), 0700);
        env = {{"XDG_RUNTIME_DIR", runtime}, {"HOME", utf8(dossier.chemin)}};
        pulse = Processus({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                           "--disallow-exit", "-L", "module-native-protocol-unix", "-L",
                           "module-null-sink sink_name=nul"},
                          "", env);
        const std::string prise = runtime + "/pulse/native";
        for (int i = 0; i < 50 && !std::filesystem::exists(prise); ++i)
            std::this_thread::sleep_for(100ms);
        if (!std::filesystem::exists(prise)) GTEST_SKIP() << "the sound server did not start";
        enregistrement = runtime + "/son.raw";
        auto envparec = env;
        parec = Processus({"sh", "-c",
                           "exec parec -d nul.monitor --format=s16le --rate=16000 --channels=1 "
                           "--latency-msec=20 > '" +
                               enregistrement + "'"},
                          "", envparec);
        std::this_thread::sleep_for(300ms);
    }
    void TearDown() override {
        // The speech service the program started goes with the test.
        std::ifstream p(runtime + "/speech-dispatcher/pid/speech-dispatcher.pid");
        pid_t pid = 0;
        if (p >> pid && pid > 0) ::kill(pid, SIGTERM);
    }
    // Where the recording stands now, in 20 ms slices: what parec has written.
    int maintenant() const {
        std::error_code e;
        const auto octets = std::filesystem::file_size(enregistrement, e);
        return e ? 0 : static_cast<int>(octets / 2 / (frequence / 50));
    }
};

TEST_F(VoixReelle, F2FaitEntendreLEnonceQuiSArreteQuandLEleveTape) {
    Ecranx x(true);
    ASSERT_FALSE(x.affichage.empty());
    auto envprogramme = env;
    envprogramme.push_back({"DISPLAY", x.affichage});
    envprogramme.push_back({"QT_QPA_PLATFORM", "xcb"});
    Processus programme({QUADRIVEL_PROGRAMME}, donnees, envprogramme);
    std::this_thread::sleep_for(6s);
    // Lesson 355, the first of sequence 11: counting cubes.
    x.inscrire("7", "LEA", "SON", "11");
    std::this_thread::sleep_for(2s);
    const int f2 = maintenant();
    x.xdotool("key F2");
    std::this_thread::sleep_for(12s);
    const auto t1 = tranchessonores(enregistrement);
    const auto [premier, dernier] = son(t1, f2);
    if (premier < 0) {
        // Installed but silent: a machine without the French voice says so.
        if (!commande("espeak-ng") &&
            !std::filesystem::exists("/usr/lib/x86_64-linux-gnu/espeak-ng-data"))
            GTEST_SKIP() << "no French voice";
        FAIL() << "nothing was heard after F2";
    }
    // What the statements of the lesson take to say, at about 2 to 5 words a
    // second (espeak's French voice says about 3 at normal speed).
    std::string contenu;
    ASSERT_TRUE(lirefichier(cp1252(donnees + "/" + nomfichierlecons(355)), contenu));
    std::array<ItemLecon, 4> items;
    ASSERT_TRUE(liredesitems(contenu, (emplacementlecon(355) - 1) * 4 + 1, 4, items.data()));
    size_t moins = 1000, plus = 0;
    for (const ItemLecon& it : items) {
        std::string e;
        for (int l = 1; l <= 7; ++l)
            e += it.enonce[static_cast<size_t>(l)] + " ";
        std::istringstream mots(utf8(lisible(e)));
        size_t n = 0;
        for (std::string m; mots >> m;)
            ++n;
        moins = std::min(moins, n);
        plus = std::max(plus, n);
    }
    const double delai = (premier - f2) * 0.02, duree = (dernier - premier + 1) * 0.02;
    std::printf("[ voix     ] premier son %.2f s après F2 ; entendu %.2f s ; énoncés de %zu à %zu "
                "mots (%.1f à %.1f s à trois mots par seconde)\n",
                delai, duree, moins, plus, moins / 3.0, plus / 3.0 + 3);
    EXPECT_LT(delai, 1.0);
    EXPECT_GT(duree, static_cast<double>(moins) / 5.0);
    EXPECT_LT(duree, static_cast<double>(plus) / 2.0 + 4.0);

    // Heard again; the pupil types his answer after a second: silence.
    x.xdotool("key F2");
    std::this_thread::sleep_for(1200ms);
    const int tape = maintenant();
    x.touches("6");
    std::this_thread::sleep_for(3s);
    const auto t2 = tranchessonores(enregistrement);
    const auto [avant, _] = son(t2, tape - 50, tape);
    EXPECT_GE(avant, 0) << "the second reading was not heard";
    const auto [apres, fin] = son(t2, tape + 25);
    EXPECT_LT(apres, 0) << "still heard " << (fin - apres + 1) * 0.02 << " s after the key";
}
} // namespace
#endif
