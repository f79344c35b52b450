// The sections of the input screen that appear only on request or when the input calls for them:
// source impedance, the network's upstream data, bundle, cyclic load and harmonics.

#include "berekening/correctiefactoren.h"
#include "berekening/cyclisch.h"
#include "berekening_provider.h"
#include "data/transformatoren.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer_screen.h"
#include "screens/invoer_screen_hulp.h"
#include "thema.h"
#include "util/getal_format.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/resultaat_rij.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace veltrano {

using namespace invoerhulp;

namespace {

// Copies the fixed table of standard transformers into a vector, the form the dropdown's stel
// takes for its options.
std::vector<TransformatorSpec> transformatoren() {
    return {standaardTransformatoren.begin(), standaardTransformatoren.end()};
}

// Shown in the bundle section while the input holds no bundle; the first edit there stores it with
// just that one field changed.
const BundelConfig standaardBundel{2, 1, 60};

// An hour value: whole values without decimals, others with two.
QString uurTekst(double waarde) {
    // 1.0 is written without decimals, while 0.5 gets two.
    return qs(vast(waarde, waarde == std::trunc(waarde) ? 0 : 2));
}

} // namespace

// ---- source impedance ----

void InvoerScreen::bouwBron() {
    // The on/off switch sits on a card of its own, outside the source section, so it can stay
    // visible while that section is hidden.
    kaartBronSchakelaar_ = new Kaart;
    kaartBronSchakelaar_->setObjectName(QStringLiteral("kaartBronSchakelaar"));
    schakelBron_ = new SchakelaarRij;
    schakelBron_->setObjectName(QStringLiteral("schakelBron"));
    kaartBronSchakelaar_->voegToe(schakelBron_);
    connect(schakelBron_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        // The flag is set before _update, so any redraw that _update starts already sees it. The
        // same choice also goes into the input as bronimpedantieActief.
        toonBronimpedantie_ = aan;
        _update(inv_->copyWith({.bronimpedantieActief = aan}));
    });

    sectBron_ = maakSectie("sectBron", "transform");
    schakelZUpstream_ = voegSchakelaarToe(sectBron_, "schakelZUpstream");
    schakelTrafoHandmatig_ = voegSchakelaarToe(sectBron_, "schakelTrafoHandmatig");
    veldTrafoKva_ = voegVeldToe(sectBron_, "veldTrafoKva");
    veldTrafoUcc_ = voegVeldToe(sectBron_, "veldTrafoUcc");
    keuzeTransformator_ = voegKeuzeToe(sectBron_, "keuzeTransformator");
    veldZUpstream_ = voegVeldToe(sectBron_, "veldZUpstream");
    keuzeAarding_ = voegKeuzeToe(sectBron_, "keuzeAarding");
    hintAarding_ = voegKleineTekstToe(sectBron_, "hintAarding");
    schakelSkOneindig_ = voegSchakelaarToe(sectBron_, "schakelSkOneindig");
    veldSkNet_ = voegVeldToe(sectBron_, "veldSkNet");
    lijnBronInfo_ = maakScheidingslijn();
    // Spacing of one unit before the separator line that leads into the impedance info texts.
    sectBron_->inhoud()->addSpacing(thema::maat::eenheid);
    sectBron_->voegToe(lijnBronInfo_);
    infoImpedantie_ = voegKleineTekstToe(sectBron_, "infoImpedantie");
    infoImpedantie_->setFont(thema::font(thema::letter::bodyKlein, QFont::Bold));
    infoIkBron_ = voegKleineTekstToe(sectBron_, "infoIkBron");

    connect(schakelZUpstream_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // A manual upstream impedance starts at 100 mΩ. Clearing it makes toonBron hide the
            // field and show the transformer controls again.
            _update(inv_->copyWith({.zUpstreamHandmatigMohm = 100}));
        } else {
            _update(inv_->copyWith({.clearZUpstream = true}));
        }
    });
    connect(schakelTrafoHandmatig_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // Going to manual keeps the current kVA and Ucc as the starting values of the two
            // fields.
            wijzigBron({.transformatorHandmatig = true});
            return;
        }
        // Back to the list: the first entry of the same rating, else the 250 kVA transformer.
        const TransformatorSpec& keuze = transformatorMetVermogen(inv_->bron.transformatorKva);
        wijzigBron({.transformatorHandmatig = false,
                    .transformatorKva = keuze.kva,
                    .transformatorUccPct = keuze.uccPct});
    });
    connect(veldTrafoKva_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigBron({.transformatorKva = v}); });
    connect(veldTrafoUcc_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigBron({.transformatorUccPct = v}); });
    connect(veldZUpstream_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.zUpstreamHandmatigMohm = v})); });
    connect(schakelSkOneindig_, &SchakelaarRij::omgezet, this,
            [this](bool aan) { wijzigBron({.skNetOneindig = aan}); });
    connect(veldSkNet_, &GetalVeld::gewijzigd, this, [this](double v) { wijzigBron({.skNetMva = v}); });

    sectBoom_ = maakSectie("sectBoom", "account_tree");
    rijBoomZ_ = new ResultaatRij;
    rijBoomZ_->setObjectName(QStringLiteral("rijBoomZ"));
    sectBoom_->voegToe(rijBoomZ_);
    rijBoomIk_ = new ResultaatRij;
    rijBoomIk_->setObjectName(QStringLiteral("rijBoomIk"));
    sectBoom_->voegToe(rijBoomIk_);
    hintBoom_ = voegKleineTekstToe(sectBoom_, "hintBoom");
    thema::zetTekstKleur(hintBoom_, thema::kleur::opOppervlakVariant);
}

