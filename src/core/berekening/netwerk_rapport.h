#pragma once

#include "berekening/boom_berekening.h"
#include "l10n/app_localizations.h"
#include "models/kabel_boom.h"
#include "models/resultaten.h"
#include "util/datum_tijd.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The cable schedule of a network: one row per section, in tree order (each root followed by
// everything below it), then the sections that are not in the tree (a repeated id, a missing
// parent, a loop of parents) in network order. The text report and the CSV of the command line are
// both made of these rows. Results per section are given by position, as resultatenVan gives them.
struct SchemaRij {
    std::size_t positie = 0; // in the network's list of sections
    int diepte = 0;          // 0 for a root and for a section not in the tree
    std::string naam;
    std::string ouder;                     // the parent's name; empty for a root or a missing parent
    std::string kabel;                     // "2 × name" for cables in parallel; empty without a cable
    double lengteM = 0;                    // from the input
    double ibA = 0;                        // the design current of the input
    std::optional<double> izA;             // per cable
    std::optional<double> deltaUPct;       // of the section itself
    std::optional<double> deltaUTotaalPct; // from the source
    std::optional<double> ik3fBronA;       // at the origin
    std::optional<double> ik1fEindA;       // at the far end
    std::string beveiliging;               // "C 63 A", "gG 250 A", "I_a 300 A"; empty without one
    std::string selectiviteit;             // against the parent's device; empty without a parent
    std::optional<bool> voldoet;           // the section's own verdict; nothing when not calculated
};

std::vector<SchemaRij> netwerkSchema(const KabelBoom& boom, const BoomIndex& index,
                                     const std::vector<const Resultaten*>& resultaten,
                                     const AppLocalizations& teksten);

// The titles of the schedule's columns, in the order of a row's fields from naam on.
std::array<std::string_view, 13> schemaKoppen(const AppLocalizations& teksten);

// A protective device in short, the same in both languages: "B 16 A", "gG 250 A", "I_a 300 A" for a
// typed tripping current; empty when the input gives none.
std::string beveiligingKort(const Invoer& invoer);
std::string beveiligingKort(BeveiligingType type, double stroom);

// The network report, the technical file of an installation, in two parts: the title block (the
// network, its source, the limit on the voltage drop from the source and the date) and the rest (the
// schedule and every section that fails a check with its messages). The single-line diagram goes
// between them on paper; the text is both parts joined.
struct NetwerkRapport {
    std::string titelblok;
    std::string rest;

    std::string tekst() const { return titelblok + rest; }
};

NetwerkRapport netwerkRapport(const KabelBoom& boom, const std::vector<const Resultaten*>& resultaten,
                              const AppLocalizations& teksten, LokaleTijd moment);

} // namespace veltrano
