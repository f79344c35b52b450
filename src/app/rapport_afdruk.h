#pragma once

#include "tekening_paginas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace veltrano {

class AppLocalizations;

// A plain-text report laid out for paper: A4 pages with a header line and a numbered footer, the
// report itself in a monospaced font sized so that its rules fit (a longer line wraps), section titles
// kept with the blocks under them and the verdict with the lists after it. The same layout serves the PDF
// file and the printer.
namespace afdruk {

// What the line at the top of every page names, besides the application.
struct Kop {
    QString profiel;
    QString project; // empty when the report belongs to no project
    QString datum;
};

// How a report line takes part in the page layout.
struct RegelRol {
    // A page must not end after this line: a title, the rules around it, a column heading, the
    // first row under a title.
    bool houdBijVolgende = false;
    // Printed bold.
    bool titel = false;
};

// The roles of the lines of a report, read from its shape: rules of "─", "═" or "=", titles between
// or above rules, lines that open a block after an empty line ("FOUTEN:", an upper-case heading, the
// name above each report in a project report). A title is kept with its block down to the next empty
// line; a title between double rules (the verdict) with the "…:" lists that follow it.
std::vector<RegelRol> rollen(const QStringList& regels);

// A line split into pieces that each fit (`past`), broken at a blank where there is one; every piece
// after the first starts with a hanging indent: under the text after a bullet, under the value of a
// label padded with blanks, or four more than the line's own indent. A line that fits comes back whole.
QStringList breekAf(const QString& regel, const std::function<bool(const QString&)>& past);

// One report line as the paging sees it.
struct RegelMaat {
    int hoogte = 1; // printed lines, more than one when it was broken
    bool leeg = false;
    bool houdBijVolgende = false;
};

// The report lines of one page: [begin, eind).
struct Pagina {
    int begin = 0;
    int eind = 0;
    bool operator==(const Pagina&) const = default;
};

// Spreads the lines over pages of `perPagina` printed lines. A page ends early rather than after a
// line that must stay with the next one (unless the whole page is such a chain); empty lines are not
// carried to the top of a page. At least one page, also for an empty report.
std::vector<Pagina> verdeel(const std::vector<RegelMaat>& regels, int perPagina);

// A report with a drawing between two parts of its text (the network report: its title block, the
// single-line diagram, the rest). The drawing's pages follow the first part's and the second part
// starts on a page of its own after them; without a drawing the two parts run on as one text.
struct Inhoud {
    QString voor; // the whole report when there is nothing after it
    QString na;
    const TekeningPaginas* tekening = nullptr;
};

// Paints the report (its lines separated by line breaks) onto the device, one page after another,
// each with the header line and "pagina n van m" in the current language, counted over all pages,
// the drawing's included. The device's page layout gives paper and margins. False when nothing
// could be painted on the device.
bool drukAf(QPagedPaintDevice& apparaat, const Inhoud& inhoud, const Kop& kop, const AppLocalizations& t);
inline bool drukAf(QPagedPaintDevice& apparaat, const QString& rapport, const Kop& kop,
                   const AppLocalizations& t) {
    return drukAf(apparaat, Inhoud{rapport}, kop, t);
}

// The report as a PDF document (A4), whole, in memory.
QByteArray pdf(const Inhoud& inhoud, const Kop& kop, const QString& titel, const AppLocalizations& t);
inline QByteArray pdf(const QString& rapport, const Kop& kop, const QString& titel,
                      const AppLocalizations& t) {
    return pdf(Inhoud{rapport}, kop, titel, t);
}

// A4 upright with the margins of the report pages.
void zetPapier(QPagedPaintDevice& apparaat);

} // namespace afdruk
} // namespace veltrano
