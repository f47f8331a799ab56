#pragma once
// Conversions shared by the Qt side of the platform layer (only included by
// files of src/platform).
#include "platform/texte.h"

#include "platform/controles.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

inline QString qtexte(const std::string& s) {
    return QString::fromUtf8(utf8(s));
}
inline std::string texteprogramme(const QString& s) {
    return cp1252(s.toUtf8().toStdString());
}
// Colours are held as the program writes them: &H00BBGGRR.
inline QColor qcouleur(uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A font of the program at a size in pixels. Arial is asked for as Liberation
// Sans where that is the font that stands in for it (same metrics), which spares
// the font matching a lookup of every start.
inline QFont qpolice(const Police& p, double pixels) {
#ifdef __linux__
    QFont f(p.nom == "Arial" ? QStringLiteral("Liberation Sans") : qtexte(p.nom));
#else
    QFont f(qtexte(p.nom));
#endif
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(p.gras);
    f.setUnderline(p.souligne);
    f.setStyleHint(QFont::SansSerif);
    return f;
}
