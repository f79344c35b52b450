#pragma once

#include "waarneembaar.h"

#include <QWidget>

class QLabel;

namespace veltrano {

struct Omgeving;

// The results of the last calculation. For now it shows its empty state: an invitation to fill in
// the input and calculate.
class ResultatenScreen : public QWidget {
    Q_OBJECT
public:
    explicit ResultatenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

private:
    void verversen();

    Omgeving& omg_;
    QLabel* leegTekst_;
    Abonnement berekeningAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
