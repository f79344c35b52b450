#include "widgets/dropdown_rij.h"

#include "iconen.h"
#include "thema.h"
#include "widgets/omlijnd_kader.h"
#include "widgets/toegankelijk.h"
#include "widgets/wiel_filter.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace veltrano {

AfkappendeKeuzeLijst::AfkappendeKeuzeLijst(QWidget* parent) : QComboBox(parent) {
    installeerToegang();
}

bool AfkappendeKeuzeLijst::heeftLijst() const {
    for (const QObject* kind : children())
        if (kind->inherits("QComboBoxPrivateContainer")) return true;
    return false;
}

void AfkappendeKeuzeLijst::changeEvent(QEvent* event) {
    const bool stijl = event->type() == QEvent::StyleChange;
    if ((stijl || event->type() == QEvent::FontChange) && !heeftLijst()) {
        // The combo box would make its list to pass the change on: that waits until it is made.
        (stijl ? stijlTeVolgen_ : fontTeVolgen_) = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void AfkappendeKeuzeLijst::maakLijst() {
    // A styled delegate, so that the entries of the open list follow the style sheet. Asking for the
    // view makes the list, if something else (assistive technology) has not yet.
    if (!qobject_cast<QStyledItemDelegate*>(view()->itemDelegate()))
        setItemDelegate(new QStyledItemDelegate(this));
    if (stijlTeVolgen_) {
        stijlTeVolgen_ = false;
        QEvent stijl(QEvent::StyleChange);
        QComboBox::changeEvent(&stijl);
    }
    if (fontTeVolgen_) {
        fontTeVolgen_ = false;
        QEvent font(QEvent::FontChange);
        QComboBox::changeEvent(&font);
    }
}

void AfkappendeKeuzeLijst::showPopup() {
    maakLijst();
    int breedste = 0;
    QFontMetrics fm(view()->font());
    for (int i = 0; i < count(); ++i)
        breedste = std::max(breedste, fm.horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(std::max(width(), breedste + 48));
    QComboBox::showPopup();
}

void AfkappendeKeuzeLijst::paintEvent(QPaintEvent*) {
    // Only the chosen text and the arrow: the outlined box around it draws the frame.
    QPainter p(this);
    const int pijl = 24;
    QRect tekstVak = rect().adjusted(2, 0, -pijl - 4, 0); // 2: where a line edit starts its text
    QColor kleur = thema::kleur::opOppervlak;
    if (!isEnabled()) kleur.setAlphaF(0.38f);
    p.setPen(kleur);
    p.drawText(tekstVak, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(currentText(), Qt::ElideRight, tekstVak.width()));
    iconen::icoon(QStringLiteral("arrow_drop_down"), thema::kleur::opOppervlakVariant)
        .paint(&p, QRect(width() - pijl, (height() - pijl) / 2, pijl, pijl));
}

QSize AfkappendeKeuzeLijst::sizeHint() const {
    // As wide as six characters and an icon, as the combo box's own hint for that policy: the policy
    // itself would make the list at once.
    QStyleOptionComboBox optie;
    initStyleOption(&optie);
    const QFontMetrics fm = fontMetrics();
    const QSize inhoud(6 * fm.horizontalAdvance(QLatin1Char('X')) + iconSize().width() + 4,
                       std::max(fm.height(), 14) + 2);
    const int breedte = style()->sizeFromContents(QStyle::CT_ComboBox, &optie, inhoud, this).width();
    return {breedte, std::max(24, fm.height() + 4)};
}

QSize AfkappendeKeuzeLijst::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")) + 28, sizeHint().height()};
}

DropdownRij::DropdownRij(QWidget* parent)
    : QWidget(parent), kader_(new OmlijndKader(this)), lijst_(new AfkappendeKeuzeLijst) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, thema::maat::eenheid, 0, thema::maat::eenheid);
    kolom->addWidget(kader_);

    lijst_->setObjectName(QStringLiteral("keuze"));
    lijst_->setFrame(false);
    lijst_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lijst_->setMaxVisibleItems(12);
    lijst_->setCursor(Qt::PointingHandCursor);
    // Scrolling the form over a closed list scrolls the form, also right after a choice from it.
    wielScroltPagina(lijst_);
    kader_->voegToe(lijst_, 1);
    kader_->setFocusProxy(lijst_);
    setFocusProxy(lijst_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(lijst_, &QComboBox::activated, this, &DropdownRij::bijActivering);
}

QString DropdownRij::label() const {
    return kader_->label();
}

void DropdownRij::stelTeksten(const QString& label, const QStringList& teksten, int index) {
    kader_->zetLabel(label);
    // Without a label of its own the list keeps the name its owner gave it.
    if (!label.isEmpty() && lijst_->accessibleName() != label) lijst_->setAccessibleName(label);
    QSignalBlocker stil(lijst_);
    bool zelfde = lijst_->count() == teksten.size();
    for (int i = 0; zelfde && i < teksten.size(); ++i)
        zelfde = lijst_->itemText(i) == teksten[i];
    if (!zelfde) {
        lijst_->clear();
        lijst_->addItems(teksten);
    }
    if (lijst_->currentIndex() != index) lijst_->setCurrentIndex(index);
}

void DropdownRij::bijActivering(int index) {
    if (index < 0) return;
    // The owner redraws this row while it is told, which replaces the handler: call a copy.
    auto bijKeuze = bijKeuze_;
    if (bijKeuze) bijKeuze(index);
    emit gekozen(index);
}

} // namespace veltrano
