#pragma once
// Conversions shared by the Qt side of the platform layer (only included by
// files of src/platform).
#include "platform/texte.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>

inline QString qtexte(const std::string& s) { return QString::fromUtf8(utf8(s)); }
inline std::string texteprogramme(const QString& s) { return cp1252(s.toUtf8().toStdString()); }
// Colours are held as the program writes them: &H00BBGGRR.
inline QColor qcouleur(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
