#include "platform/messages.h"

#include "platform/qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
GestionnaireMessages& gestionnaire() {
    static GestionnaireMessages g;
    return g;
}

int boitemessage(const std::string& texte, const std::string& titre, int style) {
    QMessageBox boite(QApplication::activeWindow());
    boite.setWindowTitle(qtexte(titre));
    QString t = qtexte(texte);
    t.replace("\r\n", "\n");
    boite.setText(t);
    switch (style & 0x70) {
    case iconecritique:
        boite.setIcon(QMessageBox::Critical);
        break;
    case iconequestion:
        boite.setIcon(QMessageBox::Question);
        break;
    case iconeattention:
        boite.setIcon(QMessageBox::Warning);
        break;
    case iconeinformation:
        boite.setIcon(QMessageBox::Information);
        break;
    default:
        boite.setIcon(QMessageBox::NoIcon);
    }
    struct Bouton {
        const char* texte;
        QMessageBox::ButtonRole role;
        int reponse;
    };
    std::vector<Bouton> boutons;
    switch (style & 7) {
    case boutonsokannuler:
        boutons = {{"OK", QMessageBox::AcceptRole, reponseok},
                   {"Annuler", QMessageBox::RejectRole, reponseannuler}};
        break;
    case boutonsouinon:
        boutons = {{"&Oui", QMessageBox::YesRole, reponseoui},
                   {"&Non", QMessageBox::NoRole, reponsenon}};
        break;
    case boutonsreessayerannuler:
        boutons = {{"&Réessayer", QMessageBox::AcceptRole, reponsereessayer},
                   {"Annuler", QMessageBox::RejectRole, reponseannuler}};
        break;
    default:
        boutons = {{"OK", QMessageBox::AcceptRole, reponseok}};
    }
    std::vector<std::pair<QAbstractButton*, int>> faits;
    for (const auto& b : boutons)
        faits.emplace_back(boite.addButton(QString::fromUtf8(b.texte), b.role), b.reponse);
    const size_t defaut = (style & boutondefaut2) && faits.size() > 1 ? 1 : 0;
    boite.setDefaultButton(static_cast<QPushButton*>(faits[defaut].first));
    if (boutons.size() > 1) boite.setEscapeButton(faits.back().first);
    boite.exec();
    for (auto& [b, r] : faits)
        if (boite.clickedButton() == b) return r;
    return faits.back().second;
}
} // namespace

int message(const std::string& texte, const std::string& titre, int style) {
    if (gestionnaire()) return gestionnaire()(texte, titre, style);
    return boitemessage(texte, titre, style);
}

void remplacermessages(GestionnaireMessages g) {
    gestionnaire() = std::move(g);
}
