#pragma once

#include "data/catalogus.h"
#include "models/invoer.h"
#include "models/resultaten.h"

namespace veltrano {

// Chooses the smallest suitable cable for one input from the given catalogue (or checks a forced
// cross-section) and runs every check on it. Never throws: problems are returned as errors and
// warnings inside the result. The catalogue must outlive the designer.
class KabelOntwerper {
public:
    KabelOntwerper(Invoer invoer, const KabelCatalogus& catalogus)
        : invoer_(std::move(invoer)), catalogus_(catalogus) {}

    Resultaten bereken() const;

private:
    Invoer invoer_;
    const KabelCatalogus& catalogus_;
};

} // namespace veltrano
