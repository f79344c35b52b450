#include "weergave.h"

#include "data/catalogus.h"
#include "qt_tekst.h"
#include "util/getal_format.h"

#include <cmath>

namespace veltrano::weergave {

QString getal(double waarde, int decimalen) {
    return qs(vast(waarde, decimalen));
}

QString metTeken(double waarde, int decimalen) {
    QString tekst = getal(waarde, decimalen);
    return waarde >= 0 ? QStringLiteral("+") + tekst : tekst;
}

QString impedantie(double ohm) {
    if (std::isnan(ohm) || ohm >= 1) return getal(ohm, 4) + QStringLiteral(" Ω");
    return getal(ohm * 1000, 2) + QStringLiteral(" mΩ");
}

QString stroom(double ampere) {
    if (ampere >= 1000) return getal(ampere / 1000, 2) + QStringLiteral(" kA");
    return getal(ampere, 0) + QStringLiteral(" A");
}

bool isLageFoutstroom(double ampere) {
    return ampere < 100;
}

QString doorsnede(double mm2) {
    return qs(kaal(mm2)) + QStringLiteral(" mm²");
}

QString leggingCode(Leggingswijze legging) {
    std::string_view tekst = omschrijving(legging);
    return qs(tekst.substr(0, tekst.find("  ")));
}

QString singelConfiguratie(const AppLocalizations& t, Systeemtype systeem, int geleidersPerKring) {
    if (!isAc(systeem)) return {};
    return qs(t.geleidersPerKringTekst(geleidersPerKring)) + qs(geleidersSuffix(systeem, geleidersPerKring));
}

} // namespace veltrano::weergave
