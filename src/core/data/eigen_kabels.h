#pragma once

#include "models/kabel_spec.h"
#include "util/json.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// Custom cables as a JSON array of stored cable objects: what `veltrano-cli calc --catalog` reads and
// what the catalogue screen exports and imports.
struct OvergeslagenKabel {
    std::size_t positie; // in the array, counted from 0
    std::string reden;

    bool operator==(const OvergeslagenKabel&) const = default;
};

struct GelezenKabels {
    // One cable per catalogue key, in the order the keys first appear; a later element with the same
    // key takes the place of the earlier one.
    std::vector<KabelSpec> kabels;
    // Every element that cannot be read as a cable, with the reason.
    std::vector<OvergeslagenKabel> overgeslagen;
    // The number of elements of the array.
    std::size_t elementen = 0;
};

// Reads the elements of an array one by one; an element that cannot be read is skipped. Throws
// JsonLeesFout when `lijst` is not an array.
GelezenKabels leesEigenKabels(const Json& lijst);

// The same for the whole text of a file; a text that is not JSON or not an array throws JsonLeesFout
// saying so.
GelezenKabels leesEigenKabelsBestand(std::string_view tekst);

// The file's text: the array, indented, ending with a line break.
std::string eigenKabelsBestandTekst(std::span<const KabelSpec> kabels);

} // namespace veltrano