// Replaces only the source fields named in wijziging, then puts the new source config into a copy
// of the whole input.
void InvoerScreen::wijzigBron(const BronConfigWijziging& wijziging) {
    _update(inv_->copyWith({.bron = inv_->bron.copyWith(wijziging)}));
}

void InvoerScreen::toonBron(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    // In network mode the on/off switch and the editable section are hidden; only the read-only
    // network card below can appear.
    bool boom = omg_.berekening.isBoomModus();
    kaartBronSchakelaar_->setVisible(!boom);
    schakelBron_->stel(qs(t.lblBronimpedantie()), toonBronimpedantie_);

    sectBron_->setVisible(toonBronimpedantie_ && !boom);
    sectBron_->zetTitel(qs(t.sectBronimpedantie()));
    // A given upstream impedance overrides the transformer data. While it is set, the transformer
    // switch, fields and list are hidden, and only the impedance field shows.
    bool zGegeven = i.zUpstreamHandmatigMohm.has_value();
    schakelZUpstream_->stel(qs(t.lblZUpstreamHandmatig()), zGegeven);
    schakelTrafoHandmatig_->setVisible(!zGegeven);
    schakelTrafoHandmatig_->stel(qs(t.lblTransformatorHandmatig()), i.bron.transformatorHandmatig);
    veldTrafoKva_->setVisible(!zGegeven && i.bron.transformatorHandmatig);
    veldTrafoUcc_->setVisible(!zGegeven && i.bron.transformatorHandmatig);
    veldTrafoKva_->stel(qs(t.lblTransformatorKva()), QStringLiteral("kVA"), i.bron.transformatorKva, 10,
                        10000, 0);
    veldTrafoUcc_->stel(qs(t.lblTransformatorUcc()), QStringLiteral("%"), i.bron.transformatorUccPct, 0.5, 20,
                        1);
    keuzeTransformator_->setVisible(!zGegeven && !i.bron.transformatorHandmatig);
    // The list entry matching the stored kVA and Ucc is the one the dropdown shows as selected.
    const TransformatorSpec& getoond =
        standaardTransformatoren[transformatorIndex(i.bron.transformatorKva, i.bron.transformatorUccPct)];
    keuzeTransformator_->stel<TransformatorSpec>(
        qs(t.lblTransformatorSelectie()), transformatoren(), getoond,
        [](const TransformatorSpec& trafo) { return qs(trafo.naam()); },
        [this](const TransformatorSpec& trafo) {
            wijzigBron({.transformatorKva = trafo.kva, .transformatorUccPct = trafo.uccPct});
        });
    veldZUpstream_->setVisible(zGegeven);
    veldZUpstream_->stel(qs(t.lblZUpstreamMohm()), QStringLiteral("mΩ"),
                         i.zUpstreamHandmatigMohm.value_or(100), 0.01, 100000, 2);

    auto stelsels = alleWaarden<Aardingsstelsel>();
    keuzeAarding_->stel<Aardingsstelsel>(
        qs(t.lblAardingsstelsel()), {stelsels.begin(), stelsels.end()}, i.bron.aardingsstelsel,
        [](const Aardingsstelsel& a) { return qs(omschrijving(a)); },
        [this](const Aardingsstelsel& a) { wijzigBron({.aardingsstelsel = a}); });
    std::string_view stelselCode = code(i.bron.aardingsstelsel);
    hintAarding_->setText(qs(t.aardingsstelselHint(stelselCode)));
    // The hint turns to the warning colour for earthing systems where foutbeschermingApart holds.
    thema::zetTekstKleur(hintAarding_, foutbeschermingApart(i.bron.aardingsstelsel)
                                           ? thema::kleur::waarschuwing
                                           : thema::kleur::opOppervlakVariant);
    // A translation that gives no hint for this earthing code leaves the text empty, and the label
    // is then hidden.
    hintAarding_->setVisible(!hintAarding_->text().isEmpty());

    schakelSkOneindig_->stel(qs(t.lblSkNetOneindig()), i.bron.skNetOneindig);
    veldSkNet_->setVisible(!i.bron.skNetOneindig);
    veldSkNet_->stel(qs(t.lblSkNetAangepast()), QStringLiteral("MVA"), i.bron.skNetMva, 0.1, 10000, 1);

    // The info lines appear only for a positive source impedance, and the Ik line also needs a
    // positive current.
    double zb = i.bronImpedantieOhm();
    double ik = i.ikBronBerekendA();
    lijnBronInfo_->setVisible(zb > 0);
    infoImpedantie_->setVisible(zb > 0);
    infoIkBron_->setVisible(zb > 0 && ik > 0);
    if (zb > 0) {
        infoImpedantie_->setText(zGegeven ? qs(t.zUpstreamInfo(*i.zUpstreamHandmatigMohm))
                                          : qs(t.zbBerekend(1000 * zb)));
        infoIkBron_->setText(qs(t.ikBronInfo(ik)));
    }

    // In network mode the network supplies the upstream impedance; it is shown, not edited.
    bool boomKaart = toonBronimpedantie_ && boom && zGegeven;
    sectBoom_->setVisible(boomKaart);
    sectBoom_->zetTitel(qs(t.sectBronimpedantieBoom()));
    if (boomKaart) {
        // The impedance is shown with two decimals, so 12.3456 reads 12.35 mΩ, while the current
        // is shown with none.
        rijBoomZ_->stel(qs(t.lblZUpstreamMohm()),
                        qs(vast(*i.zUpstreamHandmatigMohm, 2)) + QStringLiteral(" mΩ"), std::nullopt, true);
        rijBoomIk_->setVisible(ik > 0);
        rijBoomIk_->stel(qs(t.lblIk1fBron()), qs(vast(ik, 0)) + QStringLiteral(" A"));
        hintBoom_->setText(qs(t.boomUpstreamHint()));
    }
}

