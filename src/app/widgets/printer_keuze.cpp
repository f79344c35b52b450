/*
 * Asks which printer to use: through Omgeving::printerKeuze when that callback is set, otherwise
 * through the platform print dialog.
 */
#include "widgets/printer_keuze.h"

#include "omgeving.h"

#include <QPrintDialog>
#include <QPrinter>

namespace veltrano::printer {

bool kies(QWidget* ouder, const Omgeving& omg, QPrinter& printer, const QString& titel) {
    if (omg.printerKeuze) return omg.printerKeuze(printer);
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setWindowTitle(titel);
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace veltrano::printer
