#pragma once

#include "widgets/naslag_pagina.h"

namespace veltrano {

// The privacy statement: the application collects no personal data and keeps what it stores on the
// user's own machine. Seven numbered sections on one scrolling page, with the version at its end.
class PrivacyScreen final : public NaslagPagina {
    Q_OBJECT
public:
    explicit PrivacyScreen(Omgeving& omgeving, QWidget* parent = nullptr);

protected:
    QString titel() const override;
    void vul(QVBoxLayout* kolom) override;
};

} // namespace veltrano
