#pragma once

#include "models/kabel_boom.h"
#include "models/resultaten.h"

#include <string>
#include <vector>

namespace veltrano::test {

// A network of three levels under a 250 kVA, 4 % transformer: a main cable on a 250 A fuse feeding a
// distribution board on an MCB C 63 A and a sub-distribution on a 100 A fuse, each with sections
// below it. The devices give every outcome of the selectivity screening:
//   Verdeler     C 63 under gG 250   250 >= 1.6 x 63, a fuse above an MCB: not determined (I²t)
//   Groep 1      B 16 under C 63     63 >= 1.6 x 16; I_s = 10 x 63 = 630 A: selective up to 630 A
//   Laadpaal     I_a 300 under C 63  a typed tripping current has no rated current: not determined
//   Onderverd.   gG 100 under gG 250 250 >= 160, fuse under fuse: selective
//   Motor        gG 63 under gG 100  100 < 1.6 x 63 = 100.8: not selective (overload)
//   Verlichting  none under gG 100   no protective device given
inline KabelBoom drieNiveausNet() {
    KabelBoom boom;
    boom.id = "1700000000000000";
    boom.naam = "Hal 3";
    boom.maxSpanningsvalTotaalPct = 4.0;
    auto sectie = [&boom](const char* id, const char* naam, std::optional<std::string> ouder,
                          const Invoer& invoer) {
        boom.nodes.push_back(LeidingNode{id, naam, std::move(ouder), invoer, std::nullopt});
    };
    using enum BeveiligingType;
    const Invoer drieFase{};
    const Invoer eenFase =
        Invoer{}.copyWith({.systeem = Systeemtype::ac1Fase, .spanningV = 230, .aantalAders = 3});
    sectie(
        "1", "Hoofdkabel", std::nullopt,
        drieFase.copyWith({.stroomA = 160, .lengteM = 40, .beveiligingType = gg5, .beveiligingWaarde = 250}));
    sectie(
        "2", "Verdeler", "1",
        drieFase.copyWith({.stroomA = 63, .lengteM = 30, .beveiligingType = mcbC, .beveiligingWaarde = 63}));
    sectie(
        "3", "Groep 1", "2",
        eenFase.copyWith({.stroomA = 16, .lengteM = 25, .beveiligingType = mcbB, .beveiligingWaarde = 16}));
    sectie("4", "Laadpaal", "2",
           drieFase.copyWith(
               {.stroomA = 32, .lengteM = 20, .beveiligingType = handmatig, .beveiligingWaarde = 300}));
    sectie(
        "5", "Onderverdeler", "1",
        drieFase.copyWith({.stroomA = 100, .lengteM = 50, .beveiligingType = gg1, .beveiligingWaarde = 100}));
    sectie(
        "6", "Motor", "5",
        drieFase.copyWith({.stroomA = 63, .lengteM = 30, .beveiligingType = gg1, .beveiligingWaarde = 63}));
    sectie("7", "Verlichting", "5", eenFase.copyWith({.stroomA = 10, .lengteM = 60}));
    return boom;
}

// Results for the sections of drieNiveausNet written out by hand (not by the designer), so that
// every figure of a report made of them is known: the cable, I_z, the section's ΔU, the fault
// currents and the verdict. Laadpaal is not calculated; Groep 1 fails its own voltage drop check.
inline std::vector<Resultaten> drieNiveausResultaten() {
    auto resultaat = [](const char* kabel, int parallel, double iz, double deltaU, double ik3f, double ik1f) {
        Resultaten r;
        r.kabel = KabelSpec{};
        r.kabel->naam = kabel;
        r.nParallel = parallel;
        r.iz = iz;
        r.deltaUPct = deltaU;
        r.ik3fBronA = ik3f;
        r.ik1fEindA = ik1f;
        r.voldoet = true;
        return r;
    };
    std::vector<Resultaten> uit = {
        resultaat("VMvKas 4×95", 2, 118.0, 1.25, 9021, 5800),
        resultaat("VMvKas 4×16", 1, 76.0, 1.5, 6400, 2900),
        resultaat("VMvKas 3×2.5", 1, 24.0, 2.75, 1850, 640),
        Resultaten{},
        resultaat("VMvKas 4×35", 1, 119.0, 1.125, 6400, 3100),
        resultaat("VMvKas 4×16", 1, 76.0, 0.5, 3500, 1700),
        resultaat("VMvKas 3×1.5", 1, 17.5, 2.0, 1900, 310),
    };
    uit[2].voldoet = false;
    uit[2].fouten = {"Spanningsval 2.75% > 2.50%."};
    uit[2].waarschuwingen = {"Lange leiding."};
    return uit;
}

// The results by position, as the network's checks take them: nullptr for Laadpaal.
inline std::vector<const Resultaten*> drieNiveausPointers(const std::vector<Resultaten>& resultaten) {
    std::vector<const Resultaten*> uit;
    for (std::size_t i = 0; i < resultaten.size(); ++i)
        uit.push_back(i == 3 ? nullptr : &resultaten[i]);
    return uit;
}

} // namespace veltrano::test
