#pragma once

#include <QByteArray>

class QWidget;

namespace veltrano {

class AppLocalizations;
struct Omgeving;
struct SchemaInhoud;

// The single-line diagram written to a file: an SVG drawing at full size, or a PDF of A4 pages
// (landscape) with the drawing in vector form, scaled and cut over pages as the printed report does.
namespace eenlijnschema_uitvoer {

QByteArray svg(const SchemaInhoud& inhoud, const AppLocalizations& t);
// Empty when nothing could be painted.
QByteArray pdf(const SchemaInhoud& inhoud, const AppLocalizations& t);

// Asks for a file and writes the drawing there, whole or not at all: SVG for a name ending in ".svg",
// PDF otherwise. The message bar says which file was written, or why it was not.
void exporteer(QWidget* ouder, const Omgeving& omg, const SchemaInhoud& inhoud);

} // namespace eenlijnschema_uitvoer
} // namespace veltrano
