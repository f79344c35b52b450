/*
 * Shows the single-line diagram of the network in a scroll area that can be zoomed and dragged.
 * toon rebuilds the content from the tree, finds the selected section again by id and resizes the
 * scroll bars. All painting and hit-testing go through oorsprong, naarScherm and naarTekening,
 * which map drawing coordinates to viewport pixels from the scale and the scroll values. The
 * scroll ranges must follow any change of scale or content, since oorsprong reads the bar values.
 * A left press that stays within the drag distance is a click that chooses a section; beyond it,
 * the press drags the view.
 */
#include "screens/boom/eenlijnschema.h"

#include "models/kabel_boom.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// A scroll step of the arrow keys, in viewport pixels.
constexpr int pijlStap = 40;

} // namespace

Eenlijnschema::Eenlijnschema(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("eenlijnschema"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setCursor(Qt::OpenHandCursor);
    viewport()->setAutoFillBackground(false);
    // The background is filled by paintEvent itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(pijlStap);
    verticalScrollBar()->setSingleStep(pijlStap);
}

void Eenlijnschema::toon(const KabelBoom& boom, const AppLocalizations& t) {
    inhoud_ = SchemaInhoud::van(boom);
    t_ = t;
    // The same id is looked up in the new content, so the selection follows its section to a new
    // index, or is dropped when the section is gone.
    zetSelectie(selectieId_);
    werkSchuifbalkenBij();
    viewport()->update();
}

void Eenlijnschema::zetSelectie(const std::optional<QString>& id) {
    selectieId_ = id;
    std::optional<std::size_t> nieuw;
    if (id) {
        const auto it = std::find_if(inhoud_.secties.begin(), inhoud_.secties.end(),
                                     [&](const SchemaSectie& s) { return s.id == *id; });
        if (it != inhoud_.secties.end()) nieuw = static_cast<std::size_t>(it - inhoud_.secties.begin());
    }
    // An unchanged index skips the repaint.
    if (nieuw == selectie_) return;
    selectie_ = nieuw;
    viewport()->update();
}

double Eenlijnschema::pasSchaal() const {
    const QSizeF grootte = inhoud_.indeling.grootte();
    const QSize vak = viewport()->size();
    if (grootte.isEmpty() || vak.isEmpty()) return 1;
    // Fits the whole drawing in the viewport but never enlarges past 1. Example: a 2000 by 800
    // drawing in a 1000 by 600 view gives min(1, 0.5, 0.75) = 0.5.
    return std::min({1.0, vak.width() / grootte.width(), vak.height() / grootte.height()});
}

double Eenlijnschema::kleinsteSchaal() const {
    // The view can always zoom out to at least 0.1, or further when that is what it takes to fit.
    return std::min(0.1, pasSchaal());
}

void Eenlijnschema::zetSchaal(double schaal) {
    zetSchaal(schaal, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void Eenlijnschema::zetSchaal(double schaal, QPointF anker) {
    schaal = std::clamp(schaal, kleinsteSchaal(), grootsteSchaal);
    // The anchor's point in the drawing is taken at the old scale, before schaal_ changes.
    const QPointF punt = naarTekening(anker);
    schaal_ = schaal;
    // The ranges must follow the new scale before the values move, or setValue would clamp them to
    // the old range.
    werkSchuifbalkenBij();
    // The drawing's point under the anchor stays under it, as far as the scroll bars reach.
    const QPointF daar = naarScherm(punt);
    // Example: at scale 1 with scroll 200, an anchor at x 100 lies over drawing x 300. At scale 2
    // that point lands at 600 - 200 = 400, so the scroll grows by 300 to 500, and 600 - 500 brings
    // it back to 100.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(daar.x() - anker.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(daar.y() - anker.y()));
    viewport()->update();
}

void Eenlijnschema::pasInVenster() {
    schaal_ = pasSchaal();
    werkSchuifbalkenBij();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void Eenlijnschema::toonSelectie() {
    if (!selectie_) return;
    const QRectF vak = inhoud_.indeling.secties()[*selectie_].vak();
    const QRectF opScherm(naarScherm(vak.topLeft()), naarScherm(vak.bottomRight()));
    // A section that is already wholly visible leaves the scroll alone; otherwise the view centres
    // on it, as far as the ranges reach.
    if (QRectF(viewport()->rect()).contains(opScherm)) return;
    const QPointF verschil = opScherm.center() - QRectF(viewport()->rect()).center();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(verschil.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(verschil.y()));
}

void Eenlijnschema::werkSchuifbalkenBij() {
    const QSizeF grootte = inhoud_.indeling.grootte() * schaal_;
    const QSize vak = viewport()->size();
    horizontalScrollBar()->setRange(0,
                                    std::max(0, static_cast<int>(std::ceil(grootte.width())) - vak.width()));
    verticalScrollBar()->setRange(0,
                                  std::max(0, static_cast<int>(std::ceil(grootte.height())) - vak.height()));
    horizontalScrollBar()->setPageStep(vak.width());
    verticalScrollBar()->setPageStep(vak.height());
}

QPointF Eenlijnschema::oorsprong() const {
    // A drawing narrower than the view stands in its middle; a wider one scrolls.
    const QSizeF grootte = inhoud_.indeling.grootte() * schaal_;
    const QSize vak = viewport()->size();
    const double x =
        grootte.width() < vak.width() ? (vak.width() - grootte.width()) / 2 : -horizontalScrollBar()->value();
    // Vertically, a short drawing stays at the top instead of being centred.
    const double y = grootte.height() < vak.height() ? 0.0 : -verticalScrollBar()->value();
    return {x, y};
}

QPointF Eenlijnschema::naarScherm(QPointF tekening) const {
    return tekening * schaal_ + oorsprong();
}

QPointF Eenlijnschema::naarTekening(QPointF scherm) const {
    return (scherm - oorsprong()) / schaal_;
}

std::optional<QString> Eenlijnschema::sectieOp(QPointF scherm) const {
    const auto i = inhoud_.indeling.sectieOp(naarTekening(scherm));
    if (!i) return std::nullopt;
    return inhoud_.secties[*i].id;
}

void Eenlijnschema::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.fillRect(event->rect(), thema::kleur::oppervlak);
    const QPointF o = oorsprong();
    p.translate(o);
    p.scale(schaal_, schaal_);
    // The exposed rectangle is turned into drawing coordinates and widened by one unit on each
    // side to cover rounding; it is passed as the area to draw.
    const QRectF gebied =
        QRectF(naarTekening(event->rect().topLeft()), naarTekening(event->rect().bottomRight()))
            .adjusted(-1, -1, 1, 1);
    tekenSchema(p, inhoud_, t_, gebied, {.selectie = selectie_, .schaal = schaal_});
    if (inhoud_.secties.empty()) {
        // The empty-diagram text is placed in screen pixels, 24 px below the main bus as the
        // current scale and origin place it.
        p.resetTransform();
        p.setPen(thema::kleur::grijs);
        p.setFont(thema::font(thema::letter::body()));
        const QRectF onder(0, naarScherm(QPointF(0, inhoud_.indeling.hoofdRailY())).y() + 24,
                           viewport()->width(), 40);
        p.drawText(onder, Qt::AlignHCenter | Qt::AlignTop, qs(t_.schemaLeeg()));
    }
}

void Eenlijnschema::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the fitting scale and so the lower bound, so the scale is clamped again
    // before the ranges are set.
    schaal_ = std::clamp(schaal_, kleinsteSchaal(), grootsteSchaal);
    werkSchuifbalkenBij();
}

void Eenlijnschema::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A standard wheel notch reports 120, so one notch multiplies the scale by zoomStap once;
    // smaller deltas give fractional steps.
    const double stappen = event->angleDelta().y() / 120.0;
    if (stappen != 0) zetSchaal(schaal_ * std::pow(zoomStap, stappen), event->position());
    event->accept();
}

void Eenlijnschema::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    drukPunt_ = event->position().toPoint();
    // The scroll values at the press are kept, so the drag is measured from them rather than step
    // by step.
    sleepVan_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    sleept_ = false;
    event->accept();
}

