/*
 * Builds list screens out of rows. LijstRij wraps a horizontal layout and an optional open
 * callback, paints its own hover fill and keyboard outline, and opens on a left-button release
 * inside it or on Enter, Return or Space. maakBadgeRij fills such a row with an icon badge and two
 * lines of text. LijstScherm stacks a title bar, an empty-state label and a scrolling column that
 * ends in a stretch. It replaces all rows at once through toonRijen, pins the floating add button
 * to the bottom right on every resize, and runs its one-minute timer only while it is shown.
 */
#include "widgets/lijst_scherm.h"

#include "iconen.h"
#include "thema.h"
#include "widgets/badge.h"
#include "widgets/rij_menu.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"
#include "widgets/toegankelijk.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

// WA_Hover makes the row repaint as the mouse enters and leaves, which the highlight in paintEvent
// needs. Only rows with a callback get the hand cursor and take focus.
LijstRij::LijstRij(QMargins marges, std::function<void()> open)
    : open_(std::move(open)), rij_(new QHBoxLayout(this)) {
    installeerToegang();
    setAttribute(Qt::WA_Hover);
    if (open_) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    rij_->setContentsMargins(marges);
    rij_->setSpacing(16);
}

void LijstRij::open() {
    if (open_) open_();
}

// The button is appended to the row layout, after the parts added so far.
void LijstRij::voegMenuToe(const QString& menuNaam, const QString& tip, const QString& hernoemTekst,
                           std::function<void()> hernoem, const QString& verwijderTekst,
                           std::function<void()> verwijder) {
    QToolButton* knop = maakMenuKnop(tip);
    rij_->addWidget(knop);
    zetRijMenu(this, knop, menuNaam, hernoemTekst, std::move(hernoem), verwijderTekst, std::move(verwijder));
}

// Margins are 16 left, 8 right and 10 top and bottom. The badge ignores the mouse so clicks on it
// reach the row, and the text column takes all spare width (stretch 1).
LijstRij* maakBadgeRij(const QString& icoon, const QString& naam, const QString& ondertitel,
                       std::function<void()> open) {
    auto* rij = new LijstRij(QMargins(16, 10, 8, 10), std::move(open));
    auto* badge = new IcoonBadge(thema::geschaald(20), thema::geschaald(22));
    badge->setObjectName(QStringLiteral("badge"));
    badge->zetIcoon(icoon, thema::kleur::primairContainer, thema::kleur::opPrimairContainer);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(2);
    auto* titel = new QLabel(naam);
    titel->setObjectName(QStringLiteral("naam"));
    titel->setFont(thema::font(thema::letter::body() + 2, QFont::DemiBold));
    auto* onder = new QLabel(ondertitel);
    onder->setObjectName(QStringLiteral("ondertitel"));
    onder->setFont(thema::font(thema::letter::bodyKlein()));
    thema::zetTekstKleur(onder, thema::kleur::omlijning);
    teksten->addWidget(titel);
    teksten->addWidget(onder);

    rij->rij()->addWidget(badge);
    rij->rij()->addLayout(teksten, 1);
    return rij;
}

void LijstRij::voegMenuToe(const QString& menuNaam, const QString& tip, std::vector<RijMenuKeuze> keuzes) {
    QToolButton* knop = maakMenuKnop(tip);
    rij_->addWidget(knop);
    zetRijMenu(this, knop, menuNaam, std::move(keuzes));
}

