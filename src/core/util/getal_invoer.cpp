/*
 * Reads and checks typed numbers: leesGetal trims blanks and turns commas into points before
 * parsing. Both validators check emptiness first, then whether the text reads as a number, then
 * its sign.
 */
#include "util/getal_invoer.h"

#include "util/kort_decimaal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

bool isBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view zonderBlanco(std::string_view tekst) {
    while (!tekst.empty() && isBlanco(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && isBlanco(tekst.back()))
        tekst.remove_suffix(1);
    return tekst;
}

} // namespace

std::optional<double> leesGetal(std::string_view tekst) {
    std::string punt(zonderBlanco(tekst));
    if (punt.empty()) return std::nullopt;
    for (char& c : punt)
        if (c == ',') c = '.';
    // Any value leesKortDecimaal gives is returned as it is; only texts it declines reach
    // from_chars.
    if (const auto kort = leesKortDecimaal(punt)) return kort;
    double waarde = 0;
    const char* eind = punt.data() + punt.size();
    auto [gelezen, fout] = std::from_chars(punt.data(), eind, waarde, std::chars_format::general);
    // The whole text must be consumed, so "1,2,3" (now "1.2.3") fails; "inf" and "nan" parse but
    // fail the finiteness test.
    if (fout != std::errc{} || gelezen != eind || !std::isfinite(waarde)) return std::nullopt;
    return waarde;
}

std::optional<Veldfout> valideerPositief(std::string_view tekst) {
    // Blank is tested before parsing, so it reports verplicht rather than ongeldigGetal.
    if (zonderBlanco(tekst).empty()) return Veldfout::verplicht;
    const auto waarde = leesGetal(tekst);
    if (!waarde) return Veldfout::ongeldigGetal;
    if (*waarde <= 0) return Veldfout::nietPositief;
    return std::nullopt;
}

std::optional<Veldfout> valideerNietNegatief(std::string_view tekst) {
    if (zonderBlanco(tekst).empty()) return Veldfout::verplicht;
    const auto waarde = leesGetal(tekst);
    if (!waarde) return Veldfout::ongeldigGetal;
    // "-0" reads as negative zero, which is not below zero and passes here, yet fails
    // valideerPositief.
    if (*waarde < 0) return Veldfout::negatief;
    return std::nullopt;
}

} // namespace veltrano
