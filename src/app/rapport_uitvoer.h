#pragma once

#include "rapport_afdruk.h"
#include "util/datum_tijd.h"

#include <QString>
#include <string>

class QWidget;

namespace veltrano {

struct Omgeving;

// What the PDF and print buttons of the results and project screens do with a report.
namespace rapport_uitvoer {

struct Rapport {
    QString tekst; // the report as the copy button gives it: the first part and `na` joined
    // A report printed with a drawing between two parts (the network report) has its second part
    // here, and the drawing: the first part then ends where `na` begins.
    QString na;
    const afdruk::TekeningPaginas* tekening = nullptr;
    afdruk::Kop kop;
    // The project or calculation: the document's title and the start of the file name proposed.
    QString naam;
    LokaleTijd moment;
};

// A report with the header of the active profile, dated `moment`; `project` is empty for a report
// that belongs to no project.
Rapport maak(const Omgeving& omg, std::string tekst, const QString& project, const QString& naam,
             LokaleTijd moment);

// The same for a report in two parts with a drawing between them on paper; no drawing yet (nullptr)
// prints the two parts as one text.
Rapport maak(const Omgeving& omg, std::string voor, std::string na, const afdruk::TekeningPaginas* tekening,
             const QString& project, const QString& naam, LokaleTijd moment);

// "Aanvoer hal 2 2026-12-14.pdf": the name made fit for a file, and the date.
QString voorgesteldeBestandsnaam(const QString& naam, LokaleTijd moment);

// Asks for a file and writes the report there as a PDF, whole or not at all. The message bar says
// which file was written, or why it was not.
void bewaarAlsPdf(QWidget* ouder, const Omgeving& omg, const Rapport& rapport);

// Asks for a printer in the print dialog and prints the report there.
void drukAf(QWidget* ouder, const Omgeving& omg, const Rapport& rapport);

} // namespace rapport_uitvoer
} // namespace veltrano
