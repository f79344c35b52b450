#pragma once

#include "util/datum_tijd.h"
#include "util/json.h"

#include <string>

namespace veltrano {

// A local profile: a name with its own projects. A value; renaming makes a copy.
struct Gebruiker {
    std::string id; // creation time in microseconds since the epoch, decimal
    std::string naam;
    LokaleTijd aangemaakt{};

    bool operator==(const Gebruiker&) const = default;

    Gebruiker copyWith(std::string nieuweNaam) const;

    Json toJson() const;
    static Gebruiker fromJson(const Json& json); // throws JsonLeesFout naming the key at fault
};

} // namespace veltrano
