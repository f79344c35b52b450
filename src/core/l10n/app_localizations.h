#pragma once

#include <span>
#include <string>
#include <string_view>

namespace veltrano {

struct Selectiviteit;

// The interface texts in Dutch or English. A small value made per lookup from a language code:
// "nl" gives Dutch, every other code gives English. Fixed texts are listed with both languages
// side by side in app_localizations_teksten.inc; the texts built from arguments follow below.
class AppLocalizations {
public:
    explicit AppLocalizations(std::string_view taalcode) : isNL_(taalcode == "nl") {}

    // True exactly when the language code is "nl".
    bool isNL() const { return isNL_; }

#define X(sleutel, nl, en) std::string_view sleutel() const;
#include "l10n/app_localizations_overig.inc"
#include "l10n/app_localizations_teksten.inc"
#undef X

    // "3 berekeningen" / "3 calculations"; the singular only for exactly 1.
    std::string berekeningen(int n) const;
    // "{n} kabels parallel" / "{n} cables parallel".
    std::string kabelsParallel(int n) const;
    // "{naam}  ·  {stroom} A  ·  {lengte} m", current with 1 and length with 0 decimals, in both
    // languages.
    std::string berekeningSamenvatting(std::string_view naam, double stroomA, double lengteM) const;
    // Currents with 1 decimal.
    std::string iPerKabelLabel(double stroomA) const;
    std::string parallelTotaalLabel(double totaalA, double perKabelA) const;
    // Total number of single-core cables: k circuits of g conductors each.
    std::string singelTotaalLabel(int kringen, int geleiders) const;
    // Distances in mm with 0 decimals.
    std::string hartOpHart2xd(double afstandMm) const;
    std::string hartOpHartAanliggend(double afstandMm) const;
    // Fault currents with 0 decimals.
    std::string ikEindInfo(double stroomA) const;
    std::string ikBronInfo(double stroomA) const;
    // Impedance in mΩ with 2 decimals.
    std::string zbBerekend(double impedantieMohm) const;
    // The impedance in mΩ with 2 decimals, and half of that written value with 2 decimals.
    std::string zUpstreamInfo(double impedantieMohm) const;
    // Numbered report section titles.
    std::string rapportBelNrVan(int n) const;
    std::string rapportHarmNr(int n) const;
    std::string rapportSVNr(int n) const;
    std::string rapportTempNr(int n) const;
    std::string rapportKSNr(int n) const;
    std::string rapportCyclischIngeschakeld(int kringen, bool aanliggend) const;
    // Total number of cables of a bundle and the governing position, written "(kolom, laag)".
    std::string bundelTotaalInfo(int n, int kolom, int laag) const;
    // The diameter with 1 decimal (twice), and that written value doubled with 0 decimals.
    std::string kabeldiameterInfo(double diameterMm) const;
    std::string dlgKabelVerwijderenInhoud(std::string_view naam) const;
    // Legend of the catalogue table for the selected number of cores.
    std::string catalogusLegenda(int aders) const;
    // Note on an earthing system by its code ("TN-S", "TN-C", "TN-C-S", "TT", "IT"); empty for any
    // other code.
    std::string_view aardingsstelselHint(std::string_view code) const;
    // Typical soil type for a soil thermal resistivity in K·m/W.
    std::string_view grondsoortLabel(double lambda) const;
    // Translates a load profile name by its beginning; other names come back unchanged.
    std::string cyclischProfielNaam(std::string_view naam) const;
    std::span<const std::string_view> privacy1Bullets() const;
    std::span<const std::string_view> privacy2Bullets() const;

