#include "models/enums.h"

#include "data/materiaal_data.h"

namespace veltrano {

double iaFactor(BeveiligingType type) {
    switch (type) {
    case BeveiligingType::mcbB: return 5.0;
    case BeveiligingType::mcbC: return 10.0;
    case BeveiligingType::mcbD: return 20.0;
    case BeveiligingType::handmatig: return 1.0;
    default: return 0.0;
    }
}

double berekenIa(BeveiligingType type, double inA) {
    switch (type) {
    case BeveiligingType::handmatig: return inA;
    case BeveiligingType::gg02: return _ggOpzoeken(_ggData02, inA);
    case BeveiligingType::gg04: return _ggOpzoeken(_ggData04, inA);
    case BeveiligingType::gg1: return _ggOpzoeken(_ggData1, inA);
    case BeveiligingType::gg5: return _ggOpzoeken(_ggData5, inA);
    default: return iaFactor(type) * inA;
    }
}

std::string_view code(Aardingsstelsel stelsel) {
    std::string_view tekst = omschrijving(stelsel);
    tekst = tekst.substr(0, tekst.find("  "));
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    return tekst;
}

} // namespace veltrano
