/*
 * Adds the --lang and --at options that the report commands share. --lang accepts only nl or en.
 * --at is checked by leesMoment before its callback stores the parsed local time.
 */
#include "rapport_opties.h"

#include "gedeeld.h"

#include <CLI/CLI.hpp>

namespace veltrano::cli {

void voegRapportOptiesToe(CLI::App& commando, std::string& taal, std::optional<LokaleTijd>& moment) {
    commando
        .add_option(
            "--lang", taal,
            "Language of the report's titles and status words: nl (default) or en. Example: --lang en")
        ->check(CLI::IsMember({"nl", "en"}))
        ->type_name("LANG");
    commando
        .add_option_function<std::string>(
            "--at", [&moment](const std::string& w) { moment = leesMoment(w); },
            "Local date and time printed in the report's date line (default: now). Example: --at "
            "2025-03-08T14:05")
        ->check(CLI::Validator(
            [](std::string& w) -> std::string {
                // An empty string accepts the value, so leesMoment runs twice: once here to check
                // and once in the callback.
                return leesMoment(w) ? std::string()
                                     : "expected an existing date and time as YYYY-MM-DDTHH:MM, got " + w;
            },
            ""))
        ->type_name("YYYY-MM-DDTHH:MM");
}

} // namespace veltrano::cli
