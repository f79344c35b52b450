#pragma once

#include "data/catalogus.h"
#include "models/invoer.h"
#include "models/resultaten.h"
#include "waarneembaar.h"

#include <memory>
#include <optional>

namespace veltrano {

// The calculation the user is working on: its input, the result of the last calculation with that
// input, and whether the cable network screen is working on one of its sections. Kept in memory only.
// Calculates with the catalogue it is given, which must outlive it.
class BerekeningProvider final : public Waarneembaar {
public:
    explicit BerekeningProvider(const KabelCatalogus& catalogus);

    // Stores the input, runs the designer on it, stores the result and notifies once.
    void berekenMet(Invoer invoer);
    // Stores the input without a result (a loaded calculation is calculated anew) and notifies once.
    void updateInvoer(Invoer invoer);
    // Puts back an input record and its result as they were taken earlier (the home screen's
    // calculation after the network screen worked on its sections, or a section's calculation as the
    // network keeps it) and notifies once.
    void herstel(std::shared_ptr<const Invoer> invoer, std::optional<Resultaten> resultaten);
    // Notifies only when the value changes.
    void setIsBoomModus(bool aan);

    const Invoer& invoer() const { return *invoer_; }
    // The current input record itself: a new pointer means the input was replaced, even by an equal one.
    const std::shared_ptr<const Invoer>& invoerRecord() const { return invoer_; }
    const KabelCatalogus& catalogus() const { return catalogus_; }
    const std::optional<Resultaten>& resultaten() const { return resultaten_; }
    bool isBoomModus() const { return isBoomModus_; }

private:
    const KabelCatalogus& catalogus_;
    std::shared_ptr<const Invoer> invoer_;
    std::optional<Resultaten> resultaten_;
    bool isBoomModus_ = false;
};

} // namespace veltrano
