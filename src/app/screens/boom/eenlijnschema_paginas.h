#pragma once

#include "l10n/app_localizations.h"
#include "screens/boom/eenlijnschema_tekening.h"
#include "tekening_paginas.h"

#include <QRectF>
#include <vector>

namespace veltrano {

// The single-line diagram over the pages of a printed report. On screen a drawing unit is a logical
// pixel (1/96 inch); on paper the drawing is printed at most at that size, scaled down to fit one
// page as long as its smallest text (12 units, 9 pt at full size) stays at 6 pt or more, that is down
// to two thirds of full size. A drawing that would need more is printed at two thirds and cut into
// pages along its columns and rows, read left to right, then top to bottom.
class EenlijnschemaPaginas final : public afdruk::TekeningPaginas {
public:
    // Smallest print scale against full size: 12-unit text at 6 pt.
    static constexpr double kleinsteSchaal = 2.0 / 3.0;

    // `eenhedenPerInch`: the resolution of the painter's units on the pages to be painted (1200 for
    // a QPdfWriter as made, the printer's resolution for a printer).
    EenlijnschemaPaginas(SchemaInhoud inhoud, AppLocalizations t, double eenhedenPerInch);

    int aantalPaginas(const QSizeF& vlak) const override;
    void tekenPagina(QPainter& p, int pagina, const QRectF& vlak) const override;

    // How the drawing is spread over page areas of this size: the scale against full size, and the
    // parts of the drawing (in drawing units) that go on each page, in page order.
    struct Verdeling {
        double schaal = 1;
        std::vector<QRectF> delen;
    };
    Verdeling verdeling(const QSizeF& vlak) const;

private:
    SchemaInhoud inhoud_;
    AppLocalizations t_;
    double eenhedenPerInch_;
};

} // namespace veltrano
