#pragma once

#include <string_view>

namespace veltrano {

// The texts of the explanation screen in Dutch or English, a second group beside the interface
// texts and chosen by the same rule: "nl" gives Dutch, every other code gives English. A small value
// made per lookup from a language code; the texts are listed in uitleg_localizations_teksten.inc.
class UitlegLocalizations {
public:
    explicit UitlegLocalizations(std::string_view taalcode) : isNL_(taalcode == "nl") {}

    // True exactly when the language code is "nl".
    bool isNL() const { return isNL_; }

#define X(sleutel, nl, en) std::string_view sleutel() const;
#include "l10n/uitleg_localizations_teksten.inc"
#undef X

private:
    bool isNL_;
};

} // namespace veltrano
