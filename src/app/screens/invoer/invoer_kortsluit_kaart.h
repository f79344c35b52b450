#pragma once

#include "screens/invoer/invoer_kaart.h"

namespace veltrano {

class GetalVeld;
class SectieCard;

// Short-circuit data, shown while the short-circuit test is on: the current and the duration.
class KortsluitKaart final : public InvoerKaart {
public:
    explicit KortsluitKaart(Verbinding verbinding);

private:
    void teken(const Invoer& invoer, const AppLocalizations& t) override;

    SectieCard* sectie_;
    GetalVeld* veldKortsluitstroom_;
    GetalVeld* veldKortsluitduur_;
};

} // namespace veltrano
