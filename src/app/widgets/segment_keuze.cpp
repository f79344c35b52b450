#include "widgets/segment_keuze.h"

#include "iconen.h"
#include "thema.h"
#include "widgets/toegankelijk.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace veltrano {

namespace {

// Where a segment stands in its row; the style sheet rounds the outer ends.
const char* plaats(int index, int aantal) {
    if (aantal == 1) return "enig";
    if (index == 0) return "eerste";
    if (index == aantal - 1) return "laatste";
    return "midden";
}

} // namespace

SegmentKnop::SegmentKnop(QWidget* parent) : QPushButton(parent) {
    installeerToegang();
}

void SegmentKnop::focusInEvent(QFocusEvent* event) {
    focusNietVanMuis_ = event->reason() != Qt::MouseFocusReason;
    QPushButton::focusInEvent(event);
}

void SegmentKnop::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus() || !focusNietVanMuis_) return;
    // Inside the outline, which the neighbouring segments share: a ring around the whole segment would
    // be cut off by them.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(thema::kleur::primair, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 4, 4);
}

SegmentKeuze::SegmentKeuze(QWidget* parent) : QWidget(parent), label_(new QLabel), rij_(new QHBoxLayout) {
    auto* buiten = new QHBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->setSpacing(thema::maat::eenheid * 2);
    label_->setObjectName(QStringLiteral("label"));
    thema::zetTekstKleur(label_, thema::kleur::opOppervlakVariant);
    buiten->addWidget(label_);
    rij_->setContentsMargins(0, 0, 0, 0);
    rij_->setSpacing(0);
    buiten->addLayout(rij_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString SegmentKeuze::label() const {
    return label_->text();
}

void SegmentKeuze::stelTeksten(const QString& label, const QStringList& teksten, int index) {
    label_->setText(label + QStringLiteral(": "));
    const int aantal = static_cast<int>(teksten.size());
    if (static_cast<int>(segmenten_.size()) != aantal) {
        // Later, not at once: this may run while a segment handles its own click or key.
        for (QPushButton* knop : segmenten_) {
            knop->hide();
            knop->deleteLater();
        }
        segmenten_.clear();
        for (int i = 0; i < aantal; ++i) {
            auto* knop = new SegmentKnop;
            knop->setObjectName(QStringLiteral("segment"));
            thema::zetRol(knop, "segment");
            knop->setProperty("plaats", QString::fromLatin1(plaats(i, aantal)));
            knop->setCheckable(true);
            knop->setAutoDefault(false);
            knop->setCursor(Qt::PointingHandCursor);
            knop->setIconSize({16, 16});
            connect(knop, &QPushButton::clicked, this, [this, i] { bijKlik(i); });
            knop->installEventFilter(this);
            rij_->addWidget(knop);
            segmenten_.push_back(knop);
        }
    }
    gekozen_ = index;
    for (int i = 0; i < aantal; ++i) {
        QPushButton* knop = segmenten_[static_cast<std::size_t>(i)];
        knop->setText(teksten[i]);
        // A segment reads as its text after the selector's label: "Geleider: Cu".
        knop->setAccessibleDescription(label);
        knop->setChecked(i == index);
        knop->setIcon(i == index ? iconen::icoon(QStringLiteral("check"), thema::kleur::opSecundairContainer)
                                 : QIcon());
    }
}

bool SegmentKeuze::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(object, event);
    const auto plek = std::find(segmenten_.begin(), segmenten_.end(), object);
    if (plek == segmenten_.end()) return QWidget::eventFilter(object, event);
    int stap = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: stap = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: stap = 1; break;
    default: return QWidget::eventFilter(object, event);
    }
    if (layoutDirection() == Qt::RightToLeft && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left ||
                                                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right))
        stap = -stap;
    const int nieuw = static_cast<int>(plek - segmenten_.begin()) + stap;
    if (nieuw < 0 || nieuw >= static_cast<int>(segmenten_.size())) return true;
    bijKlik(nieuw);
    // The owner may have made the segments anew: the keyboard goes to the one now in that place.
    if (nieuw < static_cast<int>(segmenten_.size()))
        segmenten_[static_cast<std::size_t>(nieuw)]->setFocus(Qt::TabFocusReason);
    return true;
}

void SegmentKeuze::bijKlik(int index) {
    // The segment shows what the owner gives it, not its own state.
    for (std::size_t i = 0; i < segmenten_.size(); ++i)
        segmenten_[i]->setChecked(static_cast<int>(i) == gekozen_);
    if (index == gekozen_) return;
    if (bijKeuze_) bijKeuze_(index);
}

} // namespace veltrano
