#pragma once

#include "l10n/app_localizations.h"
#include "models/enums.h"
#include "models/invoer.h"

#include <QString>
#include <algorithm>
#include <vector>

class QLabel;

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SchakelaarRij;
class SectieCard;

// Building blocks and small rules shared by the cards of the input screen.
namespace invoerhulp {

SectieCard* maakSectie(const char* objectNaam, const char* icoon);
GetalVeld* voegVeldToe(SectieCard* sectie, const char* objectNaam);
DropdownRij* voegKeuzeToe(SectieCard* sectie, const char* objectNaam);
SchakelaarRij* voegSchakelaarToe(SectieCard* sectie, const char* objectNaam);
// A word-wrapped line in the small body style.
QLabel* voegKleineTekstToe(SectieCard* sectie, const char* objectNaam);
QLabel* maakKleineTekst(const char* objectNaam);

template <class T> bool bevat(const std::vector<T>& lijst, const T& waarde) {
    return std::find(lijst.begin(), lijst.end(), waarde) != lijst.end();
}

std::vector<Systeemtype> alleSystemen();
std::vector<Leggingswijze> alleLeggingswijzen();
std::vector<BeveiligingType> alleBeveiligingen();
QString leggingLabel(const AppLocalizations& t, Leggingswijze legging);

// The harmonic zone shown for a third-harmonic percentage: its name and its basis text.
struct ZoneTekst {
    QString zone;
    QString grondslag;
};
ZoneTekst harmonischeZoneTekst(const AppLocalizations& t, double pct);

} // namespace invoerhulp
} // namespace veltrano
