#include "network_command.h"

#include "boom_provider.h"
#include "gedeeld.h"
#include "models/kabel_boom.h"
#include "resultaat_json.h"
#include "voorkeur_opslag.h"

#include <CLI/CLI.hpp>
#include <cmath>

namespace veltrano::cli {

namespace {

constexpr const char* kVoettekst = R"(Input:
  One cable network as a JSON object in its stored form: the transformer and grid data, the earthing
  system and the list "nodes" of sections, each with "id", "naam", "parentId" and its "invoer".

Output:
  {"ik3fBronA": <three-phase fault current at the source, A>,
   "nodes": [{"id", "naam", "parentId", "upstreamMohm": <loop impedance upstream, mΩ, or null>,
              "resultaten": <result object as written by calc, or null>}, ...]}
  The sections are written in the network's order; each is calculated with the impedance of
  everything upstream of it, parents before children.

Exit status:
  0  the network was read and recalculated
  2  bad command line, a file that cannot be opened, text that is not JSON or not a network; a
     one-line message on stderr and nothing on stdout

Examples:
  veltrano-cli network installation.json
  veltrano-cli network - < installation.json
)";

Json getalOfNull(std::optional<double> w) {
    if (!w || !std::isfinite(*w)) return nullptr;
    return *w;
}

} // namespace

CLI::App& voegNetwerkToe(CLI::App& app, NetwerkOpties& opties) {
    CLI::App* netwerk = app.add_subcommand("network", "Recalculate every section of a cable network.");
    netwerk->footer(kVoettekst);
    netwerk
        ->add_option(
            "FILE", opties.bestand,
            "Network file; standard input when absent or \"-\". Example: veltrano-cli network net.json")
        ->type_name("");
    return *netwerk;
}

int voerNetwerkUit(const NetwerkOpties& opties, CliStromen stromen) {
    try {
        const bool vanInvoer = opties.bestand.empty() || opties.bestand == "-";
        const std::string tekst = leesBestandOfInvoer(opties.bestand, stromen.in);
        const Json document = leesJson(tekst, vanInvoer ? "standard input" : opties.bestand);
        try {
            (void)KabelBoom::fromJson(document);
        } catch (const JsonLeesFout& e) {
            throw GebruiksFout(std::string("the network cannot be read: ") + e.what());
        }

        // The network store does the recalculation exactly as the application does.
        GeheugenOpslag opslag;
        opslag.schrijf(BoomProvider::sleutel, document.dump());
        BoomProvider boomProvider(opslag);
        boomProvider.laad();
        if (!boomProvider.boom()) throw GebruiksFout("the network cannot be read");
        try {
            boomProvider.herberekenAlles();
        } catch (const BoomFout& e) {
            throw GebruiksFout(std::string("the network cannot be calculated: ") + e.what());
        }

        const KabelBoom& boom = *boomProvider.boom();
        Json nodes = Json::array();
        for (const LeidingNode& node : boom.nodes) {
            Json n = Json::object();
            n["id"] = node.id;
            n["naam"] = node.naam;
            n["parentId"] = node.parentId ? Json(*node.parentId) : Json(nullptr);
            std::optional<double> upstream;
            try {
                upstream = boomProvider._upstreamMohm(node.id);
            } catch (const BoomFout&) {
                // A section whose parent is missing is never reached; it has no upstream value.
            }
            n["upstreamMohm"] = getalOfNull(upstream);
            n["resultaten"] = node.resultaten ? resultaatNaarJson(*node.resultaten) : Json(nullptr);
            nodes.push_back(std::move(n));
        }
        Json uit = Json::object();
        uit["ik3fBronA"] = getalOfNull(boom.ik3fBron());
        uit["nodes"] = std::move(nodes);
        stromen.uit << uit.dump(2, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        return kStatusGoed;
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    }
}

} // namespace veltrano::cli
