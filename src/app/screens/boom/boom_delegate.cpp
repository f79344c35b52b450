/*
 * Paints and hit-tests the rows of a tree view: an "add" row drawn as a rounded pill with a plus
 * icon, and item rows with a status icon indented by depth, a title and a subtitle, an optional
 * error marker, and two round buttons at the right end. The geometry helpers `knopVak`,
 * `markerVak` and `toevoegVak` are used both by painting and by `deelOp`, so the areas that react
 * to clicks and tooltips are the ones drawn. `editorEvent` remembers the index and part under a
 * left press and emits a signal only when the release lands on the same index and part. Pixmaps
 * are cached by name, colour, size and scale.
 */
#include "screens/boom/boom_delegate.h"

#include "iconen.h"
#include "screens/boom/boom_model.h"
#include "thema.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace veltrano {

namespace {

int statusMaat() {
    return thema::geschaald(18);
}
int knopMaat() {
    return thema::geschaald(32);
}
int knopIcoon() {
    return thema::geschaald(18);
}
// An unscaled size, unlike the helpers around it; `toevoegVak` passes it through
// `thema::geschaald` where it is used.
constexpr int toevoegHoogte = 36;
int markerMaat() {
    return thema::geschaald(16);
}
int markerVakMaat() {
    return thema::geschaald(22);
}

// The indent is not scaled: depth 0 gives 12 px and depth 2 gives 52 px.
int inspringing(int diepte) {
    return 12 + 20 * diepte;
}

QFont titelFont() {
    return thema::font(thema::letter::body(), QFont::Medium);
}

QFont ondertitelFont() {
    return thema::font(thema::geschaald(11));
}

QFont toevoegFont() {
    return thema::font(thema::letter::body(), QFont::DemiBold);
}

// A status that is not in the enum, for example an out-of-range int cast from the model, falls
// through to grey, just like `nietBerekend`.
QColor statusKleur(LeidingStatus status) {
    switch (status) {
    case LeidingStatus::inOrde: return thema::kleur::voldoet;
    case LeidingStatus::aandacht: return thema::kleur::margeWaarschuwing;
    case LeidingStatus::nietBerekend: break;
    }
    return thema::kleur::grijs;
}

QString statusIcoon(LeidingStatus status) {
    switch (status) {
    case LeidingStatus::inOrde: return QStringLiteral("check_circle");
    case LeidingStatus::aandacht: return QStringLiteral("warning");
    case LeidingStatus::nietBerekend: break;
    }
    return QStringLiteral("help_outline");
}

// The point under the mouse in the coordinates of the view's rows, or nothing when it is elsewhere.
std::optional<QPoint> muisIn(const QStyleOptionViewItem& option) {
    // Reads the global cursor position instead of an event, so `paint` can show hover for the
    // parts of a row; it only does so when the view marks the row as hovered.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !(option.state & QStyle::State_MouseOver)) return std::nullopt;
    return view->viewport()->mapFromGlobal(QCursor::pos());
}

} // namespace

BoomDelegate::BoomDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void BoomDelegate::zetTips(const QString& kind, const QString& verwijder) {
    tipKind_ = kind;
    tipVerwijder_ = verwijder;
}

// The delete button sits flush right with a 4 px gap, and the child button sits directly left of
// it. For example, with rij.right() 499 and a button size of 32, delete covers x 464–495 and child
// covers 432–463. Any other part gives an empty rectangle, which contains no point.
QRect BoomDelegate::knopVak(const QRect& rij, Deel deel) {
    const int top = rij.center().y() - knopMaat() / 2 + 1;
    const QRect verwijder(rij.right() - 4 - knopMaat() + 1, top, knopMaat(), knopMaat());
    if (deel == Deel::verwijder) return verwijder;
    if (deel == Deel::kind) return verwijder.translated(-knopMaat(), 0);
    return {};
}

QRect BoomDelegate::markerVak(const QRect& rij) {
    // At the end of the name's line, so that the line under it keeps its width.
    const QRect kind = knopVak(rij, Deel::kind);
    // Repeats the text-block height from `tekenLeiding`, so the marker lines up with the middle of
    // the title line.
    const int titelHoogte = QFontMetrics(titelFont()).height();
    const int hoogte = titelHoogte + 2 + QFontMetrics(ondertitelFont()).height();
    const int midden = rij.top() + (rij.height() - hoogte) / 2 + titelHoogte / 2;
    return {kind.left() - 2 - markerVakMaat(), midden - markerVakMaat() / 2, markerVakMaat(),
            markerVakMaat()};
}

QRect BoomDelegate::toevoegVak(const QRect& rij, const QString& tekst) {
    // The width is made of 16 px leading padding, the icon, an 8 px gap, the text and 24 px
    // trailing room. It is capped at the row width minus the 12 px margin on each side, so with an
    // 18 px icon and 100 px of text it is 166 px.
    const int breedte = 16 + knopIcoon() + 8 + QFontMetrics(toevoegFont()).horizontalAdvance(tekst) + 24;
    return {rij.left() + 12, rij.top() + 8, std::min(breedte, rij.width() - 24),
            thema::geschaald(toevoegHoogte)};
}

