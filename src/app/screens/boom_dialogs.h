#pragma once

#include "l10n/app_localizations.h"
#include "models/bron_config.h"
#include "models/kabel_boom.h"

#include <QDialog>
#include <cstddef>
#include <optional>

class QScrollArea;

namespace veltrano {

class DropdownRij;
class GetalVeld;
class SchakelaarRij;

// What the source dialog edits: the network's source, and the network's limit on the voltage drop
// from the source to any section.
struct BronInstellingen {
    BronConfig bron;
    double maxSpanningsvalTotaalPct = kStandaardSpanningsvalTotaalPct;
};

// The source of a cable network: the transformer (from the list or typed by hand), the earthing
// system and the primary grid, and the limit on the voltage drop from the source. Works on values of
// its own while open; "Opslaan" returns them.
class BronConfigDialog : public QDialog {
    Q_OBJECT
public:
    BronConfigDialog(QWidget* ouder, const AppLocalizations& t, const BronInstellingen& instellingen);

    // The edited settings, or nothing when cancelled.
    static std::optional<BronInstellingen> vraag(QWidget* ouder, const AppLocalizations& t,
                                                 const BronInstellingen& instellingen);

    // The values as they stand.
    BronConfig bron() const { return bron_; }
    double maxSpanningsvalTotaalPct() const { return maxSpanningsvalTotaalPct_; }
    // The list entry the drop-down shows, and returns to when manual entry is switched off.
    std::size_t transformatorIndex() const { return transformatorIndex_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void teken();
    void pasHoogteAan();

    AppLocalizations t_;
    BronConfig bron_;
    double maxSpanningsvalTotaalPct_;
    std::size_t transformatorIndex_;

    QScrollArea* vak_;
    SchakelaarRij* schakelHandmatig_;
    GetalVeld* veldKva_;
    GetalVeld* veldUcc_;
    DropdownRij* keuzeTransformator_;
    DropdownRij* keuzeAarding_;
    SchakelaarRij* schakelSkOneindig_;
    GetalVeld* veldSkNet_;
    GetalVeld* veldMaxSpanningsval_;
};

} // namespace veltrano