// A row without a callback, or one neither hovered nor focused from the keyboard, paints nothing.
// The 2-pixel outline is inset by 1 so the whole pen width falls inside the rect.
void LijstRij::paintEvent(QPaintEvent*) {
    const bool focus = hasFocus() && focusNietVanMuis_;
    if (!open_ || (!underMouse() && !focus)) return;
    QPainter p(this);
    p.fillRect(rect(), thema::kleur::oppervlakVerhoogd);
    if (focus) {
        p.setPen(QPen(thema::kleur::primair, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// Enter, Return and Space are consumed and open the row; other keys go to QWidget, so they can
// reach the parent.
void LijstRij::keyPressEvent(QKeyEvent* event) {
    const int toets = event->key();
    if (open_ && (toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space)) {
        event->accept();
        open_();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Records whether a click brought the focus, so only keyboard focus draws the outline; update
// repaints for the change.
void LijstRij::focusInEvent(QFocusEvent* event) {
    focusNietVanMuis_ = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

// Repaints so the outline disappears with the focus.
void LijstRij::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// Accepting the press keeps it from reaching the parent; opening waits for the release.
void LijstRij::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// Opens only when the left button is released still inside the row, so dragging off before
// releasing cancels.
void LijstRij::mouseReleaseEvent(QMouseEvent* event) {
    if (open_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open_();
}

// The title bar gets a back button only when a terug callback is given.
LijstScherm::LijstScherm(Opbouw opbouw, QWidget* parent)
    : QWidget(parent), balk_(new TitelBalk(static_cast<bool>(opbouw.terug))), leeg_(new QLabel),
      lijstVak_(new QScrollArea), lijstKolom_(nullptr) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    if (opbouw.terug) connect(balk_, &TitelBalk::terug, this, opbouw.terug);

    leeg_->setObjectName(QStringLiteral("leegTekst"));
    leeg_->setAlignment(Qt::AlignCenter);
    leeg_->setWordWrap(true);
    thema::zetTekstKleur(leeg_, thema::kleur::omlijning);
    kolom->addWidget(leeg_, 1);

    auto* lijst = new QWidget;
    lijstKolom_ = new QVBoxLayout(lijst);
    lijstKolom_->setContentsMargins(0, 0, 0, opbouw.ruimteOnder);
    lijstKolom_->setSpacing(0);
    // The stretch stays the last item of the column: rows are inserted before it, and
    // verwijderRijen removes everything except it.
    lijstKolom_->addStretch(1);
    lijstVak_->setObjectName(opbouw.lijstNaam);
    lijstVak_->setWidget(lijst);
    lijstVak_->setWidgetResizable(true);
    lijstVak_->setFrameShape(QFrame::NoFrame);
    // Tab goes from row to row; the list itself is no stop of its own.
    lijstVak_->setFocusPolicy(Qt::NoFocus);
    kolom->addWidget(lijstVak_, 1);

    // The timer exists only with an elkeMinuut callback; showEvent starts it and hideEvent stops
    // it.
    if (opbouw.elkeMinuut) {
        minuut_ = new QTimer(this);
        minuut_->setObjectName(QStringLiteral("minuutKlok"));
        minuut_->setInterval(60 * 1000);
        elkeMinuut_ = opbouw.elkeMinuut;
        connect(minuut_, &QTimer::timeout, this, &LijstScherm::tikMinuut);
    }

    // Without a name no add button is made and toevoegKnop_ stays null, which zetToevoegTekst,
    // zetToevoegTip and plaatsKnop check.
    if (opbouw.toevoegNaam.isEmpty()) return;
    toevoegKnop_ = new QPushButton(this);
    toevoegKnop_->setObjectName(opbouw.toevoegNaam);
    thema::zetRol(toevoegKnop_, "fab");
    toevoegKnop_->setIcon(iconen::icoon(opbouw.toevoegIcoon, thema::kleur::opPrimairContainer));
    toevoegKnop_->setIconSize({thema::geschaald(24), thema::geschaald(24)});
    toevoegKnop_->setCursor(Qt::PointingHandCursor);
    auto* schaduw = new QGraphicsDropShadowEffect(toevoegKnop_);
    schaduw->setBlurRadius(12);
    schaduw->setOffset(0, 3);
    QColor schaduwKleur = thema::kleur::opOppervlak;
    schaduwKleur.setAlphaF(0.3f);
    schaduw->setColor(schaduwKleur);
    toevoegKnop_->setGraphicsEffect(schaduw);
    if (opbouw.toevoegen) connect(toevoegKnop_, &QPushButton::clicked, this, opbouw.toevoegen);
}

void LijstScherm::zetTitel(const QString& titel) {
    balk_->zetTitel(titel);
}

void LijstScherm::zetLeegTekst(const QString& tekst) {
    leeg_->setText(tekst);
}

// The text changes the button's size hint, and plaatsKnop positions it by its width, so the size
// is adjusted first.
void LijstScherm::zetToevoegTekst(const QString& tekst) {
    if (!toevoegKnop_) return;
    toevoegKnop_->setText(tekst);
    toevoegKnop_->adjustSize();
    plaatsKnop();
}

void LijstScherm::zetToevoegTip(const QString& tip) {
    if (!toevoegKnop_) return;
    TitelBalk::zetTip(toevoegKnop_, tip);
    plaatsKnop();
}

// Takes items from the front until only the trailing stretch is left. Widgets are hidden at once
// but deleted later, so a row whose own event led here is not destroyed while that event is still
// being handled.
void LijstScherm::verwijderRijen() {
    while (lijstKolom_->count() > 1) {
        QLayoutItem* item = lijstKolom_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

// Dividers go only between rows. For three rows the column becomes row 0, divider 1, row 2,
// divider 3, row 4, with the stretch pushed to 5.
void LijstScherm::toonRijen(const std::vector<QWidget*>& rijen) {
    verwijderRijen();
    leeg_->setVisible(rijen.empty());
    lijstVak_->setVisible(!rijen.empty());
    int positie = 0;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        if (i > 0) lijstKolom_->insertWidget(positie++, maakScheidingslijn());
        lijstKolom_->insertWidget(positie++, rijen[i]);
    }
    // The rows are newer than the title bar's buttons and the add button: Tab goes from the bar through
    // the rows to the add button, as they are shown.
    std::vector<QWidget*> volgorde = balk_->widgets();
    volgorde.insert(volgorde.end(), rijen.begin(), rijen.end());
    volgorde.push_back(toevoegKnop_);
    zetTabVolgorde(volgorde);
}

// Both views are hidden, for example while there is nothing to list yet.
void LijstScherm::toonNiets() {
    verwijderRijen();
    leeg_->hide();
    lijstVak_->hide();
}

void LijstScherm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plaatsKnop();
}

// The first show only starts the timer; every later show runs a tick at once before starting it
// again.
void LijstScherm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!minuut_) return;
    // Back on top after a while (a screen opened over it was closed): up to date at once.
    if (eerderGetoond_) tikMinuut();
    eerderGetoond_ = true;
    minuut_->start();
}

void LijstScherm::tikMinuut() {
    // Not under an open menu or dialog: the rows they belong to stay until they close.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    if (elkeMinuut_) elkeMinuut_();
}

// Stopping the timer means no ticks arrive while the screen is hidden.
void LijstScherm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (minuut_) minuut_->stop();
}

// Sized by its hint, 16 pixels from the right and bottom edges: a 400 by 600 screen and a 56 by 56
// button give (328, 528). raise keeps it above the list it floats over.
void LijstScherm::plaatsKnop() {
    if (!toevoegKnop_) return;
    const QSize maat = toevoegKnop_->sizeHint();
    toevoegKnop_->setGeometry(width() - maat.width() - 16, height() - maat.height() - 16, maat.width(),
                              maat.height());
    toevoegKnop_->raise();
}

} // namespace veltrano