BoomDelegate::Deel BoomDelegate::deelOp(const QRect& rij, const QModelIndex& index, const QPoint& punt) {
    if (!rij.contains(punt)) return Deel::geen;
    // An add row reacts only inside its pill; a click anywhere else on that row counts as nothing.
    if (index.data(BoomModel::ToevoegRol).toBool())
        return toevoegVak(rij, index.data().toString()).contains(punt) ? Deel::toevoegen : Deel::geen;
    // The buttons are checked before the marker, so the marker can only be reported when it is
    // flagged in the model, just as it is painted.
    if (knopVak(rij, Deel::kind).contains(punt)) return Deel::kind;
    if (knopVak(rij, Deel::verwijder).contains(punt)) return Deel::verwijder;
    if (index.data(BoomModel::NetwerkFoutRol).toInt() != 0 && markerVak(rij).contains(punt))
        return Deel::marker;
    return Deel::rij;
}

QSize BoomDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: the list makes every row as wide as its view, whatever width the view had
    // when the rows were first laid out (the buttons at the end of a row are placed by that width).
    return {0, thema::geschaald(rijHoogte)};
}

const QPixmap& BoomDelegate::icoon(const QString& naam, const QColor& kleur, int maat, qreal schaal) const {
    // The scale is part of the key, so moving to a screen with another pixel ratio renders a sharp
    // copy instead of reusing the old one.
    const QString sleutel =
        naam + kleur.name() + QString::number(maat) + QLatin1Char('@') + QString::number(schaal);
    auto it = iconen_.find(sleutel);
    if (it == iconen_.end())
        it = iconen_.insert(sleutel, iconen::icoon(naam, kleur).pixmap(QSize(maat, maat), schaal));
    return *it;
}

void BoomDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Saving and restoring keeps the pen, brush, font and antialiasing set here from leaking into
    // the view's other painting.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (index.data(BoomModel::ToevoegRol).toBool()) {
        tekenToevoegen(p, option, index);
    } else {
        tekenLeiding(p, option, index);
    }
    // The row the keyboard is on.
    if ((option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus()) {
        p->setPen(QPen(thema::kleur::primair, 2));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(option.rect).adjusted(2, 2, -2, -2), 4, 4);
    }
    p->restore();
}

void BoomDelegate::tekenLeiding(QPainter* p, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect r = option.rect;
    const qreal schaal = p->device()->devicePixelRatioF();
    const auto muis = muisIn(option);

    // Selection takes precedence over hover, so a hovered selected row keeps the selection colour.
    if (index.data(BoomModel::GeselecteerdRol).toBool()) {
        p->fillRect(r, thema::kleur::selectie());
    } else if (muis) {
        p->fillRect(r, thema::kleur::muisZweem());
    }

    const auto status = static_cast<LeidingStatus>(index.data(BoomModel::StatusRol).toInt());
    const QColor kleur = statusKleur(status);
    const int x = r.left() + inspringing(index.data(BoomModel::DiepteRol).toInt());
    p->drawPixmap(x, r.center().y() - statusMaat() / 2 + 1,
                  icoon(statusIcoon(status), kleur, statusMaat(), schaal));

    // The buttons at the end of the row, each in a circle under the mouse.
    const QRect kind = knopVak(r, Deel::kind);
    const QRect verwijder = knopVak(r, Deel::verwijder);
    // Both buttons share the same drawing; a filled circle appears only behind the one under the
    // mouse.
    for (const auto& [vak, naam] : {std::pair{kind, QStringLiteral("account_tree")},
                                    std::pair{verwijder, QStringLiteral("delete_outline")}}) {
        if (muis && vak.contains(*muis)) {
            p->setPen(Qt::NoPen);
            p->setBrush(thema::kleur::oppervlakVariant);
            p->drawEllipse(vak);
        }
        const QPixmap& pm = icoon(naam, thema::kleur::opOppervlakVariant, knopIcoon(), schaal);
        p->drawPixmap(vak.center().x() - knopIcoon() / 2 + 1, vak.center().y() - knopIcoon() / 2 + 1, pm);
    }

    // A failed check of the network: a small mark at the end of the name, the status icon left as it is.
    const bool metMarker = index.data(BoomModel::NetwerkFoutRol).toInt() != 0;
    const QRect marker = markerVak(r);
    if (metMarker) {
        p->drawPixmap(marker.center().x() - markerMaat() / 2 + 1, marker.center().y() - markerMaat() / 2 + 1,
                      icoon(QStringLiteral("error"), thema::kleur::faalt, markerMaat(), schaal));
    }

    const int tekstX = x + statusMaat() + 12;
    // The subtitle runs up to 4 px before the child button. The title stops before the marker when
    // there is one, so only the title loses width to it.
    const int tekstBreedte = std::max(0, kind.left() - 4 - tekstX);
    const int titelBreedte = std::max(0, (metMarker ? marker.left() : kind.left()) - 4 - tekstX);
    const QFont titel = titelFont();
    const QFont onder = ondertitelFont();
    const QFontMetrics ft(titel);
    const QFontMetrics fo(onder);
    const int hoogte = ft.height() + 2 + fo.height();
    // Centres the title, the 2 px gap and the subtitle as one block within the row height.
    const int top = r.top() + (r.height() - hoogte) / 2;

    p->setFont(titel);
    p->setPen(thema::kleur::opOppervlak);
    p->drawText(QRect(tekstX, top, titelBreedte, ft.height()), Qt::AlignLeft | Qt::AlignVCenter,
                ft.elidedText(index.data().toString(), Qt::ElideRight, titelBreedte));

    // "Niet berekend" is grey whatever the status; a fault current takes the status colour.
    p->setFont(onder);
    p->setPen(index.data(BoomModel::MetStroomRol).toBool() ? kleur : thema::kleur::grijs);
    const QString ondertitel = index.data(BoomModel::OndertitelRol).toString();
    p->drawText(QRect(tekstX, top + ft.height() + 2, tekstBreedte, fo.height()),
                Qt::AlignLeft | Qt::AlignVCenter, fo.elidedText(ondertitel, Qt::ElideRight, tekstBreedte));
}

