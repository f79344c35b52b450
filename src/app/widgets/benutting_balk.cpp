/*
 * Paints a rounded track in the theme's variant surface colour, then a rounded fill in the given
 * colour whose width follows the stored fraction. zet stores a new fraction and colour and asks
 * for a repaint only when one of them differs.
 */
#include "widgets/benutting_balk.h"

#include "thema.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr int hoogte = 6;

} // namespace

BenuttingBalk::BenuttingBalk(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BenuttingBalk::zet(double fractie, const QColor& kleur) {
    if (fractie == fractie_ && kleur == kleur_) return;
    fractie_ = fractie;
    kleur_ = kleur;
    update();
}

QSize BenuttingBalk::sizeHint() const {
    return {120, hoogte};
}

QSize BenuttingBalk::minimumSizeHint() const {
    return {24, hoogte};
}

void BenuttingBalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF vak(rect());
    const double straal = vak.height() / 2;
    p.setBrush(thema::kleur::oppervlakVariant);
    p.drawRoundedRect(vak, straal, straal);
    // Not a number shows nothing filled; beyond the limit the bar is full.
    const double deel = std::isnan(fractie_) ? 0 : std::clamp(fractie_, 0.0, 1.0);
    if (deel <= 0) return;
    p.setBrush(kleur_);
    // The fill is never narrower than the bar is high, so 0.01 on a 120-wide, 6-high bar gives
    // max(6, 1.2) = 6: a round dot instead of a squashed sliver.
    p.drawRoundedRect(QRectF(vak.left(), vak.top(), std::max(vak.height(), vak.width() * deel), vak.height()),
                      straal, straal);
}

} // namespace veltrano
