/*
 * Generates the built-in cable types from two per-material base tables and serves them, built
 * once, as an insertion-ordered catalogue. It also supplies the option lists, defaults and labels
 * that the input screens offer per system type. Each base row expands into ten types, one per core
 * count 1 to 5 and insulation PVC or XLPE, and their name, diameter, AC resistance and capacities
 * are derived from the row. KabelCatalogus stores entries in a slot vector with a hash index from
 * key to slot. A removal leaves a gap, and the gaps are closed up later in one pass.
 */
#include "data/catalogus.h"

#include "util/getal_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

namespace veltrano {

namespace {

// One row per cross-section, shared by every core count and both insulations; voegMateriaalToe
// scales it for each combination.
struct BasisRij {
    double mm2;
    double r20;                          // Ω/km
    double x;                            // Ω/km
    double d;                            // mm, three-core PVC cable
    double kSkin;                        // skin-effect factor (copper only)
    double pvc2b, pvc3b, xlpe2b, xlpe3b; // method C capacities, A
};

constexpr std::array<BasisRij, 17> koperBasis{{
    {1.5, 13.3, 0.09, 8.0, 1.0, 19.5, 17.5, 24, 22},
    {2.5, 7.98, 0.085, 9.5, 1.0, 27, 24, 33, 30},
    {4, 4.95, 0.08, 11.0, 1.0, 36, 32, 45, 40},
    {6, 3.3, 0.079, 12.5, 1.0, 46, 41, 58, 51},
    {10, 1.91, 0.075, 15.0, 1.0, 63, 57, 80, 70},
    {16, 1.21, 0.073, 17.5, 1.0, 85, 76, 107, 94},
    {25, 0.78, 0.071, 21.0, 1.0, 112, 101, 138, 119},
    {35, 0.554, 0.07, 23.5, 1.0, 138, 125, 171, 147},
    {50, 0.387, 0.069, 26.5, 1.0, 168, 151, 209, 179},
    {70, 0.268, 0.067, 30.5, 1.01, 213, 192, 269, 229},
    {95, 0.193, 0.066, 35.0, 1.01, 258, 232, 328, 278},
    {120, 0.153, 0.065, 39.0, 1.01, 299, 269, 382, 322},
    {150, 0.124, 0.065, 43.5, 1.02, 344, 309, 441, 371},
    {185, 0.0991, 0.064, 48.5, 1.02, 392, 353, 506, 424},
    {240, 0.0754, 0.063, 55.0, 1.03, 461, 415, 599, 500},
    {300, 0.0601, 0.063, 61.0, 1.03, 530, 477, 693, 576},
    {400, 0.047, 0.062, 69.0, 1.05, 625, 562, 818, 675},
}};

// Aluminium has no skin-effect factor: its AC resistance equals R20.
constexpr std::array<BasisRij, 12> aluminiumBasis{{
    {16, 1.91, 0.073, 19.0, 1.0, 66, 59, 86, 75},
    {25, 1.2, 0.071, 22.5, 1.0, 87, 79, 110, 97},
    {35, 0.868, 0.07, 25.0, 1.0, 107, 97, 137, 120},
    {50, 0.641, 0.069, 28.5, 1.0, 131, 118, 167, 145},
    {70, 0.443, 0.067, 32.5, 1.0, 166, 150, 215, 185},
    {95, 0.32, 0.066, 37.5, 1.0, 201, 182, 262, 225},
    {120, 0.253, 0.065, 42.0, 1.0, 233, 210, 306, 261},
    {150, 0.206, 0.065, 46.5, 1.0, 268, 241, 353, 300},
    {185, 0.164, 0.064, 51.5, 1.0, 305, 276, 405, 344},
    {240, 0.125, 0.063, 59.0, 1.0, 359, 325, 479, 405},
    {300, 0.1, 0.063, 65.5, 1.0, 413, 373, 554, 466},
    {400, 0.0778, 0.062, 74.0, 1.0, 487, 434, 654, 546},
}};

// Scales the three-core diameter to other core counts. Counts outside 1 to 4, including zero and
// negatives, take 1.2.
constexpr double aderFactor(int aders) {
    switch (aders) {
    case 1: return 0.62;
    case 2: return 0.82;
    case 3: return 1.0;
    case 4: return 1.12;
    default: return 1.2;
    }
}

// Appends ten types per row. Core count is looped inside cross-section and insulation inside core
// count, so each cross-section gives 1-core PVC, 1-core XLPE, 2-core PVC and so on.
void voegMateriaalToe(std::vector<KabelSpec>& uit, Geleidermateriaal geleider,
                      std::span<const BasisRij> basis) {
    const bool koper = geleider == Geleidermateriaal::koper;
    for (const BasisRij& rij : basis) {
        for (int n = 1; n <= 5; ++n) {
            for (Isolatiemateriaal iso : {Isolatiemateriaal::pvc, Isolatiemateriaal::xlpe}) {
                const bool xlpe = iso == Isolatiemateriaal::xlpe;
                const double tweeBelast = xlpe ? rij.xlpe2b : rij.pvc2b;
                const double drieBelast = xlpe ? rij.xlpe3b : rij.pvc3b;
                // Single-core types take the two-loaded figure plus 5 %, two-core types the
                // two-loaded figure, and three to five cores the three-loaded one. For 2.5 mm²
                // copper PVC single-core, iC = 27 × 1.05 = 28.35.
                const double iC = n == 1 ? tweeBelast * 1.05 : n == 2 ? tweeBelast : drieBelast;
                // Only single-core types carry three-loaded capacities; the others get 0 in izC3
                // and izE3.
                const double iC3 = n == 1 ? drieBelast : 0.0;
                const double factorE = xlpe ? 1.3 : 1.25;

                KabelSpec k;
                k.naam = kabelNaam(rij.mm2, geleider, iso, n);
                k.doorsnedemm2 = rij.mm2;
                k.aantalAders = n;
                k.geleider = geleider;
                k.isolatie = iso;
                // XLPE types are 5 % wider: 2.5 mm² XLPE 5-core gives 9.5 × 1.05 × 1.2 = 11.97 mm.
                k.buitendiameter = xlpe ? rij.d * 1.05 * aderFactor(n) : rij.d * aderFactor(n);
                k.rAcPerKm20C = koper ? rij.r20 * rij.kSkin : rij.r20;
                k.xAcPerKm = rij.x;
                // Rounded to whole amperes (halves away from zero) only at the end.
                k.izC = std::round(iC);
                // Continuing the 2.5 mm² example: izC = 28, izE = round(28.35 × 1.25 = 35.44) =
                // 35, izC3 = 24 and izE3 = round(24 × 1.25) = 30.
                k.izE = std::round(iC * factorE);
                k.izC3 = std::round(iC3);
                k.izE3 = std::round(iC3 * factorE);
                uit.push_back(std::move(k));
            }
        }
    }
}

} // namespace

// Folds the enums and the core count into the hash of the cross-section by multiplying by 31 and
// adding, so keys that differ in any field usually hash apart.
std::size_t CatalogusSleutelHash::operator()(const CatalogusSleutel& s) const noexcept {
    std::size_t h = std::hash<double>{}(s.doorsnedemm2);
    h = h * 31 + static_cast<std::size_t>(s.geleider);
    h = h * 31 + static_cast<std::size_t>(s.isolatie);
    h = h * 31 + static_cast<std::size_t>(s.aantalAders);
    return h;
}

const KabelSpec* KabelCatalogus::zoek(const CatalogusSleutel& sleutel) const {
    auto it = index_.find(sleutel);
    // An index entry always names an engaged slot, because removal clears the slot and erases its
    // entry together, and compaction rewrites every index.
    return it == index_.end() ? nullptr : &plaatsen_[it->second]->second;
}

void KabelCatalogus::zet(const CatalogusSleutel& sleutel, KabelSpec kabel) {
    auto it = index_.find(sleutel);
    if (it != index_.end()) {
        // An existing key keeps its slot, so the order and the other indices are untouched.
        plaatsen_[it->second]->second = std::move(kabel);
        return;
    }
    index_.emplace(sleutel, plaatsen_.size());
    plaatsen_.emplace_back(Entry{sleutel, std::move(kabel)});
}

bool KabelCatalogus::verwijder(const CatalogusSleutel& sleutel) {
    auto it = index_.find(sleutel);
    if (it == index_.end()) return false;
    plaatsen_[it->second].reset();
    index_.erase(it);
    // Compacts only when the slots exceed twice the live count. Starting from 5 full slots, the
    // first two removals (5 > 8, 5 > 6) do not compact; the third (5 > 4) does.
    if (plaatsen_.size() > 2 * index_.size()) {
        std::size_t naar = 0;
        // Moves each live entry down to the next free position in order and rewrites its index.
        // The resize then drops the tail, which holds the gaps and the moved-from slots.
        for (auto& plaats : plaatsen_) {
            if (!plaats) continue;
            index_[plaats->first] = naar;
            // Skips moving a slot onto itself while no gap has been passed yet.
            if (&plaatsen_[naar] != &plaats) plaatsen_[naar] = std::move(plaats);
            ++naar;
        }
        plaatsen_.resize(naar);
    }
    return true;
}

std::vector<KabelCatalogus::Entry> KabelCatalogus::entries() const {
    std::vector<Entry> uit;
    uit.reserve(index_.size());
    for (const auto& plaats : plaatsen_) {
        if (plaats) uit.push_back(*plaats);
    }
    return uit;
}

std::vector<KabelSpec> bouwCatalogus() {
    std::vector<KabelSpec> kabels;
    // 17 copper rows and 12 aluminium rows give 10 types each: 170 + 120 = 290.
    kabels.reserve(290);
    voegMateriaalToe(kabels, Geleidermateriaal::koper, koperBasis);
    voegMateriaalToe(kabels, Geleidermateriaal::aluminium, aluminiumBasis);
    return kabels;
}

const KabelCatalogus& standaardCatalogus() {
    // Built on the first call only; a function-local static is initialised once, even with
    // concurrent callers.
    static const KabelCatalogus catalogus = [] {
        KabelCatalogus c;
        for (KabelSpec& k : bouwCatalogus()) {
            // The key is taken before k is moved from.
            CatalogusSleutel s = catalogusSleutel(k);
            c.zet(s, std::move(k));
        }
        return c;
    }();
    return catalogus;
}

// Same values as the mm2 columns of the base tables.
std::vector<double> standaardDoorsnedes(Geleidermateriaal geleider) {
    if (geleider == Geleidermateriaal::koper) {
        return {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400};
    }
    return {16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400};
}

std::vector<int> adersOpties(Systeemtype systeem) {
    switch (systeem) {
    case Systeemtype::ac1Fase: return {1, 2, 3};
    case Systeemtype::ac3Fase: return {1, 3, 4, 5};
    case Systeemtype::dc2Draad: return {1, 2};
    case Systeemtype::dcAarde: return {1};
    }
    // Reached only with a value outside the enumerators.
    return {1};
}

int standaardAders(Systeemtype systeem) {
    switch (systeem) {
    case Systeemtype::ac1Fase: return 3;
    case Systeemtype::ac3Fase: return 5;
    case Systeemtype::dc2Draad: return 2;
    case Systeemtype::dcAarde: return 1;
    }
    return 1;
}

std::vector<int> geleidersPerKringOpties(Systeemtype systeem) {
    if (systeem == Systeemtype::ac3Fase) return {3, 4, 5};
    return {2, 3};
}

int standaardGeleidersPerKring(Systeemtype systeem) {
    return systeem == Systeemtype::ac3Fase ? 5 : 2;
}

std::optional<double> standaardSpanningV(Systeemtype systeem) {
    switch (systeem) {
    case Systeemtype::ac1Fase: return 230;
    case Systeemtype::ac3Fase: return 400;
    case Systeemtype::dc2Draad:
    case Systeemtype::dcAarde: break;
    }
    return std::nullopt;
}

// For three-phase, any count other than 3 or 4 gets the five-conductor suffix. Otherwise only 2
// gives L + N, and every other count adds PE.
std::string geleidersSuffix(Systeemtype systeem, int geleiders) {
    if (systeem == Systeemtype::ac3Fase) {
        switch (geleiders) {
        case 3: return "  (L1 + L2 + L3)";
        case 4: return "  (L1 + L2 + L3 + N)";
        default: return "  (L1 + L2 + L3 + N + PE)";
        }
    }
    return geleiders == 2 ? "  (L + N)" : "  (L + N + PE)";
}

std::string kabelNaam(double doorsnedemm2, Geleidermateriaal geleider, Isolatiemateriaal isolatie,
                      int aders) {
    std::string naam = doorsnedeLabel(doorsnedemm2);
    naam += " mm² ";
    naam += omschrijving(geleider);
    naam += ' ';
    naam += omschrijving(isolatie);
    naam += ' ';
    naam += adersKort(aders);
    return naam;
}

std::string adersKort(int aders) {
    return std::to_string(aders) + "×";
}

std::vector<Isolatiemateriaal> isolatieOpties(Isolatiemateriaal huidig,
                                              std::span<const KabelSpec> eigenKabels) {
    std::vector<Isolatiemateriaal> opties{Isolatiemateriaal::pvc, Isolatiemateriaal::xlpe};
    const bool eigenEpr = std::any_of(eigenKabels.begin(), eigenKabels.end(), [](const KabelSpec& k) {
        return k.isolatie == Isolatiemateriaal::epr;
    });
    // EPR is added once, after PVC and XLPE, whichever of the two conditions holds.
    if (huidig == Isolatiemateriaal::epr || eigenEpr) opties.push_back(Isolatiemateriaal::epr);
    return opties;
}

std::vector<double> doorsnedeOpties(Geleidermateriaal geleider, std::span<const KabelSpec> eigenKabels) {
    std::vector<double> opties = standaardDoorsnedes(geleider);
    for (const KabelSpec& kabel : eigenKabels) {
        if (kabel.geleider == geleider) opties.push_back(kabel.doorsnedemm2);
    }
    std::sort(opties.begin(), opties.end());
    // Deduplication compares exactly, so a custom 2.5 and the standard 2.5 appear once, while
    // 2.50001 stays a separate entry.
    opties.erase(std::unique(opties.begin(), opties.end()), opties.end());
    return opties;
}

std::string adersLabel(int aders) {
    switch (aders) {
    case 1: return "1-aderig  (singel)";
    case 2: return "2-aderig  (L + N)";
    case 3: return "3-aderig  (L + N + PE  /  3L)";
    case 4: return "4-aderig  (3L + N)";
    case 5: return "5-aderig  (3L + N + PE)";
    // Counts outside 1 to 5 get a bare number label.
    default: return std::to_string(aders) + "-aderig";
    }
}

} // namespace veltrano
