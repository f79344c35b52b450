#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <vector>

class QShortcut;

namespace veltrano {

// The navigation stack of the window: the first screen stays at the bottom, screens opened on top of
// it are shown until they are popped again (and then deleted). Escape and Alt+Left go back from every
// screen opened on top, as its back button does.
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

private:
    void werkTerugBij();

    // The keys that go back; active only while there is a screen to go back from, so that on the
    // bottom screen they reach its controls.
    std::vector<QShortcut*> terug_;
    // Per screen above the bottom one: the control that had the keyboard below it when it was pushed.
    std::vector<QPointer<QWidget>> focusOnder_;
};

} // namespace veltrano
