/*
 * Turns a cable network into the text of a file of its own and reads such a file back. Reading
 * parses the text, reads the network with fromJson and prefixes any error with "not a cable
 * network". Only then does it check the tree: every id once, every parent present and every
 * section reached from a root. Writing is the indented dump with a trailing line break, with bytes
 * that are not UTF-8 replaced instead of failing the dump.
 */
#include "models/kabel_boom_bestand.h"

#include "util/json_tekst.h"

#include <unordered_map>
#include <vector>

namespace veltrano {

namespace {

std::string genoemd(const LeidingNode& node) {
    return "section \"" + json::ingekort(node.naam) + "\" (id \"" + json::ingekort(node.id) + "\")";
}

// Every id once, and every section reached from a root through its parents.
void controleerBoom(const KabelBoom& boom) {
    const auto& nodes = boom.nodes;
    std::unordered_map<std::string, std::size_t> positie;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // try_emplace keeps the first position of an id, so on a duplicate eerder points at the
        // earlier section and the message names both.
        const auto [eerder, nieuw] = positie.try_emplace(nodes[i].id, i);
        if (!nieuw) {
            throw JsonLeesFout("the sections \"" + json::ingekort(nodes[eerder->second].naam) + "\" and \"" +
                               json::ingekort(nodes[i].naam) + "\" have the same id \"" +
                               json::ingekort(nodes[i].id) + "\"");
        }
    }
    std::unordered_map<std::string, std::vector<std::size_t>> kinderen;
    std::vector<std::size_t> werk;
    // Sections without a parent are the roots and seed the walk; the others are filed under their
    // parent's id.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].parentId) {
            werk.push_back(i);
        } else if (!positie.contains(*nodes[i].parentId)) {
            throw JsonLeesFout("the parent \"" + json::ingekort(*nodes[i].parentId) + "\" of " +
                               genoemd(nodes[i]) + " is not in the network");
        } else {
            kinderen[*nodes[i].parentId].push_back(i);
        }
    }
    std::vector<char> bereikt(nodes.size(), 0);
    // Depth-first walk from the roots over the child lists. A section whose parents form a loop,
    // such as A under B and B under A, has its parent in the network but is never pushed, so it
    // stays unreached. With unique ids and one parent each, no loop hangs below a root, so each
    // section is pushed at most once.
    while (!werk.empty()) {
        const std::size_t i = werk.back();
        werk.pop_back();
        bereikt[i] = 1;
        if (const auto k = kinderen.find(nodes[i].id); k != kinderen.end()) {
            werk.insert(werk.end(), k->second.begin(), k->second.end());
        }
    }
    // A section still unreached has a chain of parents that never ends at a root.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!bereikt[i]) {
            throw JsonLeesFout(genoemd(nodes[i]) +
                               " is not reached from the transformer: its parents form a loop");
        }
    }
}

} // namespace

std::string kabelBoomBestandTekst(const KabelBoom& boom) {
    return boom.toJson().dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

KabelBoom leesKabelBoomBestand(std::string_view tekst) {
    const Json document = json::leesBestandsTekst(tekst);
    KabelBoom boom;
    try {
        boom = KabelBoom::fromJson(document);
    } catch (const JsonLeesFout& e) {
        throw JsonLeesFout(std::string("not a cable network: ") + e.what());
    }
    controleerBoom(boom);
    return boom;
}

} // namespace veltrano
