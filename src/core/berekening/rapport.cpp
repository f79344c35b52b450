/*
 * Writes the plain-text report of one calculation. berekeningRapportTekst fills one Rapport buffer
 * by calling one function per section in a fixed order. Each section reads Invoer for what was
 * asked and Resultaten for what was found. Some sections recompute figures through the calculation
 * modules, so the printed formula shows the same values the checks used. Optional sections appear
 * only when their input or verdict exists, and the numbers in the titles after them shift to
 * match.
 */
#include "berekening/rapport.h"

#include "berekening/correctiefactoren.h"
#include "berekening/spanningsval.h"
#include "berekening/thermisch.h"
#include "data/catalogus.h"
#include "data/materiaal_data.h"
#include "util/getal_format.h"
#include "util/tekst_kolommen.h"
#include "util/veilige_tekst.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace veltrano {

namespace {

// Row labels are padded to 26 columns by links, so that the values of all rows start in the same
// column.
constexpr int labelBreedte = 26;

// Returns n copies of teken. The reserve is counted in bytes, which matters for multi-byte
// characters such as "─" (three bytes in UTF-8).
std::string herhaal(std::string_view teken, int n) {
    std::string uit;
    uit.reserve(teken.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        uit += teken;
    return uit;
}

const std::string streep = herhaal("─", 64);
const std::string dubbel = herhaal("=", 64);

// Sign prefix for margins: "+" for zero and positive values, nothing for negative ones. Example: a
// margin of 17.6 is printed with a leading "+".
std::string plus(double waarde) {
    return waarde >= 0 ? "+" : "";
}

// The report's lines. Each is written as veiligeTekst has it: a cable name or any other text from a
// file or the user can neither start a line of its own nor turn the rest of its line around.
class Rapport {
public:
    void regel(std::string_view tekst = {}) {
        uit_ += veiligeTekst(tekst);
        uit_ += '\n';
    }
    // Labels skip veiligeTekst and are only padded. Every label in this file is built from
    // literals and formatted numbers.
    void rij(std::string label, std::string_view waarde) {
        uit_ += links(std::move(label), labelBreedte);
        uit_ += veiligeTekst(waarde);
        uit_ += '\n';
    }
    // Writes a section heading: a blank line, then the title between two single rules.
    void kop(std::string_view titel) {
        regel();
        regel(streep);
        regel(titel);
        regel(streep);
    }
    // Callable only on an rvalue, as std::move(r).tekst(), because it moves the buffer out and
    // leaves uit_ in a moved-from state.
    std::string tekst() && { return std::move(uit_); }

private:
    std::string uit_;
};

void invoerSectie(Rapport& r, const Invoer& in, const AppLocalizations& t) {
    r.kop(t.rapportInvoer());
    r.rij("Systeemtype", omschrijving(in.systeem));
    r.rij("Spanning", vast(in.spanningV, 0) + " V");
    // A power that is set and above 0 takes precedence. The row then shows the power and the
    // effective current derived from it, and stroomA is not printed. A power of 0 falls back to
    // the current row.
    if (in.vermogenW && *in.vermogenW > 0) {
        r.rij("Vermogen", vast(*in.vermogenW, 0) + " W");
        r.rij("Eff. stroom (berekend)", vast(in.effectieveStroom(), 2) + " A");
    } else {
        r.rij("Stroom", vast(in.stroomA, 2) + " A");
    }
    if (isAc(in.systeem)) r.rij("Cos φ", vast(in.cosPhi, 3));
    r.rij("Kabellengte", vast(in.lengteM, 1) + " m");
    r.rij("Geleider", omschrijving(in.geleider));
    r.rij("Isolatie", omschrijving(in.isolatie));
    r.rij("Aantal aders", adersLabel(in.aantalAders));
    // Conductors per circuit are shown only for single-core cables on AC. kabelSectie uses the
    // same condition for its singles rows.
    if (in.aantalAders == 1 && isAc(in.systeem)) {
        r.rij("Geleiders per kring",
              std::to_string(in.geleidersPerKring) + geleidersSuffix(in.systeem, in.geleidersPerKring));
    }
    r.rij("Leggingswijze", omschrijving(in.legging));
    // Buried routes show depth, soil temperature, soil resistivity and the cyclic switch. Other
    // routes show the ambient temperature, plus a sunlight addition only when it is above 0 K.
    if (isIngegraven(in.legging)) {
        r.rij("Legdiepte", vast(in.diepteM, 2) + " m");
        r.rij("Grondtemperatuur", vast(in.grondtempC, 0) + " °C");
        r.rij("Bodemweerstand λ", vast(in.lambdaGrond, 2) + " K·m/W");
        if (in.cyclischProfiel) {
            r.rij("Cyclisch profiel",
                  t.rapportCyclischIngeschakeld(in.cyclischNKringen, in.cyclischAanliggend));
        }
    } else {
        r.rij("Omgevingstemperatuur", vast(in.omgevingstempC, 0) + " °C");
        if (in.zonlichtToeslagK > 0)
            r.rij("Zonlichttoeslag", "+" + vast(in.zonlichtToeslagK, 0) + " K  (NEN 1010)");
    }
    if (in.nParallel > 1) {
        r.rij("Parallel kabels", std::to_string(in.nParallel) + " " + std::string(t.rapportParallelKabels()));
    }
    r.rij("Max. spanningsval", vast(in.maxSpanningsvalPct, 1) + " %");
    if (in.kortsluitstroomA > 0) {
        r.rij("Kortsluitstroom I_k", vast(in.kortsluitstroomA, 0) + " A");
        r.rij("Kortsluitduur", vast(in.kortsluitduurMs, 0) + " ms");
    } else {
        r.rij("Kortsluittoets", t.rapportKortsluitNiet());
    }
    // Example: h = 40 % and I = 100 A print a row of the form 3 × 0.40 × 100 A. The number before
    // the formula comes from nulpuntsstroomA.
    if (harmonischeRegelVanToepassing(in)) {
        const double h = in.derdeHarmonischePct;
        const double i = in.effectieveStroom();
        r.rij("3e harmonische", vast(h, 0) + " %  van fasestroom");
        r.rij("Nulpuntsstroom I_N",
              vast(nulpuntsstroomA(h, i), 1) + " A  = 3 × " + vast(h / 100, 2) + " × " + vast(i, 1) + " A");
    }
    if (in.forceerDoorsnedemm2) r.rij("Geforceerde doorsnede", kaal(*in.forceerDoorsnedemm2) + " mm²");
    if (in.bundel) {
        const BundelConfig& b = *in.bundel;
        // The cable count is multiplied as long long so that two large int counts cannot overflow.
        // For example, 4 side by side × 3 high prints 12 cables.
        r.rij("Bundeling",
              std::to_string(b.nHorizontaal) + " naast × " + std::to_string(b.nVerticaal) + " hoog  (" +
                  std::to_string(static_cast<long long>(b.nHorizontaal) * b.nVerticaal) + " kabels)");
    }
}

// Precondition: res.kabel is set. berekeningRapportTekst calls this function only in the branch
// where it is.
void kabelSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t) {
    const KabelSpec& k = *res.kabel;
    const IsolatieProp& iso = isolatieProps(k.isolatie);
    r.kop(t.rapportKabel());
    r.rij("Type", k.naam);
    r.rij("Doorsnede", kaal(k.doorsnedemm2) + " mm²");
    r.rij("Geleider", omschrijving(k.geleider));
    r.rij("Isolatie", std::string(omschrijving(k.isolatie)) + "  (max. " + geheelDeel(iso.tMaxBedrijf) +
                          " °C continu, " + geheelDeel(iso.tMaxKortsluit) + " °C KS)");
    r.rij("Aantal aders", std::to_string(k.aantalAders) + "×");
    if (in.aantalAders == 1 && isAc(in.systeem)) {
        const int g = in.geleidersPerKring;
        const int n = res.nParallel;
        r.rij("Singel-configuratie",
              std::to_string(g) + " geleiders per kring" + geleidersSuffix(in.systeem, g));
        // Total singles equals conductors per circuit × parallel cables. For example, g = 3 and n
        // = 2 print "6 stuks (2× parallel × 3)". With n below 2, only the count is shown.
        std::string totaal = std::to_string(static_cast<long long>(g) * n) + " stuks";
        if (n >= 2) totaal += "  (" + std::to_string(n) + "× parallel × " + std::to_string(g) + ")";
        r.rij("Totaal singels", totaal);
    }
    r.rij("Buitendiameter", vast(k.buitendiameter, 1) + " mm");
    r.rij("R_AC @ 20°C", vast(k.rAcPerKm20C, 4) + " Ω/km");
    r.rij("X @ 50 Hz", vast(k.xAcPerKm, 4) + " Ω/km");
}

void factorSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t) {
    const bool ingegraven = isIngegraven(in.legging);
    const std::string tMax = geheelDeel(isolatieProps(in.isolatie).tMaxBedrijf);
    r.kop(t.rapportCF());
    // The reference temperature is the ground temperature for buried routes and the air
    // temperature otherwise. "(incl. zonlicht)" is appended whenever thetaEff exceeds it, for
    // example thetaEff 45 against an ambient of 30.
    const double omgeving = ingegraven ? in.grondtempC : in.omgevingstempC;
    r.rij("θ_eff (omgeving)",
          vast(res.thetaEff, 1) + " °C" + (res.thetaEff > omgeving ? "  (incl. zonlicht)" : ""));
    // The printed formula inserts the insulation's maximum operating temperature and thetaEff. The
    // 30 matches the 30 °C table reference shown in the I_z0 row.
    r.rij("f_T  (temperatuur)", vast(res.fTemperatuur, 4) + "  = √[(" + tMax + "−" + vast(res.thetaEff, 1) +
                                    ")/(" + tMax + "−30)]");
    // Without a governing position, only the bundle factor is shown. With one, its horizontal and
    // vertical parts and the centre position are listed as well.
    if (!res.maatgevendePositie) {
        r.rij("f_bundel", vast(res.fBundel, 4) + "  [geen bundeling]");
    } else {
        r.rij("f_bundel", vast(res.fBundel, 4) + "  = f_h × f_v");
        r.rij("  f_h (horizontaal)", vast(res.fH, 4) + "  (IEC tabel B.52.20)");
        r.rij("  f_v (stapeling)", vast(res.fV, 4) + "  (IEC tabel B.52.21)");
        r.rij("  Maatg. positie", "(" + std::to_string(res.maatgevendePositie->first) + ", " +
                                      std::to_string(res.maatgevendePositie->second) + ")  — centrum bundel");
    }
    r.rij("f_grond", vast(res.fGrond, 4) + (ingegraven ? "  (λ=" + vast(in.lambdaGrond, 2) + " K·m/W)"
                                                       : std::string("  [bovengronds]")));
    // M is listed, and appended to the total's formula, only when it is not exactly 1. f_harm is
    // handled likewise, only when a neutral current above 0 was computed.
    if (res.mCyclisch != 1) r.rij("M  (cyclisch)", vast(res.mCyclisch, 4) + "  (NEN IEC 60583-1:2002)");
    if (res.iNulpunt > 0) {
        r.rij("f_harm  (harmonischen)", vast(res.fHarm, 4) + "  (NEN 1010 Bijlage 52.E.1)");
        r.rij("  Grondslag", res.nulpuntsstroomMaatgevend
                                 ? std::string(t.rapportNulpuntsstroom()) + vast(res.iNulpunt, 1) + " A"
                                 : std::string(t.grondslagFasestroom()));
    }
    std::string totaal = vast(res.fTotaal, 4) + "  = f_T × f_bundel × f_grond";
    if (res.mCyclisch != 1) totaal += " × M";
    if (res.iNulpunt > 0) totaal += " × f_harm";
    r.rij("f_TOTAAL", totaal);
}

void cyclischSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t) {
    // Precondition: the cyclic profile is set. The caller checks has_value before calling.
    const std::vector<double>& profiel = *in.cyclischProfiel;
    r.kop(t.rapportCyclischNr());
    r.regel("Formule: M = 1 / √( Σ Yᵢ·ΔθR(i)  +  μ·(1 − θR(6)) )");
    r.rij("Aantal kringen N", std::to_string(in.cyclischNKringen));
    r.rij("Ligging kringen", in.cyclischAanliggend ? "Aanliggend (touching)" : "Gespreid (spaced)");
    if (in.cyclischNKringen > 1) {
        r.rij("Hart-op-hart", in.cyclischHartOpHartMm > 0 ? vast(in.cyclischHartOpHartMm, 0) + " mm"
                                                          : std::string(t.rapportAanliggendKabeldiameter()));
    }
    r.rij("Legdiepte L", vast(in.diepteM, 2) + " m");
    r.rij("Grondtemperatuur Tgr", vast(in.grondtempC, 0) + " °C");
    r.rij("Thermische weerstand ξ", vast(in.lambdaGrond, 2) + " K·m/W");
    r.regel();
    r.regel("Belastingsprofiel I/Imax per uur:");
    // Only the values that exist are written; a profile of another length than 24 is shown as it is.
    for (int blok = 0; blok < 4; ++blok) {
        // Four blocks of six hours label hours 0–23. For example, a 10-value profile fills the 0–5
        // block, shows four values in the 6–11 block and leaves the last two blocks with labels
        // only.
        const int eerste = blok * 6;
        std::string lijn = "  Uur " + rechts(std::to_string(eerste), 2) + "–" +
                           rechts(std::to_string(eerste + 5), 2) + ":  ";
        for (int h = eerste; h < eerste + 6 && h < static_cast<int>(profiel.size()); ++h) {
            if (h > eerste) lijn += "  ";
            lijn += rechts(vast(profiel[static_cast<std::size_t>(h)], 2), 5);
        }
        r.regel(lijn);
    }
    r.regel();
    double somKwadraten = 0;
    for (double v : profiel)
        somKwadraten += v * v;
    const double piek = profiel.empty() ? 0.0 : *std::max_element(profiel.begin(), profiel.end());
    // μ divides the sum of squares by 24 whatever the profile's length. For example, 24 values of
    // 0.5 give 24 × 0.25 / 24 = 0.25. An empty profile gives a peak of 0.
    r.rij("μ  (gem. Yi = (I/Imax)²)", vast(somKwadraten / 24, 4));
    r.rij("Piekwaarde I/Imax", vast(piek, 2));
    r.rij("Cyclische factor M", vast(res.mCyclisch, 4));
    r.rij("Toelichting", t.rapportMHogerBelasting());
}

void harmonischenSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                        int nummer) {
    r.kop(t.rapportHarmNr(nummer));
    // The table rows are fixed text. Only the figures below them come from the input and the
    // result.
    r.regel("Tabel E.52.1: correctiefactoren voor 4- of 5-aderige 3-fase kabels");
    r.regel("  h3 (%)    Grondslag        f_harm");
    r.regel("  0–15      fasestroom        1,00");
    r.regel("  15–33     fasestroom        0,86");
    r.regel("  33–45     nulpuntsstroom    0,86");
    r.regel("  > 45      nulpuntsstroom    1,00");
    r.regel();
    r.rij("3e harmonische h3", vast(in.derdeHarmonischePct, 0) + " %");
    r.rij("f_harm", vast(res.fHarm, 4));
    r.rij("I_N = 3 × h3 × I_fase", vast(res.iNulpunt, 1) + " A");
    r.rij("Grondslag kabelkeuze",
          res.nulpuntsstroomMaatgevend ? "nulpuntsstroom  (h3 > 33%)" : "fasestroom  (h3 ≤ 33%)");
}

void belastbaarheidSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                          int nummer) {
    const int n = res.nParallel;
    r.kop(t.rapportBelNrVan(nummer));
    if (n > 1) {
        r.rij("Configuratie", std::to_string(n) + " kabels parallel per fase");
        r.rij("I_totaal", vast(res.stroomTotaal, 2) + " A");
        r.rij("I per kabel",
              vast(res.iPerKabel, 2) + " A  = " + vast(res.stroomTotaal, 2) + " / " + std::to_string(n));
    }
    // Laying methods e and g count as free air and are labelled method E. Every other method is
    // labelled C.
    const bool vrijeLucht = in.legging == Leggingswijze::e || in.legging == Leggingswijze::g;
    r.rij("I_z0  (tabel, 30°C)", vast(res.iz0, 1) + " A  per kabel  [methode " +
                                     (vrijeLucht ? "E (vrije lucht)" : "C (in buis/wand)") + "]");
    r.rij("I_z  (gecorrigeerd)",
          vast(res.iz, 1) + " A  = " + vast(res.iz0, 1) + " × " + vast(res.fTotaal, 4));
    // The margin is taken over the design basis: the neutral current when that governs.
    double basis = res.iPerKabel;
    if (res.nulpuntsstroomMaatgevend) {
        r.rij("I_N  (maatgevend)", vast(res.iNulpunt, 2) + " A  per kabel");
        r.rij("I_fase", vast(res.iPerKabel, 2) + " A  per kabel");
        basis = res.iNulpunt;
    } else {
        r.rij("I_gevraagd", vast(res.iPerKabel, 2) + " A  per kabel");
    }
    // Example: an I_z of 120 A against a basis of 100 A prints +20.0 % with the formula (120/100 −
    // 1) × 100. The percentage itself is read from res.margePct.
    r.rij("Veiligheidsmarge", plus(res.margePct) + vast(res.margePct, 1) + " %  = (" + vast(res.iz, 1) + "/" +
                                  vast(basis, 2) + " − 1) × 100");
}

void spanningsvalSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                        int nummer) {
    const KabelSpec& k = *res.kabel;
    const std::string theta = geheelDeel(isolatieProps(k.isolatie).tMaxBedrijf);
    const std::string l = vast(in.lengteM, 1);
    const std::string i = vast(res.iPerKabel, 2);
    // The impedances are computed with the same function the drop check uses, so the printed R, X
    // and sin φ are the values behind ΔU.
    const Spanningsval::Impedanties z = Spanningsval::impedanties(in, k);
    r.kop(t.rapportSVNr(nummer));
    // DC systems show only R_DC, and the earth-return variant drops the factor 2. AC systems show
    // R, X and sin φ, with √3 for three-phase and 2 for single-phase.
    switch (in.systeem) {
    case Systeemtype::dcAarde:
    case Systeemtype::dc2Draad: {
        const bool aarde = in.systeem == Systeemtype::dcAarde;
        r.regel(aarde ? "Formule:  ΔU = I · R_DC · L  (aardretour)" : "Formule:  ΔU = 2 · I · R_DC · L");
        r.rij("R_DC @ " + theta + "°C", vast(z.rDc, 6) + " Ω/m");
        r.regel((aarde ? "ΔU = " : "ΔU = 2 × ") + i + " × " + vast(z.rDc, 6) + " × " + l);
        break;
    }
    case Systeemtype::ac1Fase:
    case Systeemtype::ac3Fase: {
        const bool drie = in.systeem == Systeemtype::ac3Fase;
        r.regel(drie ? "Formule:  ΔU = √3 · I · L · (R·cosφ + X·sinφ)"
                     : "Formule:  ΔU = 2 · I · L · (R·cosφ + X·sinφ)");
        r.rij("R_AC @ " + theta + "°C", vast(z.r, 6) + " Ω/m");
        r.rij("X", vast(z.x, 6) + " Ω/m");
        r.rij("sin φ", vast(z.sinPhi, 4));
        r.regel((drie ? "ΔU = √3 × " : "ΔU = 2 × ") + i + " × " + l + " × (" + vast(z.r, 6) + "×" +
                vast(in.cosPhi, 3) + " + " + vast(z.x, 6) + "×" + vast(z.sinPhi, 4) + ")");
        break;
    }
    }
    r.rij("ΔU (absoluut)", vast(res.deltaUV, 4) + " V");
    r.rij("ΔU (procent)", vast(res.deltaUPct, 3) + " %");
    r.rij("Max. toegestaan", vast(in.maxSpanningsvalPct, 1) + " %");
    r.rij("Status", res.spanningsvalOk ? t.rapportVoldoet() : t.rapportOverschreden());
}

void temperatuurSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                       int nummer) {
    const KabelSpec& k = *res.kabel;
    r.kop(t.rapportTempNr(nummer));
    // R_DC at the maximum operating temperature is recomputed through Thermisch. The loss and the
    // temperatures below it are read from res.
    r.rij("R_DC @ " + geheelDeel(isolatieProps(k.isolatie).tMaxBedrijf) + "°C",
          vast(Thermisch::rDcOpTemp(k), 6) + " Ω/m");
    r.rij("I²R-verlies", vast(res.verliesWPerM, 4) + " W/m");
    if (isIngegraven(in.legging)) {
        r.regel("Formule:  ΔT = P · (λ/2π) · ln(4u/d)  [IEC 60287-2-1]");
        r.rij("Diepte", vast(in.diepteM, 2) + " m");
    } else {
        r.regel("Formule:  ΔT = P / (π · D · h_conv)  [h_conv = 10 W/(m²·K)]");
    }
    r.rij("Buitendiameter", vast(k.buitendiameter, 1) + " mm");
    r.rij("Temperatuurstijging ΔT", vast(res.deltaT, 2) + " K");
    r.rij("Omgevingstemperatuur", vast(res.thetaEff, 1) + " °C");
    r.rij("Geleidertemperatuur", vast(res.tGeleider, 1) + " °C");
    r.rij("Maximum toegestaan", vast(res.tMax, 0) + " °C");
    // Example: a tMax of 90 °C and a conductor at 72.4 °C give +17.6 K. A conductor above tMax
    // gives a negative margin without the plus.
    const double marge = res.tMax - res.tGeleider;
    r.rij("Marge", plus(marge) + vast(marge, 1) + " K");
    r.rij("Status", res.temperatuurOk ? t.rapportVoldoet() : t.rapportWaarschuwingTemp());
}

void kortsluitSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                     int nummer) {
    // Called only when kortsluitOk has a value, because the status row dereferences it.
    const KabelSpec& k = *res.kabel;
    const IsolatieProp& iso = isolatieProps(k.isolatie);
    const int n = res.nParallel;
    r.kop(t.rapportKSNr(nummer));
    r.regel("Formule min. doorsnede:  A_min = I_k · √t / k");
    // The typed current, also when the check itself used the source fault current.
    std::string ik = vast(in.kortsluitstroomA / n, 0) + " A";
    // Example: 12000 A over 3 cables prints "4000 A = 12000/3". With one cable, only the current
    // itself is shown.
    if (n >= 2) ik += "  = " + vast(in.kortsluitstroomA, 0) + "/" + std::to_string(n);
    r.rij("I_k (per kabel)", ik);
    // The duration is shown in seconds and in milliseconds, for example 400 ms as 0.400 s (400
    // ms).
    r.rij("t (kortsluitduur)",
          vast(in.kortsluitduurMs / 1000, 3) + " s  (" + vast(in.kortsluitduurMs, 0) + " ms)");
    r.rij("k (materiaalconstante)", kaal(kWaarden(k.geleider, k.isolatie)) + "  [" +
                                        std::string(omschrijving(k.geleider)) + " " +
                                        std::string(omschrijving(k.isolatie)) + "]");
    r.rij("A_min", vast(res.aMinKortsluit, 2) + " mm²");
    r.rij("Toegepaste doorsnede", kaal(k.doorsnedemm2) + " mm²");
    r.regel();
    r.regel("Formule eindtemperatuur:  ΔT = (I_k/A)² · t / c  →  T_eind = T_max + ΔT");
    r.rij("Temperatuurstijging ΔT", vast(res.kortsluitDeltaT, 1) + " K");
    r.rij("Starttemperatuur (T_max)", geheelDeel(iso.tMaxBedrijf) + " °C");
    r.rij("Eindtemperatuur", vast(res.kortsluitEindtemp, 1) + " °C");
    r.rij("Max. toegestaan", geheelDeel(iso.tMaxKortsluit) + " °C");
    r.rij("Status", *res.kortsluitOk ? t.rapportVoldoet() : t.rapportFaalt());
}

