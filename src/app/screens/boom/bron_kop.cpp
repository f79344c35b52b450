/*
 * Builds and fills the head above the tree that shows the transformer as the network's source. The
 * constructor lays out an icon beside a title, then a line for rating, short-circuit voltage and
 * earthing system, and a line for impedance and fault current. toon fills these from the tree's
 * source in the given language and can be called again on each change.
 */
#include "screens/boom/bron_kop.h"

#include "berekening/boom_berekening.h"
#include "iconen.h"
#include "l10n/app_localizations.h"
#include "models/kabel_boom.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veltrano {

BronKop::BronKop(QWidget* parent)
    : QWidget(parent), titel_(new QLabel), regel_(new QLabel), impedantie_(new QLabel) {
    setObjectName(QStringLiteral("bronKop"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(16, 12, 16, 12);
    kolom->setSpacing(4);
    auto* titelRij = new QHBoxLayout;
    titelRij->setSpacing(8);
    auto* icoon = new QLabel;
    // The icon is drawn at 20 px and its label is fixed at that size, so the title row keeps its
    // height.
    icoon->setPixmap(iconen::icoon(QStringLiteral("bolt"), thema::kleur::primair).pixmap(20, 20));
    icoon->setFixedSize(20, 20);
    titelRij->addWidget(icoon);
    titel_->setObjectName(QStringLiteral("bronTitel"));
    titel_->setFont(thema::font(thema::letter::body(), QFont::Bold));
    titelRij->addWidget(titel_, 1);
    kolom->addLayout(titelRij);
    regel_->setObjectName(QStringLiteral("bronRegel"));
    regel_->setFont(thema::font(thema::letter::bodyKlein()));
    kolom->addWidget(regel_);
    impedantie_->setObjectName(QStringLiteral("bronImpedantie"));
    impedantie_->setFont(thema::font(thema::letter::bodyKlein()));
    thema::zetTekstKleur(impedantie_, thema::kleur::primair);
    kolom->addWidget(impedantie_);
}

void BronKop::toon(const KabelBoom& boom, const AppLocalizations& t) {
    const BronConfig& bron = boom.bron;
    titel_->setText(qs(t.lblBoomTransformator()));
    regel_->setText(
        qs(t.boomBronRegel(bron.transformatorKva, bron.transformatorUccPct, code(bron.aardingsstelsel))));
    // The source impedance at 400 V, as the source fault current is computed.
    const double zb = bron.impedantieOhm(400);
    // When the impedance is zero or less, the line is hidden rather than showing zero.
    impedantie_->setVisible(zb > 0);
    // The impedance is scaled up by 1000 and the source fault current down by 1000, so 0.016 shows
    // as 16 and 22000 as 22.
    if (zb > 0) impedantie_->setText(qs(t.boomBronImpedantie(zb * 1000, ik3fBron(boom) / 1000)));
}

} // namespace veltrano
