#pragma once

#include <optional>
#include <string>

class QWidget;

namespace veltrano {

struct KabelBoom;
struct Omgeving;

// Network files, from the list of networks and from the network screen.
namespace kabelnetbestand {

// Writes the network to a file the user chooses and says where, or why not.
void exporteer(QWidget* scherm, Omgeving& omg, const KabelBoom& boom);
// Adds the network of a file the user chooses to the list (under a new id when its id is taken) and
// says so; a file that cannot be read is named with the reason. Returns the id of the network added.
std::optional<std::string> importeer(QWidget* scherm, Omgeving& omg);

} // namespace kabelnetbestand
} // namespace veltrano
