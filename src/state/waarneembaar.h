#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace veltrano {

namespace detail {
struct Luisteraars {
    std::map<std::uint64_t, std::shared_ptr<const std::function<void()>>> lijst;
    std::uint64_t volgende = 1;
};
} // namespace detail

// A subscription to an observable store; it ends when the handle is destroyed or opzeggen is called.
// The handle may outlive the store.
class [[nodiscard]] Abonnement {
public:
    Abonnement() = default;
    Abonnement(Abonnement&& ander) noexcept;
    Abonnement& operator=(Abonnement&& ander) noexcept;
    Abonnement(const Abonnement&) = delete;
    Abonnement& operator=(const Abonnement&) = delete;
    ~Abonnement() { opzeggen(); }

    void opzeggen() noexcept;

private:
    friend class Waarneembaar;
    Abonnement(std::weak_ptr<detail::Luisteraars> lijst, std::uint64_t nummer)
        : lijst_(std::move(lijst)), nummer_(nummer) {}

    std::weak_ptr<detail::Luisteraars> lijst_;
    std::uint64_t nummer_ = 0;
};

// Base of the observable stores. Listeners are called in the order in which they subscribed; a
// listener may subscribe or unsubscribe others while being called: one that is unsubscribed during a
// notification is not called any more, one that subscribes is called from the next notification on.
class Waarneembaar {
public:
    Waarneembaar() : luisteraars_(std::make_shared<detail::Luisteraars>()) {}
    Waarneembaar(const Waarneembaar&) = delete;
    Waarneembaar& operator=(const Waarneembaar&) = delete;

    Abonnement luister(std::function<void()> luisteraar);

protected:
    ~Waarneembaar() = default;
    void meldWijziging() const;

private:
    std::shared_ptr<detail::Luisteraars> luisteraars_;
};

} // namespace veltrano
