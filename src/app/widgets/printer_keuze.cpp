#include "widgets/printer_keuze.h"

#include <QPrintDialog>
#include <QPrinter>

namespace veltrano::printer {
namespace {

Vervanger& vervanger() {
    static Vervanger v;
    return v;
}

} // namespace

bool kies(QWidget* ouder, QPrinter& printer, const QString& titel) {
    if (vervanger()) return vervanger()(printer);
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setWindowTitle(titel);
    return dialoog.exec() == QDialog::Accepted;
}

void zetVervanger(Vervanger v) {
    vervanger() = std::move(v);
}

} // namespace veltrano::printer
