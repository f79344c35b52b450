#include "screens/resultaten/resultaat_acties.h"

#include "iconen.h"
#include "l10n/app_localizations.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// An outlined button: primary text and icon, a thin outline, rounded ends.
QPushButton* maakOmlijndeKnop(const char* naam, const char* icoon) {
    auto* knop = new QPushButton;
    knop->setObjectName(QString::fromLatin1(naam));
    knop->setIcon(iconen::icoon(QString::fromLatin1(icoon), thema::kleur::primair));
    knop->setIconSize({18, 18});
    knop->setCursor(Qt::PointingHandCursor);
    knop->setAutoDefault(false);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    thema::zetRol(knop, "omlijnd");
    return knop;
}

} // namespace

ResultaatActies::ResultaatActies()
    : opslaan_(maakOmlijndeKnop("knopOpslaan", "bookmark_add")), kopieer_(maakOmlijndeKnop("knopKopieren", "content_copy")),
      pdf_(maakOmlijndeKnop("knopPdf", "picture_as_pdf")), afdrukken_(maakOmlijndeKnop("knopAfdrukken", "print")) {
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
    auto* papier = new QHBoxLayout;
    papier->setSpacing(8);
    papier->addWidget(pdf_);
    papier->addWidget(afdrukken_);
    kolom->addSpacing(8);
    kolom->addLayout(papier);
    kolom->addSpacing(8 + 24);
}

void ResultaatActies::vertaal(const AppLocalizations& t) {
    opslaan_->setText(qs(t.berekeningSlaOp()));
    kopieer_->setText(qs(t.btnRapportKopieren()));
    pdf_->setText(qs(t.btnPdf()));
    afdrukken_->setText(qs(t.btnAfdrukken()));
}

} // namespace veltrano
