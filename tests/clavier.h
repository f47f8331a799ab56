#pragma once
// Keys typed at a widget through the toolkit's own events, as a keyboard sends
// them to the widget that has the focus.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <string>

inline void taper(QWidget* w, int touche, const QString& texte = {}) {
    QKeyEvent bas(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &bas);
    QKeyEvent haut(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &haut);
}

// A text typed key by key: letters, digits and blanks with their keys, "\r"
// being Enter; any other character comes as its text alone.
inline void ecrire(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        int touche = Qt::Key_unknown;
        if (u == '\r')
            touche = Qt::Key_Return;
        else if (u >= 'a' && u <= 'z')
            touche = Qt::Key_A + (u - 'a');
        else if (u >= 'A' && u <= 'Z')
            touche = Qt::Key_A + (u - 'A');
        else if (u >= '0' && u <= '9')
            touche = Qt::Key_0 + (u - '0');
        else if (u == ' ')
            touche = Qt::Key_Space;
        taper(w, touche, QString(c));
    }
}
// Texts of the tests' sources are UTF-8.
inline void ecrire(QWidget* w, const std::string& texte) {
    ecrire(w, QString::fromUtf8(texte));
}
inline void ecrire(QWidget* w, const char* texte) {
    ecrire(w, QString::fromUtf8(texte));
}
