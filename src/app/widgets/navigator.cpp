#include "widgets/navigator.h"

#include <QApplication>
#include <QShortcut>

namespace veltrano {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {
    for (QKeySequence toets :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)}) {
        auto* sneltoets = new QShortcut(toets, this);
        sneltoets->setObjectName(QStringLiteral("sneltoetsTerug"));
        sneltoets->setContext(Qt::WindowShortcut);
        connect(sneltoets, &QShortcut::activated, this, &Navigator::pop);
        terug_.push_back(sneltoets);
    }
    werkTerugBij();
}

void Navigator::push(QWidget* scherm) {
    // Where the keyboard was, to go back to when this screen is popped again.
    QWidget* focus = QApplication::focusWidget();
    focusOnder_.emplace_back(focus && isAncestorOf(focus) ? focus : nullptr);
    // The keyboard goes with the screen the user now sees: to the control the screen chose, or to the
    // screen itself, from where Tab reaches its first control.
    const bool eigenFocus = scherm->focusWidget() != nullptr;
    addWidget(scherm);
    setCurrentWidget(scherm);
    if (!eigenFocus) scherm->setFocus();
    werkTerugBij();
}

void Navigator::pop() {
    if (count() <= 1) return;
    QWidget* boven = widget(count() - 1);
    removeWidget(boven);
    setCurrentIndex(count() - 1);
    boven->deleteLater();
    // Back where the keyboard was on the screen below, or on that screen itself.
    QPointer<QWidget> focus;
    if (!focusOnder_.empty()) {
        focus = focusOnder_.back();
        focusOnder_.pop_back();
    }
    QWidget* onder = widget(count() - 1);
    if (focus && onder->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus();
    } else {
        onder->setFocus();
    }
    werkTerugBij();
}

void Navigator::popTotBodem() {
    while (count() > 1)
        pop();
}

QWidget* Navigator::bovenste() const {
    return count() > 0 ? widget(count() - 1) : nullptr;
}

void Navigator::werkTerugBij() {
    for (QShortcut* sneltoets : terug_)
        sneltoets->setEnabled(count() > 1);
}

} // namespace veltrano
