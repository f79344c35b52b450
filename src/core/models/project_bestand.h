#pragma once

#include "models/project.h"

#include <string>
#include <string_view>

namespace veltrano {

// A project with all its saved calculations as a file of its own, to take it to another profile or
// machine, or to make its report in a script:
//   {"formaat": "veltrano-project", "versie": 1, "project": {<the stored project object>}}
inline constexpr std::string_view kProjectBestandFormaat = "veltrano-project";
inline constexpr int kProjectBestandVersie = 1;

// The file's text: indented JSON ending with a line break. The saved inputs are written as stored.
std::string projectBestandTekst(const Project& project);

// Reads a project file. Throws JsonLeesFout with a message that says what is wrong: the text is not
// JSON (a JsonTekstFout), it is not a project file, it was written by a newer version, or the project
// in it cannot be read (naming the key at fault). The saved inputs are kept as they are; they are
// read when a calculation is shown or reported.
Project leesProjectBestand(std::string_view tekst);

} // namespace veltrano
