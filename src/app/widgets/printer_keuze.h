#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace veltrano::printer {

// The platform's print dialog on `printer`: true when the user chose to print, with the printer set
// as chosen.
bool kies(QWidget* ouder, QPrinter& printer, const QString& titel);

// For tests: answers in place of the print dialog. It gets the printer (to point it at a file, for
// instance) and returns whether to print. An empty function restores the real dialog.
using Vervanger = std::function<bool(QPrinter&)>;
void zetVervanger(Vervanger vervanger);

} // namespace veltrano::printer
