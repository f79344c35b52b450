/*
 * Creates the widgets the input cards share and maps enums to localized text. Each factory makes a
 * widget and names it from a Latin-1 string; the voegXToe forms also add it to the given section,
 * while maakSectie and maakKleineTekst leave placement to the caller. The list functions copy
 * alleWaarden into vectors for the dropdowns, and the label functions pick a localized string for
 * an enum value.
 */
#include "screens/invoer/invoer_hulp.h"

#include "berekening/correctiefactoren.h"
#include "qt_tekst.h"
#include "thema.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QLabel>

namespace veltrano::invoerhulp {

// The section is only created here; InvoerKaart::voegSectieToe adds it to a card's column.
SectieCard* maakSectie(const char* objectNaam, const char* icoon) {
    auto* sectie = new SectieCard(QString::fromLatin1(icoon));
    sectie->setObjectName(QString::fromLatin1(objectNaam));
    return sectie;
}

GetalVeld* voegVeldToe(SectieCard* sectie, const char* objectNaam) {
    auto* veld = new GetalVeld;
    veld->setObjectName(QString::fromLatin1(objectNaam));
    sectie->voegToe(veld);
    return veld;
}

DropdownRij* voegKeuzeToe(SectieCard* sectie, const char* objectNaam) {
    auto* keuze = new DropdownRij;
    keuze->setObjectName(QString::fromLatin1(objectNaam));
    sectie->voegToe(keuze);
    return keuze;
}

SchakelaarRij* voegSchakelaarToe(SectieCard* sectie, const char* objectNaam) {
    auto* schakelaar = new SchakelaarRij;
    schakelaar->setObjectName(QString::fromLatin1(objectNaam));
    sectie->voegToe(schakelaar);
    return schakelaar;
}

// The label is only created here; voegKleineTekstToe places it in a section.
QLabel* maakKleineTekst(const char* objectNaam) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectNaam));
    label->setFont(thema::font(thema::letter::bodyKlein()));
    label->setWordWrap(true);
    return label;
}

QLabel* voegKleineTekstToe(SectieCard* sectie, const char* objectNaam) {
    QLabel* label = maakKleineTekst(objectNaam);
    sectie->voegToe(label);
    return label;
}

// The values from alleWaarden are copied into a vector, the list form the dropdown choices are
// given as.
std::vector<Systeemtype> alleSystemen() {
    auto alle = alleWaarden<Systeemtype>();
    return {alle.begin(), alle.end()};
}

std::vector<Leggingswijze> alleLeggingswijzen() {
    auto alle = alleWaarden<Leggingswijze>();
    return {alle.begin(), alle.end()};
}

std::vector<BeveiligingType> alleBeveiligingen() {
    auto alle = alleWaarden<BeveiligingType>();
    return {alle.begin(), alle.end()};
}

QString leggingLabel(const AppLocalizations& t, Leggingswijze legging) {
    switch (legging) {
    case Leggingswijze::a1: return qs(t.leggingA1());
    case Leggingswijze::a2: return qs(t.leggingA2());
    case Leggingswijze::b1: return qs(t.leggingB1());
    case Leggingswijze::b2: return qs(t.leggingB2());
    case Leggingswijze::c: return qs(t.leggingC());
    case Leggingswijze::d1: return qs(t.leggingD1());
    case Leggingswijze::d2: return qs(t.leggingD2());
    case Leggingswijze::e: return qs(t.leggingE());
    case Leggingswijze::f: return qs(t.leggingF());
    case Leggingswijze::g: return qs(t.leggingG());
    }
    // A value outside the listed cases gets an empty label.
    return {};
}

ZoneTekst harmonischeZoneTekst(const AppLocalizations& t, double pct) {
    switch (harmonischeZone(pct)) {
    case HarmonischeZone::geen: return {qs(t.harmZoneGeen()), qs(t.harmGeenCorrectie())};
    case HarmonischeZone::tot15: return {qs(t.harmZoneTot15()), qs(t.harmFasestroom())};
    case HarmonischeZone::tot33: return {qs(t.harmZoneTot33()), qs(t.harmFasestroomReductie())};
    case HarmonischeZone::tot45: return {qs(t.harmZoneTot45()), qs(t.harmNulpuntsstroom())};
    // boven45 breaks out to the final return, so it and any unlisted zone get the above-45 texts.
    case HarmonischeZone::boven45: break;
    }
    return {qs(t.harmZoneBoven45()), qs(t.harmNulpuntsstroomHoog())};
}

} // namespace veltrano::invoerhulp
