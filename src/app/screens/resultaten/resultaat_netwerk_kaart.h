#pragma once

#include "screens/resultaten/resultaat_kaart.h"
#include "waarneembaar.h"

namespace veltrano {

struct Omgeving;

// In network mode, the checks of the selected section within its network: the voltage drop added up
// from the source against the network's limit, and the selectivity of its device with its parent's,
// with the figures used. The shown result stands for the section (it may not be stored yet); the
// sections above it count as the network holds them, and the card follows every change of the network.
class NetwerkKaart final : public RegelsKaart {
public:
    explicit NetwerkKaart(Omgeving& omgeving);

private:
    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    std::string_view titel(const AppLocalizations& t) const override;
    void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
             const Resultaten& resultaat) const override;

    Omgeving& omg_;
    Abonnement boomAbo_;
};

} // namespace veltrano
