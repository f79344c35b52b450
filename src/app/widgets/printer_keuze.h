#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace veltrano {

struct Omgeving;

namespace printer {

// The platform's print dialog on `printer`: true when the user chose to print, with the printer set
// as chosen. Tests answer in its place through Omgeving::printerKeuze.
bool kies(QWidget* ouder, const Omgeving& omg, QPrinter& printer, const QString& titel);

} // namespace printer
} // namespace veltrano
