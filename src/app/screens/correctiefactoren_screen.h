#pragma once

#include "widgets/naslag_pagina.h"

namespace veltrano {

// The correction factors on a cable's tabulated capacity as six reference tables: ambient
// temperature, grouping side by side, stacking in layers, soil resistivity, cyclic loading and third
// harmonics. Every factor comes from the calculation engine itself; only the typical cyclic factors
// are a fixed table of this screen.
class CorrectiefactorenScreen final : public NaslagPagina {
    Q_OBJECT
public:
    explicit CorrectiefactorenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

protected:
    QString titel() const override;
    void vul(QVBoxLayout* kolom) override;
};

} // namespace veltrano
