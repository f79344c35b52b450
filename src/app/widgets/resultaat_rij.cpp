#include "widgets/resultaat_rij.h"

#include "thema.h"
#include "widgets/woord_label.h"

#include <QGridLayout>

namespace veltrano {

ResultaatRij::ResultaatRij(QWidget* parent)
    : QWidget(parent), label_(new WoordLabel), waarde_(new WoordLabel) {
    auto* rij = new QGridLayout(this);
    rij->setContentsMargins(0, thema::maat::eenheid / 2, 0, thema::maat::eenheid / 2);
    rij->setHorizontalSpacing(thema::maat::eenheid * 2);
    rij->setColumnStretch(0, 5);
    rij->setColumnStretch(1, 4);
    label_->setObjectName(QStringLiteral("label"));
    waarde_->setObjectName(QStringLiteral("waarde"));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    waarde_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    waarde_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    waarde_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    thema::zetTekstKleur(label_, thema::kleur::opOppervlakVariant);
    rij->addWidget(label_, 0, 0, Qt::AlignTop);
    rij->addWidget(waarde_, 0, 1, Qt::AlignTop);
}

void ResultaatRij::stel(const QString& label, const QString& waarde, std::optional<QColor> kleur, bool vet) {
    // Both break only at their blanks: never inside "B.52.20", nor between a number and its unit.
    label_->zetTekst(label);
    waarde_->zetTekst(waarde);
    waarde_->setFont(thema::monoFont(thema::letter::body - 1, vet ? QFont::Bold : QFont::Normal));
    thema::zetTekstKleur(waarde_, kleur.value_or(thema::kleur::opOppervlak));
}

QString ResultaatRij::label() const {
    return label_->tekst();
}

QString ResultaatRij::waarde() const {
    return waarde_->tekst();
}

} // namespace veltrano
