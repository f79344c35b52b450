/*
 * Keeps dependent fields consistent when the system or the core count changes, using the
 * catalogue's option lists and defaults. It also fills the short-circuit fields from the
 * protective device. Each function returns a new record made through copyWith and leaves its
 * argument untouched.
 */
#include "models/invoer_regels.h"

#include "data/catalogus.h"

#include <algorithm>
#include <vector>

namespace veltrano {

namespace {

// A linear search; an empty option list offers nothing, so the caller falls back to the default.
bool biedt(const std::vector<int>& opties, int waarde) {
    return std::find(opties.begin(), opties.end(), waarde) != opties.end();
}

} // namespace

int geleidersPerKringVoor(Systeemtype systeem, int geleiders) {
    return biedt(geleidersPerKringOpties(systeem), geleiders) ? geleiders
                                                              : standaardGeleidersPerKring(systeem);
}

Invoer metSysteem(const Invoer& invoer, Systeemtype systeem) {
    const int aders =
        biedt(adersOpties(systeem), invoer.aantalAders) ? invoer.aantalAders : standaardAders(systeem);
    // Conductors per circuit are checked only for single-core AC cables; multi-core cables and DC
    // keep the current count.
    const int geleiders = aders == 1 && isAc(systeem)
                              ? geleidersPerKringVoor(systeem, invoer.geleidersPerKring)
                              : invoer.geleidersPerKring;
    // When standaardSpanningV gives nothing for a system, value_or keeps the current voltage.
    return invoer.copyWith({.systeem = systeem,
                            .spanningV = standaardSpanningV(systeem).value_or(invoer.spanningV),
                            .aantalAders = aders,
                            .geleidersPerKring = geleiders});
}

Invoer metAantalAders(const Invoer& invoer, int aders) {
    // Here the check runs for single-core cables in any system, whereas metSysteem also requires
    // AC.
    const int geleiders = aders == 1 ? geleidersPerKringVoor(invoer.systeem, invoer.geleidersPerKring)
                                     : invoer.geleidersPerKring;
    return invoer.copyWith({.aantalAders = aders, .geleidersPerKring = geleiders});
}

std::optional<Invoer> metKortsluitVanBeveiliging(const Invoer& invoer) {
    if (!invoer.beveiligingType || !invoer.beveiligingWaarde) return std::nullopt;
    // A device without a clearing time, such as handmatig, keeps the current duration.
    const double duur = kortsluitduurMs(*invoer.beveiligingType).value_or(invoer.kortsluitduurMs);
    const double ia = invoer.beveiligingIa().value_or(0);
    // A tripping current that is not positive keeps the current short-circuit current.
    const double stroom = ia > 0 ? ia : invoer.kortsluitstroomA;
    return invoer.copyWith({.kortsluitstroomA = stroom, .kortsluitduurMs = duur});
}

} // namespace veltrano