    // Texts that are not interface keys, built from arguments.
    // The load profile row of the cyclic factor's parameters: "24 ", the key cyclischBelastingsprofiel
    // in lower case, then "  I/Imax  (0,0 – 1,0)".
    std::string cyclischProfielOmschrijving() const;
    // "Veltrano kan zijn gegevens niet openen.\n\n{detail}" / "Veltrano cannot open its data.\n\n{detail}".
    std::string startMislukt(std::string_view detail) const;
    // The lock file of the data folder is in the way and cannot be taken over: names it, the reason
    // and what to do.
    std::string slotInDeWeg(std::string_view bestand, std::string_view reden) const;
    // "Opslaan mislukt: {detail}" / "Saving failed: {detail}".
    std::string opslaanMislukt(std::string_view detail) const;
    // A stored text that could not be read in full and was saved aside whole under the key
    // `bewaardOnder` in `plaats` (the data file; left out when empty). `wat` is one of the
    // gegevens... texts.
    std::string apartGezet(std::string_view wat, std::string_view bewaardOnder,
                           std::string_view plaats) const;
    // The same when the text could not be saved aside, for `reden`: it stays as it is, never
    // overwritten.
    std::string nietApartGezet(std::string_view wat, std::string_view plaats, std::string_view reden) const;
    // "Opgeslagen invoer onleesbaar: {reden}" / "Stored input unreadable: {reden}".
    std::string onleesbareInvoer(std::string_view reden) const;
    // "1 dag geleden", "3 dagen geleden" / "1 day ago", "3 days ago".
    std::string dagenGeleden(long long dagen) const;
    // "Gegevens onleesbaar: {detail}" / "Data unreadable: {detail}".
    std::string gegevensOnleesbaar(std::string_view detail) const;
    // "Er ging iets mis: {detail}" / "Something went wrong: {detail}".
    std::string onverwachteFout(std::string_view detail) const;
    // A step on the cable network naming a section that is not in it: "Node {id} niet gevonden" /
    // "Cable {id} not found".
    std::string boomNodeNietGevonden(std::string_view id) const;

    // The same in both languages: "I_N = 3 × 0.20 × 100.0 A = 60.0 A", the content as a fraction with 2
    // decimals and the currents with 1.
    std::string nulpuntsstroomInfo(double derdeHarmonischePct, double faseStroomA, double nulpuntA) const;
    // "4 geleiders per kring", Dutch in both languages.
    std::string geleidersPerKringTekst(int geleiders) const;
    // Row labels of the results screen, the same in both languages: "f_legging  (B1)",
    // "  f_h (0.800)", "  f_v (1.000)" (factors with 3 decimals).
    std::string rijFLegging(std::string_view leggingCode) const;
    std::string rijFH(double fH) const;
    std::string rijFV(double fV) const;
    // "positie (2, 3)  — centrum bundel" / "positie (2, 3)  — bundle centre".
    std::string maatgevendePositie(int kolom, int laag) const;
    // "8 stuks  (2× parallel)" / "8 pcs  (2× parallel)"; the part in brackets from 2 parallel cables.
    std::string totaalSingels(long long aantal, int parallel) const;
    // "PVC  (max 70 °C)", the temperature without decimals.
    std::string isolatieMetMaximum(std::string_view isolatie, double tMaxC) const;
    // "250 kVA  (u_cc = 4%)": the rating with its fraction cut off, u_cc without decimals.
    std::string transformatorRij(double kva, double uccPct) const;
    // "3 × {naam}" for cables laid in parallel.
    std::string parallelKabelNaam(int n, std::string_view naam) const;
    // "{naam}  ·  I_z 19.5 A  ·  ΔU 1.23 %": capacity with 1 and voltage drop with 2 decimals.
    std::string berekeningKabelRegel(std::string_view naam, double izA, double deltaUPct) const;
    // "{naam}?"
    std::string berekeningVerwijderenVraag(std::string_view naam) const;
    // "2 berekeningen  ·  Gewijzigd: {leeftijd}" / "2 calculations  ·  Modified: {leeftijd}".
    std::string projectOndertitel(int berekeningen, std::string_view leeftijd) const;
    // Title of the network screen with a network: "Kabelnet: {naam}" / "Cable Network: {naam}".
    std::string boomTitel(std::string_view naam) const;
    // "\"{naam}\" verwijderen?", Dutch in both languages.
    std::string leidingVerwijderenVraag(std::string_view naam) const;
    // The network's source in one line, the same in both languages: "250 kVA  —  u_cc = 4%  —  TN-S",
    // the rating with its fraction cut off and u_cc without decimals.
    std::string boomBronRegel(double kva, double uccPct, std::string_view stelselCode) const;
    // "Z_b = 25.60 mΩ  |  I_k3f = 9.0 kA", the same in both languages: the impedance in mΩ with 2
    // decimals, the current in kA with 1.
    std::string boomBronImpedantie(double impedantieMohm, double stroomKa) const;

