/*
 * A dialog that edits a network's source on a private copy: the transformer (from the standard
 * list or typed in), the earthing system, the primary grid's short-circuit power, and the total
 * voltage-drop limit. Each control's change writes into bron_ or the limit and calls teken. teken
 * fills every control again from those values, shows or hides the controls that depend on the
 * switches, and lets pasHoogteAan fit the scroll area to its content. vraag runs the dialog
 * modally and returns the values only on accept.
 */
#include "screens/boom_dialogs.h"

#include "data/transformatoren.h"
#include "models/enums.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_hulp.h"
#include "thema.h"
#include "widgets/dialogen.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace veltrano {

namespace {
// The tallest the area of controls grows before it scrolls.
constexpr int maxHoogte = 520;
} // namespace

using namespace invoerhulp;

BronConfigDialog::BronConfigDialog(QWidget* ouder, const AppLocalizations& t,
                                   const BronInstellingen& instellingen)
    : QDialog(ouder), t_(t), bron_(instellingen.bron),
      maxSpanningsvalTotaalPct_(instellingen.maxSpanningsvalTotaalPct),
      transformatorIndex_(veltrano::transformatorIndex(bron_.transformatorKva, bron_.transformatorUccPct)) {
    setObjectName(QStringLiteral("bronConfigDialog"));
    auto* kolom = dialoog::kolom(this, qs(t.lblBoomTransformator()));

    // The controls are added in the order they appear in the card.
    auto* sectie = maakSectie("sectBronConfig", "transform");
    sectie->zetTitel(qs(t.sectBronimpedantie()));
    schakelHandmatig_ = voegSchakelaarToe(sectie, "schakelTrafoHandmatig");
    veldKva_ = voegVeldToe(sectie, "veldTrafoKva");
    veldUcc_ = voegVeldToe(sectie, "veldTrafoUcc");
    keuzeTransformator_ = voegKeuzeToe(sectie, "keuzeTransformator");
    keuzeAarding_ = voegKeuzeToe(sectie, "keuzeAarding");
    schakelSkOneindig_ = voegSchakelaarToe(sectie, "schakelSkOneindig");
    veldSkNet_ = voegVeldToe(sectie, "veldSkNet");
    veldMaxSpanningsval_ = voegVeldToe(sectie, "veldMaxSpanningsvalTotaal");

    auto* inhoud = new QWidget;
    auto* inhoudKolom = new QVBoxLayout(inhoud);
    inhoudKolom->setContentsMargins(0, 0, 0, 0);
    inhoudKolom->addWidget(sectie);
    inhoudKolom->addStretch(1);
    vak_ = new QScrollArea;
    vak_->setObjectName(QStringLiteral("bronConfigScroll"));
    vak_->setFrameShape(QFrame::NoFrame);
    // The content follows the area's width and horizontal scrolling is off, so the area only ever
    // scrolls vertically.
    vak_->setWidgetResizable(true);
    vak_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak_->setFixedWidth(thema::geschaald(400));
    vak_->setWidget(inhoud);
    kolom->addWidget(vak_, 1);

    auto knoppen = dialoog::knoppen(kolom, this, qs(t.boomAnnuleren()), qs(t.boomOpslaan()), "gevuld");
    knoppen.bevestigen->setCursor(Qt::PointingHandCursor);
    connect(knoppen.bevestigen, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in a field saves, as in the other dialogs.
    dialoog::enterBevestigt(knoppen);
    // A field that shows its limits under a rejected value grows the card: the area grows with it.
    inhoud->installEventFilter(this);

    connect(schakelHandmatig_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        bron_.transformatorHandmatig = aan;
        // Back to the list: the entry that was chosen before, whatever was typed meanwhile.
        if (!aan) {
            // The index changes only through the drop-down, so switching manual entry off throws
            // away the typed kVA and ucc and restores the list entry.
            const TransformatorSpec& keuze = standaardTransformatoren[transformatorIndex_];
            bron_.transformatorKva = keuze.kva;
            bron_.transformatorUccPct = keuze.uccPct;
        }
        // teken shows or hides the kVA and ucc fields and the drop-down to match the switch.
        teken();
    });
    connect(veldKva_, &GetalVeld::gewijzigd, this, [this](double v) {
        bron_.transformatorKva = v;
        teken();
    });
    connect(veldUcc_, &GetalVeld::gewijzigd, this, [this](double v) {
        bron_.transformatorUccPct = v;
        teken();
    });
    connect(schakelSkOneindig_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        bron_.skNetOneindig = aan;
        teken();
    });
    connect(veldSkNet_, &GetalVeld::gewijzigd, this, [this](double v) {
        bron_.skNetMva = v;
        teken();
    });
    connect(veldMaxSpanningsval_, &GetalVeld::gewijzigd, this, [this](double v) {
        maxSpanningsvalTotaalPct_ = v;
        teken();
    });
    teken();
}

