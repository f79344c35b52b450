/*
 * Holds the current input as a shared, immutable record, together with its optional result and the
 * tree-mode flag. Each call that changes state replaces what it changes and then calls
 * meldWijziging once.
 */
#include "berekening_provider.h"

#include "berekening/ontwerper.h"

namespace veltrano {

BerekeningProvider::BerekeningProvider(const KabelCatalogus& catalogus)
    : catalogus_(catalogus), invoer_(std::make_shared<const Invoer>()) {}

void BerekeningProvider::berekenMet(Invoer invoer) {
    auto record = std::make_shared<const Invoer>(std::move(invoer));
    // The designer runs before invoer_ and resultaten_ are replaced. If it throws, the old input
    // and result stay, and nothing is notified.
    Resultaten uitkomst = KabelOntwerper(*record, catalogus_).bereken();
    invoer_ = std::move(record);
    resultaten_ = std::move(uitkomst);
    meldWijziging();
}

void BerekeningProvider::updateInvoer(Invoer invoer) {
    invoer_ = std::make_shared<const Invoer>(std::move(invoer));
    // The old result belonged to the old input, so it goes.
    resultaten_.reset();
    meldWijziging();
}

void BerekeningProvider::herstel(std::shared_ptr<const Invoer> invoer, std::optional<Resultaten> resultaten) {
    // A null record falls back to a default Invoer, so invoer() can always dereference.
    invoer_ = invoer ? std::move(invoer) : std::make_shared<const Invoer>();
    resultaten_ = std::move(resultaten);
    meldWijziging();
}

void BerekeningProvider::setIsBoomModus(bool aan) {
    if (aan == isBoomModus_) return;
    isBoomModus_ = aan;
    meldWijziging();
}

} // namespace veltrano