    // Reports on paper. The page footer "pagina 2 van 5" / "page 2 of 5".
    std::string paginaVan(int pagina, int paginas) const;
    // "PDF opgeslagen: {bestand}" / "PDF saved: {bestand}".
    std::string pdfOpgeslagen(std::string_view bestand) const;
    // "PDF niet opgeslagen: {detail}" / "PDF not saved: {detail}".
    std::string pdfMislukt(std::string_view detail) const;
    // Exporting and importing files. `pad` is the file as the user chose it; `reden` and `detail` come
    // from the file's reader or writer.
    // "Opgeslagen: {pad}" / "Saved: {pad}".
    std::string bestandOpgeslagen(std::string_view pad) const;
    // "Exporteren mislukt: {detail}" / "Export failed: {detail}".
    std::string exporterenMislukt(std::string_view detail) const;
    // "{pad} is niet geïmporteerd: {reden}" / "{pad} was not imported: {reden}".
    std::string importerenMislukt(std::string_view pad, std::string_view reden) const;
    // "Project \"{naam}\" geïmporteerd (2 berekeningen)" / "Project \"{naam}\" imported (2 calculations)".
    std::string projectGeimporteerd(std::string_view naam, int berekeningen) const;
    // "3 kabels toegevoegd, 1 vervangen" / "3 cables added, 1 replaced"; "1 kabel" / "1 cable".
    std::string kabelsGeimporteerd(int toegevoegd, int vervangen) const;
    // "2 elementen overgeslagen:" / "2 elements skipped:"; "1 element" in both.
    std::string kabelsOvergeslagen(int aantal) const;
    // One skipped element of an array, counted from 1: "Element 3 van 5: {reden}" / "Element 3 of 5:
    // {reden}".
    std::string kabelElementOvergeslagen(int nummer, int totaal, std::string_view reden) const;
    // "Kabelnet \"{huidig}\" wordt vervangen door \"{nieuw}\" met 4 leidingen. Doorgaan?" /
    // "Cable network \"{huidig}\" will be replaced by \"{nieuw}\" with 4 cables. Continue?".
    std::string kabelnetVervangenVraag(std::string_view huidig, std::string_view nieuw, int leidingen) const;
    // "Kabelnet \"{naam}\" geïmporteerd (4 leidingen)" / "Cable network \"{naam}\" imported (4 cables)".
    std::string kabelnetGeimporteerd(std::string_view naam, int leidingen) const;
    // "1 leiding" / "4 leidingen"; "1 cable" / "4 cables".
    std::string aantalLeidingen(int leidingen) const;
    // The outcome of a selectivity check: "selectief", "selectief tot 0.6 kA" (the limit in kA with 1
    // decimal), "niet selectief (overbelasting)", "niet bepaald (…)" or "geen beveiliging opgegeven".
    std::string selectiviteitTekst(const Selectiviteit& s) const;
    // A section whose voltage drop from the source is above the network's limit, in the report and the
    // row marker's tooltip: "ΔU vanaf de bron 5.52 % > 5.0 %" / "ΔU from the source 5.52 % > 5.0 %",
    // with 2 and 1 decimals.
    std::string netwerkSpanningsvalTeHoog(double deltaUTotaalPct, double maxPct) const;
    // The tooltip line of a section row whose selectivity fails: "Selectiviteit: {uitkomst}" /
    // "Selectivity: {outcome}".
    std::string netwerkSelectiviteitFaalt(const Selectiviteit& s) const;
    // The selectivity of a section against its parent, with the figures used: "Selectiviteit met
    // {ouder}: selectief tot 0.6 kA  (I_n 16 A / 63 A, I_s 630 A, I_k3f 1850 A)" / "Selectivity with
    // {ouder}: ..."; the figures the check had, currents with 0 decimals.
    std::string selectiviteitMelding(std::string_view ouder, const Selectiviteit& s) const;
    // A name typed longer than the limit: "Naam te lang: hoogstens 200 tekens" / "Name too long: at most
    // 200 characters".
    std::string naamTeLang() const;
    // An import's message with the note that names were cut to the limit: "{melding}; 2 namen
    // ingekort tot 200 tekens" / "{melding}; 2 names cut to 200 characters"; "1 naam" / "1 name".
    std::string metNamenIngekort(std::string_view melding, int aantal) const;

private:
    bool isNL_;
};

} // namespace veltrano
