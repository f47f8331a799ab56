/*
 * Opens the desktop's save and open file dialogs and finds the user's documents folder, converting
 * paths between program text and the toolkit's strings. A handler kept in a function-local static
 * answers both dialogs instead of the toolkit once one is set. Chosen paths come back with native
 * separators, and a cancelled dialog or an empty selection gives "".
 */
#include "platform/dialogues.h"

#include "platform/fichiers.h"
#include "platform/qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Built on first use and empty until remplacerdialogues sets a handler; an empty handler tests
// false, so the real dialogs run.
GestionnaireDialogues& remplacant() {
    static GestionnaireDialogues g;
    return g;
}
} // namespace

void remplacerdialogues(GestionnaireDialogues gestionnaire) {
    remplacant() = std::move(gestionnaire);
}

std::string dossierdocuments() {
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder, and mkpath creates either one if it is missing.
    if (d.isEmpty()) d = QDir::homePath();
    QDir().mkpath(d);
    return texteprogramme(QDir::toNativeSeparators(d)) + separateur;
}

std::string choisirfichierenregistrement(const std::string& titre, const std::string& propose,
                                         const std::string& filtre, const std::string& extension) {
    // The handler gets propose as its second argument; extension is not passed to it.
    if (remplacant()) return remplacant()(titre, propose, filtre);
    QFileDialog d(QApplication::activeWindow(), qtexte(titre), qtexte(propose), qtexte(filtre));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(qtexte(extension));
    // Only the name part of propose is filled in, while its full path was given as the dialog's
    // starting directory.
    d.selectFile(QFileInfo(qtexte(propose)).fileName());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return "";
    return texteprogramme(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
}

std::string choisirfichierouverture(const std::string& titre, const std::string& dossier,
                                    const std::string& filtre) {
    if (remplacant()) return remplacant()(titre, dossier, filtre);
    QFileDialog d(QApplication::activeWindow(), qtexte(titre), qtexte(dossier), qtexte(filtre));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return "";
    return texteprogramme(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
}
