#include "network_command.h"

#include "berekening/boom_berekening.h"
#include "gedeeld.h"
#include "models/kabel_boom.h"
#include "resultaat_json.h"
#include "util/naam_lengte.h"

#include <CLI/CLI.hpp>
#include <cmath>

namespace veltrano::cli {

namespace {

constexpr const char* kVoettekst = R"(Input:
  One cable network as a JSON object in its stored form: the transformer and grid data, the earthing
  system and the list "nodes" of sections (which must be there, if empty), each with "id", "naam",
  "parentId" and its "invoer".

Output:
  {"ik3fBronA": <three-phase fault current at the source, A>,
   "nodes": [{"id", "naam", "parentId", "upstreamMohm": <loop impedance upstream, mΩ, or null>,
              "resultaten": <result object as written by calc, or null>}, ...]}
  The sections are written in the network's order; each is calculated with the impedance of
  everything upstream of it, parents before children, from the built-in catalogue joined by the
  custom cables of --catalog when given (the application uses the profile's custom cables; a
  section that uses them needs them here to give the same figures). A --catalog element that
  cannot be read as a cable is skipped with a note on stderr. A section the network gives no source
  is not calculated, nor anything below it: one whose parent is missing or has no fault current at
  its far end, or a root under a transformer without impedance. Ids are unique: when several
  sections share one, the first holds it and each later one is not calculated (nor a parent), with
  a note on stderr naming its position (counted from 0). A section that is its own ancestor through
  its parents, or hangs below such a loop, is not calculated either, with a note on stderr naming
  its position.
  A section's name longer than 200 characters is cut to its first 200, with a note on stderr.

Exit status:
  0  the network was read and recalculated
  2  bad command line, a file (or --catalog file) that cannot be opened or read, text that is not
     JSON (or nested deeper than 512 levels, with a number too large for a double or an object of
     more than 10000 keys), a file larger than 256 MiB, not a network, a catalog that is not an
     array, not enough memory; a one-line message on stderr naming the file and nothing on stdout
  4  the output could not be written (a full disk, an I/O error); a one-line message on stderr

Examples:
  veltrano-cli network installation.json
  veltrano-cli network - < installation.json
  veltrano-cli network --catalog my-cables.json installation.json
)";

// Positions, ascending, of the sections that hang in a loop of parents (a section that is, through
// its parents, its own ancestor) or below one: they are reached from no root, and so not calculated.
// Duplicates are left out (they have their own note), as are sections below a missing parent.
std::vector<std::size_t> inLus(const KabelBoom& boom, const BoomIndex& index) {
    enum Staat : unsigned char { onbekend, onderweg, wortel, wees, lus };
    const std::size_t n = boom.nodes.size();
    std::vector<unsigned char> staat(n, onbekend);
    for (const std::size_t d : index.duplicaten())
        staat[d] = wees;
    std::vector<std::size_t> pad;
    for (std::size_t i = 0; i < n; ++i) {
        // Up the parents until a root, a missing parent, a section whose end is known, or one on
        // this walk already (a loop); everything on the walk ends the same way.
        pad.clear();
        std::size_t j = i;
        unsigned char einde;
        for (;;) {
            if (staat[j] != onbekend) {
                einde = staat[j] == onderweg ? static_cast<unsigned char>(lus) : staat[j];
                break;
            }
            staat[j] = onderweg;
            pad.push_back(j);
            const LeidingNode& node = boom.nodes[j];
            if (!node.parentId) {
                einde = wortel;
                break;
            }
            const auto ouder = index.positie(*node.parentId);
            if (!ouder) {
                einde = wees;
                break;
            }
            j = *ouder;
        }
        for (const std::size_t k : pad)
            staat[k] = einde;
    }
    std::vector<std::size_t> uit;
    for (std::size_t i = 0; i < n; ++i) {
        if (staat[i] == lus) uit.push_back(i);
    }
    return uit;
}

Json getalOfNull(std::optional<double> w) {
    if (!w || !std::isfinite(*w)) return nullptr;
    return *w;
}

} // namespace

