#include "reservekopie.h"

namespace veltrano {

void Reservekopie::markeer(const std::string& sleutel, std::string tekst) {
    teBewaren_[sleutel] = std::move(tekst);
}

void Reservekopie::zetApart(const std::string& sleutel, std::string tekst) {
    markeer(sleutel, std::move(tekst));
    try {
        if (Bewaard b = bewaarNu(sleutel); b.nieuw) meld({wat_, sleutel, b.sleutel, {}});
    } catch (const OpslagFout& fout) {
        gemeldZonderReserve_.insert(sleutel);
        meld({wat_, sleutel, {}, fout.what()});
    }
}

std::string Reservekopie::bewaar(const std::string& sleutel) {
    return bewaarNu(sleutel).sleutel;
}

Reservekopie::Bewaard Reservekopie::bewaarNu(const std::string& sleutel) {
    auto it = teBewaren_.find(sleutel);
    if (it == teBewaren_.end()) return {};
    std::string basis = sleutel + ".onleesbaar";
    std::string doel = basis;
    for (int n = 2;; ++n) {
        auto bestaand = opslag_.lees(doel);
        if (!bestaand) break;
        if (*bestaand == it->second) { // already saved aside by an earlier run
            teBewaren_.erase(it);
            return {doel, false};
        }
        doel = basis + "." + std::to_string(n);
    }
    opslag_.schrijf(doel, it->second);
    teBewaren_.erase(it);
    // The user was told it could not be saved aside; now it is.
    if (gemeldZonderReserve_.erase(sleutel) > 0) meld({wat_, sleutel, doel, {}});
    return {doel, true};
}

void Reservekopie::meld(ApartGezet a) const {
    if (melder_) melder_(a);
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
