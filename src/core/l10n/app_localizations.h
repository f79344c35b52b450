#pragma once

#include <span>
#include <string>
#include <string_view>

namespace veltrano {

// The interface texts in Dutch or English. A small value made per lookup from a language code:
// "nl" gives Dutch, every other code gives English. Fixed texts are listed with both languages
// side by side in app_localizations_teksten.inc; the texts built from arguments follow below.
class AppLocalizations {
public:
    explicit AppLocalizations(std::string_view taalcode) : isNL_(taalcode == "nl") {}

    // True exactly when the language code is "nl".
    bool isNL() const { return isNL_; }

#define X(sleutel, nl, en) std::string_view sleutel() const;
#include "l10n/app_localizations_teksten.inc"
#undef X

    // "3 berekeningen" / "3 calculations"; the singular only for exactly 1.
    std::string berekeningen(int n) const;
    // "{n} kabels parallel" / "{n} cables parallel".
    std::string kabelsParallel(int n) const;
    // "{naam}  ·  {stroom} A  ·  {lengte} m", current with 1 and length with 0 decimals, in both
    // languages.
    std::string berekeningSamenvatting(std::string_view naam, double stroomA, double lengteM) const;
    std::string iPerKabelLabel(std::string_view stroom) const;
    std::string parallelTotaalLabel(std::string_view totaal, std::string_view perKabel) const;
    // Total number of single-core cables: k circuits of g conductors each.
    std::string singelTotaalLabel(int kringen, int geleiders) const;
    std::string hartOpHart2xd(std::string_view afstand) const;
    std::string hartOpHartAanliggend(std::string_view afstand) const;
    std::string ikEindInfo(std::string_view stroom) const;
    std::string ikBronInfo(std::string_view stroom) const;
    std::string zbBerekend(std::string_view impedantie) const;
    // The given impedance and half of it with 2 decimals, read back from the given text.
    std::string zUpstreamInfo(std::string_view impedantie) const;
    // Numbered report section titles.
    std::string rapportBelNrVan(int n) const;
    std::string rapportHarmNr(int n) const;
    std::string rapportSVNr(int n) const;
    std::string rapportTempNr(int n) const;
    std::string rapportKSNr(int n) const;
    std::string rapportCyclischIngeschakeld(int kringen, bool aanliggend) const;
    // Total number of cables of a bundle and the governing position, written "(kolom, laag)".
    std::string bundelTotaalInfo(int n, int kolom, int laag) const;
    // The diameter as given (twice) and doubled with 0 decimals; "—" for the double when the text
    // is not a number.
    std::string kabeldiameterInfo(std::string_view diameter) const;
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

private:
    // Twice the number in the text with 0 decimals, or "—" when the text is not a number.
    static std::string _twiceD(std::string_view diameter);

    bool isNL_;
};

} // namespace veltrano
