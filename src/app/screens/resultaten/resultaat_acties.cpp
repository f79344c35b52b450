/*
 * Stacks four outlined buttons and re-emits each button's click as one of the widget's signals.
 * Save and copy stand one above the other, and the PDF and print buttons share a row. That row
 * switches between side by side and stacked depending on the widget's width. The direction is
 * checked again on every resize and after new texts, because the labels set the buttons' widths.
 * minimumSizeHint asks only for the widest single button, so the column can narrow until the paper
 * row stacks.
 */
#include "screens/resultaten/resultaat_acties.h"

#include "iconen.h"
#include "l10n/app_localizations.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace veltrano {

namespace {

// An outlined button: primary text and icon, a thin outline, rounded ends.
QPushButton* maakOmlijndeKnop(const char* naam, const char* icoon) {
    auto* knop = new QPushButton;
    knop->setObjectName(QString::fromLatin1(naam));
    knop->setIcon(iconen::icoon(QString::fromLatin1(icoon), thema::kleur::primair));
    knop->setIconSize({18, 18});
    knop->setCursor(Qt::PointingHandCursor);
    // Without this, a button inside a QDialog can become the default when it gets focus, and Enter
    // would then click it.
    knop->setAutoDefault(false);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    thema::zetRol(knop, "omlijnd");
    return knop;
}

} // namespace

ResultaatActies::ResultaatActies()
    : opslaan_(maakOmlijndeKnop("knopOpslaan", "bookmark_add")),
      kopieer_(maakOmlijndeKnop("knopKopieren", "content_copy")),
      pdf_(maakOmlijndeKnop("knopPdf", "picture_as_pdf")),
      afdrukken_(maakOmlijndeKnop("knopAfdrukken", "print")) {
    connect(opslaan_, &QPushButton::clicked, this, &ResultaatActies::opslaan);
    connect(kopieer_, &QPushButton::clicked, this, &ResultaatActies::kopieer);
    connect(pdf_, &QPushButton::clicked, this, &ResultaatActies::bewaarPdf);
    connect(afdrukken_, &QPushButton::clicked, this, &ResultaatActies::drukAf);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(opslaan_);
    kolom->addSpacing(8 + 8); // under the save button, and above the copy button
    kolom->addWidget(kopieer_);
    // The report on paper, under the copy button.
    papier_ = new QHBoxLayout;
    papier_->setSpacing(8);
    papier_->addWidget(pdf_);
    papier_->addWidget(afdrukken_);
    kolom->addSpacing(8);
    kolom->addLayout(papier_);
    kolom->addSpacing(8 + 24);
    // The width follows from minimumSizeHint, which allows the stacked buttons.
    kolom->setSizeConstraint(QLayout::SetNoConstraint);
}

QSize ResultaatActies::minimumSizeHint() const {
    int breedste = 0;
    for (const QPushButton* knop : {opslaan_, kopieer_, pdf_, afdrukken_})
        breedste = std::max(breedste, knop->minimumSizeHint().width());
    // The height comes from the layout's current minimum, which counts the paper row in whatever
    // direction it currently has.
    return {breedste, layout()->minimumSize().height()};
}

void ResultaatActies::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    schikPapier();
}

void ResultaatActies::schikPapier() {
    const int naastElkaar =
        pdf_->minimumSizeHint().width() + papier_->spacing() + afdrukken_->minimumSizeHint().width();
    // For example, PDF 120 px, spacing 8 and print 110 px need 238 px. At a width of 230 the two
    // stack, and at 240 they stand side by side.
    const auto richting = width() >= naastElkaar ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The direction is set only when it changes, so a resize that keeps the same direction does
    // not trigger a relayout.
    if (papier_->direction() != richting) papier_->setDirection(richting);
}

void ResultaatActies::vertaal(const AppLocalizations& t) {
    opslaan_->setText(qs(t.berekeningSlaOp()));
    kopieer_->setText(qs(t.btnRapportKopieren()));
    pdf_->setText(qs(t.btnPdf()));
    afdrukken_->setText(qs(t.btnAfdrukken()));
    // New texts change the buttons' size hints, so the direction is checked now rather than at the
    // next resize.
    schikPapier();
}

} // namespace veltrano
