#pragma once

#include "data/catalogus.h"
#include "models/kabel_spec.h"
#include "reservekopie.h"
#include "voorkeur_opslag.h"
#include "waarneembaar.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace veltrano {

// The user's own cable types and the catalogue the application calculates with: the built-in types
// with every custom cable written into them. A custom cable takes part in every calculation and, under
// the key of a built-in type, takes that type's place until it is deleted. Saved as one JSON array
// under "custom_kabels" at every change; a change saves, then notifies; a failed save still notifies,
// then throws OpslagFout.
class CustomCatalogusProvider final : public Waarneembaar {
public:
    static constexpr const char* sleutel = "custom_kabels";
    using Sleutels = std::unordered_set<CatalogusSleutel, CatalogusSleutelHash>;

    explicit CustomCatalogusProvider(VoorkeurOpslag& opslag);

    // Reads the stored cables into the catalogue. Elements that cannot be read are skipped (the others
    // load) and the whole stored text is saved aside at once. Does not notify.
    void laad();
    // Told when a stored text is set aside as unreadable.
    void meldApartGezet(ApartGezetMelder melder) { reserve_.zetMelder(std::move(melder)); }
    // Adds a cable, or replaces the custom cable with the same key in its place in the list.
    void voegToe(const KabelSpec& kabel);
    // Adds the cables of an imported file in one change (one save, one notification): each is added, or
    // replaces the custom cable with the same key in its place. Says how many keys were new and how
    // many replaced a custom cable.
    struct ImportTelling {
        std::size_t toegevoegd = 0;
        std::size_t vervangen = 0;
    };
    ImportTelling importeer(const std::vector<KabelSpec>& kabels);
    // Removes the custom cable with the key of the given one and brings back the built-in type it
    // displaced, if any.
    void verwijder(const KabelSpec& kabel);

    const std::vector<KabelSpec>& customKabels() const { return kabels_; }
    // Keys of the custom cables.
    const Sleutels& sleutels() const { return sleutels_; }
    // Built-in and custom cables together; the reference stays valid for the store's lifetime and
    // sees every change.
    const KabelCatalogus& catalogus() const { return catalogus_; }

private:
    void voegToeLokaal(const KabelSpec& kabel);
    void sla();

    VoorkeurOpslag& opslag_;
    KabelCatalogus catalogus_;
    Reservekopie reserve_;
    std::vector<KabelSpec> kabels_;
    Sleutels sleutels_;
    std::unordered_map<CatalogusSleutel, std::size_t, CatalogusSleutelHash> plek_; // index in kabels_
    std::unordered_map<CatalogusSleutel, KabelSpec, CatalogusSleutelHash> vervangen_;
};

} // namespace veltrano
