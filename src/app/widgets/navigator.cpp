#include "widgets/navigator.h"

namespace veltrano {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {}

void Navigator::push(QWidget* scherm) {
    addWidget(scherm);
    setCurrentWidget(scherm);
}

void Navigator::pop() {
    if (count() <= 1) return;
    QWidget* boven = widget(count() - 1);
    removeWidget(boven);
    setCurrentIndex(count() - 1);
    boven->deleteLater();
}

void Navigator::popTotBodem() {
    while (count() > 1)
        pop();
}

QWidget* Navigator::bovenste() const {
    return count() > 0 ? widget(count() - 1) : nullptr;
}

} // namespace veltrano
