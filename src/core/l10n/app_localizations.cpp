/*
 * Produces the user-facing texts of the application in Dutch or English, chosen on each call by
 * the object's isNL_ flag. Fixed texts come from two included tables, which the X macro expands
 * into one accessor each. The hand-written methods compose texts from numbers, names and those
 * accessors, format figures with vast, kortste and geheelDeel, and join the pieces with samen.
 * Methods returning std::string build a new text on every call; the lookups returning views point
 * into static tables. Several methods reuse others, such as selectiviteitMelding building on
 * selectiviteitTekst, so a wording change in one carries into the other.
 */
#include "l10n/app_localizations.h"

#include "berekening/netwerk_controle.h"
#include "util/getal_format.h"
#include "util/getal_invoer.h"
#include "util/naam_lengte.h"
#include "versie.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

// Support address shown in the privacy statement; a setting of the build.
#ifndef VELTRANO_SUPPORT_EMAIL
#define VELTRANO_SUPPORT_EMAIL "support@halvera.example"
#endif

namespace veltrano {

namespace {

// Concatenates the pieces in order into one new string; the views only need to live until it
// returns.
std::string samen(std::initializer_list<std::string_view> delen) {
    std::string tekst;
    for (std::string_view deel : delen)
        tekst += deel;
    return tekst;
}

constexpr std::array<std::string_view, 6> privacy1BulletsNl{
    "Naam", "E-mailadres", "Telefoonnummer", "Locatiegegevens", "IP-adres", "Accountinformatie"};
constexpr std::array<std::string_view, 6> privacy1BulletsEn{
    "Name", "Email address", "Phone number", "Location data", "IP address", "Account information"};

constexpr std::array<std::string_view, 4> privacy2BulletsNl{
    "analytics- of trackingdiensten", "advertentienetwerken", "cookies of vergelijkbare technologieën",
    "externe servers voor gegevensopslag"};
constexpr std::array<std::string_view, 4> privacy2BulletsEn{
    "analytics or tracking services", "advertising networks", "cookies or similar technologies",
    "external servers for data storage"};

} // namespace

// Each X(sleutel, nl, en) entry in the two included tables becomes a const accessor that returns
// the Dutch or English text according to isNL_. A key can appear in only one table, or its method
// would be defined twice.
#define X(sleutel, nl, en)                                                                                   \
    std::string_view AppLocalizations::sleutel() const {                                                     \
        return isNL_ ? std::string_view(nl) : std::string_view(en);                                          \
    }
#include "l10n/app_localizations_overig.inc"
#include "l10n/app_localizations_teksten.inc"
#undef X

std::string AppLocalizations::berekeningen(int n) const {
    std::string aantal = std::to_string(n);
    // The singular is used only for exactly 1; 0 and negative counts take the plural.
    if (isNL_) return samen({aantal, n == 1 ? " berekening" : " berekeningen"});
    return samen({aantal, n == 1 ? " calculation" : " calculations"});
}

std::string AppLocalizations::kabelsParallel(int n) const {
    return samen({std::to_string(n), isNL_ ? " kabels parallel" : " cables parallel"});
}

std::string AppLocalizations::berekeningSamenvatting(std::string_view naam, double stroomA,
                                                     double lengteM) const {
    // The current is written with one decimal and the length as a whole number of metres,
    // separated by dots.
    return samen({naam, "  ·  ", vast(stroomA, 1), " A  ·  ", vast(lengteM, 0), " m"});
}

std::string AppLocalizations::iPerKabelLabel(double stroomA) const {
    return samen({isNL_ ? "I per kabel: " : "I per cable: ", vast(stroomA, 1), " A"});
}

// Both figures are written with one decimal; the arrow leads from the total per phase to the share
// per cable.
std::string AppLocalizations::parallelTotaalLabel(double totaalA, double perKabelA) const {
    const std::string totaal = vast(totaalA, 1);
    const std::string perKabel = vast(perKabelA, 1);
    if (isNL_) return samen({"Totale I per fase: ", totaal, " A  →  ", perKabel, " A per kabel"});
    return samen({"Total I per phase: ", totaal, " A  →  ", perKabel, " A per cable"});
}

std::string AppLocalizations::singelTotaalLabel(int kringen, int geleiders) const {
    // The product is taken in long long so that two large int counts cannot overflow: 4 circuits
    // of 5 conductors give "Total: 20 singles  (4× circuit × 5 conductors)".
    std::string totaal = std::to_string(static_cast<long long>(kringen) * geleiders);
    std::string k = std::to_string(kringen);
    std::string g = std::to_string(geleiders);
    if (isNL_) return samen({"Totaal: ", totaal, " singels  (", k, "× kring × ", g, " geleiders)"});
    return samen({"Total: ", totaal, " singles  (", k, "× circuit × ", g, " conductors)"});
}

std::string AppLocalizations::hartOpHart2xd(double afstandMm) const {
    // The distance is rounded to whole millimetres.
    return samen({vast(afstandMm, 0), isNL_ ? " mm  (aanbevolen)" : " mm  (recommended)"});
}

std::string AppLocalizations::hartOpHartAanliggend(double afstandMm) const {
    return samen(
        {vast(afstandMm, 0), isNL_ ? " mm  (= kabeldiameter, min.)" : " mm  (= cable diameter, min.)"});
}

std::string AppLocalizations::ikEindInfo(double stroomA) const {
    // The current is written as whole amperes.
    return samen({isNL_ ? "I_k1f einde = " : "I_k1f end = ", vast(stroomA, 0), " A"});
}

std::string AppLocalizations::ikBronInfo(double stroomA) const {
    return samen({isNL_ ? "I_k bron (enkelfasig lus) ≈ " : "I_k source (single-phase loop) ≈ ",
                  vast(stroomA, 0), " A"});
}

std::string AppLocalizations::zbBerekend(double impedantieMohm) const {
    // The impedance is written with two decimals and the phase note follows the language.
    return samen({"Z_b = ", vast(impedantieMohm, 2), isNL_ ? " mΩ (per fase)" : " mΩ (per phase)"});
}

std::string AppLocalizations::zUpstreamInfo(double impedantieMohm) const {
    // Half of the value as written, so that the two figures shown agree.
    const std::string impedantie = vast(impedantieMohm, 2);
    // leesGetal reads the rounded text back; if it yields nothing, the unrounded value is halved
    // instead.
    std::string helft = vast(leesGetal(impedantie).value_or(impedantieMohm) / 2, 2);
    return samen(
        {"Z_upstream = ", impedantie, isNL_ ? " mΩ  (½ per fase = " : " mΩ  (½ per phase = ", helft, " mΩ)"});
}

std::string AppLocalizations::rapportBelNrVan(int n) const {
    // Report section headings start with the number passed in, followed by a period.
    return samen({std::to_string(n), isNL_ ? ". BELASTBAARHEID" : ". CURRENT CARRYING CAPACITY"});
}

std::string AppLocalizations::rapportHarmNr(int n) const {
    return samen({std::to_string(n), isNL_ ? ". HOGERE HARMONISCHEN  (NEN 1010 Bijlage 52.E.1)"
                                           : ". HIGHER HARMONICS  (NEN 1010 Annex 52.E.1)"});
}

std::string AppLocalizations::rapportSVNr(int n) const {
    return samen({std::to_string(n), isNL_ ? ". SPANNINGSVAL" : ". VOLTAGE DROP"});
}

std::string AppLocalizations::rapportTempNr(int n) const {
    return samen({std::to_string(n), isNL_ ? ". TEMPERATUURVERHOGING  (vereenvoudigd model)"
                                           : ". TEMPERATURE RISE  (simplified model)"});
}

std::string AppLocalizations::rapportKSNr(int n) const {
    return samen({std::to_string(n),
                  isNL_ ? ". KORTSLUITVASTHEID  (IEC 60949)" : ". SHORT-CIRCUIT WITHSTAND  (IEC 60949)"});
}

std::string AppLocalizations::rapportCyclischIngeschakeld(int kringen, bool aanliggend) const {
    // aanliggend selects touching over spaced; N in the text is the circuit count.
    std::string_view ligging =
        isNL_ ? (aanliggend ? "aanliggend" : "gespreid") : (aanliggend ? "touching" : "spaced");
    return samen({isNL_ ? "Ingeschakeld  (N=" : "Enabled  (N=", std::to_string(kringen), ", ", ligging, ")"});
}

std::string AppLocalizations::bundelTotaalInfo(int n, int kolom, int laag) const {
    // The position reads "(kolom, laag)" in both languages.
    std::string positie = samen({"(", std::to_string(kolom), ", ", std::to_string(laag), ")"});
    if (isNL_) return samen({"Totaal: ", std::to_string(n), " kabels  |  Maatgevende positie: ", positie});
    return samen({"Total: ", std::to_string(n), " cables  |  Governing position: ", positie});
}

std::string AppLocalizations::kabeldiameterInfo(double diameterMm) const {
    // Twice the value as written, so that the two figures shown agree.
    const std::string diameter = vast(diameterMm, 1);
    // Doubling starts from the one-decimal text read back, or from the raw value when that text
    // cannot be read.
    const std::string dubbel = vast(leesGetal(diameter).value_or(diameterMm) * 2, 0);
    if (isNL_) {
        return samen(
            {"Kabeldiameter: ", diameter, " mm  →  aanliggend: ", diameter, " mm  |  2×d: ", dubbel, " mm"});
    }
    return samen(
        {"Cable diameter: ", diameter, " mm  →  touching: ", diameter, " mm  |  2×d: ", dubbel, " mm"});
}

std::string AppLocalizations::dlgKabelVerwijderenInhoud(std::string_view naam) const {
    // The name is quoted verbatim.
    if (isNL_) return samen({"Weet je zeker dat je \"", naam, "\" wilt verwijderen?"});
    return samen({"Are you sure you want to delete \"", naam, "\"?"});
}

std::string AppLocalizations::catalogusLegenda(int aders) const {
    // clang-format off
    if (isNL_) {
        // More than two cores selects the three-loaded-core wording; 1 or 2 cores, and zero or
        // negative counts, select the two-loaded one.
        return samen({"I_z C = methode C (in buis/wand)  ·  I_z E = methode E (vrije lucht)  ·  θ_ref = 30 °C  ·  ",
                      aders > 2 ? "3 belaste aders (3-fase)" : "2 belaste aders (1-fase/DC)",
                      "  ·  Bron: IEC 60364-5-52 B.52.4/B.52.5"});
    }
    return samen({"I_z C = method C (in conduit/wall)  ·  I_z E = method E (free air)  ·  θ_ref = 30 °C  ·  ",
                  aders > 2 ? "3 loaded cores (3-phase)" : "2 loaded cores (1-phase/DC)",
                  "  ·  Source: IEC 60364-5-52 B.52.4/B.52.5"});
    // clang-format on
}

// Matches the earthing code exactly and case-sensitively; an unknown code gives an empty view. The
// returned views point into a static table, so they remain valid after the call.
std::string_view AppLocalizations::aardingsstelselHint(std::string_view code) const {
    struct Hint {
        std::string_view code, nl, en;
    };
    // clang-format off
    static constexpr std::array<Hint, 5> hints{{
        {"TN-S",
         "TN-S: aparte N en PE. Standaard in Nederlandse laagspanningsnetten. Beveiliging via OCP (NEN 1010 §4.1.2.1).",
         "TN-S: separate N and PE. Standard in Dutch LV networks. Protection via OCP (NEN 1010 §4.1.2.1)."},
        {"TN-C",
         "TN-C: gecombineerde PEN. Niet toegestaan bij A < 10 mm² Cu / 16 mm² Al, noch in flexibele kabels (NEN 1010 §5.4.2).",
         "TN-C: combined PEN. Not permitted at A < 10 mm² Cu / 16 mm² Al, nor in flexible cables (NEN 1010 §5.4.2)."},
        {"TN-C-S",
         "TN-C-S: PEN in voeding, N+PE gescheiden in installatie. Gangbaar bij aansluiting op distributienet (NEN 1010 §3.7).",
         "TN-C-S: PEN in supply, N+PE separated in installation. Common at connection to distribution network (NEN 1010 §3.7)."},
        {"TT",
         "TT: eigen aarding verbruiker. RCD (aardlekschakelaar) vereist voor foutbescherming; geen betrouwbare OCP-beveiliging (NEN 1010 §4.1.2.2).",
         "TT: own earth at consumer. RCD required for fault protection; OCP protection not reliable (NEN 1010 §4.1.2.2)."},
        {"IT",
         "IT: isolé of hoge-impedantie aarding. Aardfoutdetectie/-bewaking verplicht (NEN 1010 §2.4.7). Eerste aardingsfout ≈ geen kortsluit.",
         "IT: isolated or high-impedance earth. Earth fault detection/monitoring mandatory (NEN 1010 §2.4.7). First earth fault ≈ no short-circuit."},
    }};
    // clang-format on
    for (const Hint& hint : hints) {
        if (hint.code == code) return isNL_ ? hint.nl : hint.en;
    }
    return {};
}

std::string_view AppLocalizations::grondsoortLabel(double lambda) const {
    struct Grondsoort {
        double tot;
        std::string_view nl, en;
    };
    // Upper bounds are inclusive and tried in ascending order. 0.5 gives wet sand, and 0.8 gives
    // the reference soil because the first bound at or above it is 1.0. Anything above 2.0 reaches
    // the very-dry text.
    static constexpr std::array<Grondsoort, 5> soorten{{
        {0.5, "Vochtig/nat zand, klei", "Wet/moist sand, clay"},
        {0.7, "Vochtige grond", "Moist soil"},
        {1.0, "Standaard (referentie)", "Standard (reference)"},
        {1.5, "Gemiddeld droge grond", "Moderately dry soil"},
        {2.0, "Droge zandgrond", "Dry sandy soil"},
    }};
    // A value that is not a number passes no bound and ends at the driest soil.
    for (const Grondsoort& soort : soorten) {
        if (lambda <= soort.tot) return isNL_ ? soort.nl : soort.en;
    }
    return isNL_ ? "Zeer droog zand/grind" : "Very dry sand/gravel";
}

std::string AppLocalizations::cyclischProfielNaam(std::string_view naam) const {
    struct Profiel {
        std::string_view begin, nl, en;
    };
    static constexpr std::array<Profiel, 4> profielen{{
        {"Continu", "Continu (1,0)", "Continuous (1.0)"},
        {"IEC", "IEC dagprofiel", "IEC day profile"},
        {"Nacht", "Nacht-piek", "Night-peak"},
        {"Laag", "Laag (0,5 max)", "Low (0.5 max)"},
    }};
    // Names are matched by prefix, in table order, and an unmatched name is returned unchanged. A
    // name beginning with "Nacht" becomes "Night-peak" in English.
    for (const Profiel& profiel : profielen) {
        if (naam.starts_with(profiel.begin)) return std::string(isNL_ ? profiel.nl : profiel.en);
    }
    return std::string(naam);
}

std::span<const std::string_view> AppLocalizations::privacy1Bullets() const {
    // The Dutch array is wrapped explicitly so that both branches of the conditional share the
    // span type; the English array then converts to it.
    return isNL_ ? std::span<const std::string_view>(privacy1BulletsNl) : privacy1BulletsEn;
}

std::span<const std::string_view> AppLocalizations::privacy2Bullets() const {
    return isNL_ ? std::span<const std::string_view>(privacy2BulletsNl) : privacy2BulletsEn;
}

std::string AppLocalizations::cyclischProfielOmschrijving() const {
    std::string profiel(cyclischBelastingsprofiel());
    // Lower-cases ASCII letters only; the bytes of non-ASCII characters in UTF-8 text fall outside
    // A–Z and are left as they are.
    for (char& c : profiel) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The profile word sits between "24 " and the range note, which uses a decimal comma in both
    // languages.
    return samen({"24 ", profiel, "  I/Imax  (0,0 – 1,0)"});
}

std::string AppLocalizations::startMislukt(std::string_view detail) const {
    return samen(
        {isNL_ ? "Veltrano kan zijn gegevens niet openen.\n\n" : "Veltrano cannot open its data.\n\n",
         detail});
}

std::string AppLocalizations::slotInDeWeg(std::string_view bestand, std::string_view reden) const {
    if (isNL_) {
        // The file name and the reason are inserted verbatim, and the instructions follow after a
        // blank line.
        return samen(
            {"Het slotbestand \"", bestand, "\" staat in de weg en kan niet worden weggehaald (", reden,
             ").\n\nVerwijder het, zorg dat Veltrano nergens anders met deze gegevens open is, en start "
             "Veltrano opnieuw."});
    }
    return samen({"The lock file \"", bestand, "\" is in the way and cannot be removed (", reden,
                  ").\n\nRemove it, make sure Veltrano is not open with this data anywhere else, and start "
                  "Veltrano again."});
}

std::string AppLocalizations::opslaanMislukt(std::string_view detail) const {
    // The detail is appended verbatim after the prefix.
    return samen({isNL_ ? "Opslaan mislukt: " : "Saving failed: ", detail});
}

std::string AppLocalizations::apartGezet(std::string_view wat, std::string_view bewaardOnder,
                                         std::string_view plaats) const {
    // An empty place leaves out the " in …" part; otherwise the place follows " in ".
    const std::string waar = plaats.empty() ? "" : samen({" in ", plaats});
    if (isNL_) {
        return samen({"Niet alles van ", wat,
                      " kon worden gelezen. De volledige opgeslagen tekst is apart bewaard als \"",
                      bewaardOnder, "\"", waar, "."});
    }
    return samen({"Not all of ", wat, " could be read. The whole stored text was kept aside as \"",
                  bewaardOnder, "\"", waar, "."});
}

std::string AppLocalizations::nietApartGezet(std::string_view wat, std::string_view plaats,
                                             std::string_view reden) const {
    // Same rule for the place as in apartGezet.
    const std::string waar = plaats.empty() ? "" : samen({" in ", plaats});
    if (isNL_) {
        return samen({"Niet alles van ", wat, " kon worden gelezen. De opgeslagen tekst blijft ongewijzigd",
                      waar, " en wordt niet overschreven (", reden, ")."});
    }
    return samen({"Not all of ", wat, " could be read. The stored text stays unchanged", waar,
                  " and is not overwritten (", reden, ")."});
}

std::string AppLocalizations::onleesbareInvoer(std::string_view reden) const {
    return samen({isNL_ ? "Opgeslagen invoer onleesbaar: " : "Stored input unreadable: ", reden});
}

std::string AppLocalizations::dagenGeleden(long long dagen) const {
    const std::string n = std::to_string(dagen);
    // The singular is used only for exactly one day; zero and other counts take the plural.
    if (isNL_) return samen({n, dagen == 1 ? " dag" : " dagen", " geleden"});
    return samen({n, dagen == 1 ? " day" : " days", " ago"});
}

std::string AppLocalizations::gegevensOnleesbaar(std::string_view detail) const {
    return samen({isNL_ ? "Gegevens onleesbaar: " : "Data unreadable: ", detail});
}

std::string AppLocalizations::onverwachteFout(std::string_view detail) const {
    return samen({isNL_ ? "Er ging iets mis: " : "Something went wrong: ", detail});
}

std::string AppLocalizations::boomNodeNietGevonden(std::string_view id) const {
    return samen({isNL_ ? "Node " : "Cable ", id, isNL_ ? " niet gevonden" : " not found"});
}

std::string AppLocalizations::nulpuntsstroomInfo(double derdeHarmonischePct, double faseStroomA,
                                                 double nulpuntA) const {
    // The percentage is shown as a fraction with two decimals, so 33 % becomes 0.33. I_N itself is
    // passed in and not computed here, so the text can disagree with the product if the caller's
    // figures do.
    return samen({"I_N = 3 × ", vast(derdeHarmonischePct / 100, 2), " × ", vast(faseStroomA, 1),
                  " A = ", vast(nulpuntA, 1), " A"});
}

std::string AppLocalizations::geleidersPerKringTekst(int geleiders) const {
    return samen({std::to_string(geleiders), " geleiders per kring"});
}

std::string AppLocalizations::rijFLegging(std::string_view leggingCode) const {
    return samen({"f_legging  (", leggingCode, ")"});
}

std::string AppLocalizations::rijFH(double fH) const {
    // The factor is written with three decimals and indented under its row.
    return samen({"  f_h (", vast(fH, 3), ")"});
}

std::string AppLocalizations::rijFV(double fV) const {
    return samen({"  f_v (", vast(fV, 3), ")"});
}

std::string AppLocalizations::maatgevendePositie(int kolom, int laag) const {
    // Appends the centrumBundel text from the table accessors after the position.
    return samen({"positie (", std::to_string(kolom), ", ", std::to_string(laag), ")  — ", centrumBundel()});
}

std::string AppLocalizations::totaalSingels(long long aantal, int parallel) const {
    std::string tekst = samen({std::to_string(aantal), " ", eenheidStuks()});
    // The parallel note appears only from 2 parallel cables up; 1 or fewer adds nothing.
    if (parallel >= 2) tekst += samen({"  (", std::to_string(parallel), "× parallel)"});
    return tekst;
}

std::string AppLocalizations::isolatieMetMaximum(std::string_view isolatie, double tMaxC) const {
    return samen({isolatie, "  (max ", vast(tMaxC, 0), " °C)"});
}

std::string AppLocalizations::transformatorRij(double kva, double uccPct) const {
    // u_cc is written without decimals.
    return samen({geheelDeel(kva), " kVA  (u_cc = ", vast(uccPct, 0), "%)"});
}

std::string AppLocalizations::parallelKabelNaam(int n, std::string_view naam) const {
    return samen({std::to_string(n), " × ", naam});
}

std::string AppLocalizations::berekeningKabelRegel(std::string_view naam, double izA,
                                                   double deltaUPct) const {
    // I_z is written with one decimal and ΔU with two.
    return samen({naam, "  ·  I_z ", vast(izA, 1), " A  ·  ΔU ", vast(deltaUPct, 2), " %"});
}

std::string AppLocalizations::berekeningVerwijderenVraag(std::string_view naam) const {
    return samen({naam, "?"});
}

std::string AppLocalizations::projectOndertitel(int berekeningen, std::string_view leeftijd) const {
    // this-> selects the member function berekeningen, which the int parameter of the same name
    // would otherwise hide.
    return samen({this->berekeningen(berekeningen), "  ·  ", gewijzigd(), ": ", leeftijd});
}

std::string AppLocalizations::boomTitel(std::string_view naam) const {
    return samen({isNL_ ? "Kabelnet: " : "Cable Network: ", naam});
}

std::string AppLocalizations::leidingVerwijderenVraag(std::string_view naam) const {
    return samen({"\"", naam, "\" verwijderen?"});
}

std::string AppLocalizations::boomBronRegel(double kva, double uccPct, std::string_view stelselCode) const {
    // u_cc is written without decimals, and the earthing code is shown as passed in.
    return samen({geheelDeel(kva), " kVA  —  u_cc = ", vast(uccPct, 0), "%  —  ", stelselCode});
}

std::string AppLocalizations::boomBronImpedantie(double impedantieMohm, double stroomKa) const {
    // The impedance is written with two decimals and the short-circuit current in kA with one
    // decimal.
    return samen({"Z_b = ", vast(impedantieMohm, 2), " mΩ  |  I_k3f = ", vast(stroomKa, 1), " kA"});
}

std::string AppLocalizations::paginaVan(int pagina, int paginas) const {
    // Only the words switch language; the page numbers are printed as given.
    return samen({isNL_ ? "pagina " : "page ", std::to_string(pagina), isNL_ ? " van " : " of ",
                  std::to_string(paginas)});
}

std::string AppLocalizations::pdfOpgeslagen(std::string_view bestand) const {
    return samen({isNL_ ? "PDF opgeslagen: " : "PDF saved: ", bestand});
}

std::string AppLocalizations::pdfMislukt(std::string_view detail) const {
    return samen({isNL_ ? "PDF niet opgeslagen: " : "PDF not saved: ", detail});
}

namespace {

// "1 kabel", "3 kabels": the word by the number, the plural for anything but 1.
std::string aantalMet(int n, std::string_view enkelvoud, std::string_view meervoud) {
    return samen({std::to_string(n), " ", n == 1 ? enkelvoud : meervoud});
}

} // namespace

std::string AppLocalizations::bestandOpgeslagen(std::string_view pad) const {
    return samen({isNL_ ? "Opgeslagen: " : "Saved: ", pad});
}

std::string AppLocalizations::exporterenMislukt(std::string_view detail) const {
    return samen({isNL_ ? "Exporteren mislukt: " : "Export failed: ", detail});
}

std::string AppLocalizations::importerenMislukt(std::string_view pad, std::string_view reden) const {
    // The path comes first, then the language's phrase and the reason.
    return samen({pad, isNL_ ? " is niet geïmporteerd: " : " was not imported: ", reden});
}

std::string AppLocalizations::projectGeimporteerd(std::string_view naam, int aantal) const {
    // Reuses berekeningen, so the count reads as one calculation or several in the chosen
    // language.
    return samen(
        {"Project \"", naam, isNL_ ? "\" geïmporteerd (" : "\" imported (", berekeningen(aantal), ")"});
}

// Only the added count takes a singular or plural word; the replaced count is a bare number.
std::string AppLocalizations::kabelsGeimporteerd(int toegevoegd, int vervangen) const {
    if (isNL_) {
        return samen({aantalMet(toegevoegd, "kabel", "kabels"), " toegevoegd, ", std::to_string(vervangen),
                      " vervangen"});
    }
    return samen(
        {aantalMet(toegevoegd, "cable", "cables"), " added, ", std::to_string(vervangen), " replaced"});
}

std::string AppLocalizations::kabelsOvergeslagen(int aantal) const {
    // The singular is used only when exactly one element was skipped.
    if (isNL_) return samen({aantalMet(aantal, "element", "elementen"), " overgeslagen:"});
    return samen({aantalMet(aantal, "element", "elements"), " skipped:"});
}

std::string AppLocalizations::kabelElementOvergeslagen(int nummer, int totaal, std::string_view reden) const {
    // nummer and totaal are printed as given, so the caller decides whether counting starts at 0
    // or 1.
    return samen(
        {"Element ", std::to_string(nummer), isNL_ ? " van " : " of ", std::to_string(totaal), ": ", reden});
}

std::string AppLocalizations::kabelnetVervangenVraag(std::string_view huidig, std::string_view nieuw,
                                                     int leidingen) const {
    if (isNL_) {
        // The line count takes the singular only for exactly one.
        return samen({"Kabelnet \"", huidig, "\" wordt vervangen door \"", nieuw, "\" met ",
                      aantalMet(leidingen, "leiding", "leidingen"), ". Doorgaan?"});
    }
    return samen({"Cable network \"", huidig, "\" will be replaced by \"", nieuw, "\" with ",
                  aantalMet(leidingen, "cable", "cables"), ". Continue?"});
}

std::string AppLocalizations::kabelnetGeimporteerd(std::string_view naam, int leidingen) const {
    if (isNL_) {
        return samen(
            {"Kabelnet \"", naam, "\" geïmporteerd (", aantalMet(leidingen, "leiding", "leidingen"), ")"});
    }
    return samen({"Cable network \"", naam, "\" imported (", aantalMet(leidingen, "cable", "cables"), ")"});
}

std::string AppLocalizations::selectiviteitTekst(const Selectiviteit& s) const {
    switch (s.uitkomst) {
    case SelectiviteitUitkomst::selectief: return std::string(selectiviteitSelectief());
    case SelectiviteitUitkomst::selectiefTot:
        // A missing limit prints as 0. The limit in amperes is divided by 1000 and shown in kA
        // with one decimal, so 2500 A reads 2.5 kA.
        return samen(
            {isNL_ ? "selectief tot " : "selective up to ", vast(s.grensA.value_or(0) / 1000, 1), " kA"});
    case SelectiviteitUitkomst::nietSelectief: return std::string(selectiviteitNietSelectief());
    case SelectiviteitUitkomst::geenBeveiliging: return std::string(selectiviteitGeenBeveiliging());
    // nietBepaald, and any value outside the enumerators, falls through to the reason switch.
    case SelectiviteitUitkomst::nietBepaald: break;
    }
    // A missing reason is treated as geenNominaleStroom.
    switch (s.reden.value_or(NietBepaaldReden::geenNominaleStroom)) {
    case NietBepaaldReden::fabrikantgegevens: return std::string(selectiviteitFabrikantgegevens());
    case NietBepaaldReden::geenKortsluitstroom: return std::string(selectiviteitGeenKortsluitstroom());
    case NietBepaaldReden::geenNominaleStroom: break;
    }
    // geenNominaleStroom and a reason outside the enumerators both end on this text.
    return std::string(selectiviteitGeenNominaleStroom());
}

std::string AppLocalizations::aantalLeidingen(int leidingen) const {
    return isNL_ ? aantalMet(leidingen, "leiding", "leidingen") : aantalMet(leidingen, "cable", "cables");
}

std::string AppLocalizations::netwerkSelectiviteitFaalt(const Selectiviteit& s) const {
    // Prefixes the network selectivity label to the same outcome text that selectiviteitTekst
    // gives.
    return samen({netwerkSelectiviteit(), ": ", selectiviteitTekst(s)});
}

std::string AppLocalizations::netwerkSpanningsvalTeHoog(double deltaUTotaalPct, double maxPct) const {
    // The total drop is written with two decimals and the limit with one.
    return samen(
        {netwerkSpanningsvalVanafBron(), " ", vast(deltaUTotaalPct, 2), " % > ", vast(maxPct, 1), " %"});
}

std::string AppLocalizations::selectiviteitMelding(std::string_view ouder, const Selectiviteit& s) const {
    std::string cijfers;
    // Joins the figures that are present with ", ", so no separator leads when the earlier figures
    // are absent.
    auto voegToe = [&cijfers](std::string_view deel) {
        if (!cijfers.empty()) cijfers += ", ";
        cijfers += deel;
    };
    // The rated currents appear only as a pair, when both the child and the parent value are
    // known.
    if (s.inKindA && s.inOuderA)
        voegToe(samen({"I_n ", kortste(*s.inKindA), " A / ", kortste(*s.inOuderA), " A"}));
    if (s.grensA) voegToe(samen({"I_s ", kortste(*s.grensA), " A"}));
    if (s.ikBronA) voegToe(samen({"I_k3f ", vast(*s.ikBronA, 0), " A"}));
    std::string uit =
        samen({isNL_ ? "Selectiviteit met " : "Selectivity with ", ouder, ": ", selectiviteitTekst(s)});
    // The bracketed figures are added only when at least one of them was present.
    if (!cijfers.empty()) uit += samen({"  (", cijfers, ")"});
    return uit;
}

std::string AppLocalizations::naamTeLang() const {
    // The limit comes from kMaxNaamTekens, so the message follows any change to it.
    const std::string max = std::to_string(kMaxNaamTekens);
    return isNL_ ? samen({"Naam te lang: hoogstens ", max, " tekens"})
                 : samen({"Name too long: at most ", max, " characters"});
}

std::string AppLocalizations::metNamenIngekort(std::string_view melding, int aantal) const {
    // Both the number of shortened names and the limit are shown; the count takes the singular
    // only for one name.
    const std::string max = std::to_string(kMaxNaamTekens);
    if (isNL_)
        return samen({melding, "; ", aantalMet(aantal, "naam", "namen"), " ingekort tot ", max, " tekens"});
    return samen({melding, "; ", aantalMet(aantal, "name", "names"), " cut to ", max, " characters"});
}

} // namespace veltrano
