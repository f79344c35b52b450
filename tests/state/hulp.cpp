#include "hulp.h"

#include <stdexcept>
#include <stdlib.h>

namespace veltrano::test {

TijdelijkeMap::TijdelijkeMap() {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "veltrano-test-XXXXXX").string();
    if (!mkdtemp(sjabloon.data())) throw std::runtime_error("cannot create a temporary folder");
    pad_ = sjabloon;
}

TijdelijkeMap::~TijdelijkeMap() {
    std::error_code ec;
    std::filesystem::remove_all(pad_, ec);
}

} // namespace veltrano::test
