#pragma once

#include "data/catalogus.h"
#include "models/enums.h"
#include "models/kabel_spec.h"

#include <span>
#include <string>
#include <vector>

namespace veltrano {

// One combination of the catalogue table's filters.
struct CatalogusFilter {
    Geleidermateriaal geleider = Geleidermateriaal::koper;
    Isolatiemateriaal isolatie = Isolatiemateriaal::pvc;
    int aantalAders = 5;
};

// A row of the catalogue table: a cable type, and whether its key belongs to a custom cable.
struct CatalogusRij {
    KabelSpec kabel;
    bool eigen = false;

    bool operator==(const CatalogusRij&) const = default;
};

// The rows for one filter, ascending by cross-section: every standard cross-section of the conductor
// for which the catalogue holds a type (a custom cable written over a built-in type takes its place),
// then the custom cables of the filter at other cross-sections. `eigenKabels` are the custom cables,
// which the catalogue already holds.
std::vector<CatalogusRij> catalogusRijen(const KabelCatalogus& catalogus,
                                         std::span<const KabelSpec> eigenKabels,
                                         const CatalogusFilter& filter);

// The figures of the table, in column order.
enum class CatalogusKolom { doorsnede, aders, rAc, x, izC, izE, buitendiameter };
inline constexpr int aantalCatalogusKolommen = 7;

// A cell as the table writes it: the cross-section whole or with one decimal ("25", "2.5"), the cores
// as "5×", R_ac to 3 significant digits, X with 3 decimals, the currents whole and the diameter with 1
// decimal.
std::string catalogusCel(const KabelSpec& kabel, CatalogusKolom kolom);
// The figure behind a cell, by which the table sorts.
double catalogusWaarde(const KabelSpec& kabel, CatalogusKolom kolom);

// The cross-section column: without decimal point when whole, otherwise with exactly one decimal.
std::string catalogusDoorsnede(double mm2);

} // namespace veltrano
