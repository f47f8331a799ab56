/*
 * Reports the primary screen's size and twips per pixel, and switches the display mode, with test
 * hooks overriding both through file-scope state. A simulated screen is returned while its largeur
 * is positive, and a simulated switch is called while one is set. The real switch uses XRandR only
 * when built with QUADRIVEL_XRANDR and running on the xcb platform.
 */
#include "platform/ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#ifdef QUADRIVEL_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace {
MesuresEcran simule{0, 0, 0};
bool (*changementsimule)(int, int) = nullptr;
} // namespace

MesuresEcran mesuresecran() {
    if (simule.largeur > 0) return simule;
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed 640 x 480 screen at 15 twips per pixel is reported.
    if (!s) return {640, 480, 15};
    QRect g = s->geometry();
    // 1440 twips per inch divided by the logical dots per inch, rounded: 144 dpi gives 10.
    int t = static_cast<int>(std::lround(1440.0 / s->logicalDotsPerInchX()));
    if (t <= 0) t = 15;
    return {g.width(), g.height(), t};
}

void simulerecran(MesuresEcran m) {
    simule = m;
}

void simulermodeaffichage(bool (*changer)(int, int)) {
    changementsimule = changer;
}

bool changermodeaffichage(int largeur, int hauteur) {
    if (changementsimule) return changementsimule(largeur, hauteur);
#ifdef QUADRIVEL_XRANDR
    if (QGuiApplication::platformName() != "xcb") return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    bool fait = false;
    Window racine = DefaultRootWindow(d);
    if (XRRScreenConfiguration* conf = XRRGetScreenInfo(d, racine)) {
        int n = 0;
        XRRScreenSize* tailles = XRRConfigSizes(conf, &n);
        Rotation rotation;
        XRRConfigCurrentConfiguration(conf, &rotation);
        for (int i = 0; i < n; ++i) {
            if (tailles[i].width == largeur && tailles[i].height == hauteur) {
                // Only an exact size match is applied, keeping the current rotation; the first
                // matching size wins.
                fait = XRRSetScreenConfig(d, conf, racine, i, rotation, CurrentTime) == Success;
                break;
            }
        }
        XRRFreeScreenConfigInfo(conf);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return fait;
#else
    (void)largeur;
    (void)hauteur;
    return false;
#endif
}
