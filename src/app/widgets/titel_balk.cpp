/*
 * Provides a title bar and the label that shows its title. AfgekaptLabel keeps the full text and
 * shows it elided to its current width, recomputed at every resize. TitelBalk lays out an optional
 * back button, the title taking the spare width, then buttons and widgets appended in order, and
 * paints its own background and bottom line. Below 400 px wide it turns compact: smaller margins
 * and spacing, and each tool button restyled through its "compact" property.
 */
#include "widgets/titel_balk.h"

#include "iconen.h"
#include "thema.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace veltrano {

AfgekaptLabel::AfgekaptLabel(QWidget* parent) : QLabel(parent) {
    // Ignored width lets the layout shrink the label below its text; the eliding makes the text
    // fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void AfgekaptLabel::zetTekst(const QString& tekst) {
    tekst_ = tekst;
    setToolTip(QString());
    kapAf();
}

QSize AfgekaptLabel::minimumSizeHint() const {
    // Never narrower than two ellipsis widths.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 2, QLabel::minimumSizeHint().height()};
}

void AfgekaptLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    kapAf();
}

void AfgekaptLabel::kapAf() {
    QString getoond = fontMetrics().elidedText(tekst_, Qt::ElideRight, std::max(0, width()));
    // Setting only changed text avoids a relayout on resizes that do not change what is shown.
    if (getoond != text()) setText(getoond);
}

TitelBalk::TitelBalk(bool metTerugKnop, QWidget* parent)
    : QWidget(parent), rij_(new QHBoxLayout(this)), metTerugKnop_(metTerugKnop), titel_(new AfgekaptLabel) {
    setFixedHeight(thema::maat::titelBalkHoogte());
    // Less margin on the left when the back button starts the row.
    rij_->setContentsMargins(metTerugKnop ? 4 : 16, 0, 8, 0);
    rij_->setSpacing(2);
    if (metTerugKnop) {
        terug_ = new QToolButton;
        terug_->setObjectName(QStringLiteral("terugKnop"));
        terug_->setIcon(iconen::icoon(QStringLiteral("arrow_back"), thema::kleur::opOppervlak));
        terug_->setIconSize({thema::geschaald(24), thema::geschaald(24)});
        terug_->setAutoRaise(true);
        connect(terug_, &QToolButton::clicked, this, &TitelBalk::terug);
        rij_->addWidget(terug_);
        rij_->addSpacing(8);
    }
    titel_->setObjectName(QStringLiteral("titel"));
    titel_->setFont(thema::font(thema::letter::titel()));
    thema::zetTekstKleur(titel_, thema::kleur::opOppervlak);
    rij_->addWidget(titel_, 1);
}

void TitelBalk::zetTitel(const QString& titel) {
    titel_->zetTekst(titel);
}

QString TitelBalk::titel() const {
    // The full text, not the elided one shown.
    return titel_->volledigeTekst();
}

QToolButton* TitelBalk::voegKnopToe(const QString& objectNaam, const QString& icoonNaam) {
    auto* knop = new QToolButton;
    knop->setObjectName(objectNaam);
    knop->setIcon(iconen::icoon(icoonNaam, thema::kleur::opOppervlakVariant));
    knop->setIconSize({thema::geschaald(24), thema::geschaald(24)});
    knop->setAutoRaise(true);
    knop->setCursor(Qt::PointingHandCursor);
    rij_->addWidget(knop);
    return knop;
}

void TitelBalk::voegWidgetToe(QWidget* widget) {
    rij_->addWidget(widget);
}

void TitelBalk::zetTip(QAbstractButton* knop, const QString& tip) {
    knop->setToolTip(tip);
    knop->setAccessibleName(tip);
}

std::vector<QWidget*> TitelBalk::widgets() const {
    std::vector<QWidget*> uit;
    for (int i = 0; i < rij_->count(); ++i)
        if (QWidget* w = rij_->itemAt(i)->widget()) uit.push_back(w);
    return uit;
}

void TitelBalk::zetTerugTip(const QString& tip) {
    if (terug_) zetTip(terug_, tip);
}

void TitelBalk::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Below this width the buttons of the home screen's narrow bar leave the title no room.
    zetCompact(event->size().width() < 400);
}

void TitelBalk::zetCompact(bool compact) {
    // Skipping an unchanged state avoids restyling every button at each resize.
    if (compact == compact_) return;
    compact_ = compact;
    rij_->setContentsMargins(metTerugKnop_ ? 4 : (compact ? 12 : 16), 0, compact ? 4 : 8, 0);
    rij_->setSpacing(compact ? 0 : 2);
    // Direct children only: the buttons placed in this bar, back button included, not buttons
    // inside widgets added with voegWidgetToe.
    for (QToolButton* knop : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        knop->setProperty("compact", compact);
        // Unpolish and polish make the style sheet match the new "compact" property.
        knop->style()->unpolish(knop);
        knop->style()->polish(knop);
        // A button keeps its size hint until its style is said to have changed.
        QEvent stijl(QEvent::StyleChange);
        QCoreApplication::sendEvent(knop, &stijl);
        knop->updateGeometry();
    }
}

void TitelBalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), thema::kleur::oppervlak);
    // A 1 px line along the bottom edge.
    p.fillRect(QRect(0, height() - 1, width(), 1), thema::kleur::omlijningVariant);
}

} // namespace veltrano
