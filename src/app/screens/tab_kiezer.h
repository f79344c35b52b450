#pragma once

#include "models/invoer.h"

#include <optional>

namespace veltrano {

// What a host of the input screen offers: a selection of two tabs (0 the input, 1 the results) that
// the input screen can set after a calculation. Where both stand side by side, choosing has no
// visible effect.
class TabKiezer {
public:
    virtual void kiesTab(int index) = 0;
    // The input screen's working copy has come to differ (true), or no longer differs (false), from the
    // input of the result the calculation state holds: the host can mark that result as outdated. Told
    // only when it changes; a new input screen starts from the state's input, which is not outdated.
    virtual void invoerGewijzigd(bool gewijzigd) { static_cast<void>(gewijzigd); }
    // The input that Calculate hands to the calculation state for the working copy: the copy itself,
    // or the copy with a source the host supplies (a section of the cable network). Nothing refuses
    // the calculation; the host has told the user why.
    virtual std::optional<Invoer> teBerekenen(const Invoer& werkkopie) { return werkkopie; }

protected:
    ~TabKiezer() = default;
};

} // namespace veltrano
