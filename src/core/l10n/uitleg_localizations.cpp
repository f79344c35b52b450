/*
 * Each X(key, nl, en) entry of the text list expands to one accessor, which returns the Dutch text
 * when isNL_ is set and the English text otherwise.
 */
#include "l10n/uitleg_localizations.h"

namespace veltrano {

#define X(sleutel, nl, en)                                                                                   \
    std::string_view UitlegLocalizations::sleutel() const {                                                  \
        return isNL_ ? std::string_view(nl) : std::string_view(en);                                          \
    }
#include "l10n/uitleg_localizations_teksten.inc"
#undef X

} // namespace veltrano
