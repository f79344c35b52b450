#include "screens/resultaten_screen.h"

#include "berekening_provider.h"
#include "iconen.h"
#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

ResultatenScreen::ResultatenScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), leegTekst_(new QLabel) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(24, 24, 24, 24);
    kolom->addStretch(1);
    auto* icoon = new QLabel;
    icoon->setObjectName(QStringLiteral("leegIcoon"));
    icoon->setPixmap(iconen::icoon(QStringLiteral("calculate"), thema::kleur::grijs).pixmap(64, 64));
    icoon->setAlignment(Qt::AlignCenter);
    kolom->addWidget(icoon);
    kolom->addSpacing(16);
    leegTekst_->setObjectName(QStringLiteral("resultatenLeeg"));
    leegTekst_->setAlignment(Qt::AlignCenter);
    leegTekst_->setWordWrap(true);
    thema::zetTekstKleur(leegTekst_, thema::kleur::grijs);
    kolom->addWidget(leegTekst_);
    kolom->addStretch(1);

    berekeningAbo_ = omg_.berekening.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

void ResultatenScreen::verversen() {
    leegTekst_->setText(qs(omg_.t().resultatenLeeg()));
}

} // namespace veltrano