// ---- bundle ----

void InvoerScreen::bouwBundel() {
    sectBundel_ = maakSectie("sectBundel", "grid_on");
    veldKabelsNaast_ = voegVeldToe(sectBundel_, "veldKabelsNaast");
    veldLagen_ = voegVeldToe(sectBundel_, "veldLagen");
    veldHartOpHart_ = voegVeldToe(sectBundel_, "veldHartOpHart");
    tekstKabeldiameter_ = voegKleineTekstToe(sectBundel_, "tekstKabeldiameter");
    tekstBundelTotaal_ = voegKleineTekstToe(sectBundel_, "tekstBundelTotaal");

    // Each change replaces one field of the bundle that is shown.
    auto bundel = [this] { return inv_->bundel.value_or(standaardBundel); };
    connect(veldKabelsNaast_, &GetalVeld::gewijzigd, this, [this, bundel](double v) {
        BundelConfig b = bundel();
        // The field's value is rounded to a whole count, for example 2.6 to 3.
        b.nHorizontaal = static_cast<int>(std::lround(v));
        _update(inv_->copyWith({.bundel = b}));
    });
    connect(veldLagen_, &GetalVeld::gewijzigd, this, [this, bundel](double v) {
        BundelConfig b = bundel();
        b.nVerticaal = static_cast<int>(std::lround(v));
        _update(inv_->copyWith({.bundel = b}));
    });
    connect(veldHartOpHart_, &GetalVeld::gewijzigd, this, [this, bundel](double v) {
        BundelConfig b = bundel();
        b.hartOpHartMm = v;
        _update(inv_->copyWith({.bundel = b}));
    });
}

