/*
 * Builds the rows and cell texts of the catalogue table for one combination of conductor,
 * insulation and core count. catalogusRijen takes catalogue types at each standard cross-section
 * and adds the custom cables at other sizes. catalogusCel gives the text shown for each column,
 * and catalogusWaarde gives the figure the table sorts on.
 */
#include "data/catalogus_rijen.h"

#include "util/getal_format.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace veltrano {

std::vector<CatalogusRij> catalogusRijen(const KabelCatalogus& catalogus,
                                         std::span<const KabelSpec> eigenKabels,
                                         const CatalogusFilter& filter) {
    std::unordered_set<CatalogusSleutel, CatalogusSleutelHash> eigenSleutels;
    for (const KabelSpec& kabel : eigenKabels)
        eigenSleutels.insert(catalogusSleutel(kabel));

    const std::vector<double> standaard = standaardDoorsnedes(filter.geleider);
    std::vector<CatalogusRij> rijen;
    for (double mm2 : standaard) {
        const CatalogusSleutel sleutel{filter.geleider, filter.isolatie, mm2, filter.aantalAders};
        // The catalogue already holds the custom cables, so a custom cable at a standard size is
        // found here with its own values and is flagged eigen through its key.
        if (const KabelSpec* kabel = catalogus.zoek(sleutel))
            rijen.push_back({*kabel, eigenSleutels.contains(sleutel)});
    }
    for (const KabelSpec& kabel : eigenKabels) {
        const bool inFilter = kabel.geleider == filter.geleider && kabel.isolatie == filter.isolatie &&
                              kabel.aantalAders == filter.aantalAders;
        // A custom cable at a standard size is left out here because the first loop already added
        // it; sizes are compared by exact equality.
        const bool standaardMaat =
            std::find(standaard.begin(), standaard.end(), kabel.doorsnedemm2) != standaard.end();
        if (inFilter && !standaardMaat) rijen.push_back({kabel, true});
    }
    // Standard rows are already ascending. The stable sort slots the custom rows in by size and
    // keeps equal sizes in the order they were added.
    std::stable_sort(rijen.begin(), rijen.end(), [](const CatalogusRij& a, const CatalogusRij& b) {
        return a.kabel.doorsnedemm2 < b.kabel.doorsnedemm2;
    });
    return rijen;
}

std::string catalogusDoorsnede(double mm2) {
    // Infinity and NaN fail the isfinite test and take the one-decimal branch.
    if (std::isfinite(mm2) && mm2 == std::trunc(mm2)) return vast(mm2, 0);
    return vast(mm2, 1);
}

std::string catalogusCel(const KabelSpec& kabel, CatalogusKolom kolom) {
    switch (kolom) {
    case CatalogusKolom::doorsnede: return catalogusDoorsnede(kabel.doorsnedemm2);
    case CatalogusKolom::aders: return adersKort(kabel.aantalAders);
    case CatalogusKolom::rAc: return significant(kabel.rAcPerKm20C, 3);
    case CatalogusKolom::x: return vast(kabel.xAcPerKm, 3);
    case CatalogusKolom::izC: return vast(kabel.izC, 0);
    case CatalogusKolom::izE: return vast(kabel.izE, 0);
    case CatalogusKolom::buitendiameter: return vast(kabel.buitendiameter, 1);
    }
    // Reached only with a value outside the enumerators.
    return {};
}

double catalogusWaarde(const KabelSpec& kabel, CatalogusKolom kolom) {
    switch (kolom) {
    case CatalogusKolom::doorsnede: return kabel.doorsnedemm2;
    case CatalogusKolom::aders: return kabel.aantalAders;
    case CatalogusKolom::rAc: return kabel.rAcPerKm20C;
    case CatalogusKolom::x: return kabel.xAcPerKm;
    case CatalogusKolom::izC: return kabel.izC;
    case CatalogusKolom::izE: return kabel.izE;
    case CatalogusKolom::buitendiameter: return kabel.buitendiameter;
    }
    return 0;
}

} // namespace veltrano
