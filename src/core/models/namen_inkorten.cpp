/*
 * Cuts over-long names with kortNaamIn across a project, a network or a cable list, and counts
 * each name that kortNaamIn reports as cut.
 */
#include "models/namen_inkorten.h"

#include "util/naam_lengte.h"

namespace veltrano {

std::size_t kortNamenIn(Project& project) {
    // The own name counts beside each contained name, so a project whose name and two calculation
    // names are all cut gives 3.
    std::size_t gekort = kortNaamIn(project.naam) ? 1 : 0;
    for (OpgeslaanBerekening& b : project.berekeningen)
        gekort += kortNaamIn(b.naam) ? 1 : 0;
    return gekort;
}

std::size_t kortNamenIn(KabelBoom& boom) {
    std::size_t gekort = kortNaamIn(boom.naam) ? 1 : 0;
    for (LeidingNode& n : boom.nodes)
        gekort += kortNaamIn(n.naam) ? 1 : 0;
    return gekort;
}

std::size_t kortNamenIn(std::vector<KabelSpec>& kabels) {
    std::size_t gekort = 0;
    for (KabelSpec& k : kabels)
        gekort += kortNaamIn(k.naam) ? 1 : 0;
    return gekort;
}

} // namespace veltrano
