/*
 * Carries out the separate steps of sizing one cable circuit: the design current per cable, the
 * input check, the correction factors, the harmonic rule, the short-circuit minimum, the choice or
 * check of a cross-section, and the checks on the cable settled on. Each step is a free function
 * that takes the input and returns a small struct with its figures and at most one message, so the
 * steps share no state and the caller passes earlier results on, bundled in Keuzebasis for the
 * cable choice. kiesKabel, controleerGeforceerd and kleinereKabel build a capacity the same way:
 * the tabulated value from izBasis times fComb, the cyclic factor and the harmonic factor.
 * maatgevendCriterium reruns the checks on the size below the chosen one to name the check that
 * set the size.
 */
#include "berekening/ontwerp_stappen.h"

#include "berekening/cyclisch.h"
#include "berekening/thermisch.h"
#include "data/materiaal_data.h"
#include "util/getal_format.h"

#include <cmath>

namespace veltrano::OntwerpStap {

namespace {

// Earthing-system note that goes with a source impedance, or nothing.
const char* aardingsNotitie(Aardingsstelsel stelsel) {
    // Only the TN-C, TT and IT systems carry a note; any other value returns null, which
    // bronfiguren reads as no warning.
    switch (stelsel) {
    case Aardingsstelsel::tnC:
        return "TN-C: PEN-geleider niet toegestaan bij A < 10 mm² Cu of A < 16 mm² Al (NEN 1010 §5.4.2).";
    case Aardingsstelsel::tt:
        return "TT-stelsel: foutbescherming via RCD (aardlekschakelaar) vereist (NEN 1010 §4.1.2.2). "
               "I_k-berekening is indicatief.";
    case Aardingsstelsel::it:
        return "IT-stelsel: aardfoutdetectie/-bewaking vereist (NEN 1010 §2.4.7). "
               "De I_k waarden gelden voor de tweede aardingsfout.";
    default: return nullptr;
    }
}

} // namespace

// Example: 300 A over 3 parallel AC cables gives iFase = 100 A per cable.
Ontwerpstroom ontwerpstroom(const Invoer& in) {
    Ontwerpstroom s;
    s.iTotaal = in.effectieveStroom();
    const bool ac = isAc(in.systeem);
    if (in.nParallel > 1 && !ac) {
        s.waarschuwing =
            "Parallel kabels is alleen van toepassing bij AC-systemen. nParallel genegeerd (n=1 gebruikt).";
    }
    // A DC system falls back to one cable even after its warning, and a count below 1 is also
    // taken as 1, so the division below never divides by zero.
    s.nParallel = !ac || in.nParallel < 1 ? 1 : in.nParallel;
    s.iFase = s.iTotaal / s.nParallel;
    return s;
}

// The negated comparisons also reject NaN, because !(NaN > 0) is true; the checks run in order, so
// only the first failing one is returned.
std::optional<std::string> onberekenbareInvoer(const Invoer& in, double iTotaal) {
    if (!(iTotaal > 0)) return "Stroom/vermogen moet > 0 zijn.";
    if (!(in.spanningV > 0)) return "Spanning moet > 0 V zijn.";
    if (!(in.lengteM > 0)) return "Kabellengte moet > 0 m zijn.";
    return std::nullopt;
}

Correcties correcties(const Invoer& in) {
    Correcties c;
    c.thetaMax = isolatieProps(in.isolatie).tMaxBedrijf;
    c.thetaEff = effectieveOmgevingstemp(in);
    c.fT = fTemperatuur(c.thetaMax, c.thetaEff);
    c.bundel = bundelFactoren(in);
    // The ground factor applies only to buried laying; every other laying keeps 1.0.
    c.fG = isIngegraven(in.legging) ? fGrond(in.lambdaGrond) : 1.0;
    c.fL = Correctiefactoren::fLegging(in.legging, in.isolatie);
    c.fComb = c.fT * c.fL * c.bundel.fBundel * c.fG;
    // The negated test also catches a NaN product; the message shows fT to three decimals, and the
    // designer stops on this error.
    if (!(c.fComb > 0)) {
        c.fout =
            "Gecombineerde correctiefactor ≤ 0 (f_T=" + vast(c.fT, 3) + "). Omgevingstemperatuur te hoog?";
    }
    return c;
}

Harmonischen harmonischen(const Invoer& in, double iFase) {
    Harmonischen h;
    h.regel = derdeHarmonische(in, iFase);
    // The warning is given only when the neutral current governs the design.
    if (h.regel.nulpuntMaatgevend) {
        h.waarschuwing = "3e harmonische " + vast(in.derdeHarmonischePct, 0) +
                         "% > 33%: nulpuntsstroom I_N=" + vast(h.regel.iNeutraal, 1) +
                         " A is maatgevend (NEN 1010 Bijlage 52.E.1).";
    }
    return h;
}

// With no typed fault current the minimum is 0, so it never holds a size back; otherwise the
// current is split evenly over the parallel cables and the duration goes from ms to s, e.g. 12000
// A over 2 cables for 200 ms becomes 6000 A for 0.2 s.
double minDoorsnedeKortsluit(const Invoer& in, int nParallel) {
    if (!(in.kortsluitstroomA > 0)) return 0;
    return Kortsluit::minDoorsnede(in.geleider, in.isolatie, in.kortsluitstroomA / nParallel,
                                   in.kortsluitduurMs / 1000);
}

double izBasis(const Invoer& in, const KabelSpec& kabel) {
    // Single cores in a three-phase AC system take izC3; every other case, multicore three-phase
    // cables included, takes izC.
    const bool enkelAders3Fase = in.aantalAders == 1 && in.systeem == Systeemtype::ac3Fase;
    return enkelAders3Fase ? kabel.izC3 : kabel.izC;
}

double cyclischeFactor(const Invoer& in, const KabelSpec& kabel, double iFase, double thetaMax) {
    // Only a buried cable with a cyclic profile gets a factor. The millimetre figures become
    // metres, a centre-to-centre spacing of 0 or less falls back to the outer diameter (touching
    // cables), and the loss per metre is iFase² times the DC resistance at temperature.
    if (!isIngegraven(in.legging) || !in.cyclischProfiel) return 1.0;
    const double de = kabel.buitendiameter / 1000;
    return CyclischeFactor::bereken({
        .nKringen = in.cyclischNKringen,
        .aanliggend = in.cyclischAanliggend,
        .profiel = *in.cyclischProfiel,
        .diepteM = in.diepteM,
        .verliesWPerM = iFase * iFase * Thermisch::rDcOpTemp(kabel),
        .buitendiameterM = de,
        .hartOpHartM = in.cyclischHartOpHartMm > 0 ? in.cyclischHartOpHartMm / 1000 : de,
        .grondtempC = in.grondtempC,
        .tMaxC = thetaMax,
        .xi = in.lambdaGrond,
    });
}

Kabelkeuze kiesKabel(const Invoer& in, const KabelCatalogus& catalogus, const Keuzebasis& b) {
    Kabelkeuze keuze;
    for (double s : standaardDoorsnedes(in.geleider)) {
        const KabelSpec* k = catalogus.zoek({in.geleider, in.isolatie, s, in.aantalAders});
        // Sizes without a catalogue entry, or without a positive capacity, are skipped and never
        // become the smaller candidate.
        if (!k) continue;
        const double iz0 = izBasis(in, *k);
        if (!(iz0 > 0)) continue;
        const double m = cyclischeFactor(in, *k, b.iFase, b.thetaMax);
        const double iz = iz0 * b.fComb * m * b.fHarm;
        // Both conditions must hold: with iDesign 100 A and aMin 25 mm², a 16 mm² cable carrying
        // 110 A is passed over.
        if (iz >= b.iDesign && s >= b.aMin) {
            keuze.kabel = *k;
            keuze.iz0 = iz0;
            keuze.m = m;
            keuze.iz = iz;
            return keuze;
        }
        // Each rejected size overwrites kleinere, so on success it holds the last size tried
        // before the chosen one.
        keuze.kleinere = KleinereKabel{*k, iz};
        // Only a size that carries the current but misses aMin adds a warning; a size too small
        // for the current adds none.
        if (!(iz >= b.iDesign)) continue;
        keuze.waarschuwingen.push_back(kaal(s) +
                                       " mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. " +
                                       vast(b.aMin, 2) + " mm²).");
    }
    // Reached only when no size passes. The error names the neutral current when it governs,
    // otherwise the current per cable.
    const std::string basis = b.nulpuntMaatgevend ? "I_N=" + vast(b.iDesign, 1) + " A (nulpuntsstroom)"
                                                  : "I_per_kabel=" + vast(b.iDesign, 1) + " A";
    keuze.fouten.push_back("Geen geschikte kabel gevonden voor " + basis +
                           " (I_totaal=" + vast(b.iTotaal, 1) + " A / " + std::to_string(b.nParallel) +
                           ") met f_totaal=" + vast(b.fComb * b.fHarm, 3) + ".");
    return keuze;
}

Kabelkeuze controleerGeforceerd(const Invoer& in, const KabelCatalogus& catalogus, double sF,
                                const Keuzebasis& b) {
    // Unlike the walk, a forced size is kept even when it fails. The capacity error and the
    // short-circuit-minimum error can both be added, and the split over parallel cables is shown
    // only for two or more.
    Kabelkeuze keuze;
    const KabelSpec* k = catalogus.zoek({in.geleider, in.isolatie, sF, in.aantalAders});
    // A missing catalogue entry leaves kabel empty, which the designer takes as the signal to
    // stop.
    if (!k) {
        keuze.fouten.push_back("Doorsnede " + kaal(sF) + " mm² niet beschikbaar voor " +
                               std::string(omschrijving(in.geleider)) + " " +
                               std::string(omschrijving(in.isolatie)) + ".");
        return keuze;
    }
    keuze.kabel = *k;
    keuze.iz0 = izBasis(in, *k);
    keuze.m = cyclischeFactor(in, *k, b.iFase, b.thetaMax);
    keuze.iz = keuze.iz0 * b.fComb * keuze.m * b.fHarm;
    if (keuze.iz < b.iDesign) {
        const std::string basisNaam = b.nulpuntMaatgevend ? "I_N" : "I_per_kabel";
        std::string tekst = "Geforceerde doorsnede onderdimensioneerd: I_z=" + vast(keuze.iz, 1) + " A < " +
                            basisNaam + "=" + vast(b.iDesign, 1) + " A";
        if (b.nParallel >= 2) {
            tekst += " (I_totaal=" + vast(b.iTotaal, 1) + " A / " + std::to_string(b.nParallel) + ")";
        }
        keuze.fouten.push_back(tekst + ".");
    }
    if (sF < b.aMin) {
        keuze.fouten.push_back("Geforceerde doorsnede " + kaal(sF) + " mm² < kortsluit-minimum " +
                               vast(b.aMin, 2) + " mm².");
    }
    return keuze;
}

std::optional<KleinereKabel> kleinereKabel(const Invoer& in, const KabelCatalogus& catalogus,
                                           const Keuzebasis& b, double doorsnedemm2) {
    std::optional<KleinereKabel> kleiner;
    for (double s : standaardDoorsnedes(in.geleider)) {
        // The sizes are walked upward, so the loop ends at the first size that is not below
        // doorsnedemm2.
        if (!(s < doorsnedemm2)) break;
        const KabelSpec* k = catalogus.zoek({in.geleider, in.isolatie, s, in.aantalAders});
        if (!k || !(izBasis(in, *k) > 0)) continue;
        // The capacity is left at 0 here and computed once after the loop, for the last (largest)
        // qualifying size only.
        kleiner = KleinereKabel{*k, 0};
    }
    if (kleiner) {
        const KabelSpec& k = kleiner->kabel;
        kleiner->iz = izBasis(in, k) * b.fComb * cyclischeFactor(in, k, b.iFase, b.thetaMax) * b.fHarm;
    }
    return kleiner;
}

Criterium maatgevendCriterium(const Invoer& in, const KabelCatalogus& catalogus, const Keuzebasis& b,
                              const Kabelkeuze& keuze, bool gekozenVoldoet) {
    const bool geforceerd = in.forceerDoorsnedemm2.has_value();
    if (geforceerd && !gekozenVoldoet) return Criterium::geforceerd;
    // A forced size has no walk candidate, so the size below it is looked up; without forcing, the
    // walk's own candidate is reused.
    const std::optional<KleinereKabel> kleiner =
        geforceerd && keuze.kabel ? kleinereKabel(in, catalogus, b, keuze.kabel->doorsnedemm2)
                                  : keuze.kleinere;
    // When nothing smaller exists, or it cannot carry the current, capacity set the size.
    if (!kleiner || !(kleiner->iz >= b.iDesign)) return Criterium::belastbaarheid;
    const KabelSpec& k = kleiner->kabel;
    // The smaller cable then goes through the designer's checks in turn. kortsluitToets gives no
    // verdict without a fault current, and an empty optional is not equal to false, so only a real
    // failure counts.
    if (k.doorsnedemm2 < b.aMin || kortsluitToets(in, k, b.nParallel, b.thetaMax).ok == false)
        return Criterium::kortsluit;
    if (!spanningsvalToets(in, k, b.iFase).ok) return Criterium::spanningsval;
    if (maxLengteToets(in, k, b.nParallel).fout) return Criterium::maxLengte;
    if (!temperatuurToets(in, k, b.iFase, b.thetaEff, b.thetaMax).ok) return Criterium::temperatuur;
    // The walk never passes over a size that carries the current and withstands the fault.
    return geforceerd ? Criterium::geforceerd : Criterium::belastbaarheid;
}

double marge(double iz, double iDesign) {
    // Example: iz 120 A against iDesign 100 A gives a margin of 20 %.
    return iz > 0 ? (iz / iDesign - 1) * 100 : 0;
}

SpanningsvalToets spanningsvalToets(const Invoer& in, const KabelSpec& kabel, double iFase) {
    SpanningsvalToets t;
    t.uitkomst = Spanningsval::bereken(in, kabel, iFase);
    // A drop equal to the permitted percentage still passes.
    t.ok = t.uitkomst.deltaUPct <= in.maxSpanningsvalPct;
    if (!t.ok) {
        t.fout =
            "Spanningsval " + vast(t.uitkomst.deltaUPct, 2) + "% > " + vast(in.maxSpanningsvalPct, 2) + "%.";
    }
    return t;
}

TemperatuurToets temperatuurToets(const Invoer& in, const KabelSpec& kabel, double iFase, double thetaEff,
                                  double thetaMax) {
    TemperatuurToets t;
    t.verliesWPerM = iFase * iFase * Thermisch::rDcOpTemp(kabel);
    t.deltaT = Thermisch::temperatuurStijging(in, t.verliesWPerM, kabel.buitendiameter);
    // Steady state: the effective ambient plus the rise from the iFase² R losses. For example, 30
    // °C plus a 35 K rise is 65 °C, which passes against 70 °C; equality also passes.
    t.tGeleider = thetaEff + t.deltaT;
    t.ok = t.tGeleider <= thetaMax;
    if (!t.ok) {
        t.waarschuwing = "Geleidertemp. " + vast(t.tGeleider, 1) + " °C > max " + vast(thetaMax, 0) +
                         " °C (vereenvoudigd model).";
    }
    return t;
}

KortsluitToets kortsluitToets(const Invoer& in, const KabelSpec& kabel, int nParallel, double thetaMax) {
    KortsluitToets t;
    const double ik = in.effectieveKortsluitstroomA();
    // Without a positive effective fault current, ok stays empty, meaning no verdict, and no error
    // is given.
    if (!(ik > 0)) return t;
    const double tMaxKortsluit = isolatieProps(in.isolatie).tMaxKortsluit;
    t.deltaT = Kortsluit::tempStijging(kabel.geleider, kabel.isolatie, ik / nParallel,
                                       in.kortsluitduurMs / 1000, kabel.doorsnedemm2);
    // The rise is added to thetaMax, the maximum operating temperature, not to the calculated
    // conductor temperature; the fault current is split over the parallel cables first.
    t.eindtemp = thetaMax + t.deltaT;
    t.ok = t.eindtemp <= tMaxKortsluit;
    if (!*t.ok) {
        t.fout = "Kortsluittoets: eindtemp " + vast(t.eindtemp, 1) + " °C > max " + vast(tMaxKortsluit, 0) +
                 " °C.";
    }
    return t;
}

MaxLengteToets maxLengteToets(const Invoer& in, const KabelSpec& kabel, int nParallel) {
    MaxLengteToets t;
    t.uitkomst = Kortsluit::maxLengte(in, kabel, nParallel);
    // There is an error only when Kortsluit::maxLengte gives an outcome and that outcome fails; no
    // outcome means no check.
    if (t.uitkomst && !t.uitkomst->ok) {
        t.fout = "Leidinglengte " + vast(in.lengteM, 1) + " m > maximale lengte " +
                 vast(t.uitkomst->maxLengteM, 1) + " m (I_a=" + vast(*in.beveiligingIa(), 1) + " A).";
    }
    return t;
}

Bronfiguren bronfiguren(const Invoer& in, const KabelSpec& kabel, int nParallel) {
    Bronfiguren b;
    // With the source impedance off, nothing is filled, not even the earthing note. With a
    // non-positive impedance, only the note is set.
    if (!in.bronimpedantieActief) return b;
    const double zb = in.bronImpedantieOhm();
    if (zb > 0) {
        const double u = in.spanningV;
        b.zbOhm = zb;
        // zNet = U²/Sk; for example, 400 V and 250 MVA give 160000 / 2.5e8 = 0.00064 Ω. An
        // infinite or non-positive Sk leaves it empty.
        if (!in.bron.skNetOneindig && in.bron.skNetMva > 0) b.zNetOhm = u * u / (in.bron.skNetMva * 1e6);
        b.ik3fBronA = u / (std::sqrt(3.0) * zb);
        b.ik1fBronA = in.ikBronBerekendA();
        b.zKabelLusOhm = Kortsluit::lusweerstandPerM(in, kabel, nParallel) * in.lengteM;
        // The single-phase fault at the far end divides the phase voltage by twice the source
        // impedance plus the cable loop impedance over the length.
        b.ik1fEindA = in.faseSpanningV() / (2 * zb + *b.zKabelLusOhm);
    }
    if (const char* notitie = aardingsNotitie(in.bron.aardingsstelsel)) b.waarschuwing = notitie;
    return b;
}

BundelVergelijking bundelVergelijking(const Correcties& c, const Kabelkeuze& keuze, double fHarm,
                                      double margePct, double iDesign, const TemperatuurToets& temperatuur) {
    BundelVergelijking v;
    // Without an active bundle, the corner and the centre are the same cable, so the regular
    // figures are copied.
    if (!c.bundel.actief) {
        v.fBundelHoek = c.bundel.fBundel;
        v.izHoek = keuze.iz;
        v.margeHoekPct = margePct;
        v.tGeleiderCentrum = temperatuur.tGeleider;
        v.tGeleiderHoek = temperatuur.tGeleider;
        return v;
    }
    // The corner cable is the coolest.
    v.fBundelHoek = c.bundel.fBundelHoek;
    // The same product as fComb times the cyclic and harmonic factors, but with the corner factor
    // in place of the bundle factor.
    v.izHoek = keuze.iz0 * c.fT * c.fL * c.bundel.fBundelHoek * c.fG * keuze.m * fHarm;
    v.margeHoekPct = marge(v.izHoek, iDesign);
    const double ruimte = c.thetaMax - c.thetaEff;
    // The headroom thetaMax − thetaEff is scaled by the square of the bundle factor, then the
    // steady rise is added; e.g. 90 − 60 · 0.8² = 51.6 °C plus deltaT.
    v.tGeleiderCentrum = c.thetaMax - ruimte * c.bundel.fBundel * c.bundel.fBundel + temperatuur.deltaT;
    v.tGeleiderHoek = c.thetaMax - ruimte * c.bundel.fBundelHoek * c.bundel.fBundelHoek + temperatuur.deltaT;
    return v;
}

} // namespace veltrano::OntwerpStap
