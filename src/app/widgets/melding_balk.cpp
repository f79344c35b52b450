#include "widgets/melding_balk.h"

#include "thema.h"
#include "util/veilige_tekst.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace veltrano {

MeldingBalk::MeldingBalk(QWidget* parent) : QFrame(parent), tekst_(new QLabel), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("meldingBalk"));
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(16, 14, 16, 14);
    tekst_->setWordWrap(true);
    thema::zetTekstKleur(tekst_, thema::kleur::inverseOpOppervlak);
    rij->addWidget(tekst_);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    parent->installEventFilter(this);
    hide();
}

void MeldingBalk::toon(const QString& tekst, int duurMs) {
    // Messages name what the user typed or a file held: as veiligeTekst has it, no line break, control
    // character or bidirectional control of theirs reaches the bar.
    tekst_->setText(QString::fromStdString(veiligeTekst(tekst.toStdString())));
    QWidget* focus = QApplication::focusWidget();
    vrijHouden_ = focus && parentWidget()->isAncestorOf(focus) ? focus : nullptr;
    plaats();
    show();
    raise();
    timer_->start(duurMs);
}

QString MeldingBalk::tekst() const {
    return tekst_->text();
}

bool MeldingBalk::eventFilter(QObject* object, QEvent* event) {
    if (object == parentWidget() && event->type() == QEvent::Resize && isVisible()) plaats();
    return QFrame::eventFilter(object, event);
}

void MeldingBalk::plaats() {
    QWidget* ouder = parentWidget();
    int breedte = std::min(ouder->width() - 24, 560);
    int hoogte = heightForWidth(breedte);
    if (hoogte < 0) hoogte = sizeHint().height();
    QRect vak((ouder->width() - breedte) / 2, ouder->height() - hoogte - 12, breedte, hoogte);
    if (vrijHouden_ && vrijHouden_->isVisible()) {
        const QRect bezet(vrijHouden_->mapTo(ouder, QPoint(0, 0)), vrijHouden_->size());
        // Just above the control, or at the top where there is no room above it.
        if (vak.intersects(bezet)) vak.moveTop(std::max(12, bezet.top() - 12 - hoogte));
    }
    setGeometry(vak);
}

void MeldingBalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(thema::kleur::inverseOppervlak);
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace veltrano
