#include "widgets/wiel_filter.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace veltrano {

namespace {

class WielFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* control = qobject_cast<QWidget*>(object);
        // Handed to the page the control stands on, as if the pointer were over the page itself: the
        // control never sees it. Without a page, nothing scrolls.
        QAbstractScrollArea* pagina = nullptr;
        for (QWidget* w = control ? control->parentWidget() : nullptr; w && !pagina; w = w->parentWidget())
            pagina = qobject_cast<QAbstractScrollArea*>(w);
        if (pagina) {
            const auto* wiel = static_cast<QWheelEvent*>(event);
            QWidget* vlak = pagina->viewport();
            QWheelEvent kopie(vlak->mapFromGlobal(wiel->globalPosition()), wiel->globalPosition(),
                              wiel->pixelDelta(), wiel->angleDelta(), wiel->buttons(), wiel->modifiers(),
                              wiel->phase(), wiel->inverted(), wiel->source(), wiel->pointingDevice());
            QApplication::sendEvent(vlak, &kopie);
        }
        return true;
    }
};

} // namespace

void wielScroltPagina(QWidget* control) {
    static auto* filter = new WielFilter(qApp);
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(filter);
}

} // namespace veltrano
