#pragma once

#include "waarneembaar.h"

#include <QWidget>
#include <functional>

namespace veltrano {

struct Omgeving;
class TitelBalk;

// A screen opened from the title bar whose content is not built yet: its title and a back button.
class PlaatsScreen : public QWidget {
    Q_OBJECT
public:
    using Titel = std::function<QString(const Omgeving&)>;

    PlaatsScreen(Omgeving& omgeving, Titel titel, QWidget* parent = nullptr);

    TitelBalk* titelBalk() const { return balk_; }

private:
    Omgeving& omg_;
    Titel titel_;
    TitelBalk* balk_;
    Abonnement taalAbo_;
};

} // namespace veltrano
