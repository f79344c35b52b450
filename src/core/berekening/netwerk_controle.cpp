/*
 * Network-wide checks over a tree of cable sections, addressed by their position in boom.nodes.
 * doorDeBoom walks the tree parents first, and every check relies on that order. The voltage drop
 * adds to the parent's running total, selectivity compares a section's device with its parent's,
 * and the tree order takes its depth from the parent's. Results arrive as pointers by position,
 * built by resultatenVan from either the stored results or a recalculation.
 */
#include "berekening/netwerk_controle.h"

#include <utility>

namespace veltrano {

namespace {

// The four gG fuse variants count as gG; every other type does not.
bool isGg(BeveiligingType type) {
    return type == BeveiligingType::gg02 || type == BeveiligingType::gg04 || type == BeveiligingType::gg1 ||
           type == BeveiligingType::gg5;
}

bool isMcb(BeveiligingType type) {
    return type == BeveiligingType::mcbB || type == BeveiligingType::mcbC || type == BeveiligingType::mcbD;
}

// Visits the tree's sections parents first: `bezoek(positie, ouderPositie)`, the parent being
// nothing for a root. Duplicates, orphans and sections in a loop are not reached. An explicit stack,
// as a network may be one long chain.
template <class F> void doorDeBoom(const KabelBoom& boom, const BoomIndex& index, F&& bezoek) {
    // Roots and children are pushed in reverse, so they pop in network order.
    std::vector<std::pair<std::size_t, std::optional<std::size_t>>> stapel;
    const auto& wortels = index.wortels();
    for (auto it = wortels.rbegin(); it != wortels.rend(); ++it)
        stapel.emplace_back(*it, std::nullopt);
    while (!stapel.empty()) {
        const auto [positie, ouder] = stapel.back();
        stapel.pop_back();
        const LeidingNode& node = boom.nodes[positie];
        // Only the position the index records for an id is visited. A second section with the same
        // id is skipped, and its children are not pushed again.
        if (index.positie(node.id) != positie) continue; // a duplicate id is not part of the tree
        bezoek(positie, ouder);
        const auto kinderen = index.kinderen(node.id);
        for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
            stapel.emplace_back(*it, positie);
    }
}

} // namespace

// The pointers point into the nodes' optional results, so they hold only while boom lives
// unchanged.
std::vector<const Resultaten*> resultatenVan(const KabelBoom& boom) {
    std::vector<const Resultaten*> uit;
    uit.reserve(boom.nodes.size());
    for (const auto& node : boom.nodes)
        uit.push_back(node.resultaten ? &*node.resultaten : nullptr);
    return uit;
}

std::vector<const Resultaten*> resultatenVan(const std::vector<std::optional<NodeBerekening>>& berekend) {
    std::vector<const Resultaten*> uit;
    uit.reserve(berekend.size());
    for (const auto& b : berekend)
        uit.push_back(b ? &b->resultaten : nullptr);
    return uit;
}

std::vector<std::optional<double>> spanningsvalVanafBron(const KabelBoom& boom, const BoomIndex& index,
                                                         const std::vector<const Resultaten*>& resultaten) {
    std::vector<std::optional<double>> uit(boom.nodes.size());
    // A parent is visited before its children, so its running total is already known. A parent
    // without a total leaves its whole subtree empty. Example: a root at 1.2 % and a child at 2.0
    // % give 3.2 % for the child.
    doorDeBoom(boom, index, [&](std::size_t positie, std::optional<std::size_t> ouder) {
        const Resultaten* eigen = positie < resultaten.size() ? resultaten[positie] : nullptr;
        if (!eigen) return;
        if (!ouder) {
            uit[positie] = eigen->deltaUPct;
        } else if (uit[*ouder]) {
            uit[positie] = *uit[*ouder] + eigen->deltaUPct;
        }
    });
    return uit;
}

// A drop equal to the limit still passes.
bool binnenSpanningsvalGrens(const KabelBoom& boom, double deltaUTotaalPct) {
    return deltaUTotaalPct <= boom.maxSpanningsvalTotaalPct;
}

// The steps run in order: both devices given, neither typed by hand, the 1.6 ratio, then the pair
// of types. The first step that decides returns.
Selectiviteit selectiviteit(const Invoer& ouder, const Invoer& kind, const Resultaten* kindResultaten) {
    Selectiviteit s;
    if (!ouder.beveiligingType || !ouder.beveiligingWaarde || !kind.beveiligingType ||
        !kind.beveiligingWaarde) {
        s.uitkomst = SelectiviteitUitkomst::geenBeveiliging;
        return s;
    }
    const BeveiligingType typeOuder = *ouder.beveiligingType;
    const BeveiligingType typeKind = *kind.beveiligingType;
    // Recorded early, so the fault current shows even when a later step cannot decide.
    if (kindResultaten) s.ikBronA = kindResultaten->ik3fBronA;
    if (typeOuder == BeveiligingType::handmatig || typeKind == BeveiligingType::handmatig) {
        s.uitkomst = SelectiviteitUitkomst::nietBepaald;
        s.reden = NietBepaaldReden::geenNominaleStroom;
        return s;
    }
    s.inOuderA = *ouder.beveiligingWaarde;
    s.inKindA = *kind.beveiligingWaarde;
    // Example: 25 A above 16 A fails (25 < 25.6), while 32 A above 16 A goes on to the next step.
    if (*s.inOuderA < kSelectiviteitVerhouding * *s.inKindA) {
        s.uitkomst = SelectiviteitUitkomst::nietSelectief;
        return s;
    }
    // Once the ratio holds, gG above gG is selective; gG above any other type needs manufacturer
    // data.
    if (isGg(typeOuder)) {
        if (isGg(typeKind)) {
            s.uitkomst = SelectiviteitUitkomst::selectief;
        } else {
            s.uitkomst = SelectiviteitUitkomst::nietBepaald;
            s.reden = NietBepaaldReden::fabrikantgegevens;
        }
        return s;
    }
    // An MCB above: it trips instantly from its I_a on, so the section's device alone clears a fault
    // only up to that current.
    if (isMcb(typeOuder)) s.grensA = berekenIa(typeOuder, *s.inOuderA);
    // A parent that is neither gG nor MCB leaves grensA empty and ends here, as does a section
    // without a result.
    if (!s.grensA || !s.ikBronA) {
        s.uitkomst = SelectiviteitUitkomst::nietBepaald;
        s.reden = NietBepaaldReden::geenKortsluitstroom;
        return s;
    }
    // Selective when the largest fault current at the section's origin stays at or below the
    // parent's instantaneous tripping current.
    s.uitkomst =
        *s.ikBronA <= *s.grensA ? SelectiviteitUitkomst::selectief : SelectiviteitUitkomst::selectiefTot;
    return s;
}

std::vector<std::optional<Selectiviteit>>
selectiviteitPerSectie(const KabelBoom& boom, const BoomIndex& index,
                       const std::vector<const Resultaten*>& resultaten) {
    std::vector<std::optional<Selectiviteit>> uit(boom.nodes.size());
    doorDeBoom(boom, index, [&](std::size_t positie, std::optional<std::size_t> ouder) {
        // A root has no parent to compare with, so it stays empty, as do sections the walk never
        // reaches.
        if (!ouder) return;
        const Resultaten* eigen = positie < resultaten.size() ? resultaten[positie] : nullptr;
        uit[positie] = selectiviteit(boom.nodes[*ouder].invoer, boom.nodes[positie].invoer, eigen);
    });
    return uit;
}

bool faaltSelectiviteit(const Selectiviteit& s) {
    return s.uitkomst == SelectiviteitUitkomst::nietSelectief ||
           s.uitkomst == SelectiviteitUitkomst::selectiefTot;
}

std::vector<BoomPlek> boomVolgorde(const KabelBoom& boom, const BoomIndex& index) {
    std::vector<BoomPlek> uit;
    std::vector<int> diepte(boom.nodes.size());
    doorDeBoom(boom, index, [&](std::size_t positie, std::optional<std::size_t> ouder) {
        diepte[positie] = ouder ? diepte[*ouder] + 1 : 0;
        uit.push_back({positie, diepte[positie]});
    });
    return uit;
}

std::string_view identifier(SelectiviteitUitkomst uitkomst) {
    switch (uitkomst) {
    case SelectiviteitUitkomst::selectief: return "selectief";
    case SelectiviteitUitkomst::selectiefTot: return "selectiefTot";
    case SelectiviteitUitkomst::nietSelectief: return "nietSelectief";
    case SelectiviteitUitkomst::nietBepaald: return "nietBepaald";
    case SelectiviteitUitkomst::geenBeveiliging: return "geenBeveiliging";
    }
    // Reached only for a value outside the listed ones.
    return "";
}

} // namespace veltrano
