/*
 * Supplies screen-reader interfaces for three custom widget kinds and sets the Tab order of
 * composite screens. installeerToegang registers fabriek with QAccessible once. From then on Qt
 * asks fabriek for an interface per object: it wraps LijstRij, AfkappendeKeuzeLijst and
 * SegmentKnop in RijToegang, KeuzeToegang and SegmentToegang, and returns nullptr for anything
 * else so Qt's own interfaces apply. The wrappers take name, value, state and actions from the
 * widget itself. zetTabVolgorde chains tab stops with QWidget::setTabOrder, and voorLezer strips
 * the invisible characters from texts before they are read aloud.
 */
#include "widgets/toegankelijk.h"

#include "widgets/dropdown_rij.h"
#include "widgets/lijst_scherm.h"
#include "widgets/segment_keuze.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace veltrano {

QString voorLezer(const QString& tekst) {
    QString uit = tekst;
    // Removes every U+2060 word joiner and U+200B zero-width space; ordinary spaces and all other
    // characters stay.
    uit.remove(QChar(0x2060)).remove(QChar(0x200B));
    return uit;
}

namespace {

bool isTabStop(const QWidget* w) {
    // A widget with a focus proxy hands its focus on, so it is not a stop itself; Qt::StrongFocus
    // and Qt::WheelFocus include the TabFocus bits, Qt::ClickFocus alone does not.
    return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

void zetTabVolgorde(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> stops;
    for (QWidget* w : widgets) {
        if (!w) continue;
        if (isTabStop(w)) stops.push_back(w);
        // findChildren searches recursively; children that live in another window, such as a popup
        // or dialog parented here, are left out so that the chain stays inside one window.
        for (QWidget* binnen : w->findChildren<QWidget*>())
            if (isTabStop(binnen) && binnen->window() == w->window()) stops.push_back(binnen);
    }
    // Links neighbouring pairs in turn: stops A, B, C give A→B, then B→C; with fewer than two
    // stops nothing is set.
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

namespace {

// A row of a list screen: a list item named by the texts it shows ("Kantoor, 2 berekeningen, …"),
// opened with the press action.
class RijToegang : public QAccessibleWidget {
public:
    explicit RijToegang(LijstRij* rij) : QAccessibleWidget(rij, QAccessible::ListItem) {}

    QString text(QAccessible::Text soort) const override {
        // Only the Name is built here, and only when the row has no accessible name set on it;
        // every other text comes from Qt's default.
        if (soort != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(soort);
        QStringList delen;
        for (const QLabel* label : widget()->findChildren<QLabel*>()) {
            // Hidden labels and icon labels (those holding a pixmap) add nothing; labels "Kantoor"
            // and "2 berekeningen" give "Kantoor, 2 berekeningen".
            if (label->isHidden() || !label->pixmap().isNull()) continue;
            const QString tekst = voorLezer(label->text()).simplified();
            if (!tekst.isEmpty()) delen << tekst;
        }
        return delen.join(QStringLiteral(", "));
    }

    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        // Press is listed first, and only while the row can be opened; doAction checks kanOpenen
        // again, so a stale action list cannot open it.
        if (static_cast<const LijstRij*>(widget())->kanOpenen()) namen.prepend(pressAction());
        return namen;
    }

    void doAction(const QString& actie) override {
        auto* rij = static_cast<LijstRij*>(widget());
        if (actie == pressAction() && rij->kanOpenen()) {
            rij->open();
            return;
        }
        QAccessibleWidget::doAction(actie);
    }
};

// The drop-down: named by the label of its row, its value (and, without a description of its own,
// its description, which the desktop's accessibility bus does pass on) the chosen entry, its one child
// the list that opens.
class KeuzeToegang : public QAccessibleWidget {
public:
    explicit KeuzeToegang(QComboBox* lijst) : QAccessibleWidget(lijst, QAccessible::ComboBox) {}

    QComboBox* lijst() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text soort) const override {
        // The value is always the current entry, whatever the name is, so a reader gives label and
        // choice apart.
        if (soort == QAccessible::Value) return lijst()->currentText();
        QString tekst = QAccessibleWidget::text(soort);
        // Name and description fall back to the current entry only when Qt's text for them is
        // empty.
        if ((soort == QAccessible::Name || soort == QAccessible::Description) && tekst.isEmpty())
            tekst = lijst()->currentText();
        return tekst;
    }

    // The popup's view is the only child, so indexOfChild answers 0 for that view and -1 for
    // anything else, including null.
    int childCount() const override { return lijst()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && lijst()->view() ? QAccessible::queryAccessibleInterface(lijst()->view())
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == lijst()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State staat = QAccessibleWidget::state();
        staat.expandable = true;
        // Expandable always; expanded follows whether the popup's view is visible.
        staat.expanded = lijst()->view() && lijst()->view()->isVisible();
        return staat;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actie) override {
        // Both showMenu and press open the popup, so either action a reader offers works.
        if (actie == showMenuAction() || actie == pressAction()) {
            lijst()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actie);
    }
};

// A segment of a selector: one radio button of a group, named by its text, checked when chosen.
class SegmentToegang : public QAccessibleWidget {
public:
    explicit SegmentToegang(QAbstractButton* knop) : QAccessibleWidget(knop, QAccessible::RadioButton) {}

    QAbstractButton* knop() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text soort) const override {
        QString tekst = QAccessibleWidget::text(soort);
        // A name set on the button wins; otherwise the button's own text names the segment.
        if (soort == QAccessible::Name && tekst.isEmpty()) tekst = knop()->text();
        return tekst;
    }

    QAccessible::State state() const override {
        QAccessible::State staat = QAccessibleWidget::state();
        staat.checkable = true;
        staat.checked = knop()->isChecked();
        return staat;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actie) override {
        if (actie == pressAction()) {
            // click() acts as a mouse click would, so checking and the group's signals run as
            // usual.
            knop()->click();
            return;
        }
        QAccessibleWidget::doAction(actie);
    }
};

QAccessibleInterface* fabriek(const QString&, QObject* object) {
    // Non-widget objects are declined first; nullptr lets Qt fall back to its default interface.
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* rij = qobject_cast<LijstRij*>(object)) return new RijToegang(rij);
    if (auto* lijst = qobject_cast<AfkappendeKeuzeLijst*>(object)) return new KeuzeToegang(lijst);
    if (auto* segment = qobject_cast<SegmentKnop*>(object)) return new SegmentToegang(segment);
    return nullptr;
}

} // namespace

void installeerToegang() {
    // A function-local static runs its initializer once, thread-safely, so repeated calls install
    // the factory only once.
    static const bool geinstalleerd = [] {
        QAccessible::installFactory(fabriek);
        return true;
    }();
    (void)geinstalleerd;
}

} // namespace veltrano
