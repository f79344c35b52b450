/*
 * Derives protection figures from the device type: the instantaneous tripping multiple, the
 * tripping current and the clearing time. gG fuses take their tripping current from a lookup table
 * for each time class instead of a multiple. It also cuts an earthing system's short code from its
 * display text.
 */
#include "models/enums.h"

#include "data/materiaal_data.h"

namespace veltrano {

double iaFactor(BeveiligingType type) {
    switch (type) {
    case BeveiligingType::mcbB: return 5.0;
    case BeveiligingType::mcbC: return 10.0;
    case BeveiligingType::mcbD: return 20.0;
    case BeveiligingType::handmatig: return 1.0;
    // The gG types land here, because their current comes from tables.
    default: return 0.0;
    }
}

double berekenIa(BeveiligingType type, double inA) {
    switch (type) {
    // A typed value is already the tripping current, so it passes through unchanged.
    case BeveiligingType::handmatig: return inA;
    case BeveiligingType::gg02: return ggOpzoeken(ggData02, inA);
    case BeveiligingType::gg04: return ggOpzoeken(ggData04, inA);
    case BeveiligingType::gg1: return ggOpzoeken(ggData1, inA);
    case BeveiligingType::gg5: return ggOpzoeken(ggData5, inA);
    // MCBs use a multiple of the rating: type C at 16 A gives 10 × 16 = 160 A.
    default: return iaFactor(type) * inA;
    }
}

std::optional<double> kortsluitduurMs(BeveiligingType type) {
    switch (type) {
    case BeveiligingType::mcbB:
    case BeveiligingType::mcbC:
    case BeveiligingType::mcbD: return 100;
    case BeveiligingType::gg02: return 200;
    case BeveiligingType::gg04: return 400;
    case BeveiligingType::gg1: return 1000;
    case BeveiligingType::gg5: return 5000;
    case BeveiligingType::handmatig: return std::nullopt;
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

std::string_view code(Aardingsstelsel stelsel) {
    std::string_view tekst = omschrijving(stelsel);
    // Cuts at the first double blank, so "TN-C-S  (PEN …" becomes "TN-C-S"; without a double
    // blank, find gives npos and the whole text is kept.
    tekst = tekst.substr(0, tekst.find("  "));
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    return tekst;
}

} // namespace veltrano
