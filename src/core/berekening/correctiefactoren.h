#pragma once

#include "models/enums.h"
#include "models/invoer.h"

namespace veltrano {

// Correction factors on the tabulated capacity (reference method C, 30 °C, 1 K·m/W, no harmonics).
namespace Correctiefactoren {

// Installation-method factor: turns the method C capacity into that of the given method.
double fLegging(Leggingswijze legging, Isolatiemateriaal isolatie);
// Side-by-side grouping factor f_h (IEC table B.52.20), interpolated between listed counts.
double fHorizontaalBundeling(int n);
// Stacking factor f_v (IEC table B.52.21); above 10 layers an exponential decay, never below 0.4.
double fVerticalStapeling(int n);

} // namespace Correctiefactoren

// Effective ambient temperature: soil for buried methods, else air plus solar supplement.
double effectieveOmgevingstemp(const Invoer& invoer);

// Temperature factor √((θmax − θeff) / (θmax − 30)); 0 when either difference is not positive.
double fTemperatuur(double thetaMax, double thetaEff);

// Soil resistivity factor (IEC table B.52.16), interpolated, held at both ends.
double fGrond(double lambdaGrond);

struct BundelFactoren {
    bool actief = false; // a bundle of two or more cables
    double fH = 1;
    double fV = 1;
    double fBundel = 1;     // governing (centre) cable
    double fBundelHoek = 1; // coolest cable, at a corner
    int kolom = 0;          // governing position, counted from 1
    int laag = 0;
};

BundelFactoren bundelFactoren(const Invoer& invoer);

// The governing cable of a bundle, the hottest: the one at the centre, column and layer counted from 1
// (integer halves, so 3 × 4 gives (2, 3) and 1 × 1 gives (1, 1)).
struct BundelPositie {
    int kolom = 1;
    int laag = 1;
};
BundelPositie maatgevendePositie(const BundelConfig& bundel);

// The zones of the third-harmonic rule by content h3 (%): none (h3 ≤ 0), up to 15, up to 33, up to 45,
// and above. The cable is rated on the phase current up to 33 % and on the neutral current above; the
// reduction factor 0.86 holds from above 15 up to 45.
enum class HarmonischeZone { geen, tot15, tot33, tot45, boven45 };
HarmonischeZone harmonischeZone(double derdeHarmonischePct);
// The reduction factor of a zone: 0.86 in the two middle zones, 1 elsewhere.
double fHarmonisch(HarmonischeZone zone);
// Whether the neutral current governs the cable choice in a zone (above 33 %).
bool nulpuntMaatgevend(HarmonischeZone zone);
// Neutral current I_N = 3 · h3 · I of a phase current I with third-harmonic content h3 (%).
double nulpuntsstroomA(double derdeHarmonischePct, double faseStroomA);

struct HarmonischeRegel {
    double fHarm = 1;
    double iDesign = 0;   // the current the cable must carry
    double iNeutraal = 0; // neutral current I_N; 0 when the rule does not apply
    bool nulpuntMaatgevend = false;
};

// Whether a cable can carry a third-harmonic neutral current: three-phase with four or five cores.
bool harmonischeRegelMogelijk(Systeemtype systeem, int aantalAders);
// Whether the third-harmonic rule applies: such a cable, with a content above 0.
bool harmonischeRegelVanToepassing(const Invoer& invoer);

// Third-harmonic rule (IEC 60364-5-52 table E.52.1) for the phase current per cable.
HarmonischeRegel derdeHarmonische(const Invoer& invoer, double iFase);

} // namespace veltrano
