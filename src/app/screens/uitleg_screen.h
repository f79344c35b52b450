#pragma once

#include "widgets/naslag_pagina.h"

namespace veltrano {

// How a cable is sized, step by step: the order of the checks, the formulas with their symbols, the
// correction factors, the cyclic and harmonic corrections, the short-circuit checks, the origin of the
// catalogue values and the final verdict, as fourteen cards. It computes nothing; its few figures that
// the engine holds (k values, tripping currents, short-circuit temperatures) are taken from there.
class UitlegScreen final : public NaslagPagina {
    Q_OBJECT
public:
    explicit UitlegScreen(Omgeving& omgeving, QWidget* parent = nullptr);

protected:
    QString titel() const override;
    void vul(QVBoxLayout* kolom) override;
};

} // namespace veltrano