void Eenlijnschema::mouseMoveEvent(QMouseEvent* event) {
    if (!drukPunt_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint verschil = event->position().toPoint() - *drukPunt_;
    // Until the pointer moves past the platform's drag distance, the press still counts as a
    // click.
    if (!sleept_ && verschil.manhattanLength() < QApplication::startDragDistance()) return;
    if (!sleept_) viewport()->setCursor(Qt::ClosedHandCursor);
    sleept_ = true;
    // Dragging right lowers the horizontal scroll value, so the drawing moves with the hand.
    horizontalScrollBar()->setValue(sleepVan_.x() - verschil.x());
    verticalScrollBar()->setValue(sleepVan_.y() - verschil.y());
}

void Eenlijnschema::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press recorded here goes to the base class.
    if (event->button() != Qt::LeftButton || !drukPunt_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // A release after a drag chooses nothing, and a click on empty space emits nothing.
    const bool klik = !sleept_;
    drukPunt_.reset();
    sleept_ = false;
    viewport()->setCursor(Qt::OpenHandCursor);
    if (!klik) return;
    if (const auto id = sectieOp(event->position())) emit gekozen(*id);
}

void Eenlijnschema::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    if (const auto id = sectieOp(event->position())) emit geopend(*id);
}

void Eenlijnschema::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->matches(QKeySequence::ZoomIn) ||
        (ctrl && (event->key() == Qt::Key_Equal || event->key() == Qt::Key_Plus))) {
        zetSchaal(schaal_ * zoomStap);
    } else if (event->matches(QKeySequence::ZoomOut) || (ctrl && event->key() == Qt::Key_Minus)) {
        zetSchaal(schaal_ / zoomStap);
    } else if (ctrl && event->key() == Qt::Key_0) {
        // Ctrl+0 returns to the fitting scale and to the top-left.
        pasInVenster();
    } else {
        // The arrow keys and the page keys scroll, as the scroll area does.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace veltrano
