/*
 * Draws a rounded outline around a row of child fields, with a caption in a gap cut into the
 * outline's top edge. voegToe fixes each child's height and installs this widget as its event
 * filter, so focus moving into or out of a child repaints the outline. The row's top margin
 * includes half the caption height, so the children sit below the caption line; it is recomputed
 * when the font changes. At paint time, the error flag and whether the focus widget lies inside
 * the box choose the outline's colour and thickness.
 */
#include "widgets/omlijnd_kader.h"

#include "thema.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace veltrano {

OmlijndKader::OmlijndKader(QWidget* parent) : QWidget(parent), rij_(new QHBoxLayout(this)) {
    rij_->setSpacing(thema::maat::eenheid * 2);
    werkMargesBij();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OmlijndKader::zetLabel(const QString& label) {
    if (label == label_) return;
    label_ = label;
    update();
}

void OmlijndKader::zetFout(bool fout) {
    if (fout == fout_) return;
    fout_ = fout;
    update();
}

void OmlijndKader::voegToe(QWidget* kind, int stretch) {
    // Every kind of field has the same height inside the box.
    kind->setFixedHeight(QFontMetrics(thema::font(thema::letter::body())).height() + 6);
    rij_->addWidget(kind, stretch);
    kind->installEventFilter(this);
}

int OmlijndKader::labelHoogte() const {
    return QFontMetrics(thema::font(thema::letter::bodyKlein())).height();
}

void OmlijndKader::werkMargesBij() {
    using namespace thema::maat;
    // The outline's top edge is drawn at half the caption height, so the same half is added to the
    // top margin; a caption 16 pixels high adds 8 to veldBinnenV - 2.
    rij_->setContentsMargins(veldBinnenH, labelHoogte() / 2 + veldBinnenV - 2, veldBinnenH, veldBinnenV - 2);
}

bool OmlijndKader::heeftFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

bool OmlijndKader::eventFilter(QObject* object, QEvent* event) {
    // Focus entering or leaving a child changes heeftFocus, so the outline is repainted; the event
    // is then passed on, not consumed.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QWidget::eventFilter(object, event);
}

void OmlijndKader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) werkMargesBij();
    QWidget::changeEvent(event);
}

void OmlijndKader::paintEvent(QPaintEvent*) {
    using namespace thema;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    bool focus = heeftFocus();
    QFont labelFont = thema::font(letter::bodyKlein());
    QFontMetrics fm(labelFont);
    qreal dikte = focus ? 2.0 : 1.0;
    qreal boven = labelHoogte() / 2.0;
    // Insetting by half the pen width keeps the 2-pixel focus stroke inside the widget.
    QRectF rand = QRectF(rect()).adjusted(dikte / 2, boven, -dikte / 2, -dikte / 2);

    // The outline, with a gap in its top edge where the caption stands.
    qreal gatBegin = maat::veldBinnenH - 4;
    qreal gatBreedte = label_.isEmpty() ? 0 : fm.horizontalAdvance(label_) + 8;
    // Clamping keeps the gap clear of the rounded top-right corner; on a very narrow box it can
    // fall to zero or below, and then nothing is clipped.
    gatBreedte = std::min(gatBreedte, rand.width() - gatBegin - maat::veldHoek);
    p.save();
    if (gatBreedte > 0) {
        QPainterPath buiten;
        buiten.addRect(QRectF(rect()));
        QPainterPath gat;
        // The clipped strip reaches from the top past the pen's thickness, so no part of the
        // stroke shows behind the caption.
        gat.addRect(QRectF(rand.left() + gatBegin, 0, gatBreedte, boven + dikte + 1));
        p.setClipPath(buiten.subtracted(gat));
    }
    const QColor& accent = fout_ ? kleur::fout : kleur::primair;
    p.setPen(QPen(fout_ || focus ? accent : kleur::omlijning, dikte));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rand, maat::veldHoek, maat::veldHoek);
    p.restore();

    if (!label_.isEmpty()) {
        p.setFont(labelFont);
        p.setPen(fout_ || focus ? accent : kleur::opOppervlakVariant);
        // The text starts 4 pixels into the gap, half of the 8 added to its width, and is elided
        // where the corner begins.
        QRectF tekstVak(rand.left() + gatBegin + 4, 0, rand.width() - gatBegin - maat::veldHoek - 8,
                        fm.height());
        p.drawText(tekstVak, Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(label_, Qt::ElideRight, static_cast<int>(tekstVak.width())));
    }
}

} // namespace veltrano