void InvoerScreen::toonBundel(const AppLocalizations& t) {
    // Visibility follows the toonBundel_ flag alone; the fields are still filled while the section
    // is hidden.
    sectBundel_->setVisible(toonBundel_);
    sectBundel_->zetTitel(qs(t.sectBundel()));
    BundelConfig b = inv_->bundel.value_or(standaardBundel);
    veldKabelsNaast_->stel(qs(t.lblKabelsNaast()), qs(t.eenheidStuks()), b.nHorizontaal, 1, 100, 0);
    veldLagen_->stel(qs(t.lblLagenHoog()), qs(t.eenheidLagen()), b.nVerticaal, 1, 50, 0);
    veldHartOpHart_->stel(qs(t.lblHartOpHart()), QStringLiteral("mm"), b.hartOpHartMm, 10, 500, 0);
    const auto& resultaat = omg_.berekening.resultaten();
    // The diameter line needs a result with a chosen cable, the same source the bundle switch uses
    // for its starting spacing.
    bool diameter = resultaat && resultaat->kabel;
    tekstKabeldiameter_->setVisible(diameter);
    if (diameter) tekstKabeldiameter_->setText(qs(t.kabeldiameterInfo(resultaat->kabel->buitendiameter)));
    tekstBundelTotaal_->setText(
        qs(t.bundelTotaalInfo(b.nHorizontaal * b.nVerticaal, b.nHorizontaal / 2 + 1, b.nVerticaal / 2 + 1)));
}

// ---- cyclic load ----

void InvoerScreen::bouwCyclisch() {
    sectCyclisch_ = maakSectie("sectCyclisch", "show_chart");
    sectCyclisch_->inhoud()->setSpacing(thema::maat::eenheid * 2);
    keuzeProfiel_ = voegKeuzeToe(sectCyclisch_, "keuzeProfiel");
    tekstPerUur_ = voegKleineTekstToe(sectCyclisch_, "tekstPerUur");

    auto* raster = new QWidget;
    raster->setObjectName(QStringLiteral("profielRaster"));
    auto* grid = new QGridLayout(raster);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    // The 24 hour cells fill a grid four wide, with row uur/4 and column uur%4, so hour 13 lands
    // in row 3, column 1, over six rows.
    for (int uur = 0; uur < 24; ++uur) {
        auto* cel = new QWidget;
        auto* celKolom = new QVBoxLayout(cel);
        celKolom->setContentsMargins(0, 0, 0, 0);
        celKolom->setSpacing(1);
        auto* label = new QLabel(QString::number(uur));
        label->setFont(thema::font(10));
        thema::zetTekstKleur(label, thema::kleur::opOppervlakVariant);
        auto* veld = new QLineEdit;
        veld->setObjectName(QStringLiteral("uur%1").arg(uur));
        thema::zetRol(veld, "uur");
        veld->setAlignment(Qt::AlignCenter);
        veld->setFont(thema::font(14));
        veld->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        veld->setMinimumWidth(40);
        // The screen watches each cell for FocusOut, and eventFilter then rewrites the cell from
        // the stored profile.
        veld->installEventFilter(this);
        celKolom->addWidget(label);
        celKolom->addWidget(veld);
        grid->addWidget(cel, uur / 4, uur % 4);
        uurLabels_[static_cast<std::size_t>(uur)] = label;
        uurVelden_[static_cast<std::size_t>(uur)] = veld;
        // textEdited fires only on typing, not on setText, so toonUurVeld writing a cell does not
        // call wijzigUur again.
        connect(veld, &QLineEdit::textEdited, this,
                [this, uur](const QString& tekst) { wijzigUur(uur, tekst); });
    }
    sectCyclisch_->voegToe(raster);

    veldKringen_ = voegVeldToe(sectCyclisch_, "veldKringen");
    keuzeLigging_ = voegKeuzeToe(sectCyclisch_, "keuzeLigging");
    veldHartOpHartKringen_ = voegVeldToe(sectCyclisch_, "veldHartOpHartKringen");
    hintHartOpHartKringen_ = voegKleineTekstToe(sectCyclisch_, "hintHartOpHartKringen");

    connect(veldKringen_, &GetalVeld::gewijzigd, this, [this](double v) {
        // The number of circuits is held to 1–16: 20 is stored as 16 and 0 as 1.
        int n = std::clamp(static_cast<int>(std::lround(v)), 1, 16);
        _update(inv_->copyWith({.cyclischNKringen = n}));
    });
    connect(veldHartOpHartKringen_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.cyclischHartOpHartMm = v})); });
}

