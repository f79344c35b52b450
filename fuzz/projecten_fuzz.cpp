// The stored projects of a profile: the list loads what it can read, and each project read, written
// and read again is the same (its saved inputs kept exactly).

#include "fuzz_hulp.h"
#include "models/project.h"
#include "projecten_provider.h"
#include "voorkeur_opslag.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    GeheugenOpslag opslag;
    opslag.schrijf(ProjectenProvider::sleutelVoor("1"), std::string(fuzz::tekst(data, grootte)));
    ProjectenProvider projecten(opslag);
    projecten.laadVoorGebruiker("1");
    for (const Project& p : projecten.projecten())
        fuzz::heenEnWeer(p, [](const Json& w) { return Project::fromJson(w); });
    return 0;
}
