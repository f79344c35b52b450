#pragma once

#include "waarneembaar.h"

#include <QColor>
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class TitelBalk;

// A round badge with an icon at its centre, as at the start of a project or calculation row.
class IcoonBadge : public QWidget {
    Q_OBJECT
public:
    IcoonBadge(int straal, int icoonMaat, QWidget* parent = nullptr);

    void zetIcoon(const QString& naam, const QColor& achtergrond, const QColor& voorgrond);
    const QString& icoonNaam() const { return naam_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int straal_;
    int icoonMaat_;
    QString naam_;
    QColor achtergrond_;
    QColor voorgrond_;
};

// The projects of the active profile, newest created first: create, rename and delete them, and open
// one to see its saved calculations.
class ProjectenScreen : public QWidget {
    Q_OBJECT
public:
    explicit ProjectenScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    TitelBalk* titelBalk() const { return balk_; }

    // The dialogs, also reachable from the rows' menus.
    void nieuwProject();
    void hernoemProject(const std::string& id);
    void verwijderProject(const std::string& id);
    void openProject(const std::string& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void verversen();
    void plaatsKnop();
    bool toontNog() const;

    Omgeving& omg_;
    TitelBalk* balk_;
    QLabel* leeg_;
    QScrollArea* lijstVak_;
    QWidget* lijst_;
    QVBoxLayout* lijstKolom_;
    QPushButton* nieuwKnop_;
    Abonnement projectenAbo_;
    Abonnement taalAbo_;
};

} // namespace veltrano
