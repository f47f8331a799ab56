/*
 * Builds the typing and picking controls on Qt widgets. Each constructor creates its widget, hands
 * it to Controle with the container's inner widget and window, and connects the widget's change
 * signals through relayer to the control's callbacks. Text crosses between the program's encoding
 * and QString through qtexte and texteprogramme, with CR LF line breaks on the program's side.
 * ZoneTexte is a QLineEdit, or a QTextEdit when multi-line: the methods that only a line edit
 * supports do nothing on a multi-line box, and tabulation acts only on one.
 */
#include "platform/saisies.h"

#include "platform/controleqt.h"
#include "platform/qt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>

ZoneTexte::ZoneTexte(Conteneur& c, bool multiligne)
    : Controle(c.interieur(), c.fenetre(),
               multiligne ? static_cast<QWidget*>(new QTextEdit) : new QLineEdit) {
    // The widget's kind, found by qobject_cast, decides this branch and every later one.
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(l, &QLineEdit::textChanged, relayer(onchange));
    } else {
        auto* te = static_cast<QTextEdit*>(w);
        // Pasted rich text arrives as plain text.
        te->setAcceptRichText(false);
        QObject::connect(te, &QTextEdit::textChanged, relayer(onchange));
    }
}
void ZoneTexte::texte(const std::string& t) {
    QString q = qtexte(t);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(q);
    else
        static_cast<QTextEdit*>(w)->setPlainText(q.replace("\r\n", "\n"));
}
std::string ZoneTexte::texte() const {
    if (auto* l = qobject_cast<QLineEdit*>(w)) return texteprogramme(l->text());
    // The raw text keeps the non-breaking spaces that toPlainText would turn
    // into plain blanks (a printed line could then break before a colon);
    // its blocks are separated by the paragraph separator.
    QString t = static_cast<QTextEdit*>(w)->document()->toRawText();
    // The document separates blocks with the paragraph separator and soft breaks with the line
    // separator; both become LF, then each LF becomes CR LF. Two lines "a" and "b" read back as
    // "a\r\nb".
    t.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return texteprogramme(t.replace("\n", "\r\n"));
}
void ZoneTexte::tabulation(double design) {
    if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setTabStopDistance(design * fenetre.echelle() / fenetre.twips());
}
void ZoneTexte::longueurmax(int n) {
    // Zero or less sets 32767, the widget's usual limit.
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setMaxLength(n > 0 ? n : 32767);
}
void ZoneTexte::caracteremotpasse(char c) {
    // Only whether c is zero matters; the widget draws its own mask character.
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}
void ZoneTexte::bordure(bool oui) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setFrame(oui);
}
void ZoneTexte::selectionner(int debut, int longueur) {
    // Selection acts on a single-line box only.
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setSelection(debut, longueur);
}

Liste::Liste(Conteneur& c, bool triee, bool multiple, int colonnes)
    : Controle(c.interieur(), c.fenetre(), new QListWidget) {
    auto* l = static_cast<QListWidget*>(w);
    l->setSortingEnabled(triee);
    // In MultiSelection each click toggles a line without clearing the others.
    l->setSelectionMode(multiple ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
    // With two or more columns, items run down and wrap into a new column, and Adjust lays them
    // out again when the list is resized.
    if (colonnes > 1) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
    }
    QObject::connect(l, &QListWidget::itemSelectionChanged, relayer(onchange));
    QObject::connect(l, &QListWidget::itemDoubleClicked, relayer(ondoubleclic));
}
void Liste::ajouter(const std::string& t) {
    static_cast<QListWidget*>(w)->addItem(qtexte(t));
}
void Liste::vider() {
    static_cast<QListWidget*>(w)->clear();
}
int Liste::nombre() const {
    return static_cast<QListWidget*>(w)->count();
}
std::string Liste::element(int i) const {
    auto* it = static_cast<QListWidget*>(w)->item(i);
    // An index out of range gives an empty string.
    return it ? texteprogramme(it->text()) : std::string();
}
int Liste::indexliste() const {
    // -1 when no line is current.
    return static_cast<QListWidget*>(w)->currentRow();
}
void Liste::indexliste(int i) {
    static_cast<QListWidget*>(w)->setCurrentRow(i);
}
bool Liste::choisi(int i) const {
    auto* it = static_cast<QListWidget*>(w)->item(i);
    // An index out of range reads as not chosen; choisir ignores it.
    return it && it->isSelected();
}
void Liste::choisir(int i, bool oui) {
    if (auto* it = static_cast<QListWidget*>(w)->item(i)) it->setSelected(oui);
}

ListeDeroulante::ListeDeroulante(Conteneur& c)
    : Controle(c.interieur(), c.fenetre(), new QComboBox) {
    auto* b = static_cast<QComboBox*>(w);
    // Editable so text not in the list can be typed; NoInsert keeps typed text from being added as
    // an item.
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    // Fires for both a pick from the list and each change typed in the edit line.
    QObject::connect(b, &QComboBox::currentTextChanged, relayer(onchange));
    // Keys typed in the edit line go through the same handlers as the box's.
    if (b->lineEdit()) b->lineEdit()->installEventFilter(filtre);
}
void ListeDeroulante::ajouter(const std::string& t) {
    static_cast<QComboBox*>(w)->addItem(qtexte(t));
}
void ListeDeroulante::vider() {
    static_cast<QComboBox*>(w)->clear();
}
int ListeDeroulante::nombre() const {
    return static_cast<QComboBox*>(w)->count();
}
std::string ListeDeroulante::element(int i) const {
    // An index out of range gives an empty string.
    return texteprogramme(static_cast<QComboBox*>(w)->itemText(i));
}
int ListeDeroulante::indexliste() const {
    return static_cast<QComboBox*>(w)->currentIndex();
}
void ListeDeroulante::indexliste(int i) {
    static_cast<QComboBox*>(w)->setCurrentIndex(i);
}
void ListeDeroulante::texte(const std::string& t) {
    static_cast<QComboBox*>(w)->setEditText(qtexte(t));
}
std::string ListeDeroulante::texte() const {
    return texteprogramme(static_cast<QComboBox*>(w)->currentText());
}
void ListeDeroulante::longueurmax(int n) {
    // The box is editable, so its edit line exists; a limit of zero or less sets 32767, as in
    // ZoneTexte.
    if (auto* l = static_cast<QComboBox*>(w)->lineEdit()) l->setMaxLength(n > 0 ? n : 32767);
}
