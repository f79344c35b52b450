#pragma once

#include "widgets/rij_menu.h"

#include <QMargins>
#include <QWidget>
#include <functional>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace veltrano {

class TitelBalk;

// One row of a list screen: its parts side by side, 16 apart. A row that can be opened highlights
// under the mouse and opens on a click; the keyboard reaches it with Tab, shows where it is, and
// opens it with Enter or Space. Another row only shows. Assistive technology reads it as a list item
// named by the texts it shows.
class LijstRij : public QWidget {
    Q_OBJECT
public:
    LijstRij(QMargins marges, std::function<void()> open);

    QHBoxLayout* rij() const { return rij_; }
    // The menu button at the end of the row ("menuKnop", with the tooltip `tip`), with rename and
    // delete; the menu is named `menuNaam`.
    void voegMenuToe(const QString& menuNaam, const QString& tip, const QString& hernoemTekst,
                     std::function<void()> hernoem, const QString& verwijderTekst,
                     std::function<void()> verwijder);
    // The menu button with these entries.
    void voegMenuToe(const QString& menuNaam, const QString& tip, std::vector<RijMenuKeuze> keuzes);

    bool kanOpenen() const { return static_cast<bool>(open_); }
    void open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void()> open_;
    QHBoxLayout* rij_;
    // The outline shows where the keyboard is; a click needs none.
    bool focusNietVanMuis_ = false;
};

// A row of the common kind: a round badge with an icon ("badge"), the name ("naam") and a small line
// under it ("ondertitel"); clicking it opens.
LijstRij* maakBadgeRij(const QString& icoon, const QString& naam, const QString& ondertitel,
                       std::function<void()> open);

// The frame of a screen that lists things: the title bar, the list that scrolls (or the empty text
// while there is nothing), and the floating add button at the bottom right. A screen of this kind
// derives from it and hands it its rows.
class LijstScherm : public QWidget {
    Q_OBJECT
public:
    struct Opbouw {
        // Goes back from the title bar; without it the bar has no back button.
        std::function<void()> terug;
        // Name of the scrolling list.
        QString lijstNaam;
        // Room under the last row: enough for the floating button when there is one.
        int ruimteOnder = 16;
        // The floating add button: its name, its icon and what it does; none without a name.
        QString toevoegNaam;
        QString toevoegIcoon;
        std::function<void()> toevoegen;
        // Redraws the rows once a minute while the screen is shown, so that what they say of the time
        // ("1 dag geleden") moves on.
        std::function<void()> elkeMinuut;
    };

    explicit LijstScherm(Opbouw opbouw, QWidget* parent = nullptr);

    TitelBalk* titelBalk() const { return balk_; }
    QPushButton* toevoegKnop() const { return toevoegKnop_; }

protected:
    void zetTitel(const QString& titel);
    void zetLeegTekst(const QString& tekst);
    // The add button says what it adds: as its text, or only as its tooltip.
    void zetToevoegTekst(const QString& tekst);
    void zetToevoegTip(const QString& tip);
    // Replaces the rows by these, with a divider between two rows; the empty text shows while there
    // are none. The old rows go once the event that changed the list has been handled.
    void toonRijen(const std::vector<QWidget*>& rijen);
    // Shows neither the list nor the empty text.
    void toonNiets();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void verwijderRijen();
    void plaatsKnop();
    void tikMinuut();

    TitelBalk* balk_;
    QLabel* leeg_;
    QScrollArea* lijstVak_;
    QVBoxLayout* lijstKolom_;
    QPushButton* toevoegKnop_ = nullptr;
    QTimer* minuut_ = nullptr;
    std::function<void()> elkeMinuut_;
    bool eerderGetoond_ = false;
};

} // namespace veltrano
