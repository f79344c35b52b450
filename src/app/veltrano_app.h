#pragma once

#include "berekening_provider.h"
#include "voorzieningen.h"
#include "waarneembaar.h"

#include <QMainWindow>
#include <memory>

namespace veltrano {

struct Omgeving;
class MeldingBalk;
class Navigator;

// Shows the profile selection while no profile is active and the home screen otherwise. It
// listens only to whether an active profile id is set.
class AppRouter : public QWidget {
    Q_OBJECT
public:
    explicit AppRouter(Omgeving& omgeving, QWidget* parent = nullptr);

    QWidget* huidigScherm() const { return scherm_; }

private:
    void kies();

    Omgeving& omg_;
    QWidget* scherm_ = nullptr;
    bool actief_ = false;
    Abonnement abo_;
};

// The application root: owns the five stores and the calculation state for the whole run, makes them
// available to every screen and holds the navigation stack (with the router at its bottom) and the
// message bar.
class VeltranoApp : public QMainWindow {
    Q_OBJECT
public:
    explicit VeltranoApp(std::unique_ptr<Voorzieningen> voorzieningen, QWidget* parent = nullptr);
    ~VeltranoApp() override;

    Voorzieningen& voorzieningen() { return *voorzieningen_; }
    BerekeningProvider& berekening() { return berekening_; }
    Omgeving& omgeving() { return *omgeving_; }
    Navigator& navigator() { return *navigator_; }
    MeldingBalk& melding() { return *melding_; }
    AppRouter& router() { return *router_; }

private:
    void pasTaalToe();
    // Says in the message bar what the stores have set aside as unreadable since the last time.
    void meldApartGezet();

    std::unique_ptr<Voorzieningen> voorzieningen_;
    BerekeningProvider berekening_;
    Navigator* navigator_;
    MeldingBalk* melding_;
    std::unique_ptr<Omgeving> omgeving_;
    AppRouter* router_;
    Abonnement taalAbo_;
    Abonnement apartGezetAbo_;
};

} // namespace veltrano
