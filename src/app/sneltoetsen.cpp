/*
 * Puts two shortcuts, Ctrl+Return and Ctrl+Enter, on a widget; while focus is inside that widget
 * or its children, either one clicks the input screen's Calculate button.
 */
#include "sneltoetsen.h"

#include <QPushButton>
#include <QShortcut>

namespace veltrano {

void voegBerekenSneltoetsToe(QWidget* invoerScherm) {
    voegBerekenSneltoetsToe(invoerScherm, invoerScherm);
}

void voegBerekenSneltoetsToe(QWidget* bereik, QWidget* invoerScherm) {
    for (QKeyCombination toets : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), bereik);
        sneltoets->setObjectName(QStringLiteral("sneltoetsBerekenen"));
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(sneltoets, &QShortcut::activated, invoerScherm, [invoerScherm] {
            // The button is looked up on each press, so if it is absent or disabled the keys do
            // nothing.
            auto* knop = invoerScherm->findChild<QPushButton*>(QStringLiteral("knopBerekenen"));
            if (knop && knop->isEnabled()) knop->click();
        });
    }
}

} // namespace veltrano
