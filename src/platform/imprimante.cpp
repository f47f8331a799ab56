/*
 * Prints through a QPrinter, with a QPainter opened in the constructor. Output goes to a file set
 * by imprimerverspdf, or else to the default printer, or, when no printer is installed, to a
 * timestamped PDF in Documents whose path is announced at the end. Callers work in twips, which
 * parpoint converts to device units. Once the document is finished, or the painter failed to
 * start, every drawing call does nothing.
 */
#include "platform/imprimante.h"

#include "platform/messages.h"
#include "platform/qt.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace {
std::string& fichiertest() {
    // An empty path means a real printer or the fallback PDF is used.
    static std::string f;
    return f;
}
} // namespace

void imprimerverspdf(const std::string& chemin) {
    fichiertest() = chemin;
}

struct Imprimante::Impl {
    QPrinter printer{QPrinter::HighResolution};
    QPainter peintre;
    Police police;
    QColor couleur = Qt::black;
    QString pdf;          // the file written when there is no printer
    bool annonce = false; // say where the PDF went
    bool fini = false;
    // There are 1440 twips per inch, so at 1200 dpi one twip is about 0.833 device units.
    double parpoint() const { return printer.resolution() / 1440.0; } // device units per twip
    // Points times 20 give twips, then device units: 12 pt at 1200 dpi is 240 twips, or 200 units.
    QFont qpolice() const { return ::qpolice(police, police.taille * 20 * parpoint()); }
};

Imprimante::Imprimante(bool paysage) : impl(std::make_unique<Impl>()) {
    auto& p = impl->printer;
    // A path set by imprimerverspdf wins over any installed printer.
    if (!fichiertest().empty()) {
        impl->pdf = qtexte(fichiertest());
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(dossier);
        impl->pdf = dossier + "/Quadrivel-" +
                    QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + ".pdf";
        impl->annonce = true;
    } else {
        p.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    if (!impl->pdf.isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impl->pdf);
        // A4 is set only for PDF output; a real printer keeps its own paper size.
        p.setPageSize(QPageSize(QPageSize::A4));
    }
    if (paysage) p.setPageOrientation(QPageLayout::Landscape);
    p.setFullPage(false);
    // When painting cannot start, the job counts as finished, so later calls do nothing and the
    // destructor does not end it.
    if (!impl->peintre.begin(&p)) impl->fini = true;
}

Imprimante::~Imprimante() {
    if (!impl->fini) findocument();
}

bool Imprimante::pret() const {
    return !impl->fini;
}
void Imprimante::police(const Police& p) {
    impl->police = p;
}
void Imprimante::couleur(Couleur c) {
    impl->couleur = qcouleur(c);
}

void Imprimante::imprimer(const std::string& texte, bool finligne) {
    if (impl->fini) return;
    const double k = impl->parpoint();
    QFont f = impl->qpolice();
    QFontMetricsF m(f, &impl->printer);
    QString q = qtexte(texte);
    impl->peintre.setFont(f);
    impl->peintre.setPen(impl->couleur);
    // drawText places the baseline, so the ascent is added to put the top of the text at y.
    impl->peintre.drawText(QPointF(x * k, y * k + m.ascent()), q);
    if (finligne) {
        x = 0;
        // Font metrics are in device units and are divided back into twips for the cursor.
        y += m.height() / k;
    } else {
        x += m.horizontalAdvance(q) / k;
    }
}

double Imprimante::largeurtexte(const std::string& texte) const {
    return QFontMetricsF(impl->qpolice(), &impl->printer).horizontalAdvance(qtexte(texte)) /
           impl->parpoint();
}

double Imprimante::hauteurtexte(const std::string&) const {
    return QFontMetricsF(impl->qpolice(), &impl->printer).height() / impl->parpoint();
}

void Imprimante::ligne(double x1, double y1, double x2, double y2) {
    if (impl->fini) return;
    const double k = impl->parpoint();
    // The pen is 15 twips wide, but never thinner than one device unit.
    impl->peintre.setPen(QPen(impl->couleur, std::max(1.0, 15 * k)));
    impl->peintre.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    x = x2;
    y = y2;
}

void Imprimante::rectangle(double x1, double y1, double x2, double y2, Couleur fond) {
    if (impl->fini) return;
    const double k = impl->parpoint();
    impl->peintre.fillRect(QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)),
                           qcouleur(fond));
}

void Imprimante::nouvellepage() {
    if (impl->fini) return;
    impl->printer.newPage();
    x = 0;
    y = 0;
}

void Imprimante::findocument() {
    if (impl->fini) return;
    impl->fini = true;
    impl->peintre.end();
    // Only the fallback PDF is announced; a file chosen through imprimerverspdf is written
    // silently.
    if (impl->annonce)
        message(cp1252("Aucune imprimante n'est installée. Le document a été enregistré dans le "
                       "fichier :") +
                    "\r\n" + texteprogramme(QDir::toNativeSeparators(impl->pdf)),
                "Message", iconeinformation);
}

double Imprimante::largeurpage() const {
    // The page rectangle leaves out the printer's margins, while paperRect below covers the whole
    // sheet.
    return impl->printer.pageRect(QPrinter::DevicePixel).width() / impl->parpoint();
}
double Imprimante::hauteurpage() const {
    return impl->printer.pageRect(QPrinter::DevicePixel).height() / impl->parpoint();
}
double Imprimante::largeurpapier() const {
    return impl->printer.paperRect(QPrinter::DevicePixel).width() / impl->parpoint();
}
double Imprimante::hauteurpapier() const {
    return impl->printer.paperRect(QPrinter::DevicePixel).height() / impl->parpoint();
}
double Imprimante::margegauche() const {
    return impl->printer.pageRect(QPrinter::DevicePixel).left() / impl->parpoint();
}
double Imprimante::margehaut() const {
    return impl->printer.pageRect(QPrinter::DevicePixel).top() / impl->parpoint();
}