void BoomDelegate::tekenToevoegen(QPainter* p, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QString tekst = index.data().toString();
    // The half-pixel inset puts the 1 px outline on pixel centres; a radius of half the height
    // gives the pill its round ends.
    const QRectF vak = QRectF(toevoegVak(option.rect, tekst)).adjusted(0.5, 0.5, -0.5, -0.5);
    const auto muis = muisIn(option);
    p->setPen(QPen(thema::kleur::omlijning, 1));
    p->setBrush(muis && vak.contains(*muis) ? thema::kleur::oppervlakVariant : QColor(Qt::transparent));
    p->drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    const qreal schaal = p->device()->devicePixelRatioF();
    const int x = static_cast<int>(vak.left()) + 16;
    p->drawPixmap(x, static_cast<int>(vak.center().y()) - knopIcoon() / 2 + 1,
                  icoon(QStringLiteral("add"), thema::kleur::primair, knopIcoon(), schaal));
    p->setFont(toevoegFont());
    p->setPen(thema::kleur::primair);
    p->drawText(QRectF(x + knopIcoon() + 8, vak.top(), vak.right() - x - knopIcoon() - 8, vak.height()),
                Qt::AlignLeft | Qt::AlignVCenter, tekst);
}

bool BoomDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const auto soort = event->type();
    // Every other event, including mouse moves and other buttons, is left to the view.
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonRelease &&
        soort != QEvent::MouseButtonDblClick)
        return false;
    const auto* muis = static_cast<QMouseEvent*>(event);
    if (muis->button() != Qt::LeftButton) return false;
    Deel deel = deelOp(option.rect, index, muis->position().toPoint());
    // The marker only explains: a click on it is a click on the row.
    if (deel == Deel::marker) deel = Deel::rij;

    // Remembers the press so that the release can tell whether it completes a click on the same
    // thing.
    if (soort == QEvent::MouseButtonPress) {
        ingedrukt_ = index;
        ingedruktDeel_ = deel;
        // A press on the row itself is the view's: it moves the keyboard there.
        return deel != Deel::rij;
    }
    // Double clicks are consumed so the view takes no action of its own on them.
    if (soort == QEvent::MouseButtonDblClick) return true;

    // A release counts as a click only on the index and part that were pressed; dragging off a
    // button cancels it. The stored state is cleared on every release.
    const bool klik = ingedrukt_ == index && ingedruktDeel_ == deel;
    ingedrukt_ = QPersistentModelIndex();
    ingedruktDeel_ = Deel::geen;
    if (!klik) return true;
    const QString id = index.data(BoomModel::IdRol).toString();
    switch (deel) {
    case Deel::rij: emit gekozen(id); break;
    case Deel::kind: emit kindToevoegen(id); break;
    case Deel::verwijder: emit verwijderen(id); break;
    case Deel::toevoegen: emit toevoegen(); break;
    case Deel::marker:
    case Deel::geen: break;
    }
    return true;
}

bool BoomDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    // Any help event other than a tooltip goes to the base class.
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    switch (deelOp(option.rect, index, event->pos())) {
    case Deel::kind: tip = tipKind_; break;
    case Deel::verwijder: tip = tipVerwijder_; break;
    case Deel::marker: tip = index.data(BoomModel::NetwerkTipRol).toString(); break;
    default: break;
    }
    // With no tip for the part under the mouse, any visible tooltip is hidden. Returning true
    // keeps the base class from showing the model's own tooltip.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

} // namespace veltrano
