#include "widgets/naslag_pagina.h"

#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "thema.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/titel_balk.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// Lines longer than this are hard to follow; a wider window centres the column.
int maxKolomBreedte() {
    return thema::geschaald(980);
}

} // namespace

NaslagPagina::NaslagPagina(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(true)), vak_(new QScrollArea) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kolom->addWidget(vak_, 1);

    vak_->setObjectName(QStringLiteral("scrollVak"));
    vak_->setWidgetResizable(true);
    vak_->setFrameShape(QFrame::NoFrame);
    auto* inhoud = new QWidget;
    rij_ = new QHBoxLayout(inhoud);
    const int marge = thema::maat::schermMarge;
    rij_->setContentsMargins(marge, marge / 2, marge, marge);
    rij_->setSpacing(0);
    rij_->addStretch(0);
    rij_->addStretch(0);
    vak_->setWidget(inhoud);

    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    // Called only after the derived page has been built, so its content functions are in place.
    taalAbo_ = omg_.taal.luister([this] { bouw(); });
}

void NaslagPagina::bouw() {
    balk_->zetTitel(titel());
    balk_->zetTerugTip(qs(omg_.t().tipTerug()));
    // The new column replaces the old one in the same scrolled widget, so the scroll bar keeps its
    // position.
    auto* nieuw = new QWidget;
    nieuw->setObjectName(QStringLiteral("naslagKolom"));
    nieuw->setMaximumWidth(maxKolomBreedte());
    auto* kolom = new QVBoxLayout(nieuw);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(thema::maat::eenheid);
    vul(kolom);
    kolom->addStretch(1);
    // Cards grow with their wrapped lines when the column gets narrower than they would like to be;
    // the stretch at the end takes the room to spare.
    for (QWidget* kaart : nieuw->findChildren<Kaart*>(Qt::FindDirectChildrenOnly))
        kaart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (kolomWidget_) {
        rij_->replaceWidget(kolomWidget_, nieuw);
        delete kolomWidget_;
        // Shown at once, so that the page keeps its height and the scroll bar its position.
        nieuw->show();
    } else {
        rij_->insertWidget(1, nieuw, 1);
    }
    kolomWidget_ = nieuw;
}

} // namespace veltrano
