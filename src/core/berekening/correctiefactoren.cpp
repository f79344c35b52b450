/*
 * Computes the derating factors of a cable's current-carrying capacity: laying method, ambient
 * temperature, grouping in a bundle, soil thermal resistivity and the third harmonic. Values come
 * from constant tables and are interpolated linearly between entries for cables side by side and
 * for soil. bundelFactoren combines the horizontal and vertical factors at the governing position
 * and at a corner. derdeHarmonische decides whether the neutral current replaces the phase current
 * as the design current.
 */
#include "berekening/correctiefactoren.h"

#include "data/materiaal_data.h"

#include <array>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

// clang-format off
constexpr std::array<std::pair<int, double>, 12> horizontaalTabel{{
    {1, 1.0}, {2, 0.8}, {3, 0.7}, {4, 0.65}, {5, 0.6}, {6, 0.57}, {7, 0.54}, {8, 0.52}, {9, 0.5},
    {12, 0.45}, {16, 0.41}, {20, 0.38},
}};
// clang-format on

constexpr std::array<double, 10> verticaalTabel{1.0, 0.87, 0.79, 0.72, 0.66, 0.61, 0.57, 0.53, 0.5, 0.47};

// clang-format off
constexpr std::array<std::pair<double, double>, 6> grondTabel{{
    {0.5, 1.28}, {0.7, 1.13}, {1.0, 1.0}, {1.5, 0.86}, {2.0, 0.76}, {2.5, 0.68},
}};
// clang-format on

} // namespace

// Methods a1 to b2 lower the capacity and c, d1 and d2 leave it unchanged. Methods e, f and g
// raise it, more for insulation other than PVC.
double Correctiefactoren::fLegging(Leggingswijze legging, Isolatiemateriaal isolatie) {
    switch (legging) {
    case Leggingswijze::a1: return 0.70;
    case Leggingswijze::a2: return 0.72;
    case Leggingswijze::b1: return 0.82;
    case Leggingswijze::b2: return 0.87;
    case Leggingswijze::c:
    case Leggingswijze::d1:
    case Leggingswijze::d2: return 1.0;
    case Leggingswijze::e:
    case Leggingswijze::f:
    case Leggingswijze::g: return isolatie == Isolatiemateriaal::pvc ? 1.25 : 1.30;
    }
    // Reached only by a value outside the listed enumerators.
    return 1.0;
}

double Correctiefactoren::fHorizontaalBundeling(int n) {
    // A count of one or less is no grouping.
    if (n <= 1) return 1.0;
    for (std::size_t i = 0; i < horizontaalTabel.size(); ++i) {
        const auto [k, v] = horizontaalTabel[i];
        if (k == n) return v;
        // Between two table counts the factor is interpolated: n = 10 lies between 9 (0.5) and 12
        // (0.45), giving 0.5 + 1/3 × (−0.05) ≈ 0.483.
        if (k > n) {
            const auto [k0, v0] = horizontaalTabel[i - 1];
            return v0 + static_cast<double>(n - k0) / (k - k0) * (v - v0);
        }
    }
    // Beyond 20 cables side by side the factor stays at the last table value.
    return 0.38;
}

double Correctiefactoren::fVerticalStapeling(int n) {
    if (n <= 1) return 1.0;
    // Counts of 2 to 10 index the table directly, e.g. n = 3 gives 0.79.
    if (n <= 10) return verticaalTabel[static_cast<std::size_t>(n - 1)];
    // Above 10 layers the factor decays from 0.47 by e^(−0.05) per layer, but not below 0.4. For n
    // = 20, 0.47 × e^(−0.5) ≈ 0.285, so 0.4 is returned.
    return std::max(0.4, 0.47 * std::exp(-0.05 * (static_cast<double>(n) - 10)));
}

double effectieveOmgevingstemp(const Invoer& invoer) {
    // Buried methods use the soil temperature; all others use the air temperature plus the sun
    // surcharge.
    if (isIngegraven(invoer.legging)) return invoer.grondtempC;
    return invoer.omgevingstempC + invoer.zonlichtToeslagK;
}

double fTemperatuur(double thetaMax, double thetaEff) {
    // 30 °C is the reference temperature of the capacity tables.
    if (thetaMax - 30 > 0 && thetaMax - thetaEff > 0)
        return std::sqrt((thetaMax - thetaEff) / (thetaMax - 30));
    return 0;
}

