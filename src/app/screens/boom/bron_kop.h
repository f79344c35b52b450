#pragma once

#include <QWidget>

class QLabel;

namespace veltrano {

class AppLocalizations;
struct KabelBoom;

// The head of the network's tree: the transformer as the source, with its rating, short-circuit
// voltage and earthing system, and (where it has one) its impedance and fault current at 400 V.
class BronKop final : public QWidget {
    Q_OBJECT
public:
    explicit BronKop(QWidget* parent = nullptr);

    void toon(const KabelBoom& boom, const AppLocalizations& t);

private:
    QLabel* titel_;
    QLabel* regel_;
    QLabel* impedantie_;
};

} // namespace veltrano
