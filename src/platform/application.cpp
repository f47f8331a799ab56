#include "platform/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTranslator>
#include <QtGlobal>

#include <cstdlib>
#ifndef _WIN32
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
std::function<void()>& arretsysteme() {
    static std::function<void()> f;
    return f;
}

void arreter() {
    if (arretsysteme()) arretsysteme()();
}

// When the display's connection breaks (the X server ended with the session,
// without a signal to its programs), the toolkit says so and ends the process
// at once, and its widgets can no longer be destroyed cleanly: the pupil is
// saved first, as for a logout, and the program ends there.
QtMessageHandler messagesprecedents = nullptr;
void messagesqt(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (messagesprecedents) messagesprecedents(type, contexte, message);
    static bool perdu = false;
    if (perdu || !message.startsWith(QLatin1String("The X11 connection broke"))) return;
    perdu = true;
    arreter();
    std::_Exit(1);
}

#ifndef _WIN32
// The signal handler only writes one byte into this pair; the event loop
// reads it and does the work.
int tube[2] = {-1, -1};

extern "C" void signalarret(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(tube[1], &c, 1);
}
#endif
} // namespace

bool parlerfrancais() {
    static QTranslator* traducteur = nullptr;
    if (traducteur) return true;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* t = new QTranslator(QCoreApplication::instance());
    // qtbase_fr holds the widgets' texts; qt_fr gathers it with the other
    // modules' (the print dialog's among them).
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"),
                 QStringLiteral("_"), dossier)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    return true;
}

void surarretsysteme(std::function<void()> f) {
    arretsysteme() = std::move(f);
}

void ecouterarretsysteme() {
    static bool fait = false;
    if (fait || !QCoreApplication::instance()) return;
    fait = true;
    messagesprecedents = qInstallMessageHandler(messagesqt);
#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tube) == 0) {
        auto* n = new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(n, &QSocketNotifier::activated, [] {
            char c;
            [[maybe_unused]] ssize_t lu = ::read(tube[0], &c, 1);
            arreter();
        });
        struct sigaction a = {};
        a.sa_handler = signalarret;
        sigemptyset(&a.sa_mask);
        a.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &a, nullptr);
        ::sigaction(SIGHUP, &a, nullptr);
    }
#endif
    if (auto* g = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(g, &QGuiApplication::commitDataRequest,
                         [](QSessionManager&) { arreter(); });
    }
}

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName("Quadrivel");
    parlerfrancais();
    ecouterarretsysteme();
}
Application::~Application() = default;
int Application::executer() {
    return QApplication::exec();
}
