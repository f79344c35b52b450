/*
 * Draws and edits the source part of the input in two modes. On its own, a separate card holds the
 * on/off switch, and sectBron_ edits the transformer, upstream impedance, earthing system and
 * grid. In network mode (isBoomModus), both of those are hidden and sectBoom_ shows the given
 * upstream impedance and the resulting current, read only. Changes to BronConfig go through
 * wijzigBron, which nests a copyWith of bron inside a copyWith of Invoer; other fields go straight
 * to wijzig.
 */
#include "screens/invoer/invoer_bron_kaart.h"

#include "berekening_provider.h"
#include "data/transformatoren.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "thema.h"
#include "util/getal_format.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/resultaat_rij.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

using namespace invoerhulp;

BronKaart::BronKaart(Verbinding verbinding) : InvoerKaart(std::move(verbinding)) {
    // The switch sits on its own Kaart outside the sections, so it stays visible while sectBron_
    // is hidden.
    kaartSchakelaar_ = new Kaart;
    kaartSchakelaar_->setObjectName(QStringLiteral("kaartBronSchakelaar"));
    schakelBron_ = new SchakelaarRij;
    schakelBron_->setObjectName(QStringLiteral("schakelBron"));
    kaartSchakelaar_->voegToe(schakelBron_);
    voegToe(kaartSchakelaar_);
    connect(schakelBron_, &SchakelaarRij::omgezet, this,
            [this](bool aan) { wijzig(inv().copyWith({.bronimpedantieActief = aan})); });

    sectBron_ = voegSectieToe("sectBron", "transform");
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
    lijnInfo_ = maakScheidingslijn();
    // Extra space before the divider that separates the inputs from the calculated info lines.
    sectBron_->inhoud()->addSpacing(thema::maat::eenheid);
    sectBron_->voegToe(lijnInfo_);
    infoImpedantie_ = voegKleineTekstToe(sectBron_, "infoImpedantie");
    infoImpedantie_->setFont(thema::font(thema::letter::bodyKlein(), QFont::Bold));
    infoIkBron_ = voegKleineTekstToe(sectBron_, "infoIkBron");

    connect(schakelZUpstream_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            // Turning on a given upstream impedance starts it at 100 mΩ. Turning it off clears the
            // value, which brings the transformer controls back in tekenBron.
            wijzig(inv().copyWith({.zUpstreamHandmatigMohm = 100}));
        } else {
            wijzig(inv().copyWith({.clearZUpstream = true}));
        }
    });
    connect(schakelTrafoHandmatig_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        if (aan) {
            wijzigBron({.transformatorHandmatig = true});
            return;
        }
        // Back to the list: the first entry of the same rating, else the 250 kVA transformer.
        const TransformatorSpec& keuze = transformatorMetVermogen(inv().bron.transformatorKva);
        // Writes both kVA and Ucc of the list entry, so the dropdown finds a matching entry again.
        wijzigBron({.transformatorHandmatig = false,
                    .transformatorKva = keuze.kva,
                    .transformatorUccPct = keuze.uccPct});
    });
    connect(veldTrafoKva_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigBron({.transformatorKva = v}); });
    connect(veldTrafoUcc_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzigBron({.transformatorUccPct = v}); });
    connect(veldZUpstream_, &GetalVeld::gewijzigd, this,
            [this](double v) { wijzig(inv().copyWith({.zUpstreamHandmatigMohm = v})); });
    connect(schakelSkOneindig_, &SchakelaarRij::omgezet, this,
            [this](bool aan) { wijzigBron({.skNetOneindig = aan}); });
    connect(veldSkNet_, &GetalVeld::gewijzigd, this, [this](double v) { wijzigBron({.skNetMva = v}); });

    sectBoom_ = voegSectieToe("sectBoom", "account_tree");
    rijBoomZ_ = new ResultaatRij;
    rijBoomZ_->setObjectName(QStringLiteral("rijBoomZ"));
    sectBoom_->voegToe(rijBoomZ_);
    rijBoomIk_ = new ResultaatRij;
    rijBoomIk_->setObjectName(QStringLiteral("rijBoomIk"));
    sectBoom_->voegToe(rijBoomIk_);
    hintBoom_ = voegKleineTekstToe(sectBoom_, "hintBoom");
    thema::zetTekstKleur(hintBoom_, thema::kleur::opOppervlakVariant);
}

void BronKaart::wijzigBron(const BronConfigWijziging& wijziging) {
    // Only the changed BronConfig fields are replaced; the rest of bron and of the input stay as
    // they were.
    wijzig(inv().copyWith({.bron = inv().bron.copyWith(wijziging)}));
}

void BronKaart::teken(const Invoer& i, const AppLocalizations& t) {
    // The mode is read from the calculation provider on every redraw.
    const bool boom = omg().berekening.isBoomModus();
    kaartSchakelaar_->setVisible(!boom);
    schakelBron_->stel(qs(t.lblBronimpedantie()), i.bronimpedantieActief);
    sectBron_->setVisible(i.bronimpedantieActief && !boom);
    tekenBron(i, t);
    // In network mode the network supplies the upstream impedance; it is shown, not edited.
    sectBoom_->setVisible(i.bronimpedantieActief && boom && i.zUpstreamHandmatigMohm.has_value());
    sectBoom_->zetTitel(qs(t.sectBronimpedantieBoom()));
    // isHidden reads only the flag set just above, whereas isVisible would also be false while an
    // ancestor is still hidden.
    if (!sectBoom_->isHidden()) tekenBoom(i, t);
    toonAlsIetsZichtbaar();
}