void BronConfigDialog::teken() {
    schakelHandmatig_->stel(qs(t_.lblTransformatorHandmatig()), bron_.transformatorHandmatig);
    veldKva_->setVisible(bron_.transformatorHandmatig);
    veldUcc_->setVisible(bron_.transformatorHandmatig);
    // kVA is kept between 10 and 10000, and ucc between 0.5 and 20 %.
    veldKva_->stel(qs(t_.lblTransformatorKva()), QStringLiteral("kVA"), bron_.transformatorKva, 10, 10000, 0);
    veldUcc_->stel(qs(t_.lblTransformatorUcc()), QStringLiteral("%"), bron_.transformatorUccPct, 0.5, 20, 1);

    keuzeTransformator_->setVisible(!bron_.transformatorHandmatig);
    // The drop-down's values are list positions 0 to n-1, shown through each entry's name.
    std::vector<std::size_t> posities(standaardTransformatoren.size());
    for (std::size_t i = 0; i < posities.size(); ++i)
        posities[i] = i;
    keuzeTransformator_->stel<std::size_t>(
        qs(t_.lblTransformatorSelectie()), posities, transformatorIndex_,
        [](const std::size_t& i) { return qs(standaardTransformatoren[i].naam()); },
        [this](const std::size_t& i) {
            transformatorIndex_ = i;
            bron_.transformatorKva = standaardTransformatoren[i].kva;
            bron_.transformatorUccPct = standaardTransformatoren[i].uccPct;
            teken();
        });

    // Every earthing system value is offered.
    const auto stelsels = alleWaarden<Aardingsstelsel>();
    keuzeAarding_->stel<Aardingsstelsel>(
        qs(t_.lblAardingsstelsel()), {stelsels.begin(), stelsels.end()}, bron_.aardingsstelsel,
        [](const Aardingsstelsel& a) { return qs(omschrijving(a)); },
        [this](const Aardingsstelsel& a) {
            bron_.aardingsstelsel = a;
            teken();
        });

    schakelSkOneindig_->stel(qs(t_.lblSkNetOneindig()), bron_.skNetOneindig);
    veldSkNet_->setVisible(!bron_.skNetOneindig);
    // With an infinite grid the field is hidden, but its value is still filled in; the allowed
    // range is 0.1 to 10000 MVA.
    veldSkNet_->stel(qs(t_.lblSkNetAangepast()), QStringLiteral("MVA"), bron_.skNetMva, 0.1, 10000, 1);
    veldMaxSpanningsval_->stel(qs(t_.bronMaxSpanningsvalTotaal()), QStringLiteral("%"),
                               maxSpanningsvalTotaalPct_, kMinSpanningsvalTotaalPct,
                               kMaxSpanningsvalTotaalPct, 1);

    // Before the dialog is shown its sizes are not known; showEvent does the first fit.
    if (isVisible()) pasHoogteAan();
}

void BronConfigDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base class runs first, so the layout is in place when the height is computed.
    pasHoogteAan();
}

bool BronConfigDialog::eventFilter(QObject* object, QEvent* event) {
    // A layout request from the content, such as a field growing to show its limits, fits the
    // height again while the dialog is open.
    if (object == vak_->widget() && event->type() == QEvent::LayoutRequest && isVisible()) pasHoogteAan();
    return QDialog::eventFilter(object, event);
}

void BronConfigDialog::pasHoogteAan() {
    // As high as the controls shown need, within the screen; known once the dialog is laid out.
    QWidget* inhoud = vak_->widget();
    const int hoogte =
        inhoud->hasHeightForWidth() ? inhoud->heightForWidth(vak_->width()) : inhoud->sizeHint().height();
    // Capped at maxHoogte: content of 700 px gives a 520 px area that scrolls, and content of 300
    // px gives a 300 px area that does not.
    vak_->setFixedHeight(std::min(hoogte, maxHoogte));
    // The dialog grows or shrinks around the area's new height.
    adjustSize();
    // Where the area scrolls, the field being typed in stays in view, with what it shows below it.
    if (QWidget* focus = focusWidget(); focus && inhoud->isAncestorOf(focus)) {
        QWidget* veld = focus;
        // Climbs from the focused child, such as the line edit inside a GetalVeld, up to the
        // GetalVeld, so that its whole block is scrolled into view.
        while (veld && !qobject_cast<GetalVeld*>(veld))
            veld = veld->parentWidget();
        vak_->ensureWidgetVisible(veld ? veld : focus, 0, 0);
    }
}

std::optional<BronInstellingen> BronConfigDialog::vraag(QWidget* ouder, const AppLocalizations& t,
                                                        const BronInstellingen& instellingen) {
    BronConfigDialog dialoog(ouder, t, instellingen);
    // Cancelling or closing the dialog in any way other than accept returns nothing.
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    // The values are read while the dialog object still exists.
    return BronInstellingen{dialoog.bron(), dialoog.maxSpanningsvalTotaalPct()};
}

} // namespace veltrano
