#pragma once

#include "widgets/gevuld_vlak.h"

class QLabel;

namespace veltrano {

class AppLocalizations;

// The bar above the verdict while the input has changed since the calculation: the result shown is
// outdated.
class VerouderdBalk final : public GevuldVlak {
public:
    VerouderdBalk();

    void vertaal(const AppLocalizations& t);

private:
    QLabel* tekst_;
};

} // namespace veltrano