void BronKaart::tekenBron(const Invoer& i, const AppLocalizations& t) {
    const BronConfig& bron = i.bron;
    sectBron_->zetTitel(qs(t.sectBronimpedantie()));
    const bool zGegeven = i.zUpstreamHandmatigMohm.has_value();
    schakelZUpstream_->stel(qs(t.lblZUpstreamHandmatig()), zGegeven);
    // A given upstream impedance replaces all the transformer controls. With zGegeven true, the
    // manual switch, kVA, Ucc and the dropdown are hidden and veldZUpstream_ is shown.
    schakelTrafoHandmatig_->setVisible(!zGegeven);
    schakelTrafoHandmatig_->stel(qs(t.lblTransformatorHandmatig()), bron.transformatorHandmatig);
    veldTrafoKva_->setVisible(!zGegeven && bron.transformatorHandmatig);
    veldTrafoUcc_->setVisible(!zGegeven && bron.transformatorHandmatig);
    veldTrafoKva_->stel(qs(t.lblTransformatorKva()), QStringLiteral("kVA"), bron.transformatorKva, 10, 10000,
                        0);
    veldTrafoUcc_->stel(qs(t.lblTransformatorUcc()), QStringLiteral("%"), bron.transformatorUccPct, 0.5, 20,
                        1);
    keuzeTransformator_->setVisible(!zGegeven && !bron.transformatorHandmatig);
    // The selected entry is looked up by index from the input's kVA and Ucc.
    keuzeTransformator_->stel<TransformatorSpec>(
        qs(t.lblTransformatorSelectie()), {standaardTransformatoren.begin(), standaardTransformatoren.end()},
        standaardTransformatoren[transformatorIndex(bron.transformatorKva, bron.transformatorUccPct)],
        [](const TransformatorSpec& trafo) { return qs(trafo.naam()); },
        [this](const TransformatorSpec& trafo) {
            wijzigBron({.transformatorKva = trafo.kva, .transformatorUccPct = trafo.uccPct});
        });
    veldZUpstream_->setVisible(zGegeven);
    veldZUpstream_->stel(qs(t.lblZUpstreamMohm()), QStringLiteral("mΩ"),
                         i.zUpstreamHandmatigMohm.value_or(100), 0.01, 100000, 2);

    const auto stelsels = alleWaarden<Aardingsstelsel>();
    keuzeAarding_->stel<Aardingsstelsel>(
        qs(t.lblAardingsstelsel()), {stelsels.begin(), stelsels.end()}, bron.aardingsstelsel,
        [](const Aardingsstelsel& a) { return qs(omschrijving(a)); },
        [this](const Aardingsstelsel& a) { wijzigBron({.aardingsstelsel = a}); });
    hintAarding_->setText(qs(t.aardingsstelselHint(code(bron.aardingsstelsel))));
    // The warning colour is used when foutbeschermingApart holds for the chosen system.
    thema::zetTekstKleur(hintAarding_, foutbeschermingApart(bron.aardingsstelsel)
                                           ? thema::kleur::waarschuwing
                                           : thema::kleur::opOppervlakVariant);
    hintAarding_->setVisible(!hintAarding_->text().isEmpty());

    schakelSkOneindig_->stel(qs(t.lblSkNetOneindig()), bron.skNetOneindig);
    // The grid power field is hidden while the grid counts as infinite.
    veldSkNet_->setVisible(!bron.skNetOneindig);
    veldSkNet_->stel(qs(t.lblSkNetAangepast()), QStringLiteral("MVA"), bron.skNetMva, 0.1, 10000, 1);

    // zb is in ohm and is shown in mΩ: 0.025 Ω becomes 25 mΩ through the factor 1000 below.
    const double zb = i.bronImpedantieOhm();
    const double ik = i.ikBronBerekendA();
    // The info lines appear only for a positive impedance; the current line also needs a positive
    // current.
    lijnInfo_->setVisible(zb > 0);
    infoImpedantie_->setVisible(zb > 0);
    infoIkBron_->setVisible(zb > 0 && ik > 0);
    if (zb > 0) {
        // With a given upstream impedance, the line quotes that value; otherwise it shows the
        // calculated zb.
        infoImpedantie_->setText(zGegeven ? qs(t.zUpstreamInfo(*i.zUpstreamHandmatigMohm))
                                          : qs(t.zbBerekend(1000 * zb)));
        infoIkBron_->setText(qs(t.ikBronInfo(ik)));
    }
}

void BronKaart::tekenBoom(const Invoer& i, const AppLocalizations& t) {
    const double ik = i.ikBronBerekendA();
    // The dereference depends on teken, which calls this method only while zUpstreamHandmatigMohm
    // has a value.
    rijBoomZ_->stel(qs(t.lblZUpstreamMohm()), qs(vast(*i.zUpstreamHandmatigMohm, 2)) + QStringLiteral(" mΩ"),
                    std::nullopt, true);
    // The current row is filled either way but shown only for a positive current.
    rijBoomIk_->setVisible(ik > 0);
    rijBoomIk_->stel(qs(t.lblIk1fBron()), qs(vast(ik, 0)) + QStringLiteral(" A"));
    hintBoom_->setText(qs(t.boomUpstreamHint()));
}

} // namespace veltrano
