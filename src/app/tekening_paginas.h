#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace veltrano::afdruk {

// A drawing laid out over whole pages of a printed report (the single-line diagram of a network):
// the report's paging asks how many pages it needs and has it paint each one into the area between
// the page's header and footer. Sizes are in logical pixels, whatever the paper's device: the painter
// is scaled to match.
class TekeningPaginas {
public:
    static constexpr double eenhedenPerInch = 96;

    virtual ~TekeningPaginas() = default;
    // The number of pages the drawing needs on a page area of this size, at least one.
    virtual int aantalPaginas(const QSizeF& vlak) const = 0;
    // Paints page `pagina` (from 0) into `vlak`.
    virtual void tekenPagina(QPainter& p, int pagina, const QRectF& vlak) const = 0;
};

} // namespace veltrano::afdruk
