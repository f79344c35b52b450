/*
 * Paints a rounded surface in one colour behind a vertical layout whose margins and zero spacing
 * are set once, at construction.
 */
#include "widgets/gevuld_vlak.h"

#include "thema.h"

#include <QPainter>
#include <QVBoxLayout>

namespace veltrano {

GevuldVlak::GevuldVlak(const QColor& kleur, const QMargins& binnen, QWidget* parent)
    : QFrame(parent), kolom_(new QVBoxLayout(this)), kleur_(kleur) {
    kolom_->setContentsMargins(binnen);
    kolom_->setSpacing(0);
}

void GevuldVlak::zetKleur(const QColor& kleur) {
    // An unchanged colour queues no repaint; a new one shows on the next paint.
    if (kleur == kleur_) return;
    kleur_ = kleur;
    update();
}

void GevuldVlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur_);
    p.drawRoundedRect(QRectF(rect()), thema::maat::kaartHoek, thema::maat::kaartHoek);
}

} // namespace veltrano
