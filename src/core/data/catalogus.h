#pragma once

#include "models/enums.h"
#include "models/kabel_spec.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace veltrano {

struct CatalogusSleutelHash {
    std::size_t operator()(const CatalogusSleutel& s) const noexcept;
};

// Insertion-ordered map from catalogue key to cable type. A value: the built-in catalogue is built
// once and never changes; the custom cable store keeps its own copy and inserts and removes entries
// in it, and the designer is handed the catalogue it works with.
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

    // Every entry in insertion order (a copy).
    std::vector<Entry> entries() const;
    std::size_t size() const { return index_.size(); }

private:
    // A removed entry leaves a gap, so that removing does not renumber every later entry; once more
    // than half are gaps the list is closed up in one pass. Insertion and removal are amortised O(1).
    std::vector<std::optional<Entry>> plaatsen_;
    std::unordered_map<CatalogusSleutel, std::size_t, CatalogusSleutelHash> index_;
};

// The built-in catalogue, built at first use and never changed.
const KabelCatalogus& standaardCatalogus();

// The generated built-in types, in insertion order (copper first, then aluminium).
std::vector<KabelSpec> bouwCatalogus();

// Standard cross-sections of a conductor material, ascending (a fresh list each call).
std::vector<double> standaardDoorsnedes(Geleidermateriaal geleider);

// The generated name of a cable type: the cross-section in its shortest form, " mm² ", the conductor
// and insulation by their short descriptions and the core count with "×": "2.5 mm² Cu PVC 3×".
std::string kabelNaam(double doorsnedemm2, Geleidermateriaal geleider, Isolatiemateriaal isolatie, int aders);

// Core counts offered per system type, and their labels.
std::vector<int> adersOpties(Systeemtype systeem);
std::string adersLabel(int aders);
// The short form of a core count: "3×".
std::string adersKort(int aders);
// The core count a system starts with, and falls back to when the present one is not offered.
int standaardAders(Systeemtype systeem);

// Conductors per circuit of single-core cables offered per system type, and the suffix naming them:
// "  (L1 + L2 + L3)" for three conductors of a three-phase circuit.
std::vector<int> geleidersPerKringOpties(Systeemtype systeem);
std::string geleidersSuffix(Systeemtype systeem, int geleiders);
// The conductors per circuit a system falls back to when the present count is not offered: 5 for
// three-phase, 2 otherwise.
int standaardGeleidersPerKring(Systeemtype systeem);

// The nominal voltage a system is set to when it is chosen: 400 V three-phase, 230 V single-phase;
// nothing for DC, whose voltage is kept.
std::optional<double> standaardSpanningV(Systeemtype systeem);

// Insulations offered for a calculation: PVC and XLPE; EPR as well when the input holds it or a custom
// cable has it, since only custom cables are made of EPR.
std::vector<Isolatiemateriaal> isolatieOpties(Isolatiemateriaal huidig,
                                              std::span<const KabelSpec> eigenKabels);

// Cross-sections that can be forced for a conductor material: its standard cross-sections and those of
// its custom cables, ascending, each once.
std::vector<double> doorsnedeOpties(Geleidermateriaal geleider, std::span<const KabelSpec> eigenKabels);

} // namespace veltrano
