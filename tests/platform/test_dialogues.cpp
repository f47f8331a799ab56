// The desktop's save dialog speaks French whatever the system's language: its
// labels and buttons as the teacher sees them when he exports a report, and
// the context menu of a text box.
#include "platform/application.h"
#include "platform/dialogues.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Dialogues, TheSaveDialogAndItsContextMenuSpeakFrench) {
    ASSERT_TRUE(parlerfrancais()) << "les traductions françaises de Qt sont absentes";
    QStringList textes;
    QTimer::singleShot(200, [&textes] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        for (auto* l : d->findChildren<QLabel*>())
            textes << l->text();
        for (auto* b : d->findChildren<QPushButton*>())
            if (b->isVisible()) textes << b->text();
        if (auto* ligne = d->findChild<QLineEdit*>()) {
            QMenu* menu = ligne->createStandardContextMenu();
            for (QAction* a : menu->actions())
                textes << a->text();
            delete menu;
        }
        if (auto* q = qobject_cast<QDialog*>(d)) q->reject();
    });
    EXPECT_EQ(choisirfichierenregistrement("Exporter le bilan", dossierdocuments() + "bilan.csv",
                                           "Fichiers CSV (*.csv)", "csv"),
              "");
    // As read on the screen: without the access keys' "&" and the shortcuts.
    for (QString& t : textes)
        t = t.section('\t', 0, 0).remove('&');
    const std::string tout = textes.join(" | ").toStdString();
    ASSERT_FALSE(textes.isEmpty());
    for (const char* anglais : {"Look in:", "File name:", "Files of type:", "Save", "Cancel",
                                "Copy", "Paste", "Select All"})
        EXPECT_FALSE(textes.contains(QString::fromUtf8(anglais))) << anglais << " : " << tout;
    for (const char* francais : {"Enregistrer", "Annuler", "Copier", "Coller"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(francais))) << francais << " : " << tout;
}
