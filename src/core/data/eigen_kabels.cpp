/*
 * Reads and writes custom cables as a JSON array. Each element uses KabelSpec's own JSON
 * conversion, and elements that share a catalogue key collapse into one.
 */
#include "data/eigen_kabels.h"

#include "data/catalogus.h"
#include "util/json_tekst.h"

#include <unordered_map>

namespace veltrano {

GelezenKabels leesEigenKabels(const Json& lijst) {
    if (!lijst.is_array()) throw JsonLeesFout("not a JSON array of cables");
    GelezenKabels uit;
    uit.elementen = lijst.size();
    std::unordered_map<CatalogusSleutel, std::size_t, CatalogusSleutelHash> plek;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        try {
            KabelSpec kabel = KabelSpec::fromJson(lijst[i]);
            // plek maps each key to its position in uit.kabels, so keys A, B, A yield [the second
            // A, B].
            const auto [waar, nieuw] = plek.try_emplace(catalogusSleutel(kabel), uit.kabels.size());
            if (nieuw) {
                uit.kabels.push_back(std::move(kabel));
            } else {
                uit.kabels[waar->second] = std::move(kabel);
            }
        } catch (const JsonLeesFout& e) {
            uit.overgeslagen.push_back({i, e.what()});
        }
    }
    return uit;
}

GelezenKabels leesEigenKabelsBestand(std::string_view tekst) {
    return leesEigenKabels(json::leesBestandsTekst(tekst));
}

std::string eigenKabelsBestandTekst(std::span<const KabelSpec> kabels) {
    Json lijst = Json::array();
    for (const KabelSpec& k : kabels)
        lijst.push_back(k.toJson());
    // Indented by 2 spaces, with non-ASCII characters kept as UTF-8 and invalid UTF-8 replaced
    // instead of throwing.
    return lijst.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace veltrano
