#include "screens/invoer_screen.h"

#include "berekening_provider.h"
#include "eerste_paint.h"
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
    // Built later, the rest joins the end of the window's keyboard order: the result actions (Tab
    // after Calculate) wait for the same moment and are built after it, so that Tab still goes down
    // the form, to Calculate and on to the results.
    naEerstePaint(this, [this] { bouwRest(); });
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
    if (enter && zonderToevoeging && knopBerekenen_ &&
        qobject_cast<QLineEdit*>(QApplication::focusWidget()) && isAncestorOf(QApplication::focusWidget())) {
        knopBerekenen_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- building and redrawing ----

InvoerKaart::Verbinding InvoerScreen::verbinding() {
    return {omg_, weergave_, [this](Invoer invoer) { wijzig(std::move(invoer)); }, [this] { verversen(); }};
}

void InvoerScreen::bouw() {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    vak_ = new QScrollArea;
    vak_->setObjectName(QStringLiteral("invoerScroll"));
    vak_->setFrameShape(QFrame::NoFrame);
    vak_->setWidgetResizable(true);
    vak_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from control to control; the column itself is no stop of its own.
    vak_->setFocusPolicy(Qt::NoFocus);
    buiten->addWidget(vak_);

    auto* inhoud = new QWidget;
    kolom_ = new QVBoxLayout(inhoud);
    const int m = thema::maat::schermMarge;
    kolom_->setContentsMargins(m, m, m, 0);
    kolom_->setSpacing(thema::maat::kaartMarge * 2);
    vak_->setWidget(inhoud);

    // What fills the first screenful of a window of the usual size; the rest of the column waits for
    // the first paint. Every widget of the form costs its share of the start-up (styling, layout).
    const InvoerKaart::Verbinding v = verbinding();
    kaarten_ = {new BronKaart(v), new SysteemKaart(v), new BelastingKaart(v), new KabelKaart(v)};
    for (InvoerKaart* kaart : kaarten_)
        kolom_->addWidget(kaart);
    kolom_->addStretch(1);
}

void InvoerScreen::bouwRest() {
    const InvoerKaart::Verbinding v = verbinding();
    const std::vector<InvoerKaart*> rest = {
        new OmgevingKaart(v), new BundelKaart(v),      new CyclischKaart(v), new HarmonischenKaart(v),
        new EisenKaart(v),    new BeveiligingKaart(v), new KortsluitKaart(v)};
    // In front of the closing stretch.
    int plek = kolom_->count() - 1;
    for (InvoerKaart* kaart : rest) {
        kolom_->insertWidget(plek++, kaart);
        kaarten_.push_back(kaart);
    }

    knopBerekenen_ = new QPushButton;
    knopBerekenen_->setObjectName(QStringLiteral("knopBerekenen"));
    thema::zetRol(knopBerekenen_, "gevuld");
    knopBerekenen_->setIcon(iconen::icoon(QStringLiteral("calculate"), thema::kleur::opPrimair));
    knopBerekenen_->setIconSize({20, 20});
    knopBerekenen_->setCursor(Qt::PointingHandCursor);
    knopBerekenen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(knopBerekenen_, &QPushButton::clicked, this, [this] { bereken(); });
    kolom_->insertSpacing(plek++, thema::maat::schermMarge - thema::maat::kaartMarge * 2);
    kolom_->insertWidget(plek++, knopBerekenen_);
    kolom_->insertSpacing(plek++, 24 - thema::maat::kaartMarge * 2);

    const AppLocalizations t = omg_.t();
    for (InvoerKaart* kaart : rest)
        kaart->toon(inv_, t);
    toonKnop(t);
    toonToegevoegd(rest);
}

void InvoerScreen::toonToegevoegd(const std::vector<InvoerKaart*>& kaarten) {
    // Added to a column on screen, a widget would be shown from the event loop, and the column laid out
    // and sized over the next few passes of it: the cards on screen would be drawn squeezed in between.
    // Shown here, and the column sized to them at once.
    if (!vak_->isVisible()) return;
    for (InvoerKaart* kaart : kaarten)
        if (!kaart->testAttribute(Qt::WA_WState_ExplicitShowHide)) kaart->show();
    knopBerekenen_->show();
    kolom_->activate();
    QEvent verzoek(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(vak_, &verzoek);
}

void InvoerScreen::verversen() {
    const AppLocalizations t = omg_.t();
    for (InvoerKaart* kaart : kaarten_)
        kaart->toon(inv_, t);
    toonKnop(t);
    meldGewijzigd();
}

void InvoerScreen::toonKnop(const AppLocalizations& t) {
    if (!knopBerekenen_) return;
    knopBerekenen_->setText(qs(t.btnBerekenen()));
    knopBerekenen_->setToolTip(qs(t.tipBerekenen()));
}

} // namespace veltrano
