#pragma once

#include "berekening/boom_berekening.h"
#include "models/invoer.h"
#include "models/kabel_boom.h"
#include "models/resultaten.h"

#include <optional>
#include <string_view>
#include <vector>

namespace veltrano {

// Checks of a cable network as a whole, beside each section's own check: the voltage drop added up
// from the source, and whether a section's device clears a fault below it before its parent's does.
// Results per section are given by position, as the network holds them or as herberekenAlles gave
// them; nullptr where a section has none.

// The results the network's sections hold now, by position.
std::vector<const Resultaten*> resultatenVan(const KabelBoom& boom);
// The results of a recalculation, by position.
std::vector<const Resultaten*> resultatenVan(const std::vector<std::optional<NodeBerekening>>& berekend);

// Voltage drop from the source (%) per section: the sum of the sections' own ΔU from its root down to
// it, each a percentage of its own nominal voltage, as installers add them. Nothing where the section
// or one above it has no result, and for sections not in the tree (duplicates, orphans, loops).
std::vector<std::optional<double>> spanningsvalVanafBron(const KabelBoom& boom, const BoomIndex& index,
                                                         const std::vector<const Resultaten*>& resultaten);

// Whether the voltage drop from the source stays within the network's limit.
bool binnenSpanningsvalGrens(const KabelBoom& boom, double deltaUTotaalPct);

enum class SelectiviteitUitkomst {
    selectief,      // over the whole range of fault currents at the section's origin
    selectiefTot,   // up to the parent's tripping current grensA, and the fault current goes beyond it
    nietSelectief,  // the parent's rated current is less than 1.6 times the section's (overload)
    nietBepaald,    // see reden
    geenBeveiliging // the section or its parent has no device given
};

enum class NietBepaaldReden {
    geenNominaleStroom, // a typed tripping current (handmatig) has no rated current
    fabrikantgegevens,  // a gG fuse above an MCB needs the manufacturers' I²t data
    geenKortsluitstroom // the section has no fault current at its origin to compare with
};

// Screening of selectivity on rated and tripping currents, with the figures used.
struct Selectiviteit {
    SelectiviteitUitkomst uitkomst = SelectiviteitUitkomst::geenBeveiliging;
    std::optional<NietBepaaldReden> reden; // only for nietBepaald
    std::optional<double> inKindA;         // rated currents, when both devices have one
    std::optional<double> inOuderA;
    std::optional<double> grensA;  // I_s: the parent MCB's instantaneous tripping current
    std::optional<double> ikBronA; // the largest fault current at the section's origin (I_k3f)

    bool operator==(const Selectiviteit&) const = default;
};

// Lowest ratio of the parent's rated current to the section's for selectivity under overload.
inline constexpr double kSelectiviteitVerhouding = 1.6;

// Selectivity of a section's device (`kind`, with its result when it has one) against its parent's.
Selectiviteit selectiviteit(const Invoer& ouder, const Invoer& kind, const Resultaten* kindResultaten);

// Per section: selectivity against its parent; nothing for a root and for sections not in the tree.
std::vector<std::optional<Selectiviteit>>
selectiviteitPerSectie(const KabelBoom& boom, const BoomIndex& index,
                       const std::vector<const Resultaten*>& resultaten);

// Whether the outcome counts as a failed network check (a row marker): not selective, or selective
// only up to a current the fault current exceeds.
bool faaltSelectiviteit(const Selectiviteit& s);

// A section of the tree in tree order, with its depth: 0 for a root.
struct BoomPlek {
    std::size_t positie;
    int diepte;
};
// The tree's sections in tree order: each root followed by everything below it, parents before
// children, siblings in network order. Sections not in the tree (duplicates, orphans, loops) are left
// out.
std::vector<BoomPlek> boomVolgorde(const KabelBoom& boom, const BoomIndex& index);

// Identifier of an outcome as machine-readable output writes it.
std::string_view identifier(SelectiviteitUitkomst uitkomst);

} // namespace veltrano
