#pragma once

#include <QString>

namespace veltrano::bestand {

// A name made fit for a file: the characters that a file system refuses or gives a meaning
// (/ \ : * ? " < > | and control characters) become "-", runs of white space one blank, blanks and
// dots at either end are dropped, and a name longer than 120 characters is shortened. Empty when
// nothing usable is left.
QString veiligeNaam(const QString& naam);

} // namespace veltrano::bestand
