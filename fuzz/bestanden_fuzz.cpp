// The files the user imports, read as the screens read them: a project file, a file of custom cables
// and a network file. Each either refuses the text with a JsonLeesFout or gives records that written
// as a file and read again are the same; a network read has every section reachable, once.

#include "berekening/boom_berekening.h"
#include "data/eigen_kabels.h"
#include "fuzz_hulp.h"
#include "models/kabel_boom_bestand.h"
#include "models/project_bestand.h"

using namespace veltrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const std::string_view t = fuzz::tekst(data, grootte);
    try {
        const Project project = leesProjectBestand(t);
        fuzz::vereis(leesProjectBestand(projectBestandTekst(project)) == project,
                     "a project file reads back");
    } catch (const JsonLeesFout&) {
    }
    try {
        const GelezenKabels kabels = leesEigenKabelsBestand(t);
        fuzz::vereis(kabels.kabels.size() + kabels.overgeslagen.size() <= kabels.elementen,
                     "no more than read");
        fuzz::vereis(leesEigenKabelsBestand(eigenKabelsBestandTekst(kabels.kabels)).kabels == kabels.kabels,
                     "a cable file reads back");
    } catch (const JsonLeesFout&) {
    }
    try {
        const KabelBoom boom = leesKabelBoomBestand(t);
        fuzz::vereis(leesKabelBoomBestand(kabelBoomBestandTekst(boom)) == boom, "a network file reads back");
        const BoomIndex index(boom.nodes);
        fuzz::vereis(index.duplicaten().empty(), "every id once");
        const auto berekend = herberekenAlles(boom, index, standaardCatalogus());
        for (const auto& b : berekend)
            fuzz::vereis(b.has_value(), "every section is calculated");
    } catch (const JsonLeesFout&) {
    }
    return 0;
}
