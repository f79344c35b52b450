/*
 * Holds the interface language code and stores it when it changes.
 */
#include "language_provider.h"

namespace veltrano {

void LanguageProvider::laad() {
    auto opgeslagen = opslag_.lees(sleutel);
    if (!opgeslagen) return;
    taalcode_ = std::move(*opgeslagen);
    meldWijziging();
}

void LanguageProvider::setLocale(std::string taalcode) {
    if (taalcode == taalcode_) return;
    taalcode_ = std::move(taalcode);
    meldWijziging();
    // Written after notifying, so a failed write leaves the new code in force.
    opslag_.schrijf(sleutel, taalcode_);
}

} // namespace veltrano