void InvoerScreen::toonCyclisch(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    // The section shows only when its flag is set and the laying is buried.
    sectCyclisch_->setVisible(toonCyclisch_ && isIngegraven(i.legging));
    sectCyclisch_->zetTitel(qs(t.sectCyclisch()));
    keuzeProfiel_->stel<int>(
        qs(t.lblBelastingsprofiel()), {0, 1, 2}, profielKeuze_,
        [&t](const int& k) {
            return k == 0 ? qs(t.profielConstant()) : k == 1 ? qs(t.profielDagNacht()) : qs(t.profielEigen());
        },
        [this](const int& k) {
            profielKeuze_ = k;
            if (k == 0) {
                setProfiel(CyclischeFactor::constantProfiel());
            } else if (k == 1) {
                setProfiel(CyclischeFactor::dagNachtProfiel());
            } else {
                verversen();
            }
        });
    tekstPerUur_->setText(qs(t.lblIMaxPerUur()));
    for (int uur = 0; uur < 24; ++uur)
        toonUurVeld(uur, false);

    veldKringen_->stel(qs(t.lblAantalKringen()), qs(t.eenheidStuks()), i.cyclischNKringen, 1, 16, 0);
    keuzeLigging_->stel<bool>(
        qs(t.lblLiggingKringen()), {true, false}, i.cyclischAanliggend,
        [&t](const bool& aanliggend) { return aanliggend ? qs(t.optAanliggend()) : qs(t.optGespreid()); },
        [this](const bool& aanliggend) { _update(inv_->copyWith({.cyclischAanliggend = aanliggend})); });
    bool meerKringen = i.cyclischNKringen > 1;
    veldHartOpHartKringen_->setVisible(meerKringen);
    hintHartOpHartKringen_->setVisible(meerKringen);
    veldHartOpHartKringen_->stel(qs(t.lblHartOpHartKringen()), QStringLiteral("mm"),
                                 i.cyclischHartOpHartMm > 0 ? i.cyclischHartOpHartMm : 100, 0, 2000, 0);
    hintHartOpHartKringen_->setText(qs(t.hint0mmAanliggend()));
}

void InvoerScreen::toonUurVeld(int uur, bool ookMetFocus) {
    QLineEdit* veld = uurVelden_[static_cast<std::size_t>(uur)];
    // The cell being typed in keeps its text; it is written anew when the focus leaves it.
    if (veld->hasFocus() && !ookMetFocus) return;
    const std::vector<double>& profiel =
        inv_->cyclischProfiel ? *inv_->cyclischProfiel : CyclischeFactor::dagNachtProfiel();
    // Hours beyond the end of a short profile show an empty cell.
    QString tekst = static_cast<std::size_t>(uur) < profiel.size()
                        ? uurTekst(profiel[static_cast<std::size_t>(uur)])
                        : QString();
    // The text is set only when it differs, since setText also moves the cursor to the end of the
    // text.
    if (veld->text() != tekst) veld->setText(tekst);
}

void InvoerScreen::setProfiel(const std::vector<double>& profiel) {
    _update(inv_->copyWith({.cyclischProfiel = std::vector<double>(profiel.begin(), profiel.end())}));
}

