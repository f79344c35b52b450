// The calculation input: read as the CLI and the stores read it, written and read again, and
// calculated (the engine never throws for input its reader accepts).

#include "berekening/ontwerper.h"
#include "data/catalogus.h"
#include "fuzz_hulp.h"
#include "models/invoer.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const auto j = fuzz::alsJson(fuzz::tekst(data, grootte));
    if (!j) return 0;
    Invoer invoer;
    try {
        invoer = Invoer::fromJson(*j);
    } catch (const JsonLeesFout&) {
        return 0;
    }
    fuzz::heenEnWeer(invoer, [](const Json& w) { return Invoer::fromJson(w); });
    const Resultaten r = KabelOntwerper(invoer, standaardCatalogus()).bereken();
    (void)r;
    return 0;
}
