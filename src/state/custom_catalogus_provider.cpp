#include "custom_catalogus_provider.h"

#include "uitgestelde_fout.h"

#include <algorithm>

namespace veltrano {

CustomCatalogusProvider::CustomCatalogusProvider(VoorkeurOpslag& opslag)
    : opslag_(opslag), catalogus_(standaardCatalogus()), reserve_(opslag) {}

void CustomCatalogusProvider::laad() {
    auto tekst = opslag_.lees(sleutel);
    if (!tekst) return;
    auto gelezen = leesLijst<KabelSpec>(*tekst, [](const Json& j, bool&) { return KabelSpec::fromJson(j); });
    for (const auto& kabel : gelezen.waarden)
        voegToeLokaal(kabel);
    if (!gelezen.volledig) reserve_.markeer(sleutel, std::move(*tekst));
}

void CustomCatalogusProvider::voegToe(const KabelSpec& kabel) {
    voegToeLokaal(kabel);
    UitgesteldeFout fout;
    fout.probeer([&] { sla(); });
    meldWijziging();
    fout.gooiAlsNodig();
}

void CustomCatalogusProvider::verwijder(const KabelSpec& kabel) {
    const CatalogusSleutel s = catalogusSleutel(kabel);
    std::erase_if(kabels_, [&](const KabelSpec& k) { return catalogusSleutel(k) == s; });
    sleutels_.erase(s);
    if (auto it = vervangen_.find(s); it != vervangen_.end()) {
        catalogus_.zet(s, std::move(it->second));
        vervangen_.erase(it);
    } else {
        catalogus_.verwijder(s);
    }
    UitgesteldeFout fout;
    fout.probeer([&] { sla(); });
    meldWijziging();
    fout.gooiAlsNodig();
}

void CustomCatalogusProvider::voegToeLokaal(const KabelSpec& kabel) {
    const CatalogusSleutel s = catalogusSleutel(kabel);
    if (!sleutels_.contains(s)) {
        // Remember the built-in type, never an earlier custom cable with the same key.
        if (const KabelSpec* bestaand = catalogus_.zoek(s)) vervangen_.insert_or_assign(s, *bestaand);
    }
    catalogus_.zet(s, kabel);
    auto it = std::find_if(kabels_.begin(), kabels_.end(),
                           [&](const KabelSpec& k) { return catalogusSleutel(k) == s; });
    if (it != kabels_.end()) {
        *it = kabel;
    } else {
        kabels_.push_back(kabel);
    }
    sleutels_.insert(s);
}

void CustomCatalogusProvider::sla() {
    Json lijst = Json::array();
    for (const auto& k : kabels_)
        lijst.push_back(k.toJson());
    reserve_.schrijf(sleutel, jsonTekst(lijst));
}

} // namespace veltrano
