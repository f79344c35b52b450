#pragma once

#include <QWidget>
#include <memory>
#include <string_view>

class QVBoxLayout;

namespace veltrano {

struct Invoer;
struct Resultaten;
class AppLocalizations;
class ResultaatRegels;
class SectieCard;

// One card of the results screen. It owns its widgets and draws them from the result it is shown,
// on every redraw; it hides itself when its section does not apply to the result. A new card derives
// from this class (or from RegelsKaart for a titled section of rows) and takes its place in the list
// of cards of ResultatenScreen.
class ResultaatKaart : public QWidget {
public:
    void toon(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat);

protected:
    ResultaatKaart();

    // Whether the card is shown for the result: by default when a cable was chosen.
    virtual bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const;
    // Draws the card; called on every redraw that shows it.
    virtual void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) = 0;

    void voegToe(QWidget* widget);
    // A section card (icon and title) as the card's content.
    SectieCard* voegSectieToe(const char* objectNaam, const char* icoon);

private:
    QVBoxLayout* kolom_;
};

// A titled section card of result rows: its rows are written anew on every redraw.
class RegelsKaart : public ResultaatKaart {
protected:
    RegelsKaart(const char* objectNaam, const char* icoon);
    ~RegelsKaart() override;

    virtual std::string_view titel(const AppLocalizations& t) const = 0;
    // Writes the rows of the section, top to bottom.
    virtual void vul(ResultaatRegels& rij, const AppLocalizations& t, const Invoer& invoer,
                     const Resultaten& resultaat) const = 0;

private:
    void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) final;

    SectieCard* sectie_;
    std::unique_ptr<ResultaatRegels> regels_;
};

} // namespace veltrano
