/*
 * Turns a single-line diagram into a file held in memory: an SVG at the layout's full size, or a
 * landscape A4 PDF cut over pages. svg paints the background and the whole drawing onto an SVG
 * generator that writes into a QBuffer. pdf lets EenlijnschemaPaginas split the drawing at the
 * writer's resolution, and draws a title header and a "page i of n" footer around each page's
 * part. exporteer picks the format from the extension of the chosen name and reports through the
 * message bar. An empty byte array from either renderer counts as a failure.
 */
#include "screens/boom/eenlijnschema_uitvoer.h"

#include "l10n/app_localizations.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/boom/eenlijnschema_paginas.h"
#include "screens/boom/eenlijnschema_tekening.h"
#include "thema.h"
#include "util/bestandsnaam.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace veltrano::eenlijnschema_uitvoer {

namespace {

// The name of the network on one line, for a title.
QString titel(const SchemaInhoud& inhoud, const AppLocalizations& t) {
    // The localized diagram title and the network name, joined by a spaced dash.
    return qs(t.schemaTitel()) + QStringLiteral(" — ") + inhoud.naam;
}

} // namespace

QByteArray svg(const SchemaInhoud& inhoud, const AppLocalizations& t) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF grootte = inhoud.indeling.grootte();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The pixel size is rounded up so that a fractional drawing is not cut off: 800.2 × 600 gives
    // 801 × 600. The view box keeps the exact size.
    generator.setSize(
        QSize(static_cast<int>(std::ceil(grootte.width())), static_cast<int>(std::ceil(grootte.height()))));
    generator.setViewBox(QRectF(QPointF(0, 0), grootte));
    // The generator writes its title and description into the file as they are (Qt 6.4): a name
    // holding "&" or "<" would make the file unreadable.
    generator.setTitle(titel(inhoud, t).toHtmlEscaped());
    generator.setDescription(qs(t.afdrukAppNaam()).toHtmlEscaped());
    // The generator uses this resolution together with the pixel size to state the drawing's
    // physical size.
    generator.setResolution(96);
    QPainter p;
    // An empty result tells exporteer that nothing was painted, and exporteer reports the path as
    // the reason.
    if (!p.begin(&generator)) return {};
    p.fillRect(QRectF(QPointF(0, 0), grootte), thema::kleur::oppervlak);
    // Default view settings: no section highlighted and a scale of 1.
    tekenSchema(p, inhoud, t, QRectF(QPointF(0, 0), grootte), {});
    p.end();
    return uit;
}

QByteArray pdf(const SchemaInhoud& inhoud, const AppLocalizations& t) {
    QByteArray uit;
    {
        QBuffer buffer(&uit);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter schrijver(&buffer);
        schrijver.setTitle(titel(inhoud, t));
        schrijver.setCreator(qs(t.afdrukAppNaam()));
        schrijver.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                            QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // Pages are laid out in the writer's device pixels, so the page split follows its dpi.
        const double dpi = schrijver.resolution();
        const EenlijnschemaPaginas paginas(inhoud, t, dpi);
        QPainter p;
        if (!p.begin(&schrijver)) return {};
        const QRectF pagina(QPointF(0, 0),
                            QSizeF(schrijver.pageLayout().paintRectPixels(schrijver.resolution()).size()));
        QFont kopFont = thema::font(12);
        // Header and footer text is set at 9 points whatever size the theme font was made with.
        kopFont.setPointSizeF(9);
        p.setFont(kopFont);
        // A header line above the drawing, a footer line below it.
        const double regel = p.fontMetrics().height();
        // Two text lines are reserved at the top and two at the bottom. The header and footer each
        // fill one of them, and the other stays as a gap.
        const QRectF vlak = pagina.adjusted(0, 2 * regel, 0, -2 * regel);
        // The page count follows from how the drawing fits into this smaller area.
        const int aantal = paginas.aantalPaginas(vlak.size());
        for (int i = 0; i < aantal; ++i) {
            // A new page is started only between pages; the writer already opens the first one.
            if (i > 0) schrijver.newPage();
            // Pen and font are set again on each page, so the header does not depend on what the
            // previous page's drawing left on the painter.
            p.setPen(thema::kleur::opOppervlakVariant);
            p.setFont(kopFont);
            p.drawText(QRectF(pagina.left(), pagina.top(), pagina.width(), regel),
                       Qt::AlignLeft | Qt::AlignTop, titel(inhoud, t));
            p.drawText(QRectF(pagina.left(), pagina.bottom() - regel, pagina.width(), regel),
                       Qt::AlignRight | Qt::AlignBottom, qs(t.paginaVan(i + 1, aantal)));
            paginas.tekenPagina(p, i, vlak);
        }
        p.end();
    }
    return uit;
}

void exporteer(QWidget* ouder, const Omgeving& omg, const SchemaInhoud& inhoud) {
    const AppLocalizations t = omg.t();
    // The suggested name is the network name plus the localized file word, made safe for a file
    // name, with that word alone as the fallback. PDF is the default extension.
    const QString voorstel =
        qs(veiligeBestandsnaam(ss(inhoud.naam) + " " + std::string(t.schemaBestandNaam()),
                               t.schemaBestandNaam())) +
        QStringLiteral(".pdf");
    const QString pad =
        bestand::kiesOpslaan(ouder, omg, qs(t.schemaExporteren()), voorstel, qs(t.schemaFilter()));
    // An empty path means the dialog was cancelled; nothing is written or reported.
    if (pad.isEmpty()) return;
    // The test ignores case: "schema.SVG" gives SVG, and any other name, including one without an
    // extension, gives PDF.
    const bool alsSvg = pad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const QByteArray inhoudBestand = alsSvg ? svg(inhoud, t) : pdf(inhoud, t);
    // An empty rendering is reported with the path as its reason. Otherwise schrijfHeel returns an
    // empty string on success, or the error text.
    const QString fout = inhoudBestand.isEmpty() ? pad : bestand::schrijfHeel(pad, inhoudBestand);
    if (!fout.isEmpty()) {
        // Failures pass 8000 to the message bar; successes use its default.
        omg.melding.toon(qs(alsSvg ? t.exporterenMislukt(ss(fout)) : t.pdfMislukt(ss(fout))), 8000);
        return;
    }
    const std::string bestand = ss(QDir::toNativeSeparators(pad));
    // An SVG success names the full native path, a PDF success only the file name.
    omg.melding.toon(
        qs(alsSvg ? t.bestandOpgeslagen(bestand) : t.pdfOpgeslagen(ss(QFileInfo(pad).fileName()))));
}

} // namespace veltrano::eenlijnschema_uitvoer
