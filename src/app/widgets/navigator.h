#pragma once

#include <QStackedWidget>

namespace veltrano {

// The navigation stack of the window: the first screen stays at the bottom, screens opened on top of
// it are shown until they are popped again (and then deleted).
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    // Takes ownership of the screen and shows it.
    void push(QWidget* scherm);
    // Removes the top screen; the bottom one is never removed.
    void pop();
    // Removes every screen above the bottom one.
    void popTotBodem();
    QWidget* bovenste() const;
};

} // namespace veltrano
