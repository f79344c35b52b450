#pragma once

#include "models/enums.h"
#include "models/kabel_spec.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace veltrano {

struct CatalogusSleutelHash {
    std::size_t operator()(const CatalogusSleutel& s) const noexcept;
};

// Insertion-ordered map from catalogue key to cable type. Built-in types are generated once; the
// custom cable store inserts and removes entries at run time, and every lookup sees the change.
class KabelCatalogus {
public:
    using Entry = std::pair<CatalogusSleutel, KabelSpec>;

    // The cable under the key, or nullptr. The pointer is valid until the catalogue changes.
    const KabelSpec* zoek(const CatalogusSleutel& sleutel) const;
    bool bevat(const CatalogusSleutel& sleutel) const { return zoek(sleutel) != nullptr; }

    // Stores the cable under the key: an existing entry keeps its place, a new key goes to the end.
    void zet(const CatalogusSleutel& sleutel, KabelSpec kabel);
    // Removes the key; false when it was not there.
    bool verwijder(const CatalogusSleutel& sleutel);

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<CatalogusSleutel, std::size_t, CatalogusSleutelHash> index_;
};

// The one process-wide catalogue, built at first use.
KabelCatalogus& kabelCatalogus();

// The generated built-in types, in insertion order (copper first, then aluminium).
std::vector<KabelSpec> _bouwCatalogus();

// Standard cross-sections of a conductor material, ascending (a fresh list each call).
std::vector<double> standaardDoorsnedes(Geleidermateriaal geleider);

// Core counts offered per system type, and their labels.
std::vector<int> adersOpties(Systeemtype systeem);
std::string adersLabel(int aders);

} // namespace veltrano
