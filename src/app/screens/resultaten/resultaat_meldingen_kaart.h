#pragma once

#include "screens/resultaten/resultaat_kaart.h"

#include <QColor>
#include <QString>
#include <string>
#include <vector>

class QLabel;

namespace veltrano {

class GevuldVlak;

// The messages of the calculation of one kind on a surface in that kind's colour, with an icon and a
// bold title; shown while there are any.
class MeldingenKaart final : public ResultaatKaart {
public:
    // The errors, each line after "• ", and the warnings, each after "⚠ ".
    static MeldingenKaart* fouten();
    static MeldingenKaart* waarschuwingen();

private:
    using Lijst = std::vector<std::string> Resultaten::*;
    using Titel = std::string_view (AppLocalizations::*)() const;

    MeldingenKaart(const char* objectNaam, const char* titelNaam, const char* icoon, const QColor& kleur,
                   const QColor& achtergrond, Lijst lijst, Titel titel, QString teken);

    bool geldtVoor(const Invoer& invoer, const Resultaten& resultaat) const override;
    void teken(const AppLocalizations& t, const Invoer& invoer, const Resultaten& resultaat) override;

    Lijst lijst_;
    Titel titelTekst_;
    QString teken_;
    GevuldVlak* vlak_;
    QLabel* titel_;
    std::vector<QLabel*> regels_;
};

} // namespace veltrano
