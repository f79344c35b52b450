#pragma once

#include "models/kabel_boom.h"

#include <string>
#include <string_view>

namespace veltrano {

// A cable network as a file of its own: the stored form of the network (which `veltrano-cli network`
// reads), indented, ending with a line break.
std::string kabelBoomBestandTekst(const KabelBoom& boom);

// Reads a network file to take the place of the application's network. Besides what the stored form
// asks, every section must be reachable from the transformer with an id of its own: a section that
// is not could be neither shown nor deleted. Throws JsonLeesFout saying what is wrong.
KabelBoom leesKabelBoomBestand(std::string_view tekst);

} // namespace veltrano
