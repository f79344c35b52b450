/*
 * Keeps the user's cables as a list in the order they were added, with a map from key to list
 * position, and writes each one into the catalogue the application calculates with. The first time
 * a key becomes custom, the built-in type it displaces is kept in vervangen_ so that verwijder can
 * put it back. Each public change edits memory, rewrites the whole list, notifies, and only then
 * rethrows a failed save held by UitgesteldeFout.
 */
#include "custom_catalogus_provider.h"

#include "uitgestelde_fout.h"

#include <algorithm>

namespace veltrano {

CustomCatalogusProvider::CustomCatalogusProvider(VoorkeurOpslag& opslag)
    : opslag_(opslag), catalogus_(standaardCatalogus()), reserve_(opslag, OpgeslagenGegevens::eigenKabels) {}

void CustomCatalogusProvider::laad() {
    auto tekst = opslag_.lees(sleutel);
    if (!tekst) return;
    auto gelezen = leesLijst<KabelSpec>(*tekst, [](const Json& j, bool&) { return KabelSpec::fromJson(j); });
    for (const auto& kabel : gelezen.waarden)
        voegToeLokaal(kabel);
    if (!gelezen.volledig) reserve_.zetApart(sleutel, std::move(*tekst));
}

void CustomCatalogusProvider::voegToe(const KabelSpec& kabel) {
    voegToeLokaal(kabel);
    UitgesteldeFout fout;
    fout.probeer([&] { sla(); });
    meldWijziging();
    fout.gooiAlsNodig();
}

CustomCatalogusProvider::ImportTelling
CustomCatalogusProvider::importeer(const std::vector<KabelSpec>& kabels) {
    ImportTelling telling;
    for (const KabelSpec& kabel : kabels) {
        // Counted before the cable is added, so a key repeated within one import counts once as
        // added and then as replaced: two new cables with the same key give toegevoegd 1,
        // vervangen 1.
        ++(plek_.contains(catalogusSleutel(kabel)) ? telling.vervangen : telling.toegevoegd);
        voegToeLokaal(kabel);
    }
    UitgesteldeFout fout;
    fout.probeer([&] { sla(); });
    meldWijziging();
    fout.gooiAlsNodig();
    return telling;
}

void CustomCatalogusProvider::verwijder(const KabelSpec& kabel) {
    const CatalogusSleutel s = catalogusSleutel(kabel);
    if (auto plek = plek_.find(s); plek != plek_.end()) {
        const std::size_t weg = plek->second;
        kabels_.erase(kabels_.begin() + static_cast<std::ptrdiff_t>(weg));
        plek_.erase(plek);
        // Positions after the removed cable shift down by one: with cables at 0, 1 and 2, removing
        // the one at 1 moves the last one to 1.
        for (std::size_t i = weg; i < kabels_.size(); ++i)
            plek_[catalogusSleutel(kabels_[i])] = i;
    }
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
    if (auto plek = plek_.find(s); plek != plek_.end()) {
        kabels_[plek->second] = kabel;
    } else {
        plek_.emplace(s, kabels_.size());
        kabels_.push_back(kabel);
    }
    sleutels_.insert(s);
}

void CustomCatalogusProvider::sla() {
    Json lijst = Json::array();
    for (const auto& k : kabels_)
        lijst.push_back(k.toJson());
    // The whole list is rewritten on every change.
    reserve_.schrijf(sleutel, jsonTekst(lijst));
}

} // namespace veltrano
