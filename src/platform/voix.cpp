#include "platform/voix.h"

#include "platform/qt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>

namespace {
QTextToSpeech* moteur = nullptr;
bool ouvert = false;
bool enattente = false; // handed over, the service has not said it began
bool fini = true;

CrochetVoix crochet;
bool crochetdisponible = true;
bool crochetparle = false;

// A French locale among the service's; fr_FR first.
bool choisirfrancais(QTextToSpeech& m) {
    const QList<QLocale> locales = m.availableLocales();
    const QLocale france(QLocale::French, QLocale::France);
    QLocale choisie = QLocale::c();
    for (const QLocale& l : locales) {
        if (l.language() != QLocale::French) continue;
        if (choisie == QLocale::c() || l == france) choisie = l;
    }
    if (choisie == QLocale::c()) return false;
    m.setLocale(choisie);
    const QList<QVoice> voix = m.availableVoices();
    if (!voix.isEmpty()) m.setVoice(voix.first());
    return true;
}
} // namespace

void preparervoix() {
    if (ouvert || crochet) return;
    ouvert = true;
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) return;
    auto* m = new QTextToSpeech(QStringLiteral("speechd"), QCoreApplication::instance());
    if (m->state() == QTextToSpeech::Error || !choisirfrancais(*m)) {
        delete m;
        return;
    }
    QObject::connect(m, &QTextToSpeech::stateChanged, [](QTextToSpeech::State s) {
        enattente = false;
        if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error) fini = true;
    });
    moteur = m;
}

bool disponible() {
    if (crochet) return crochetdisponible;
    preparervoix();
    return moteur != nullptr;
}

void parler(const std::string& texte, bool lente) {
    if (crochet) {
        if (!crochetdisponible) return;
        crochet(texte);
        crochetparle = !texte.empty();
        return;
    }
    preparervoix();
    if (!moteur || texte.empty()) return;
    moteur->stop();
    moteur->setRate(lente ? -0.45 : 0.0);
    fini = false;
    enattente = true;
    moteur->say(qtexte(texte));
}

void taire() {
    if (crochet) {
        if (crochetparle) crochet("");
        crochetparle = false;
        return;
    }
    if (!moteur || !parle()) return;
    enattente = false;
    moteur->stop();
}

bool parle() {
    if (crochet) return crochetparle;
    return moteur && (enattente || moteur->state() == QTextToSpeech::Speaking);
}

bool voixfinie() {
    return fini;
}

void remplacervoix(CrochetVoix c, bool d) {
    crochet = std::move(c);
    crochetdisponible = d;
    crochetparle = false;
}
