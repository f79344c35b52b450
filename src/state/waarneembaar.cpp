/*
 * Implements subscription handles and change notification for observable stores. Listeners sit in
 * a shared map keyed by increasing numbers. Handles hold only a weak pointer, so they can end
 * after the store is gone. Notification walks a copy of the numbers, so listeners may subscribe or
 * unsubscribe during it.
 */
#include "waarneembaar.h"

#include <utility>
#include <vector>

namespace veltrano {

Abonnement::Abonnement(Abonnement&& ander) noexcept
    : lijst_(std::move(ander.lijst_)), nummer_(std::exchange(ander.nummer_, 0)) {}

Abonnement& Abonnement::operator=(Abonnement&& ander) noexcept {
    if (this != &ander) {
        // End this handle's own subscription first; otherwise that listener would stay registered
        // with no handle left to remove it.
        opzeggen();
        lijst_ = std::move(ander.lijst_);
        nummer_ = std::exchange(ander.nummer_, 0);
    }
    return *this;
}

void Abonnement::opzeggen() noexcept {
    if (auto lijst = lijst_.lock()) lijst->lijst.erase(nummer_);
    lijst_.reset();
    nummer_ = 0;
}

Abonnement Waarneembaar::luister(std::function<void()> luisteraar) {
    auto nummer = luisteraars_->volgende++;
    luisteraars_->lijst.emplace(nummer, std::make_shared<const std::function<void()>>(std::move(luisteraar)));
    return Abonnement(luisteraars_, nummer);
}

void Waarneembaar::meldWijziging() const {
    // Keep the list alive and work from a snapshot: listeners may change the subscriptions.
    auto luisteraars = luisteraars_;
    std::vector<std::uint64_t> nummers;
    nummers.reserve(luisteraars->lijst.size());
    for (const auto& [nummer, _] : luisteraars->lijst)
        nummers.push_back(nummer);
    for (auto nummer : nummers) {
        auto it = luisteraars->lijst.find(nummer);
        // Skip listeners that an earlier listener in this round unsubscribed.
        if (it == luisteraars->lijst.end()) continue;
        auto luisteraar = it->second; // stays alive if it unsubscribes itself
        (*luisteraar)();
    }
}

} // namespace veltrano
