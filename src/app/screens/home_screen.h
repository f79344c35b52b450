#pragma once

#include "screens/tab_kiezer.h"
#include "waarneembaar.h"

#include <QWidget>
#include <functional>

class QFrame;
class QToolButton;

namespace veltrano {

struct Omgeving;
class AppLocalizations;
class Badge;
class InvoerScreen;
class ResultatenScreen;
class TabBalk;
class TitelBalk;

// The working screen: the input and the results side by side when it is wider than 720 logical
// pixels, as two tabs otherwise; its title bar opens every other screen and switches profile and
// language.
class HomeScreen : public QWidget, public TabKiezer {
    Q_OBJECT
public:
    explicit HomeScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    void kiesTab(int index) override;
    void invoerGewijzigd(bool gewijzigd) override;
    int gekozenTab() const;
    bool isBreed() const { return breed_; }

    TitelBalk* titelBalk() const { return balk_; }
    InvoerScreen* invoerScreen() const { return invoer_; }
    ResultatenScreen* resultatenScreen() const { return resultaten_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void kiesLayout(bool breed);
    void toonTabInhoud();
    void vertaal();
    void toonTitel(const AppLocalizations& t);

    Omgeving& omg_;
    TitelBalk* balk_;
    Badge* profiel_;
    QToolButton* taalKnop_;
    QToolButton* privacy_;
    QToolButton* uitleg_;
    QToolButton* correctie_;
    QToolButton* catalogus_;
    QToolButton* boom_;
    QToolButton* projecten_;
    TabBalk* tabs_;
    QWidget* invoerPaneel_;
    QFrame* scheiding_;
    InvoerScreen* invoer_;
    ResultatenScreen* resultaten_;
    bool breed_ = false;
    bool layoutGekozen_ = false;
    Abonnement taalAbo_;
    Abonnement gebruikersAbo_;
};

} // namespace veltrano
