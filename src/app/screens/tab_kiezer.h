#pragma once

namespace veltrano {

// What a host of the input screen offers: a selection of two tabs (0 the input, 1 the results) that
// the input screen can set after a calculation. Where both stand side by side, choosing has no
// visible effect.
class TabKiezer {
public:
    virtual void kiesTab(int index) = 0;

protected:
    ~TabKiezer() = default;
};

} // namespace veltrano
