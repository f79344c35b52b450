#include "voorkeur_opslag.h"

namespace veltrano {

std::optional<std::string> GeheugenOpslag::lees(const std::string& sleutel) {
    auto it = inhoud_.find(sleutel);
    if (it == inhoud_.end()) return std::nullopt;
    return it->second;
}

void GeheugenOpslag::schrijf(const std::string& sleutel, const std::string& waarde) {
    inhoud_[sleutel] = waarde;
}

void GeheugenOpslag::verwijder(const std::string& sleutel) {
    inhoud_.erase(sleutel);
}

} // namespace veltrano
