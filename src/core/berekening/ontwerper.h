#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"

namespace veltrano {

// Chooses the smallest suitable cable for one input (or checks a forced cross-section) and runs every
// check on it. Never throws: problems are returned as errors and warnings inside the result.
class KabelOntwerper {
public:
    explicit KabelOntwerper(Invoer invoer) : invoer_(std::move(invoer)) {}

    Resultaten bereken() const;

private:
    Invoer invoer_;
};

} // namespace veltrano
