#pragma once

#include "models/kabel_spec.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// The checks of a result with a cable, and what set its cross-section: one of the checks, or the user
// who forced a size that no check explains.
enum class Criterium { belastbaarheid, spanningsval, temperatuur, kortsluit, maxLengte, geforceerd };

// The outcome of one run of the cable designer. Currents are per cable unless said otherwise.
// voldoet is true exactly when fouten is empty; kabel is present exactly when one was chosen or forced.
struct Resultaten {
    std::optional<KabelSpec> kabel;
    double aMinKortsluit = 0; // mm², I·√t / k
    double stroomTotaal = 0;  // A, design current of the whole circuit
    double thetaEff = 30;     // °C, effective ambient
    double fTemperatuur = 1;
    double fLegging = 1;
    double fBundel = 1; // at the governing (centre) position
    double fGrond = 1;
    double mCyclisch = 1;
    double fHarm = 1;
    bool nulpuntsstroomMaatgevend = false;
    double iNulpunt = 0; // A
    double fTotaal = 1;
    int nParallel = 1;
    double iPerKabel = 0;                                  // A
    double iz0 = 0;                                        // A, catalogue ampacity at 30 °C
    double iz = 0;                                         // A, corrected
    double margePct = 0;                                   // %
    std::optional<std::pair<int, int>> maatgevendePositie; // (column, layer), from 1
    double fH = 1;
    double fV = 1;
    double fBundelHoek = 1;
    double izHoek = 0;           // A
    double margeHoekPct = 0;     // %
    double tGeleiderCentrum = 0; // °C
    double tGeleiderHoek = 0;    // °C
    double deltaUV = 0;          // V
    double deltaUPct = 0;        // %
    bool spanningsvalOk = false;
    double verliesWPerM = 0; // W/m
    double deltaT = 0;       // K
    double tGeleider = 0;    // °C
    double tMax = 70;        // °C
    bool temperatuurOk = false;
    double kortsluitDeltaT = 0;   // K
    double kortsluitEindtemp = 0; // °C
    std::optional<bool> kortsluitOk;
    std::optional<double> maxLengteM;
    std::optional<double> ikEindA;
    std::optional<bool> maxLengteOk;
    std::optional<double> zbOhm;
    std::optional<double> zNetOhm;
    std::optional<double> ik3fBronA;
    std::optional<double> ik1fBronA;
    std::optional<double> zKabelLusOhm;
    std::optional<double> ik1fEindA;
    bool voldoet = false;
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;
    // What set the cross-section of the cable; nothing without a cable.
    std::optional<Criterium> maatgevend;

    bool operator==(const Resultaten&) const = default;
};

} // namespace veltrano