void InvoerScreen::wijzigUur(int uur, const QString& tekst) {
    QLineEdit* veld = uurVelden_[static_cast<std::size_t>(uur)];
    // Characters that are not part of a number are removed while typing, and the cursor is kept at
    // most at the end of the shorter text.
    QString gefilterd = alleenGetalTekens(tekst);
    if (gefilterd != tekst) {
        int cursor = veld->cursorPosition();
        veld->setText(gefilterd);
        veld->setCursorPosition(std::min(cursor, static_cast<int>(gefilterd.size())));
    }
    auto waarde = leesDecimaal(gefilterd);
    // Text that does not read as a number, such as an empty cell, stores nothing; the cell keeps
    // its text until it loses the focus.
    if (!waarde) return;
    std::vector<double> profiel =
        inv_->cyclischProfiel ? *inv_->cyclischProfiel : CyclischeFactor::dagNachtProfiel();
    auto index = static_cast<std::size_t>(uur);
    // A short profile is padded with zeros up to the edited hour: with 10 entries, an edit of hour
    // 13 gives 14, and hours 10 to 12 become 0.
    if (profiel.size() <= index) profiel.resize(index + 1, 0.0);
    // Each hour value is held to 0–1: typing 1.5 stores 1.
    profiel[index] = std::clamp(*waarde, 0.0, 1.0);
    // Any typed hour makes the preset show as own (2).
    profielKeuze_ = 2;
    _update(inv_->copyWith({.cyclischProfiel = std::move(profiel)}));
}

bool InvoerScreen::eventFilter(QObject* object, QEvent* event) {
    // When a cell loses the focus it is rewritten from the stored profile, so 1.5 typed shows as 1
    // and 0.5 as 0.50.
    if (event->type() == QEvent::FocusOut) {
        for (int uur = 0; uur < 24; ++uur) {
            if (object == uurVelden_[static_cast<std::size_t>(uur)]) toonUurVeld(uur, true);
        }
    }
    // The event is passed on, so the cell still handles its own focus change.
    return QWidget::eventFilter(object, event);
}

// ---- harmonics ----

void InvoerScreen::bouwHarmonischen() {
    sectHarmonischen_ = maakSectie("sectHarmonischen", "waves");
    veldDerdeHarm_ = voegVeldToe(sectHarmonischen_, "veldDerdeHarm");
    tekstZone_ = new QLabel;
    tekstZone_->setObjectName(QStringLiteral("tekstZone"));
    tekstZone_->setFont(thema::font(thema::letter::body, QFont::Bold));
    sectHarmonischen_->voegToe(tekstZone_);
    tekstGrondslag_ = voegKleineTekstToe(sectHarmonischen_, "tekstGrondslag");
    tekstNulpunt_ = voegKleineTekstToe(sectHarmonischen_, "tekstNulpunt");
    connect(veldDerdeHarm_, &GetalVeld::gewijzigd, this, [this](double v) {
        // The third harmonic share is held to 0–100 %: 120 is stored as 100.
        _update(inv_->copyWith({.derdeHarmonischePct = std::clamp(v, 0.0, 100.0)}));
    });
}

void InvoerScreen::toonHarmonischen(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    // The section needs both its flag and harmonischenMogelijk for the current input.
    sectHarmonischen_->setVisible(toonHarmonischen_ && harmonischenMogelijk(i));
    sectHarmonischen_->zetTitel(qs(t.sectHarmonischen()));
    double h = i.derdeHarmonischePct;
    veldDerdeHarm_->stel(qs(t.lblDerdeHarm()), QStringLiteral("%"), h, 0, 100, 0);
    const ZoneTekst zone = harmonischeZoneTekst(t, h);
    tekstZone_->setText(qs(t.lblZone()) + zone.zone);
    tekstGrondslag_->setText(zone.grondslag);
    // The neutral current line appears only for a share above 0 %, and uses the input's effective
    // current.
    tekstNulpunt_->setVisible(h > 0);
    if (h > 0) {
        double stroom = i.effectieveStroom();
        tekstNulpunt_->setText(qs(t.nulpuntsstroomInfo(h, stroom, nulpuntsstroomA(h, stroom))));
    }
}

} // namespace veltrano
