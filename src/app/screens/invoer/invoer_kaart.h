#pragma once

#include "berekening/cyclisch.h"
#include "models/invoer.h"

#include <QWidget>
#include <functional>
#include <memory>

class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class AppLocalizations;
class SectieCard;

// What the input form shows that is not in the record: a switch turned on before its value is given,
// and the preset named in the cyclic section. Every section is otherwise drawn from the working copy.
struct InvoerWeergave {
    // The short-circuit switch was turned on while the current is still 0.
    bool kortsluitAangezet = false;
    // The harmonics switch was turned on and the content may since have been set to 0.
    bool harmonischenAangezet = false;
    // The load profile preset. Opening another input keeps it.
    CyclischeFactor::Voorkeuze profielKeuze = CyclischeFactor::Voorkeuze::dagNacht;

    // The switches follow the record again, as when another input is opened.
    void beginOpnieuw() {
        kortsluitAangezet = false;
        harmonischenAangezet = false;
    }

    bool toonKortsluit(const Invoer& invoer) const {
        return kortsluitAangezet || invoer.kortsluitstroomA > 0;
    }
    bool toonHarmonischen(const Invoer& invoer) const {
        return harmonischenAangezet || invoer.derdeHarmonischePct > 0;
    }
};

// One card (or a few that belong together) of the input form. It owns its controls, draws them from
// the working copy it is shown, and hands every edit back as a new record; it hides itself when its
// section does not apply to the record.
class InvoerKaart : public QWidget {
public:
    // What a card works with, given by the form that holds it.
    struct Verbinding {
        Omgeving& omgeving;
        InvoerWeergave& weergave;
        // Replaces the working copy by an edited one and redraws the form.
        std::function<void(Invoer)> wijzig;
        // Redraws the form after a change of the view state alone.
        std::function<void()> ververs;
    };

    void toon(std::shared_ptr<const Invoer> invoer, const AppLocalizations& t);

protected:
    explicit InvoerKaart(Verbinding verbinding);

    // Draws the card for the working copy; called on every redraw.
    virtual void teken(const Invoer& invoer, const AppLocalizations& t) = 0;

    const Invoer& inv() const { return *inv_; }
    Omgeving& omg() const { return verbinding_.omgeving; }
    InvoerWeergave& weergave() const { return verbinding_.weergave; }
    void wijzig(Invoer invoer) const { verbinding_.wijzig(std::move(invoer)); }
    // An edit of the protective device: the short-circuit data that follow from the device are filled
    // in, and the short-circuit section is shown when they are.
    void wijzigMetBeveiliging(Invoer kopie) const;
    void ververs() const { verbinding_.ververs(); }

    // Draws the card again for the working copy it was last shown (after a change outside the record).
    void tekenOpnieuw();

    // A section card added to this card's column.
    SectieCard* voegSectieToe(const char* objectNaam, const char* icoon);
    void voegToe(QWidget* widget);
    // Shown while at least one of its parts is.
    void toonAlsIetsZichtbaar();

private:
    Verbinding verbinding_;
    std::shared_ptr<const Invoer> inv_;
    QVBoxLayout* kolom_;
};

} // namespace veltrano
