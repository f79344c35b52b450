#include "screens/boom/uitgestelde_opslag.h"

#include "boom_provider.h"
#include "omgeving.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace veltrano {

namespace {

// Asks to store what waits in the given round; posted once the window has repainted.
class OpslaanEvent final : public QEvent {
public:
    static QEvent::Type soort() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    explicit OpslaanEvent(unsigned ronde) : QEvent(soort()), ronde(ronde) {}
    const unsigned ronde;
};

} // namespace

UitgesteldeOpslag::UitgesteldeOpslag(const Omgeving& omgeving, QWidget* scherm)
    : omg_(omgeving), scherm_(scherm) {}

void UitgesteldeOpslag::voegToe(std::string nodeId, Invoer invoer, Resultaten resultaten) {
    wachtend_.push_back({std::move(nodeId), std::move(invoer), std::move(resultaten)});
    if (wachtend_.size() == 1) plan();
}

void UitgesteldeOpslag::plan() {
    // The window repaints on a small dirty corner; asked from within that repaint request, the store
    // comes once the window has been drawn and flushed.
    QWidget* venster = scherm_->window();
    if (venster->windowHandle() && venster->windowHandle()->isExposed()) {
        venster_ = venster;
        venster_->installEventFilter(this);
        scherm_->update(QRect(0, 0, 1, 1));
    } else {
        QCoreApplication::postEvent(this, new OpslaanEvent(ronde_));
    }
}

void UitgesteldeOpslag::kijkNietMeer() {
    if (venster_) venster_->removeEventFilter(this);
    venster_ = nullptr;
}

bool UitgesteldeOpslag::eventFilter(QObject* object, QEvent* event) {
    if (object == venster_ && event->type() == QEvent::UpdateRequest) {
        kijkNietMeer();
        QCoreApplication::postEvent(this, new OpslaanEvent(ronde_));
    }
    return QObject::eventFilter(object, event);
}

bool UitgesteldeOpslag::event(QEvent* event) {
    if (event->type() == OpslaanEvent::soort()) {
        if (static_cast<OpslaanEvent*>(event)->ronde == ronde_) slaOp();
        return true;
    }
    return QObject::event(event);
}

void UitgesteldeOpslag::slaOp() {
    kijkNietMeer();
    ++ronde_;
    std::vector<Opslag> lijst;
    lijst.swap(wachtend_);
    for (Opslag& o : lijst)
        omg_.veilig([&] { omg_.boom.opslaanNodeResultaten(o.nodeId, o.invoer, std::move(o.resultaten)); });
}

} // namespace veltrano
