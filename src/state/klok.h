#pragma once

#include "util/datum_tijd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace veltrano {

// One reading of the clock: the same moment as microseconds since the epoch (for identifiers) and as
// local wall-clock time (for the dates shown and stored).
struct Tijdstip {
    std::int64_t epochMicros = 0;
    LokaleTijd lokaal{};
};

using Klok = std::function<Tijdstip()>;

// The system clock, converted to the local time zone.
Tijdstip systeemTijd();

// The identifier for something created at the given moment: the microseconds in decimal, moved on by
// one microsecond as long as `bezet` says it is already in use (two creations within one microsecond,
// or a clock that was set back).
std::string vrijId(std::int64_t epochMicros, const std::function<bool(const std::string&)>& bezet);

} // namespace veltrano
