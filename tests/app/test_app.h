#pragma once

// The application as the screen tests drive it: started on a data folder of its own, with helpers
// that type, choose and click as a user does.

#include "berekening_provider.h"
#include "screens/gebruiker_selectie_screen.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "sqlite_opslag.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace veltrano::test {

// The application on a data folder of its own, as started: stores created and loaded, then the
// window. `voorbereiding` runs on the loaded stores before the window is made.
class TestApp {
public:
    explicit TestApp(const std::function<void(Voorzieningen&)>& voorbereiding = {},
                     QSize maat = {1200, 800}) {
        qputenv("VELTRANO_DATA_DIR", map_.path().toUtf8());
        auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(dataMap()));
        v->laadAlles();
        if (voorbereiding) voorbereiding(*v);
        venster_ = std::make_unique<VeltranoApp>(std::move(v));
        venster_->resize(maat);
        venster_->show();
        venster_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(venster_.get()));
    }

    VeltranoApp& venster() { return *venster_; }
    Voorzieningen& v() { return venster_->voorzieningen(); }
    BerekeningProvider& berekening() { return venster_->berekening(); }
    QWidget* scherm() { return venster_->router().huidigScherm(); }
    HomeScreen* home() { return qobject_cast<HomeScreen*>(scherm()); }
    GebruikerSelectieScreen* selectie() { return qobject_cast<GebruikerSelectieScreen*>(scherm()); }
    InvoerScreen* invoer() { return home() ? home()->invoerScreen() : nullptr; }
    template <class T> T* vind(const char* naam) {
        return venster_->findChild<T*>(QString::fromLatin1(naam));
    }

    // The stores as a next start would read them from the data file.
    std::unique_ptr<Voorzieningen> opnieuwGeladen() {
        auto v = std::make_unique<Voorzieningen>(openVoorkeurOpslag(map_.path().toStdString()));
        v->laadAlles();
        return v;
    }

private:
    QTemporaryDir map_;
    std::unique_ptr<VeltranoApp> venster_;
};

inline void metProfiel(Voorzieningen& v) {
    v.gebruikers.maakGebruiker("Marieke");
}

// Runs `doe` on the modal dialog as soon as it is open and active (on a busy machine the window
// becomes active, and its field gets the focus, some time after it is shown); the caller then opens it.
inline void bijDialoog(std::function<void(QWidget*)> doe) {
    auto* klok = new QTimer;
    klok->setInterval(10);
    QObject::connect(klok, &QTimer::timeout, [klok, doe] {
        QWidget* dialoog = QApplication::activeModalWidget();
        if (dialoog && dialoog->isActiveWindow()) {
            klok->stop();
            klok->deleteLater();
            QPointer<QWidget> open(dialoog);
            doe(dialoog);
            // A check that failed halfway leaves the dialog open: close it, so that the test ends.
            if (open && open->isVisible()) open->close();
        }
    });
    klok->start();
}

inline void typNaamEnBevestig(QWidget* dialoog, const QString& naam) {
    auto* veld = dialoog->findChild<QLineEdit*>("naamVeld");
    QVERIFY(veld);
    QVERIFY(veld->hasFocus());
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_Backspace);
    QTest::keyClicks(veld, naam);
    QTest::keyClick(veld, Qt::Key_Return);
}

inline void klikKnop(QWidget* dialoog, const char* naam) {
    auto* knop = dialoog->findChild<QPushButton*>(naam);
    QVERIFY(knop);
    knop->click();
}

// Types into a numeric field as the user does: the whole text replaced, key by key.
inline void typ(GetalVeld* veld, const QString& tekst) {
    QVERIFY(veld);
    QLineEdit* invoer = veld->tekstVeld();
    invoer->setFocus();
    QVERIFY(invoer->hasFocus());
    invoer->selectAll();
    QTest::keyClick(invoer, Qt::Key_Backspace);
    QTest::keyClicks(invoer, tekst);
}

// Chooses the entry with the given text as the user does.
inline void kies(DropdownRij* rij, const QString& tekst) {
    QVERIFY(rij);
    QComboBox* lijst = rij->keuzeLijst();
    int index = lijst->findText(tekst);
    QVERIFY2(index >= 0, qPrintable(tekst));
    lijst->setCurrentIndex(index);
    emit lijst->activated(index);
}

inline QStringList keuzes(DropdownRij* rij) {
    QStringList uit;
    for (int i = 0; i < rij->keuzeLijst()->count(); ++i)
        uit << rij->keuzeLijst()->itemText(i);
    return uit;
}

inline void zet(SchakelaarRij* schakelaar, bool aan) {
    QVERIFY(schakelaar);
    if (schakelaar->waarde() != aan) QTest::mouseClick(schakelaar->schakelaar(), Qt::LeftButton);
    QCOMPARE(schakelaar->waarde(), aan);
}

inline bool zichtbaar(QWidget* w) {
    return w && w->isVisibleTo(w->window());
}

} // namespace veltrano::test
