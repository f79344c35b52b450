#include "berekening/ontwerper.h"

#include "berekening/correctiefactoren.h"
#include "berekening/cyclisch.h"
#include "berekening/kortsluit.h"
#include "berekening/spanningsval.h"
#include "berekening/thermisch.h"
#include "data/catalogus.h"
#include "data/materiaal_data.h"
#include "util/getal_format.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Earthing-system note that goes with a source impedance, or nothing.
const char* aardingsNotitie(Aardingsstelsel stelsel) {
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

// A result of a run that stopped before any cable was chosen: no cable, the one error, no warnings.
Resultaten afgebroken(std::string fout) {
    Resultaten r;
    r.fouten.push_back(std::move(fout));
    return r;
}

} // namespace

Resultaten KabelOntwerper::bereken() const {
    const Invoer& in = invoer_;
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;

    // 1. Design current, parallel cables (AC only) and the phase current per cable.
    const double iTot = in.effectieveStroom();
    const bool ac = in.systeem == Systeemtype::ac1Fase || in.systeem == Systeemtype::ac3Fase;
    int n = in.nParallel < 1 ? 1 : in.nParallel;
    if (in.nParallel > 1 && !ac) {
        waarschuwingen.emplace_back(
            "Parallel kabels is alleen van toepassing bij AC-systemen. nParallel genegeerd (n=1 gebruikt).");
    }
    if (!ac) n = 1;
    const double iFase = iTot / n;

    // 2. Input that cannot be calculated.
    if (!(iTot > 0)) return afgebroken("Stroom/vermogen moet > 0 zijn.");
    if (!(in.spanningV > 0)) return afgebroken("Spanning moet > 0 V zijn.");
    if (!(in.lengteM > 0)) return afgebroken("Kabellengte moet > 0 m zijn.");

    // 3. Correction factors.
    const IsolatieProp& iso = isolatieProps(in.isolatie);
    const double thetaMax = iso.tMaxBedrijf;
    const double thetaEff = effectieveOmgevingstemp(in);
    const double fT = fTemperatuur(thetaMax, thetaEff);
    const BundelFactoren bundel = bundelFactoren(in);
    const double fG = isIngegraven(in.legging) ? fGrond(in.lambdaGrond) : 1.0;
    const double fL = Correctiefactoren::fLegging(in.legging, in.isolatie);
    const double fComb = fT * fL * bundel.fBundel * fG;

    Resultaten r;
    r.thetaEff = thetaEff;
    r.fTemperatuur = fT;
    r.fLegging = fL;
    r.fBundel = bundel.fBundel;
    r.fGrond = fG;
    r.fH = bundel.fH;
    r.fV = bundel.fV;
    r.fTotaal = fComb;
    if (!(fComb > 0)) {
        r.fouten.push_back("Gecombineerde correctiefactor ≤ 0 (f_T=" + vast(fT, 3) +
                           "). Omgevingstemperatuur te hoog?");
        return r;
    }

    // 4. Third harmonic.
    const HarmonischeRegel harm = derdeHarmonische(in, iFase);
    const double iDesign = harm.iDesign;
    if (harm.nulpuntMaatgevend) {
        waarschuwingen.push_back("3e harmonische " + vast(in.derdeHarmonischePct, 0) +
                                 "% > 33%: nulpuntsstroom I_N=" + vast(harm.iNeutraal, 1) +
                                 " A is maatgevend (NEN 1010 Bijlage 52.E.1).");
    }

    // 5. Minimum cross-section for the typed fault current.
    const double tKortsluit = in.kortsluitduurMs / 1000;
    const double aMin = in.kortsluitstroomA > 0 ? Kortsluit::minDoorsnede(in.geleider, in.isolatie,
                                                                          in.kortsluitstroomA / n, tKortsluit)
                                                : 0.0;
    r.aMinKortsluit = aMin;

    // 6. Cyclic rating, evaluated per cable because it depends on its diameter and losses.
    const bool cyclisch = isIngegraven(in.legging) && in.cyclischProfiel.has_value();
    auto mVoorKabel = [&](const KabelSpec& k) {
        if (!cyclisch) return 1.0;
        const double w = iFase * iFase * Thermisch::rDcOpTemp(k);
        const double de = k.buitendiameter / 1000;
        const double s = in.cyclischHartOpHartMm > 0 ? in.cyclischHartOpHartMm / 1000 : de;
        return CyclischeFactor::bereken(in.cyclischNKringen, in.cyclischAanliggend, *in.cyclischProfiel,
                                        in.diepteM, w, de, s, in.grondtempC, thetaMax, in.lambdaGrond);
    };
    const bool enkelAders3Fase = in.aantalAders == 1 && in.systeem == Systeemtype::ac3Fase;
    auto iz0VoorKabel = [&](const KabelSpec& k) { return enkelAders3Fase ? k.izC3 : k.izC; };
    const std::string basisNaam = harm.nulpuntMaatgevend ? "I_N" : "I_per_kabel";

    const KabelCatalogus& catalogus = kabelCatalogus();
    KabelSpec kabel;
    double iz0 = 0;
    double m = 1;
    double iz = 0;
    if (!in.forceerDoorsnedemm2) {
        // 7. Walk the standard cross-sections upward; the first that carries the current and withstands
        // the fault is chosen.
        bool gekozen = false;
        for (double s : standaardDoorsnedes(in.geleider)) {
            const KabelSpec* k = catalogus.zoek({in.geleider, in.isolatie, s, in.aantalAders});
            if (!k) continue;
            const double kandidaatIz0 = iz0VoorKabel(*k);
            if (!(kandidaatIz0 > 0)) continue;
            const double kandidaatM = mVoorKabel(*k);
            const double kandidaatIz = kandidaatIz0 * fComb * kandidaatM * harm.fHarm;
            if (kandidaatIz >= iDesign) {
                if (s >= aMin) {
                    kabel = *k;
                    iz0 = kandidaatIz0;
                    m = kandidaatM;
                    iz = kandidaatIz;
                    gekozen = true;
                    break;
                }
                waarschuwingen.push_back(kaal(s) +
                                         " mm² voldoet aan stroomeis maar niet aan kortsluit-eis (min. " +
                                         vast(aMin, 2) + " mm²).");
            }
        }
        if (!gekozen) {
            r.stroomTotaal = iTot;
            r.fHarm = harm.fHarm;
            r.nulpuntsstroomMaatgevend = harm.nulpuntMaatgevend;
            r.iNulpunt = harm.iNeutraal;
            r.fTotaal = fComb * harm.fHarm;
            std::string basis = harm.nulpuntMaatgevend ? "I_N=" + vast(iDesign, 1) + " A (nulpuntsstroom)"
                                                       : "I_per_kabel=" + vast(iDesign, 1) + " A";
            r.fouten.push_back("Geen geschikte kabel gevonden voor " + basis + " (I_totaal=" + vast(iTot, 1) +
                               " A / " + std::to_string(n) + ") met f_totaal=" + vast(fComb * harm.fHarm, 3) +
                               ".");
            r.waarschuwingen = std::move(waarschuwingen);
            return r;
        }
    } else {
        // 8. A forced cross-section is checked, never replaced.
        const double sF = *in.forceerDoorsnedemm2;
        const KabelSpec* k = catalogus.zoek({in.geleider, in.isolatie, sF, in.aantalAders});
        if (!k) {
            r.fouten.push_back("Doorsnede " + kaal(sF) + " mm² niet beschikbaar voor " +
                               std::string(omschrijving(in.geleider)) + " " +
                               std::string(omschrijving(in.isolatie)) + ".");
            return r;
        }
        kabel = *k;
        iz0 = iz0VoorKabel(kabel);
        m = mVoorKabel(kabel);
        iz = iz0 * fComb * m * harm.fHarm;
        if (iz < iDesign) {
            std::string tekst = "Geforceerde doorsnede onderdimensioneerd: I_z=" + vast(iz, 1) + " A < " +
                                basisNaam + "=" + vast(iDesign, 1) + " A";
            if (n >= 2) tekst += " (I_totaal=" + vast(iTot, 1) + " A / " + std::to_string(n) + ")";
            fouten.push_back(tekst + ".");
        }
        if (sF < aMin) {
            fouten.push_back("Geforceerde doorsnede " + kaal(sF) + " mm² < kortsluit-minimum " +
                             vast(aMin, 2) + " mm².");
        }
    }

    r.stroomTotaal = iTot;
    r.mCyclisch = m;
    r.fHarm = harm.fHarm;
    r.nulpuntsstroomMaatgevend = harm.nulpuntMaatgevend;
    r.iNulpunt = harm.iNeutraal;
    r.fTotaal = fComb * m * harm.fHarm;
    r.nParallel = n;
    r.iPerKabel = iFase;
    r.iz0 = iz0;
    r.iz = iz;
    if (bundel.actief) r.maatgevendePositie = std::make_pair(bundel.kolom, bundel.laag);
    r.tMax = thetaMax;

    // 9. Margin over the design basis current.
    r.margePct = iz > 0 ? (iz / iDesign - 1) * 100 : 0;

    // 10. Voltage drop.
    const Spanningsval::Uitkomst sv = Spanningsval::bereken(in, kabel, iFase);
    r.deltaUV = sv.deltaUV;
    r.deltaUPct = sv.deltaUPct;
    r.spanningsvalOk = sv.deltaUPct <= in.maxSpanningsvalPct;
    if (!r.spanningsvalOk) {
        fouten.push_back("Spanningsval " + vast(sv.deltaUPct, 2) + "% > " + vast(in.maxSpanningsvalPct, 2) +
                         "%.");
    }

    // 11. Conductor temperature (simplified steady state); only ever a warning.
    r.verliesWPerM = iFase * iFase * Thermisch::rDcOpTemp(kabel);
    r.deltaT = Thermisch::temperatuurStijging(in, r.verliesWPerM, kabel.buitendiameter);
    r.tGeleider = thetaEff + r.deltaT;
    r.temperatuurOk = r.tGeleider <= thetaMax;
    if (!r.temperatuurOk) {
        waarschuwingen.push_back("Geleidertemp. " + vast(r.tGeleider, 1) + " °C > max " + vast(thetaMax, 0) +
                                 " °C (vereenvoudigd model).");
    }

    // 12. Short-circuit final temperature.
    const double ik = in.effectieveKortsluitstroomA();
    if (ik > 0) {
        r.kortsluitDeltaT =
            Kortsluit::tempStijging(kabel.geleider, kabel.isolatie, ik / n, tKortsluit, kabel.doorsnedemm2);
        r.kortsluitEindtemp = thetaMax + r.kortsluitDeltaT;
        r.kortsluitOk = r.kortsluitEindtemp <= iso.tMaxKortsluit;
        if (!*r.kortsluitOk) {
            fouten.push_back("Kortsluittoets: eindtemp " + vast(r.kortsluitEindtemp, 1) + " °C > max " +
                             vast(iso.tMaxKortsluit, 0) + " °C.");
        }
    }

    // 13. Maximum length for the protective device.
    if (auto ml = Kortsluit::maxLengte(in, kabel, n)) {
        r.maxLengteM = ml->maxLengteM;
        r.ikEindA = ml->ikEindA;
        r.maxLengteOk = ml->ok;
        if (!ml->ok) {
            fouten.push_back("Leidinglengte " + vast(in.lengteM, 1) + " m > maximale lengte " +
                             vast(ml->maxLengteM, 1) + " m (I_a=" + vast(*in.beveiligingIa(), 1) + " A).");
        }
    }

    // 14. Source figures and the earthing note.
    if (in.bronimpedantieActief) {
        const double zb = in.bronImpedantieOhm();
        if (zb > 0) {
            const double u = in.spanningV;
            r.zbOhm = zb;
            if (!in.skNetOneindig && in.skNetMva > 0) r.zNetOhm = u * u / (in.skNetMva * 1e6);
            r.ik3fBronA = u / (std::sqrt(3.0) * zb);
            r.ik1fBronA = in.ikBronBerekendA();
            r.zKabelLusOhm = Kortsluit::lusweerstandPerM(in, kabel, n) * in.lengteM;
            r.ik1fEindA = in.faseSpanningV() / (2 * zb + *r.zKabelLusOhm);
        }
        if (const char* notitie = aardingsNotitie(in.aardingsstelsel)) waarschuwingen.emplace_back(notitie);
    }

    // 15. Bundle comparison: the corner cable is the coolest.
    if (bundel.actief) {
        r.fBundelHoek = bundel.fBundelHoek;
        r.izHoek = iz0 * fT * fL * bundel.fBundelHoek * fG * m * harm.fHarm;
        r.margeHoekPct = r.izHoek > 0 ? (r.izHoek / iDesign - 1) * 100 : 0;
        const double ruimte = thetaMax - thetaEff;
        r.tGeleiderCentrum = thetaMax - ruimte * bundel.fBundel * bundel.fBundel + r.deltaT;
        r.tGeleiderHoek = thetaMax - ruimte * bundel.fBundelHoek * bundel.fBundelHoek + r.deltaT;
    } else {
        r.fBundelHoek = bundel.fBundel;
        r.izHoek = iz;
        r.margeHoekPct = r.margePct;
        r.tGeleiderCentrum = r.tGeleider;
        r.tGeleiderHoek = r.tGeleider;
    }

    // 16. Verdict.
    r.kabel = std::move(kabel);
    r.voldoet = fouten.empty();
    r.fouten = std::move(fouten);
    r.waarschuwingen = std::move(waarschuwingen);
    return r;
}

} // namespace veltrano
