/*
 * Runs one cable design from the stored input and catalogue. It works out the current and stops on
 * uncomputable input or a non-positive correction factor. It then chooses or checks a
 * cross-section and runs the voltage-drop, temperature, short-circuit, maximum-length and source
 * steps on that cable, gathering their figures into one Resultaten. Errors and warnings go into
 * two lists in step order. Only errors decide voldoet; the temperature check adds no more than a
 * warning.
 */
#include "berekening/ontwerper.h"

#include "berekening/ontwerp_stappen.h"

namespace veltrano {

namespace {

// A result of a run that stopped before any cable was chosen: no cable, the one error, no warnings.
Resultaten afgebroken(std::string fout) {
    Resultaten r;
    r.fouten.push_back(std::move(fout));
    return r;
}

void voegToe(std::vector<std::string>& lijst, std::optional<std::string> melding) {
    // An empty optional adds nothing.
    if (melding) lijst.push_back(std::move(*melding));
}

void voegToe(std::vector<std::string>& lijst, std::vector<std::string>&& meldingen) {
    for (std::string& m : meldingen)
        lijst.push_back(std::move(m));
}

} // namespace

Resultaten KabelOntwerper::bereken() const {
    using namespace OntwerpStap;
    const Invoer& in = invoer_;
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;

    const Ontwerpstroom stroom = ontwerpstroom(in);
    voegToe(waarschuwingen, stroom.waarschuwing);
    // The result of uncomputable input is built fresh, so the parallel-cable warning gathered
    // above is dropped.
    if (auto fout = onberekenbareInvoer(in, stroom.iTotaal)) return afgebroken(std::move(*fout));

    const Correcties c = correcties(in);
    Resultaten r;
    r.thetaEff = c.thetaEff;
    r.fTemperatuur = c.fT;
    r.fLegging = c.fL;
    r.fBundel = c.bundel.fBundel;
    r.fGrond = c.fG;
    r.fH = c.bundel.fH;
    r.fV = c.bundel.fV;
    r.fTotaal = c.fComb;
    // On a bad correction factor, the result keeps the factors for display but carries only this
    // error; the warnings gathered so far are not copied.
    if (c.fout) {
        r.fouten.push_back(*c.fout);
        return r;
    }

    const Harmonischen harm = harmonischen(in, stroom.iFase);
    voegToe(waarschuwingen, harm.waarschuwing);
    const double aMin = minDoorsnedeKortsluit(in, stroom.nParallel);
    r.aMinKortsluit = aMin;

    const Keuzebasis basis{.iFase = stroom.iFase,
                           .iDesign = harm.regel.iDesign,
                           .fComb = c.fComb,
                           .fHarm = harm.regel.fHarm,
                           .aMin = aMin,
                           .thetaMax = c.thetaMax,
                           .thetaEff = c.thetaEff,
                           .nParallel = stroom.nParallel,
                           .nulpuntMaatgevend = harm.regel.nulpuntMaatgevend,
                           .iTotaal = stroom.iTotaal};
    Kabelkeuze keuze = in.forceerDoorsnedemm2
                           ? controleerGeforceerd(in, catalogus_, *in.forceerDoorsnedemm2, basis)
                           : kiesKabel(in, catalogus_, basis);
    if (!keuze.kabel) {
        r.fouten = std::move(keuze.fouten);
        // A forced size the catalogue lacks returns only its error. A failed walk still reports
        // the current, the harmonic figures, its warnings and a total factor without a cyclic
        // factor, since there is no cable to give one.
        if (in.forceerDoorsnedemm2) return r; // a forced size the catalogue lacks
        r.stroomTotaal = stroom.iTotaal;
        r.fHarm = harm.regel.fHarm;
        r.nulpuntsstroomMaatgevend = harm.regel.nulpuntMaatgevend;
        r.iNulpunt = harm.regel.iNeutraal;
        r.fTotaal = c.fComb * harm.regel.fHarm;
        voegToe(waarschuwingen, std::move(keuze.waarschuwingen));
        r.waarschuwingen = std::move(waarschuwingen);
        return r;
    }
    voegToe(fouten, std::move(keuze.fouten));
    voegToe(waarschuwingen, std::move(keuze.waarschuwingen));
    const KabelSpec& kabel = *keuze.kabel;
    const int n = stroom.nParallel;

    r.stroomTotaal = stroom.iTotaal;
    r.mCyclisch = keuze.m;
    r.fHarm = harm.regel.fHarm;
    r.nulpuntsstroomMaatgevend = harm.regel.nulpuntMaatgevend;
    r.iNulpunt = harm.regel.iNeutraal;
    // From here on, the total factor includes the cyclic factor of the cable settled on.
    r.fTotaal = c.fComb * keuze.m * harm.regel.fHarm;
    r.nParallel = n;
    r.iPerKabel = stroom.iFase;
    r.iz0 = keuze.iz0;
    r.iz = keuze.iz;
    if (c.bundel.actief) r.maatgevendePositie = std::make_pair(c.bundel.kolom, c.bundel.laag);
    r.tMax = c.thetaMax;
    r.margePct = marge(keuze.iz, harm.regel.iDesign);

    const SpanningsvalToets spanningsval = spanningsvalToets(in, kabel, stroom.iFase);
    r.deltaUV = spanningsval.uitkomst.deltaUV;
    r.deltaUPct = spanningsval.uitkomst.deltaUPct;
    r.spanningsvalOk = spanningsval.ok;
    voegToe(fouten, spanningsval.fout);

    const TemperatuurToets temperatuur = temperatuurToets(in, kabel, stroom.iFase, c.thetaEff, c.thetaMax);
    r.verliesWPerM = temperatuur.verliesWPerM;
    r.deltaT = temperatuur.deltaT;
    r.tGeleider = temperatuur.tGeleider;
    r.temperatuurOk = temperatuur.ok;
    // The temperature result goes only to the warnings and never to fouten, so it does not affect
    // voldoet.
    voegToe(waarschuwingen, temperatuur.waarschuwing);

    const KortsluitToets kortsluit = kortsluitToets(in, kabel, n, c.thetaMax);
    r.kortsluitDeltaT = kortsluit.deltaT;
    r.kortsluitEindtemp = kortsluit.eindtemp;
    r.kortsluitOk = kortsluit.ok;
    voegToe(fouten, kortsluit.fout);

    const MaxLengteToets maxLengte = maxLengteToets(in, kabel, n);
    if (maxLengte.uitkomst) {
        r.maxLengteM = maxLengte.uitkomst->maxLengteM;
        r.ikEindA = maxLengte.uitkomst->ikEindA;
        r.maxLengteOk = maxLengte.uitkomst->ok;
    }
    voegToe(fouten, maxLengte.fout);

    const Bronfiguren bron = bronfiguren(in, kabel, n);
    r.zbOhm = bron.zbOhm;
    r.zNetOhm = bron.zNetOhm;
    r.ik3fBronA = bron.ik3fBronA;
    r.ik1fBronA = bron.ik1fBronA;
    r.zKabelLusOhm = bron.zKabelLusOhm;
    r.ik1fEindA = bron.ik1fEindA;
    voegToe(waarschuwingen, bron.waarschuwing);

    const BundelVergelijking bundel =
        bundelVergelijking(c, keuze, harm.regel.fHarm, r.margePct, harm.regel.iDesign, temperatuur);
    r.fBundelHoek = bundel.fBundelHoek;
    r.izHoek = bundel.izHoek;
    r.margeHoekPct = bundel.margeHoekPct;
    r.tGeleiderCentrum = bundel.tGeleiderCentrum;
    r.tGeleiderHoek = bundel.tGeleiderHoek;

    // This call runs after every check so that fouten is complete. The chosen size counts as
    // passing only with no errors and with the temperature check ok, while voldoet ignores
    // temperature. keuze.kabel is moved out only after this call, because the call reads it.
    r.maatgevend = maatgevendCriterium(in, catalogus_, basis, keuze, fouten.empty() && temperatuur.ok);
    r.kabel = std::move(keuze.kabel);
    r.voldoet = fouten.empty();
    r.fouten = std::move(fouten);
    r.waarschuwingen = std::move(waarschuwingen);
    return r;
}

} // namespace veltrano
