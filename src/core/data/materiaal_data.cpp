/*
 * Holds the conductor, insulation and k tables and the lookups over them, including the gG
 * tripping-current interpolation. The small tables are read by casting a material enum to an
 * index, so each row sits at the position of the enumerator it belongs to.
 */
#include "data/materiaal_data.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace veltrano {

namespace {

constexpr std::array<GeleiderProp, 2> geleiderTabel{{
    {0.017241, 0.00393}, // koper
    {0.028264, 0.00403}, // aluminium
}};

constexpr std::array<IsolatieProp, 3> isolatieTabel{{
    {70, 160, 30}, // pvc
    {90, 250, 30}, // xlpe
    {90, 250, 30}, // epr
}};

constexpr double kTabel[2][3] = {
    {115, 143, 143}, // koper: pvc, xlpe, epr
    {76, 94, 94},    // aluminium
};

} // namespace

double GeleiderProp::rDc(double doorsnedeMm2, double temperatuurC) const {
    // The negated test also catches NaN, so zero, negative and NaN cross-sections all give
    // infinity.
    if (!(doorsnedeMm2 > 0)) return std::numeric_limits<double>::infinity();
    // Copper 2.5 mm² at 70 °C: 0.017241 × (1 + 0.00393 × 50) / 2.5 ≈ 0.00825 Ω/m.
    return rho20 * (1 + alpha20 * (temperatuurC - 20)) / doorsnedeMm2;
}

const GeleiderProp& geleiderProps(Geleidermateriaal geleider) {
    return geleiderTabel[static_cast<std::size_t>(geleider)];
}

const IsolatieProp& isolatieProps(Isolatiemateriaal isolatie) {
    return isolatieTabel[static_cast<std::size_t>(isolatie)];
}

double kWaarden(Geleidermateriaal geleider, Isolatiemateriaal isolatie) {
    return kTabel[static_cast<std::size_t>(geleider)][static_cast<std::size_t>(isolatie)];
}

double iec60228R20PerM(Geleidermateriaal geleider, double doorsnedeMm2) {
    std::span<const TabelRij> tabel = geleider == Geleidermateriaal::koper
                                          ? std::span<const TabelRij>(iec60228Cu)
                                          : std::span<const TabelRij>(iec60228Al);
    for (const auto& [s, ohmPerKm] : tabel) {
        if (s == doorsnedeMm2) return ohmPerKm / 1000;
    }
    // Unlisted sizes fall back to resistivity: copper 400 mm² gives 0.017241 / 400 ≈ 4.31e-5 Ω/m.
    return geleiderProps(geleider).rho20 / doorsnedeMm2;
}

double ggOpzoeken(std::span<const TabelRij> tabel, double inA) {
    for (const auto& [k, v] : tabel) {
        if (k == inA) return v;
    }
    if (tabel.empty()) return inA;
    // Interpolation works on a sorted copy, so a table need not be given in order.
    std::vector<TabelRij> rijen(tabel.begin(), tabel.end());
    std::sort(rijen.begin(), rijen.end());
    if (inA <= rijen.front().first) return rijen.front().second;
    if (inA >= rijen.back().first) return rijen.back().second;
    for (std::size_t i = 0; i + 1 < rijen.size(); ++i) {
        const auto& [k0, v0] = rijen[i];
        const auto& [k1, v1] = rijen[i + 1];
        // Linear between neighbours: ggData04 at 18 A gives 110 + (2 / 4) × 45 = 132.5 A.
        if (k0 <= inA && inA <= k1) return v0 + (inA - k0) / (k1 - k0) * (v1 - v0);
    }
    return inA; // only a NaN gets here
}

} // namespace veltrano
