#pragma once

#include "berekening/correctiefactoren.h"
#include "berekening/kortsluit.h"
#include "berekening/spanningsval.h"
#include "data/catalogus.h"
#include "models/invoer.h"
#include "models/kabel_spec.h"
#include "models/resultaten.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// The steps of one run of the cable designer, each a pure function returning what it found, with the
// message it gives. KabelOntwerper::bereken strings them together.
namespace OntwerpStap {

// Design current of the whole circuit, parallel cables (AC only) and the phase current per cable.
struct Ontwerpstroom {
    double iTotaal = 0;
    int nParallel = 1;
    double iFase = 0;
    std::optional<std::string> waarschuwing; // parallel cables asked for a DC system
};
Ontwerpstroom ontwerpstroom(const Invoer& invoer);

// The error for input that cannot be calculated, or nothing.
std::optional<std::string> onberekenbareInvoer(const Invoer& invoer, double iTotaal);

// The correction factors on the tabulated capacity, without the cyclic and harmonic factors.
struct Correcties {
    double thetaMax = 70; // maximum conductor temperature of the insulation, °C
    double thetaEff = 30; // effective ambient, °C
    double fT = 1;
    double fL = 1;
    double fG = 1;
    BundelFactoren bundel;
    double fComb = 1;                // fT · fL · f_bundel · fG
    std::optional<std::string> fout; // the combined factor is not positive
};
Correcties correcties(const Invoer& invoer);

// Third-harmonic rule with its warning when the neutral current governs.
struct Harmonischen {
    HarmonischeRegel regel;
    std::optional<std::string> waarschuwing;
};
Harmonischen harmonischen(const Invoer& invoer, double iFase);

// Minimum cross-section (mm²) that withstands the typed fault current, shared by the parallel cables;
// 0 without a typed fault current.
double minDoorsnedeKortsluit(const Invoer& invoer, int nParallel);

// A cable one size down from the one settled on, with its corrected capacity.
struct KleinereKabel {
    KabelSpec kabel;
    double iz = 0;
};

// What the walk or the check settled on, with the figures of the cable.
struct Kabelkeuze {
    std::optional<KabelSpec> kabel;
    double iz0 = 0; // catalogue capacity at 30 °C
    double m = 1;   // cyclic factor
    double iz = 0;  // corrected capacity
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;
    // The walk's candidate just before the chosen cable, when there was one.
    std::optional<KleinereKabel> kleinere;
};

// Everything the cable choice needs besides the input and the catalogue.
struct Keuzebasis {
    double iFase = 0;   // phase current per cable
    double iDesign = 0; // current the cable must carry
    double fComb = 1;   // combined correction factor
    double fHarm = 1;   // harmonic reduction factor
    double aMin = 0;    // short-circuit minimum cross-section
    double thetaMax = 70;
    double thetaEff = 30; // effective ambient
    int nParallel = 1;
    bool nulpuntMaatgevend = false;
    double iTotaal = 0;
};

// Tabulated capacity at 30 °C the cable is rated with: the three-phase single-core value for single
// cores in a three-phase system, the method C value otherwise.
double izBasis(const Invoer& invoer, const KabelSpec& kabel);
// Cyclic factor of a buried cable with a daily profile, evaluated for this cable; 1 otherwise.
double cyclischeFactor(const Invoer& invoer, const KabelSpec& kabel, double iFase, double thetaMax);

// Walks the standard cross-sections upward: the first that carries the current and withstands the
// fault is chosen. Larger ones that carry the current but fail the fault give a warning each; no
// cable at all gives the error.
Kabelkeuze kiesKabel(const Invoer& invoer, const KabelCatalogus& catalogus, const Keuzebasis& basis);

// A forced cross-section is checked, never replaced; a size the catalogue lacks gives no cable and
// the error.
Kabelkeuze controleerGeforceerd(const Invoer& invoer, const KabelCatalogus& catalogus, double doorsnedemm2,
                                const Keuzebasis& basis);

// The largest standard cross-section below `doorsnedemm2` that the walk would consider (a catalogue
// entry with a positive capacity), with its corrected capacity; nothing when there is none.
std::optional<KleinereKabel> kleinereKabel(const Invoer& invoer, const KabelCatalogus& catalogus,
                                           const Keuzebasis& basis, double doorsnedemm2);

// Voltage drop against the permitted drop.
struct SpanningsvalToets {
    Spanningsval::Uitkomst uitkomst;
    bool ok = false;
    std::optional<std::string> fout;
};
SpanningsvalToets spanningsvalToets(const Invoer& invoer, const KabelSpec& kabel, double iFase);

// Conductor temperature in steady state (simplified); only ever a warning.
struct TemperatuurToets {
    double verliesWPerM = 0;
    double deltaT = 0;
    double tGeleider = 0;
    bool ok = false;
    std::optional<std::string> waarschuwing;
};
TemperatuurToets temperatuurToets(const Invoer& invoer, const KabelSpec& kabel, double iFase, double thetaEff,
                                  double thetaMax);

// Final temperature after the fault current, when there is one.
struct KortsluitToets {
    double deltaT = 0;
    double eindtemp = 0;
    std::optional<bool> ok;
    std::optional<std::string> fout;
};
KortsluitToets kortsluitToets(const Invoer& invoer, const KabelSpec& kabel, int nParallel, double thetaMax);

// Maximum length the protective device still covers, when it has a tripping current.
struct MaxLengteToets {
    std::optional<Kortsluit::MaxLengte> uitkomst;
    std::optional<std::string> fout;
};
MaxLengteToets maxLengteToets(const Invoer& invoer, const KabelSpec& kabel, int nParallel);

// Source impedance figures and the earthing note, when the source impedance is switched on.
struct Bronfiguren {
    std::optional<double> zbOhm;
    std::optional<double> zNetOhm;
    std::optional<double> ik3fBronA;
    std::optional<double> ik1fBronA;
    std::optional<double> zKabelLusOhm;
    std::optional<double> ik1fEindA;
    std::optional<std::string> waarschuwing;
};
Bronfiguren bronfiguren(const Invoer& invoer, const KabelSpec& kabel, int nParallel);

// The coolest (corner) cable of a bundle beside the governing centre cable; without a bundle both are
// the one cable.
struct BundelVergelijking {
    double fBundelHoek = 1;
    double izHoek = 0;
    double margeHoekPct = 0;
    double tGeleiderCentrum = 0;
    double tGeleiderHoek = 0;
};
BundelVergelijking bundelVergelijking(const Correcties& c, const Kabelkeuze& keuze, double fHarm,
                                      double margePct, double iDesign, const TemperatuurToets& temperatuur);

// Which check set the cross-section of the cable settled on: the first check that the next smaller
// cross-section fails, in the designer's order (capacity; the short-circuit minimum or final
// temperature; voltage drop; maximum length; conductor temperature). The walk itself only ever
// passes a smaller size over for the short-circuit minimum. A forced cross-section is the user's
// choice when it fails a check itself (`gekozenVoldoet` false) or when the size below it passes them
// all.
Criterium maatgevendCriterium(const Invoer& invoer, const KabelCatalogus& catalogus, const Keuzebasis& basis,
                              const Kabelkeuze& keuze, bool gekozenVoldoet);

// Margin (%) of a capacity over the design basis current; 0 without capacity.
double marge(double iz, double iDesign);

} // namespace OntwerpStap

} // namespace veltrano
