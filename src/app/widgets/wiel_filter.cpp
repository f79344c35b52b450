#include "widgets/wiel_filter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace veltrano {

namespace {

class WielFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* control = qobject_cast<QWidget*>(object);
        if (!control || control->hasFocus()) return false;
        // Not handled here: the event goes on to the parents, the scrolling page among them.
        event->ignore();
        return true;
    }
};

} // namespace

void wielAlleenMetFocus(QWidget* control) {
    static auto* filter = new WielFilter(qApp);
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(filter);
}

} // namespace veltrano
