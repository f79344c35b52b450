/*
 * Pads and shortens text for report columns, counting characters with aantalTekens rather than
 * bytes, so a multi-byte letter fills one column.
 */
#include "util/tekst_kolommen.h"

#include "util/naam_lengte.h"

namespace veltrano {

namespace {

bool isVervolgByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string links(std::string tekst, std::size_t breedte) {
    const std::size_t n = aantalTekens(tekst);
    // For "Ω" (two bytes) at width 4: n is 1, and three blanks are appended.
    if (n < breedte) tekst.append(breedte - n, ' ');
    return tekst;
}

std::string rechts(std::string tekst, std::size_t breedte) {
    const std::size_t n = aantalTekens(tekst);
    if (n < breedte) tekst.insert(0, breedte - n, ' ');
    return tekst;
}

std::string ingekort(std::string_view tekst, std::size_t max) {
    if (max == 0 || aantalTekens(tekst) <= max) return std::string(tekst);
    // The first max - 1 characters, cut before the start of the next.
    std::size_t i = 0;
    for (std::size_t gezien = 0; i < tekst.size(); ++i) {
        // gezien counts lead bytes and stops at the lead byte of character number max. With max 3
        // and "abcd", i stops at 2 and gives "ab…".
        if (!isVervolgByte(tekst[i]) && gezien++ == max - 1) break;
    }
    return std::string(tekst.substr(0, i)) + "…";
}

} // namespace veltrano
