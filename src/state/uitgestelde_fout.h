#pragma once

#include "voorkeur_opslag.h"

#include <exception>
#include <utility>

namespace veltrano {

// Lets an operation finish its in-memory part when one of its writes fails: the first OpslagFout is
// kept and thrown by gooiAlsNodig at the end, after the listeners have been told of the change.
class UitgesteldeFout {
public:
    template <class F> void probeer(F&& stap) {
        try {
            stap();
        } catch (const OpslagFout&) {
            if (!fout_) fout_ = std::current_exception();
        }
    }
    void gooiAlsNodig() {
        if (fout_) std::rethrow_exception(std::exchange(fout_, nullptr));
    }

private:
    std::exception_ptr fout_;
};

} // namespace veltrano
