/*
 * Draws an on/off switch and the row that holds it. Schakelaar paints a 52×32 track: filled with
 * the knob on the right when checked, outlined with a smaller knob on the left when not, and a
 * focus ring only when focus did not come from the mouse. Its clicks never change its own state;
 * SchakelaarRij turns a click on the switch, or a left click anywhere in the row, into omgezet
 * with the opposite of the shown value. The owner answers that by calling stel, which is what
 * moves the switch.
 */
#include "widgets/schakelaar_rij.h"

#include "thema.h"
#include "widgets/woord_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace veltrano {

Schakelaar::Schakelaar(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Schakelaar::zetAan(bool aan) {
    // setChecked repaints and tells assistive technology of the new state.
    if (aan != isChecked()) setChecked(aan);
}

void Schakelaar::focusInEvent(QFocusEvent* event) {
    // Tab or any other non-mouse focus turns the ring on; focus from a click turns it off.
    focusNietVanMuis_ = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
}

QSize Schakelaar::sizeHint() const {
    // The track and, 1 apart from it, the focus ring.
    return {52 + 8, 32 + 8};
}

void Schakelaar::paintEvent(QPaintEvent*) {
    using namespace thema::kleur;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The track starts 4 px in and is centred vertically: at the 40 px hinted height its top is
    // (40 - 32) / 2 = 4.
    QRectF spoor(4, (height() - 32) / 2.0, 52, 32);
    qreal straal = spoor.height() / 2;
    bool uit = !isEnabled();

    if (hasFocus() && focusNietVanMuis_) {
        // A ring around the track with a gap, in the full primary colour, in both positions.
        p.setPen(QPen(primair, 2));
        p.setBrush(Qt::NoBrush);
        // Radius grows by the same 3 px so the ring stays concentric: 16 + 3 = 19.
        p.drawRoundedRect(spoor.adjusted(-3, -3, 3, 3), straal + 3, straal + 3);
    }
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(uit ? omlijningVariant : primair);
        p.drawRoundedRect(spoor, straal, straal);
        // The knob is 24 px when on and 16 px when off, and grows to 28 px in both while pressed.
        qreal d = isDown() ? 28 : 24;
        p.setBrush(opPrimair);
        p.drawEllipse(QPointF(spoor.right() - straal, spoor.center().y()), d / 2, d / 2);
    } else {
        p.setPen(QPen(uit ? omlijningVariant : omlijning, 2));
        p.setBrush(oppervlakVariant);
        // Inset by 1 so the 2 px outline stays inside the 52×32 track.
        p.drawRoundedRect(spoor.adjusted(1, 1, -1, -1), straal - 1, straal - 1);
        qreal d = isDown() ? 28 : 16;
        p.setPen(Qt::NoPen);
        p.setBrush(uit ? omlijningVariant : omlijning);
        p.drawEllipse(QPointF(spoor.left() + straal, spoor.center().y()), d / 2, d / 2);
    }
}

SchakelaarRij::SchakelaarRij(QWidget* parent)
    : QWidget(parent), label_(new WoordLabel), schakelaar_(new Schakelaar) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, thema::maat::eenheid / 2, 0, thema::maat::eenheid / 2);
    rij->setSpacing(thema::maat::eenheid * 3);
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rij->addWidget(label_, 1);
    rij->addWidget(schakelaar_, 0, Qt::AlignVCenter);
    schakelaar_->setObjectName(QStringLiteral("schakelaar"));
    setCursor(Qt::PointingHandCursor);
    // Focusing the row hands the focus to the switch, which draws the ring.
    setFocusProxy(schakelaar_);
    // The switch's checked state has not changed (nextCheckState does nothing), so the negated
    // value is the position asked for.
    connect(schakelaar_, &QAbstractButton::clicked, this, [this] { emit omgezet(!schakelaar_->aan()); });
}

void SchakelaarRij::stel(const QString& label, bool waarde) {
    label_->zetTekst(label);
    schakelaar_->zetAan(waarde);
    schakelaar_->setAccessibleName(label);
}

bool SchakelaarRij::waarde() const {
    return schakelaar_->aan();
}

QString SchakelaarRij::label() const {
    return label_->tekst();
}

void SchakelaarRij::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps the mouse on the row, so the matching release comes back here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SchakelaarRij::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row cancels: pressing and dragging off does not toggle.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit omgezet(!schakelaar_->aan());
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace veltrano
