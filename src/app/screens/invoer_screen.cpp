#include "screens/invoer_screen.h"

#include "berekening_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer/invoer_belasting_kaart.h"
#include "screens/invoer/invoer_beveiliging_kaart.h"
#include "screens/invoer/invoer_bron_kaart.h"
#include "screens/invoer/invoer_bundel_kaart.h"
#include "screens/invoer/invoer_cyclisch_kaart.h"
#include "screens/invoer/invoer_eisen_kaart.h"
#include "screens/invoer/invoer_harmonischen_kaart.h"
#include "screens/invoer/invoer_kabel_kaart.h"
#include "screens/invoer/invoer_kortsluit_kaart.h"
#include "screens/invoer/invoer_omgeving_kaart.h"
#include "screens/invoer/invoer_systeem_kaart.h"
#include "screens/tab_kiezer.h"
#include "thema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace veltrano {

InvoerScreen::InvoerScreen(Omgeving& omgeving, TabKiezer& host, QWidget* parent)
    : QWidget(parent), omg_(omgeving), host_(host) {
    setObjectName(QStringLiteral("invoerScreen"));
    // Read once at creation; from then on only a different input record resets the form.
    initFrom(omg_.berekening.invoerRecord());
    bouw();
    berekeningAbo_ = omg_.berekening.luister([this] { bijBerekeningsstaat(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

// ---- life cycle of the working copy ----

void InvoerScreen::initFrom(std::shared_ptr<const Invoer> invoer) {
    inv_ = std::move(invoer);
    // The switches follow the new input; the profile preset stays as it was.
    weergave_.beginOpnieuw();
}

void InvoerScreen::wijzig(Invoer invoer) {
    inv_ = std::make_shared<const Invoer>(std::move(invoer));
    verversen();
}

void InvoerScreen::bereken() {
    berekent_ = true;
    bool berekend = false;
    const bool gelukt = omg_.veilig([this, &berekend] {
        const auto invoer = host_.teBerekenen(*inv_);
        if (!invoer) return;
        omg_.berekening.berekenMet(*invoer);
        berekend = true;
    });
    berekent_ = false;
    // The state now holds the working copy (as the host completed it): from here on the form and the
    // state share the record. A listener of the state may have failed after the state took it; the
    // form keeps its copy either way.
    if (*omg_.berekening.invoerRecord() == *inv_) inv_ = omg_.berekening.invoerRecord();
    if (gelukt && berekend) host_.kiesTab(1);
}

void InvoerScreen::bijBerekeningsstaat() {
    bool anderInvoer = false;
    if (berekent_) {
        // The notification of our own calculation: the state holds the working copy.
        inv_ = omg_.berekening.invoerRecord();
    } else if (omg_.berekening.invoerRecord() != inv_) {
        initFrom(omg_.berekening.invoerRecord());
        anderInvoer = true;
    }
    verversen();
    // An input opened elsewhere (a saved calculation) comes without a result: it is shown, to be
    // calculated.
    if (anderInvoer && !omg_.berekening.resultaten()) host_.kiesTab(0);
}

void InvoerScreen::meldGewijzigd() {
    const bool gewijzigd = omg_.berekening.resultaten().has_value() && !(omg_.berekening.invoer() == *inv_);
    if (gewijzigd == gewijzigd_) return;
    gewijzigd_ = gewijzigd;
    host_.invoerGewijzigd(gewijzigd);
}

void InvoerScreen::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool zonderToevoeging = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && zonderToevoeging && qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
        isAncestorOf(QApplication::focusWidget())) {
        knopBerekenen_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- building and redrawing ----

void InvoerScreen::bouw() {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    auto* vak = new QScrollArea;
    vak->setObjectName(QStringLiteral("invoerScroll"));
    vak->setFrameShape(QFrame::NoFrame);
    vak->setWidgetResizable(true);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from control to control; the column itself is no stop of its own.
    vak->setFocusPolicy(Qt::NoFocus);
    buiten->addWidget(vak);

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    const int m = thema::maat::schermMarge;
    kolom->setContentsMargins(m, m, m, 0);
    kolom->setSpacing(thema::maat::kaartMarge * 2);
    vak->setWidget(inhoud);

    const InvoerKaart::Verbinding verbinding{
        omg_, weergave_, [this](Invoer invoer) { wijzig(std::move(invoer)); }, [this] { verversen(); }};
    kaarten_ = {
        new BronKaart(verbinding),        new SysteemKaart(verbinding),      new BelastingKaart(verbinding),
        new KabelKaart(verbinding),       new OmgevingKaart(verbinding),     new BundelKaart(verbinding),
        new CyclischKaart(verbinding),    new HarmonischenKaart(verbinding), new EisenKaart(verbinding),
        new BeveiligingKaart(verbinding), new KortsluitKaart(verbinding)};
    for (InvoerKaart* kaart : kaarten_)
        kolom->addWidget(kaart);

    knopBerekenen_ = new QPushButton;
    knopBerekenen_->setObjectName(QStringLiteral("knopBerekenen"));
    thema::zetRol(knopBerekenen_, "gevuld");
    knopBerekenen_->setIcon(iconen::icoon(QStringLiteral("calculate"), thema::kleur::opPrimair));
    knopBerekenen_->setIconSize({20, 20});
    knopBerekenen_->setCursor(Qt::PointingHandCursor);
    knopBerekenen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(knopBerekenen_, &QPushButton::clicked, this, [this] { bereken(); });
    kolom->addSpacing(thema::maat::schermMarge - thema::maat::kaartMarge * 2);
    kolom->addWidget(knopBerekenen_);
    kolom->addSpacing(24 - thema::maat::kaartMarge * 2);
    kolom->addStretch(1);
}

void InvoerScreen::verversen() {
    const AppLocalizations t = omg_.t();
    for (InvoerKaart* kaart : kaarten_)
        kaart->toon(inv_, t);
    knopBerekenen_->setText(qs(t.btnBerekenen()));
    knopBerekenen_->setToolTip(qs(t.tipBerekenen()));
    meldGewijzigd();
}

} // namespace veltrano