void maxLengteSectie(Rapport& r, const Invoer& in, const Resultaten& res, const AppLocalizations& t) {
    // Called only when maxLengteOk has a value. maxLengteM is also dereferenced, so it must be set
    // whenever maxLengteOk is. The protection rows appear only when their values exist.
    r.kop(t.rapportMaxLengte());
    if (in.beveiligingType) r.rij("Beveiligingstype", omschrijving(*in.beveiligingType));
    if (auto ia = in.beveiligingIa()) r.rij("Activeringsstroom I_a", vast(*ia, 1) + " A");
    r.rij("Maximale leidinglengte", vast(*res.maxLengteM, 1) + " m");
    if (res.ikEindA) r.rij("I_k aan kabeluiteinde", vast(*res.ikEindA, 0) + " A");
    r.rij("Opgegeven lengte", vast(in.lengteM, 1) + " m");
    r.rij("Status", *res.maxLengteOk ? t.rapportVoldoet() : t.rapportFaalt());
}

} // namespace

std::string berekeningRapportTekst(const Invoer& in, const Resultaten& res, const AppLocalizations& t,
                                   LokaleTijd moment) {
    // The order is: header, input, then either a no-cable result or the cable sections, then the
    // verdict, the errors, the warnings and the footer.
    Rapport r;
    r.regel(t.rapportTitel());
    r.regel(t.rapportNorm());
    r.regel(std::string(t.rapportDatum()) + ": " + rapportDatumTekst(moment));
    r.regel(dubbel);
    invoerSectie(r, in, t);

    if (!res.kabel) {
        r.kop("RESULTAAT");
        r.regel(t.rapportGeenKabel());
    } else {
        kabelSectie(r, in, res, t);
        factorSectie(r, in, res, t);
        const bool cyclisch = in.cyclischProfiel.has_value();
        const bool harmonischen = harmonischeRegelVanToepassing(in);
        // c counts the optional sections, cyclic and harmonics, and the numbered sections after
        // them shift by c. With both present, harmonics is 5, load capacity 6, voltage drop 7,
        // temperature 8 and short-circuit 9. With neither, the numbers run 4 to 7.
        const int c = (cyclisch ? 1 : 0) + (harmonischen ? 1 : 0);
        if (cyclisch) cyclischSectie(r, in, res, t);
        if (harmonischen) harmonischenSectie(r, in, res, t, cyclisch ? 5 : 4);
        belastbaarheidSectie(r, in, res, t, c + 4);
        spanningsvalSectie(r, in, res, t, c + 5);
        temperatuurSectie(r, in, res, t, c + 6);
        // The short-circuit and maximum-length sections appear only when their check produced a
        // verdict.
        if (res.kortsluitOk) kortsluitSectie(r, in, res, t, c + 7);
        if (res.maxLengteOk) maxLengteSectie(r, in, res, t);
    }

    r.regel();
    r.regel(dubbel);
    r.regel(res.voldoet ? t.rapportEindVoldoet() : t.rapportEindGefaald());
    r.regel(dubbel);
    // Errors and warnings each get a heading and bullet lines only when their list is not empty.
    if (!res.fouten.empty()) {
        r.regel();
        r.regel(t.rapportFouten());
        for (const auto& f : res.fouten)
            r.regel("  • " + f);
    }
    if (!res.waarschuwingen.empty()) {
        r.regel();
        r.regel(t.rapportWaarschuwingen());
        for (const auto& w : res.waarschuwingen)
            r.regel("  ⚠ " + w);
    }
    r.regel();
    r.regel(t.rapportFooter());
    // tekst is rvalue-qualified, so the buffer is moved out through std::move.
    return std::move(r).tekst();
}

} // namespace veltrano
