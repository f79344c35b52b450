#pragma once

#include "models/enums.h"
#include "util/json.h"

#include <string>

namespace veltrano {

// One cable type of the catalogue.
struct KabelSpec {
    std::string naam;
    double doorsnedemm2 = 0;
    int aantalAders = 1;
    Geleidermateriaal geleider = Geleidermateriaal::koper;
    Isolatiemateriaal isolatie = Isolatiemateriaal::pvc;
    double buitendiameter = 0; // mm
    double rAcPerKm20C = 0;    // Ω/km, one conductor at 20 °C
    double xAcPerKm = 0;       // Ω/km at 50 Hz
    double izC = 0;            // A at 30 °C, method C (two loaded conductors, or three for 3 to 5 cores)
    double izE = 0;            // A, method E (free air)
    double izC3 = 0;           // A, single-core cables in a three-phase circuit, method C; 0 for multi-core
    double izE3 = 0;           // A, the same for method E

    bool operator==(const KabelSpec&) const = default;

    Json toJson() const;
    static KabelSpec fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

// Catalogue key: material, insulation, cross-section (an exact real) and number of cores.
struct CatalogusSleutel {
    Geleidermateriaal geleider;
    Isolatiemateriaal isolatie;
    double doorsnedemm2;
    int aantalAders;

    bool operator==(const CatalogusSleutel& o) const {
        return geleider == o.geleider && isolatie == o.isolatie && doorsnedemm2 == o.doorsnedemm2 &&
               aantalAders == o.aantalAders;
    }
};

CatalogusSleutel catalogusSleutel(const KabelSpec& kabel);

} // namespace veltrano
