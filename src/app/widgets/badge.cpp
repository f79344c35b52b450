/*
 * Paints round badges. Badge is a button that shows one letter (or a short text) in a filled
 * circle, with a grey halo under the mouse and a primary ring when it has keyboard focus, both
 * shown only once it is made clickable. IcoonBadge fills a circle and paints a named icon in its
 * middle. Both keep a fixed size derived from their radius.
 */
#include "widgets/badge.h"

#include "iconen.h"
#include "thema.h"

#include <QPainter>

namespace veltrano {

// An empty name gives "?". Otherwise the first character is taken, as a surrogate pair of two
// units when it needs one, and upper-cased.
QString beginletter(const QString& naam) {
    if (naam.isEmpty()) return QStringLiteral("?");
    // One character, also when it takes two UTF-16 units.
    int lengte = naam.at(0).isHighSurrogate() && naam.size() > 1 ? 2 : 1;
    return naam.left(lengte).toUpper();
}

Badge::Badge(QColor achtergrond, QColor voorgrond, int straal, int letterGrootte, QWidget* parent)
    : QAbstractButton(parent), achtergrond_(std::move(achtergrond)), voorgrond_(std::move(voorgrond)),
      straal_(straal), letterGrootte_(letterGrootte) {
    setText(QStringLiteral("?"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Badge::zetNaam(const QString& naam) {
    setText(beginletter(naam));
    update();
}

void Badge::zetTekst(const QString& tekst) {
    setText(tekst);
    update();
}

// WA_Hover makes the button repaint when the mouse enters or leaves, which the halo in paintEvent
// needs.
void Badge::zetKlikbaar(bool klikbaar) {
    klikbaar_ = klikbaar;
    setAttribute(Qt::WA_Hover, klikbaar);
    setCursor(klikbaar ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(klikbaar ? Qt::StrongFocus : Qt::NoFocus);
}

QSize Badge::sizeHint() const {
    // The extra 8 px leave room for the halo of radius straal + 4 on every side: straal 20 gives a
    // 48×48 widget and a 48 px halo.
    return {straal_ * 2 + 8, straal_ * 2 + 8};
}

void Badge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPointF midden = QRectF(rect()).center();
    // The halo is painted first so the badge's own circle covers its centre.
    if (klikbaar_ && underMouse() && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(thema::kleur::oppervlakVariant);
        p.drawEllipse(midden, straal_ + 4.0, straal_ + 4.0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(achtergrond_);
    p.drawEllipse(midden, straal_, straal_);
    if (klikbaar_ && hasFocus()) {
        // Where the keyboard is: a ring around the badge.
        p.setPen(QPen(thema::kleur::primair, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(midden, straal_ + 3.0, straal_ + 3.0);
    }
    p.setPen(voorgrond_);
    p.setFont(thema::font(letterGrootte_, QFont::Bold));
    // The text is centred in the square around the circle.
    p.drawText(QRectF(midden.x() - straal_, midden.y() - straal_, straal_ * 2.0, straal_ * 2.0),
               Qt::AlignCenter, text());
}

IcoonBadge::IcoonBadge(int straal, int icoonMaat, QWidget* parent)
    : QWidget(parent), straal_(straal), icoonMaat_(icoonMaat) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IcoonBadge::zetIcoon(const QString& naam, const QColor& achtergrond, const QColor& voorgrond) {
    naam_ = naam;
    achtergrond_ = achtergrond;
    voorgrond_ = voorgrond;
    update();
}

QSize IcoonBadge::sizeHint() const {
    return {straal_ * 2, straal_ * 2};
}

void IcoonBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPointF midden = QRectF(rect()).center();
    p.setPen(Qt::NoPen);
    p.setBrush(achtergrond_);
    p.drawEllipse(midden, straal_, straal_);
    QRect vak(0, 0, icoonMaat_, icoonMaat_);
    vak.moveCenter(rect().center());
    iconen::icoon(naam_, voorgrond_).paint(&p, vak);
}

} // namespace veltrano
