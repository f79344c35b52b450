#pragma once

#include "util/compacte_json.h"
#include "util/datum_tijd.h"
#include "util/json.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// One saved calculation: its name, moment of saving and the input in its JSON form, kept exactly as
// written (as compact text) so that inputs saved by older versions stay readable. Never changed after
// creation.
struct OpgeslaanBerekening {
    std::string id; // moment of saving in microseconds since the epoch, decimal
    std::string naam;
    LokaleTijd aangemaakt{};
    CompacteJson invoerData; // the Invoer JSON object, not interpreted here

    bool operator==(const OpgeslaanBerekening&) const = default;

    Json toJson() const;
    static OpgeslaanBerekening fromJson(const Json& json); // throws JsonLeesFout naming the key
};

// The stored text of a list of projects, exactly as the compact dump of their JSON forms, written
// without unfolding the saved inputs.
std::string projectenTekst(const std::vector<struct Project>& projecten);

struct ProjectWijziging {
    std::optional<std::string> naam;
    std::optional<std::vector<OpgeslaanBerekening>> berekeningen;
};

// A named folder of saved calculations belonging to one profile. A value: edits make a copy.
struct Project {
    std::string id; // creation time in microseconds since the epoch, decimal
    std::string naam;
    LokaleTijd aangemaakt{};
    LokaleTijd gewijzigd{};
    std::vector<OpgeslaanBerekening> berekeningen; // oldest first

    bool operator==(const Project&) const = default;

    // Every copy is a change: it always carries the given moment as its gewijzigd.
    Project copyWith(LokaleTijd nieuwGewijzigd, ProjectWijziging w = {}) const;

    Json toJson() const;
    static Project fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
    // Reads what can be read: saved calculations that cannot be read, or a list of them that is not
    // a list, are left out and `volledig` is set to false. Throws only when the project's own keys
    // cannot be read.
    static Project fromJsonSoepel(const Json& json, bool& volledig);
};

} // namespace veltrano
