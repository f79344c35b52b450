#include "widgets/segment_keuze.h"

#include "iconen.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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
        for (QPushButton* knop : segmenten_)
            delete knop;
        segmenten_.clear();
        for (int i = 0; i < aantal; ++i) {
            auto* knop = new QPushButton;
            knop->setObjectName(QStringLiteral("segment"));
            thema::zetRol(knop, "segment");
            knop->setProperty("plaats", QString::fromLatin1(plaats(i, aantal)));
            knop->setCheckable(true);
            knop->setAutoDefault(false);
            knop->setCursor(Qt::PointingHandCursor);
            knop->setIconSize({16, 16});
            connect(knop, &QPushButton::clicked, this, [this, i] { bijKlik(i); });
            rij_->addWidget(knop);
            segmenten_.push_back(knop);
        }
    }
    gekozen_ = index;
    for (int i = 0; i < aantal; ++i) {
        QPushButton* knop = segmenten_[static_cast<std::size_t>(i)];
        knop->setText(teksten[i]);
        knop->setChecked(i == index);
        knop->setIcon(i == index ? iconen::icoon(QStringLiteral("check"), thema::kleur::opSecundairContainer)
                                 : QIcon());
    }
}

void SegmentKeuze::bijKlik(int index) {
    // The segment shows what the owner gives it, not its own state.
    for (std::size_t i = 0; i < segmenten_.size(); ++i)
        segmenten_[i]->setChecked(static_cast<int>(i) == gekozen_);
    if (index == gekozen_) return;
    if (bijKeuze_) bijKeuze_(index);
}

} // namespace veltrano
