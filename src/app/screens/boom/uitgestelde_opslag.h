#pragma once

#include "models/invoer.h"
#include "models/resultaten.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

class QWidget;

namespace veltrano {

struct Omgeving;

// Stores the calculations of sections into the cable network once the window has drawn their
// result: writing the whole network takes longer than drawing it, so the user sees the result first.
// A window that is not on screen paints nothing; there it is stored at the next turn of the event
// loop. Every other step on the network stores what waits first (slaOp), so that the changes keep
// their order.
class UitgesteldeOpslag final : public QObject {
    Q_OBJECT
public:
    // The repaint of `scherm`'s window is waited for.
    UitgesteldeOpslag(const Omgeving& omgeving, QWidget* scherm);

    // A calculation of the section, to be stored after the next repaint.
    void voegToe(std::string nodeId, Invoer invoer, Resultaten resultaten);
    // Stores what waits, now, in the order it came.
    void slaOp();
    bool wacht() const { return !wachtend_.empty(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Opslag {
        std::string nodeId;
        Invoer invoer;
        Resultaten resultaten;
    };

    void plan();
    void kijkNietMeer();

    const Omgeving& omg_;
    QWidget* scherm_;
    // Watched for its repaint while a calculation waits.
    QPointer<QWidget> venster_;
    std::vector<Opslag> wachtend_;
    // Counts the rounds of storing, so that a request posted for an earlier round stores nothing early.
    unsigned ronde_ = 0;
};

} // namespace veltrano