CLI::App& voegNetwerkToe(CLI::App& app, NetwerkOpties& opties) {
    CLI::App* netwerk = app.add_subcommand("network", "Recalculate every section of a cable network.");
    netwerk->footer(kVoettekst);
    voegCatalogusOptieToe(*netwerk, opties.catalogusBestand);
    netwerk
        ->add_option(
            "FILE", opties.bestand,
            "Network file; standard input when absent or \"-\". Example: veltrano-cli network net.json")
        ->type_name("");
    return *netwerk;
}

int voerNetwerkUit(const NetwerkOpties& opties, CliStromen stromen) {
    std::optional<EigenCatalogus> eigen;
    try {
        const bool vanInvoer = opties.bestand.empty() || opties.bestand == "-";
        const std::string bron = vanInvoer ? "standard input" : opties.bestand;
        const std::string tekst = leesBestandOfInvoer(opties.bestand, stromen.in);
        const Json document = leesJson(tekst, bron);
        KabelBoom boom;
        try {
            // A network always has its list of sections, if empty.
            if (document.is_object()) {
                const auto nodes = document.find("nodes");
                if (nodes == document.end()) json::fout("nodes", "is missing");
                if (!nodes->is_array()) json::fout("nodes", "must be a list");
            }
            boom = KabelBoom::fromJson(document);
        } catch (const JsonLeesFout& e) {
            throw GebruiksFout(bron + ": the network cannot be read: " + e.what());
        }

        std::vector<std::size_t> gekort;
        for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
            if (kortNaamIn(boom.nodes[i].naam)) gekort.push_back(i);
        }

        // A section the network gives no source (its parent is missing or has no fault current, or
        // the transformer has no impedance) is not calculated and has no upstream value.
        const BoomIndex index(boom.nodes);
        // The catalog is read after the network, so that a fault in the network is the one reported
        // when both have one.
        eigen = leesEigenCatalogus(opties.catalogusBestand);
        const auto berekend =
            herberekenAlles(boom, index, eigen ? eigen->catalogus : standaardCatalogus());
        Json nodes = Json::array();
        for (std::size_t i = 0; i < boom.nodes.size(); ++i) {
            const LeidingNode& node = boom.nodes[i];
            Json n = Json::object();
            n["id"] = node.id;
            n["naam"] = node.naam;
            n["parentId"] = node.parentId ? Json(*node.parentId) : Json(nullptr);
            n["upstreamMohm"] = getalOfNull(berekend[i] ? berekend[i]->upstreamMohm : std::nullopt);
            n["resultaten"] = berekend[i] ? resultaatNaarJson(berekend[i]->resultaten) : Json(nullptr);
            nodes.push_back(std::move(n));
        }
        Json uit = Json::object();
        uit["ik3fBronA"] = getalOfNull(ik3fBron(boom));
        uit["nodes"] = std::move(nodes);
        const int status = schrijfUitvoer(
            stromen, uit.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', kStatusGoed);
        // Notes on the sections that are not calculated for a fault of the network, in its order.
        const std::vector<std::size_t> lussen = inLus(boom, index);
        auto duplicaat = index.duplicaten().begin();
        auto lus = lussen.begin();
        while (duplicaat != index.duplicaten().end() || lus != lussen.end()) {
            if (lus == lussen.end() || (duplicaat != index.duplicaten().end() && *duplicaat < *lus)) {
                const std::size_t positie = *duplicaat++;
                meldFout(stromen.fout, "note: section " + std::to_string(positie) + " has the id \"" +
                                           json::ingekort(boom.nodes[positie].id) + "\" of section " +
                                           std::to_string(*index.positie(boom.nodes[positie].id)) +
                                           " and is not calculated");
            } else {
                meldFout(stromen.fout, "note: section " + std::to_string(*lus++) +
                                           " hangs in a loop of parents and is not calculated");
            }
        }
        for (const std::size_t positie : gekort)
            meldNaamGekort(stromen.fout, "section " + std::to_string(positie));
        meldOvergeslagen(stromen.fout, eigen);
        return status;
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    }
}

} // namespace veltrano::cli
