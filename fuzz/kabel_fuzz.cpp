// The cable record and the custom cable store: the stored list loads what it can read, every cable
// it keeps is in the catalogue under its key, and a cable read, written and read again is the same.

#include "custom_catalogus_provider.h"
#include "fuzz_hulp.h"
#include "models/kabel_spec.h"
#include "voorkeur_opslag.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const std::string_view t = fuzz::tekst(data, grootte);
    GeheugenOpslag opslag;
    opslag.schrijf(CustomCatalogusProvider::sleutel, std::string(t));
    CustomCatalogusProvider kabels(opslag);
    kabels.laad();
    for (const KabelSpec& k : kabels.customKabels()) {
        fuzz::vereis(kabels.catalogus().zoek(catalogusSleutel(k)) != nullptr,
                     "a loaded cable is in the catalogue");
        fuzz::heenEnWeer(k, [](const Json& w) { return KabelSpec::fromJson(w); });
    }
    // A text that did not load in full is kept aside before the first write.
    if (!kabels.customKabels().empty()) kabels.verwijder(kabels.customKabels().front());
    const auto bewaard = opslag.lees(std::string(CustomCatalogusProvider::sleutel) + ".onleesbaar");
    fuzz::vereis(!bewaard || *bewaard == t, "the unreadable text is kept as it was");
    return 0;
}
