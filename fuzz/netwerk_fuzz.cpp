// The network document: read, written and read again the same, indexed, and every section
// recalculated (the engine never throws for a network its reader accepts); also loaded by the store.

#include "berekening/boom_berekening.h"
#include "boom_provider.h"
#include "data/catalogus.h"
#include "fuzz_hulp.h"
#include "models/kabel_boom.h"
#include "voorkeur_opslag.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const std::string_view t = fuzz::tekst(data, grootte);
    const auto j = fuzz::alsJson(t);
    if (j) {
        try {
            const KabelBoom boom = KabelBoom::fromJson(*j);
            fuzz::heenEnWeer(boom, [](const Json& w) { return KabelBoom::fromJson(w); });
            const BoomIndex index(boom.nodes);
            const auto berekend = herberekenAlles(boom, index, standaardCatalogus());
            fuzz::vereis(berekend.size() == boom.nodes.size(), "one place per section");
            for (std::size_t d : index.duplicaten())
                fuzz::vereis(!berekend[d], "a duplicate is never calculated");
        } catch (const JsonLeesFout&) {
        }
    }
    GeheugenOpslag opslag;
    // As an earlier version stored it: moved into the list of networks at the start, then opened.
    opslag.schrijf(BoomProvider::oudeSleutel, std::string(t));
    BoomProvider provider(opslag, standaardCatalogus());
    provider.laad();
    for (const KabelnetOverzicht& net : std::vector<KabelnetOverzicht>(provider.netten())) {
        try {
            provider.open(net.id);
        } catch (const BoomFout&) {
        }
    }
    return 0;
}
