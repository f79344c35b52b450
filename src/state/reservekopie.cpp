#include "reservekopie.h"

namespace veltrano {

void Reservekopie::markeer(const std::string& sleutel, std::string tekst) {
    teBewaren_[sleutel] = std::move(tekst);
}

std::string Reservekopie::bewaar(const std::string& sleutel) {
    auto it = teBewaren_.find(sleutel);
    if (it == teBewaren_.end()) return "";
    std::string basis = sleutel + ".onleesbaar";
    std::string doel = basis;
    for (int n = 2;; ++n) {
        auto bestaand = opslag_.lees(doel);
        if (!bestaand) break;
        if (*bestaand == it->second) { // already saved aside by an earlier run
            teBewaren_.erase(it);
            return doel;
        }
        doel = basis + "." + std::to_string(n);
    }
    opslag_.schrijf(doel, it->second);
    teBewaren_.erase(it);
    return doel;
}

void Reservekopie::schrijf(const std::string& sleutel, const std::string& waarde) {
    bewaar(sleutel);
    opslag_.schrijf(sleutel, waarde);
}

void Reservekopie::verwijder(const std::string& sleutel) {
    bewaar(sleutel);
    opslag_.verwijder(sleutel);
}

std::string jsonTekst(const Json& waarde) {
    return waarde.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace veltrano
