#pragma once

#include "util/json.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// A wall-clock moment in local time, to the microsecond, without a zone.
using LokaleTijd = std::chrono::local_time<std::chrono::microseconds>;

// ISO 8601 extended form without a zone: "2026-03-08T14:05:09.120", followed by three more digits
// when the microseconds are not zero ("2026-03-08T14:05:09.120045").
std::string isoTekst(LokaleTijd moment);

// Reads "YYYY-MM-DDTHH:MM", optionally followed by ":SS" and then by a fraction of one to six digits;
// nothing for any other text or for a date or time that does not exist.
std::optional<LokaleTijd> leesIsoTekst(std::string_view tekst);

// "08-03-2026  14:05": the date and time to the minute as the reports print them.
std::string rapportDatumTekst(LokaleTijd moment);

namespace json {
// A required date-time under the key; throws JsonLeesFout naming the key.
LokaleTijd datumTijd(const Json& obj, std::string_view sleutel);
} // namespace json

} // namespace veltrano
