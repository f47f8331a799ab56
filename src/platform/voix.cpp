#include "platform/voix.h"

#include "platform/qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

#include <atomic>

// The speech service is opened and spoken to on a thread of its own: opening
// it may start it, which takes a second or two, and no keystroke or drawing
// of the program may wait for that.
namespace {
enum Ouverture { fermee, enouverture, prete, absente };
std::atomic<int> ouverture{fermee};
std::atomic<bool> enattente{false}; // handed over, the service has not said it began
std::atomic<bool> enlecture{false};
std::atomic<bool> fini{true};
std::atomic<bool> commencee{false};
QThread* fil = nullptr;
QObject* surfil = nullptr;       // lives on fil: what is asked of the service runs there
QTextToSpeech* moteur = nullptr; // lives on fil

CrochetVoix crochet;
bool crochetdisponible = true;
bool crochetparle = false;

// A French locale among the service's; fr_FR first.
bool choisirfrancais(QTextToSpeech& m) {
    const QList<QLocale> locales = m.availableLocales();
    const QLocale france(QLocale::French, QLocale::France);
    bool trouvee = false;
    QLocale choisie;
    for (const QLocale& l : locales) {
        if (l.language() != QLocale::French) continue;
        if (!trouvee || l == france) choisie = l;
        trouvee = true;
    }
    if (!trouvee) return false;
    m.setLocale(choisie);
    const QList<QVoice> voix = m.availableVoices();
    if (!voix.isEmpty()) m.setVoice(voix.first());
    return true;
}

// Runs f on the speech thread, without waiting.
template <class F> void surlefil(F f) {
    if (surfil) QMetaObject::invokeMethod(surfil, std::move(f), Qt::QueuedConnection);
}
} // namespace

bool sortiesonore(const std::string& cartes, bool serveur) {
    if (serveur) return true;
    // "--- no soundcards ---", or nothing at all, lists no card.
    return cartes.find('[') != std::string::npos;
}

namespace {
// This computer's answer to sortiesonore. Elsewhere than Linux the system's
// own sound is taken to be there.
bool sonici() {
#ifdef Q_OS_LINUX
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const bool serveur =
        !qgetenv("PULSE_SERVER").isEmpty() ||
        (!runtime.isEmpty() && (QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/pulse/native") ||
                                QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/pipewire-0")));
    QFile f(QStringLiteral("/proc/asound/cards"));
    std::string cartes;
    if (f.open(QIODevice::ReadOnly)) cartes = f.read(4096).toStdString();
    return sortiesonore(cartes, serveur);
#else
    return true;
#endif
}
} // namespace

void preparervoix() {
    if (crochet || ouverture != fermee) return;
    if (!sonici() || !QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
        ouverture = absente;
        return;
    }
    ouverture = enouverture;
    fil = new QThread;
    fil->setObjectName(QStringLiteral("voix"));
    surfil = new QObject;
    surfil->moveToThread(fil);
    fil->start();
    surlefil([] {
        auto* m = new QTextToSpeech(QStringLiteral("speechd"));
        if (m->state() == QTextToSpeech::Error || !choisirfrancais(*m)) {
            delete m;
            ouverture = absente;
            return;
        }
        QObject::connect(m, &QTextToSpeech::stateChanged, [m](QTextToSpeech::State s) {
            enattente = false;
            enlecture = s == QTextToSpeech::Speaking;
            if (enlecture) commencee = true;
            if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error) fini = true;
            // No sound comes out (no sound card, no sound server): from now on
            // the voice is said to be absent, and the buttons show it.
            if (s == QTextToSpeech::Error &&
                m->errorReason() == QTextToSpeech::ErrorReason::Playback)
                ouverture = absente;
        });
        moteur = m;
        ouverture = prete;
    });
}

void fermervoix() {
    if (!fil) return;
    surlefil([] {
        delete moteur;
        moteur = nullptr;
        QThread::currentThread()->quit();
    });
    fil->wait(QDeadlineTimer(2000));
}

bool disponible() {
    if (crochet) return crochetdisponible;
    preparervoix();
    // Still opening counts as there: what is handed over meanwhile is said
    // once the service answers. Nobody waits for it.
    return ouverture == prete || ouverture == enouverture;
}

void parler(const std::string& texte, bool lente) {
    if (crochet) {
        if (!crochetdisponible) return;
        crochet(texte);
        crochetparle = !texte.empty();
        return;
    }
    preparervoix();
    if (ouverture == absente || texte.empty()) return;
    fini = false;
    commencee = false;
    enattente = true;
    surlefil([q = qtexte(texte), lente] {
        if (!moteur) {
            enattente = false;
            fini = true;
            return;
        }
        moteur->stop();
        moteur->setRate(lente ? -0.45 : 0.0);
        moteur->say(q);
    });
}

void taire() {
    if (crochet) {
        if (crochetparle) crochet("");
        crochetparle = false;
        return;
    }
    if (!parle()) return;
    enattente = false;
    enlecture = false;
    surlefil([] {
        if (moteur) moteur->stop();
    });
}

bool parle() {
    if (crochet) return crochetparle;
    return enattente || enlecture;
}

bool voixouverte() {
    return ouverture == prete;
}

bool voixcommencee() {
    return commencee;
}

bool voixfinie() {
    return fini;
}

void remplacervoix(CrochetVoix c, bool d) {
    crochet = std::move(c);
    crochetdisponible = d;
    crochetparle = false;
}
