#pragma once

#include "l10n/app_localizations.h"
#include "models/kabel_spec.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace veltrano {

class DropdownRij;
class OmlijndKader;

// One field of the cable dialog: the caption on the left, the text in an outlined box with its unit
// behind it, and a message under the box when the text is refused. The hint stands in the empty box
// when it fits there, otherwise under the box, wrapped. A numeric field takes only digits, points and
// commas; other keystrokes are dropped.
class KabelVeld : public QWidget {
    Q_OBJECT
public:
    KabelVeld(const QString& caption, const QString& eenheid, const QString& hint, bool numeriek,
              QWidget* parent = nullptr);

    QLineEdit* tekstVeld() const { return invoer_; }
    QString tekst() const;
    void zetTekst(const QString& tekst);
    // Shows the message under the field; an empty text removes it.
    void toonFout(const QString& fout);
    QString fout() const;
    // The hint as shown under the box; empty while it stands in the box.
    QString hintOnder() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void bijBewerking(const QString& tekst);
    void plaatsHint();

    OmlijndKader* kader_;
    QLineEdit* invoer_;
    QLabel* fout_;
    QLabel* hintOnder_;
    QString hint_;
    bool numeriek_;
};

// Enters a new custom cable or edits one: its identification (conductor, insulation, cores,
// cross-section, name), its electrical properties, its current-carrying capacities and its outer
// diameter. The fields are checked when the user confirms; a refused field shows why under it and the
// dialog stays open, and from then on its message follows what is typed, gone once the text is valid.
// A cable whose name was generated from its identification gets a new one when that changes; a
// typed name stays.
class KabelToevoegenDialog : public QDialog {
    Q_OBJECT
public:
    KabelToevoegenDialog(QWidget* ouder, const AppLocalizations& t,
                         const std::optional<KabelSpec>& teBewerken);

    // The new cable, or nothing when cancelled.
    static std::optional<KabelSpec> vraag(QWidget* ouder, const AppLocalizations& t,
                                          const std::optional<KabelSpec>& teBewerken = std::nullopt);

    // The cable the dialog closed with; set only after a successful confirm.
    const std::optional<KabelSpec>& resultaat() const { return resultaat_; }
    QPushButton* knopBevestigen() const { return bevestigen_; }

private:
    void toonKeuzes();
    // Checks the visible fields, shows their messages and closes with the cable when all are valid.
    void opslaan();
    bool valideer(KabelVeld* veld, bool positief) const;
    // The numeric fields, each with whether it must be positive (else not negative).
    std::vector<std::pair<KabelVeld*, bool>> regels() const;
    // A generated name follows the identification.
    void werkNaamBij();

    AppLocalizations t_;
    Geleidermateriaal geleider_;
    Isolatiemateriaal isolatie_;
    int aantalAders_;

    DropdownRij* keuzeGeleider_;
    DropdownRij* keuzeIsolatie_;
    DropdownRij* keuzeAders_;
    KabelVeld* doorsnede_;
    KabelVeld* naam_;
    KabelVeld* rAc_;
    KabelVeld* x_;
    KabelVeld* izC_;
    KabelVeld* izE_;
    KabelVeld* izC3_;
    KabelVeld* izE3_;
    KabelVeld* buitendiameter_;
    QPushButton* bevestigen_;
    std::optional<KabelSpec> resultaat_;
    // The name last generated into the name field; empty when the name is the user's.
    QString gegenereerdeNaam_;
};

// What an import of a cable file did: how many cables were added and replaced, and every element of
// the file that was skipped, with the reason, in a list that scrolls. One button closes it.
class KabelImportVerslag : public QDialog {
    Q_OBJECT
public:
    KabelImportVerslag(QWidget* ouder, const AppLocalizations& t, const QString& samenvatting,
                       const QStringList& overgeslagen);

    static void toon(QWidget* ouder, const AppLocalizations& t, const QString& samenvatting,
                     const QStringList& overgeslagen);
};

} // namespace veltrano