double fGrond(double lambda) {
    if (lambda <= 0.5) return 1.28;
    if (lambda >= 2.5) return 0.68;
    // Example: a resistivity of 1.2 lies between 1.0 (1.0) and 1.5 (0.86), giving 1.0 + 0.2/0.5 ×
    // (−0.14) = 0.944.
    for (std::size_t i = 0; i + 1 < grondTabel.size(); ++i) {
        const auto [l0, f0] = grondTabel[i];
        const auto [l1, f1] = grondTabel[i + 1];
        if (l0 <= lambda && lambda <= l1) return f0 + (lambda - l0) / (l1 - l0) * (f1 - f0);
    }
    return 1.0; // only a NaN gets here
}

BundelFactoren bundelFactoren(const Invoer& invoer) {
    BundelFactoren b;
    if (!invoer.bundel) return b;
    const BundelConfig& c = *invoer.bundel;
    // The product is formed in long long so large counts cannot overflow int. A single cable, or a
    // zero or negative count, leaves the factors at their inactive defaults.
    if (static_cast<long long>(c.nHorizontaal) * c.nVerticaal <= 1) return b;
    b.actief = true;
    b.fH = Correctiefactoren::fHorizontaalBundeling(c.nHorizontaal);
    b.fV = Correctiefactoren::fVerticalStapeling(c.nVerticaal);
    b.fBundel = b.fH * b.fV;
    // A corner cable has at most one neighbour in each direction, so it uses the factors for two.
    // A 4 × 3 bundle gives 0.8 × 0.87 = 0.696 at the corner, against 0.65 × 0.79 ≈ 0.514 at the
    // governing position.
    b.fBundelHoek = (c.nHorizontaal > 1 ? Correctiefactoren::fHorizontaalBundeling(2) : 1.0) *
                    (c.nVerticaal > 1 ? Correctiefactoren::fVerticalStapeling(2) : 1.0);
    const BundelPositie positie = maatgevendePositie(c);
    b.kolom = positie.kolom;
    b.laag = positie.laag;
    return b;
}

// Example: 4 × 3 gives column 3 and layer 2; 5 × 1 gives column 3 and layer 1.
BundelPositie maatgevendePositie(const BundelConfig& bundel) {
    // Integer division truncates toward zero.
    return {bundel.nHorizontaal / 2 + 1, bundel.nVerticaal / 2 + 1};
}

bool harmonischeRegelMogelijk(Systeemtype systeem, int aantalAders) {
    // The rule applies only to three-phase systems with four or five cores.
    return systeem == Systeemtype::ac3Fase && (aantalAders == 4 || aantalAders == 5);
}

bool harmonischeRegelVanToepassing(const Invoer& invoer) {
    return harmonischeRegelMogelijk(invoer.systeem, invoer.aantalAders) && invoer.derdeHarmonischePct > 0;
}

HarmonischeZone harmonischeZone(double h) {
    // Zero, negative and NaN values fall in no zone.
    if (!(h > 0)) return HarmonischeZone::geen;
    if (h <= 15) return HarmonischeZone::tot15;
    if (h <= 33) return HarmonischeZone::tot33;
    if (h <= 45) return HarmonischeZone::tot45;
    return HarmonischeZone::boven45;
}

double fHarmonisch(HarmonischeZone zone) {
    // From above 15 % up to 45 % the capacity is reduced by 0.86. Above 45 % the neutral governs
    // and the factor stays 1.0.
    return zone == HarmonischeZone::tot33 || zone == HarmonischeZone::tot45 ? 0.86 : 1.0;
}

bool nulpuntMaatgevend(HarmonischeZone zone) {
    return zone == HarmonischeZone::tot45 || zone == HarmonischeZone::boven45;
}

double nulpuntsstroomA(double h, double faseStroomA) {
    // The third harmonics of the three phases add in the neutral: 20 % at 100 A gives 3 × 0.2 ×
    // 100 = 60 A.
    return 3 * (h / 100) * faseStroomA;
}

HarmonischeRegel derdeHarmonische(const Invoer& invoer, double iFase) {
    HarmonischeRegel r;
    r.iDesign = iFase;
    if (!harmonischeRegelVanToepassing(invoer)) return r;
    const double h = invoer.derdeHarmonischePct;
    const HarmonischeZone zone = harmonischeZone(h);
    r.iNeutraal = nulpuntsstroomA(h, iFase);
    r.fHarm = fHarmonisch(zone);
    r.nulpuntMaatgevend = nulpuntMaatgevend(zone);
    // Above 33 % the neutral current becomes the design current, e.g. 40 % of 100 A gives 120 A.
    if (r.nulpuntMaatgevend) r.iDesign = r.iNeutraal;
    return r;
}

} // namespace veltrano
