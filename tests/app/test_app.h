#pragma once

// The application as the screen tests drive it: started on a data folder of its own, with helpers
// that type, choose and click as a user does.

#include "berekening_provider.h"
#include "boom_provider.h"
#include "eerste_paint.h"
#include "models/kabel_spec.h"
#include "screens/boom_screen.h"
#include "screens/catalogus_screen.h"
#include "screens/gebruiker_selectie_screen.h"
#include "screens/home_screen.h"
#include "screens/invoer_screen.h"
#include "screens/kabelnetten_screen.h"
#include "screens/project_detail_screen.h"
#include "screens/projecten_screen.h"
#include "sqlite_opslag.h"
#include "veltrano_app.h"
#include "voorzieningen.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/navigator.h"
#include "widgets/resultaat_rij.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/titel_balk.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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
        // As a user finds it: painted, with what waited for that (the rest of the form) built and shown.
        QTRY_VERIFY(!eerstePaintVerwacht());
        QCoreApplication::sendPostedEvents();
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

// Like QVERIFY2, for a helper that returns whether it succeeded: records the failure where it
// happened and returns false, so that the caller can stop with QVERIFY(helper(...)).
#define VELTRANO_VEREIST(voorwaarde, uitleg)                                                                 \
    do {                                                                                                     \
        if (!QTest::qVerify(static_cast<bool>(voorwaarde), #voorwaarde, uitleg, __FILE__, __LINE__))         \
            return false;                                                                                    \
    } while (false)

// One step on a modal dialog: the dialog's objectName (empty: any dialog) and what to do on it.
struct DialoogStap {
    QString naam;
    std::function<void(QDialog*)> doe;
};

namespace detail {

// Waits for the modal dialogs of one call of metDialogen, one step at a time. Each step gets a timer
// of its own, so that a step whose action opens the next dialog is served from within it. After the
// last step a dialog nobody asked for is closed and fails the test.
class DialoogWachter {
public:
    DialoogWachter(std::vector<DialoogStap> stappen, int wachtMs)
        : stappen_(std::move(stappen)), wachtMs_(wachtMs) {}

    ~DialoogWachter() { vervangTimer({}); }

    void start() { wachtOpStap(0); }

    // True when every step has run to its end without a failed check.
    bool gelukt() const { return gedaan_ == stappen_.size() && fout_.isEmpty(); }
    const QString& fout() const { return fout_; }

private:
    // The running timer is never deleted from within its own timeout.
    void vervangTimer(const std::function<void()>& elkeTik) {
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
            timer_ = nullptr;
        }
        if (!elkeTik) return;
        timer_ = new QTimer;
        timer_->setInterval(10);
        QObject::connect(timer_, &QTimer::timeout, elkeTik);
        timer_->start();
    }

    void wachtOpStap(std::size_t stap) {
        klok_.start();
        if (stap < stappen_.size()) {
            vervangTimer([this, stap] { kijk(stap); });
        } else {
            vervangTimer([this] { bewaak(); });
        }
    }

    static bool behandeld(const std::vector<QPointer<QDialog>>& lijst, QDialog* dialoog) {
        for (const auto& d : lijst)
            if (d == dialoog) return true;
        return false;
    }

    void kijk(std::size_t stap) {
        QWidget* actief = QApplication::activeModalWidget();
        auto* dialoog = qobject_cast<QDialog*>(actief);
        const DialoogStap& s = stappen_[stap];
        const bool gevonden =
            dialoog && !behandeld(gezien_, dialoog) && (s.naam.isEmpty() || dialoog->objectName() == s.naam);
        // Once it is open and has the keyboard, as the user sees it.
        if (gevonden && dialoog->isActiveWindow()) {
            QPointer<QDialog> open(dialoog);
            gezien_.push_back(open);
            // The next step waits from now on: this one may open it.
            wachtOpStap(stap + 1);
            s.doe(dialoog);
            if (QTest::currentTestFailed()) {
                fout_ = QStringLiteral("a check failed on dialog %1").arg(stap + 1);
                sluitAlles();
                return;
            }
            ++gedaan_;
            return;
        }
        if (klok_.elapsed() < wachtMs_) return;
        fout_ = QStringLiteral("dialog %1 (step %2) not active within %3 ms; active modal widget: %4")
                    .arg(s.naam.isEmpty() ? QStringLiteral("<any>") : s.naam)
                    .arg(stap + 1)
                    .arg(wachtMs_)
                    .arg(actief ? QString::fromLatin1(actief->metaObject()->className()) + QLatin1Char(' ') +
                                      actief->objectName()
                                : QStringLiteral("none"));
        sluitAlles();
    }

    void bewaak() {
        auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialoog || behandeld(gezien_, dialoog) || !dialoog->isActiveWindow()) return;
        fout_ = QStringLiteral("an unexpected dialog %1 opened").arg(dialoog->objectName());
        sluitAlles();
    }

    // Closes every modal dialog that is (or comes) open, until the action that opened them returns.
    void sluitAlles() {
        for (const auto& d : gezien_)
            if (d && d->isVisible()) d->reject();
        vervangTimer([] {
            if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialoog->reject();
        });
    }

    std::vector<DialoogStap> stappen_;
    int wachtMs_;
    QTimer* timer_ = nullptr;
    QElapsedTimer klok_;
    std::vector<QPointer<QDialog>> gezien_;
    std::size_t gedaan_ = 0;
    QString fout_;
};

} // namespace detail

// Acts on the modal dialogs that `open` opens, in order, as a user would: each step waits until its
// dialog is open and active, then runs. A check that fails in a step closes its dialog (and any that
// follow); a dialog that is not active within `wachtMs` fails the test and is closed, so that `open`
// always returns. Returns true when every step ran to its end; use it as QVERIFY(metDialogen(...)).
[[nodiscard]] inline bool metDialogen(const std::function<void()>& open, std::vector<DialoogStap> stappen,
                                      int wachtMs = 5000) {
    detail::DialoogWachter wachter(std::move(stappen), wachtMs);
    wachter.start();
    open();
    if (QTest::currentTestFailed()) return false;
    VELTRANO_VEREIST(wachter.fout().isEmpty(), qPrintable(wachter.fout()));
    VELTRANO_VEREIST(wachter.gelukt(), "the action opened fewer dialogs than there are steps");
    return true;
}

// For a step that must not open a dialog: one that opens all the same is closed and fails the test.
[[nodiscard]] inline bool geenDialoog(const std::function<void()>& open) {
    return metDialogen(open, {});
}

// One dialog: `doe` runs on the dialog of type T (with the objectName `naam`, when given) that `open`
// opens.
template <class T = QDialog>
[[nodiscard]] bool metDialoog(const std::function<void()>& open,
                              const std::type_identity_t<std::function<void(T*)>>& doe,
                              const QString& naam = {}, int wachtMs = 5000) {
    return metDialogen(
        open,
        {{naam,
          [&doe](QDialog* dialoog) {
              auto* soort = qobject_cast<T*>(dialoog);
              QVERIFY2(
                  soort,
                  qPrintable(QStringLiteral("the dialog is a %1").arg(dialoog->metaObject()->className())));
              doe(soort);
          }}},
        wachtMs);
}

[[nodiscard]] inline bool typNaamEnBevestig(QWidget* dialoog, const QString& naam) {
    auto* veld = dialoog->findChild<QLineEdit*>("naamVeld");
    VELTRANO_VEREIST(veld, "the dialog has no name field");
    VELTRANO_VEREIST(veld->hasFocus(), "the name field does not have the focus");
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_Backspace);
    QTest::keyClicks(veld, naam);
    QTest::keyClick(veld, Qt::Key_Return);
    return true;
}

[[nodiscard]] inline bool klikKnop(QWidget* dialoog, const char* naam) {
    auto* knop = dialoog->findChild<QPushButton*>(naam);
    VELTRANO_VEREIST(knop, naam);
    knop->click();
    return true;
}

// Types into a numeric field as the user does: the whole text replaced, key by key.
[[nodiscard]] inline bool typ(GetalVeld* veld, const QString& tekst) {
    VELTRANO_VEREIST(veld, "no such field");
    QLineEdit* invoer = veld->tekstVeld();
    invoer->setFocus();
    VELTRANO_VEREIST(invoer->hasFocus(), qPrintable(veld->objectName() + QStringLiteral(" has no focus")));
    invoer->selectAll();
    QTest::keyClick(invoer, Qt::Key_Backspace);
    QTest::keyClicks(invoer, tekst);
    return true;
}

// Chooses the entry with the given text as the user does.
[[nodiscard]] inline bool kies(DropdownRij* rij, const QString& tekst) {
    VELTRANO_VEREIST(rij, "no such drop-down");
    QComboBox* lijst = rij->keuzeLijst();
    int index = lijst->findText(tekst);
    VELTRANO_VEREIST(index >= 0, qPrintable(tekst + QStringLiteral(" is not among the choices")));
    lijst->setCurrentIndex(index);
    emit lijst->activated(index);
    return true;
}

inline QStringList keuzes(DropdownRij* rij) {
    QStringList uit;
    for (int i = 0; i < rij->keuzeLijst()->count(); ++i)
        uit << rij->keuzeLijst()->itemText(i);
    return uit;
}

[[nodiscard]] inline bool zet(SchakelaarRij* schakelaar, bool aan) {
    VELTRANO_VEREIST(schakelaar, "no such switch");
    if (schakelaar->waarde() != aan) QTest::mouseClick(schakelaar->schakelaar(), Qt::LeftButton);
    VELTRANO_VEREIST(schakelaar->waarde() == aan,
                     qPrintable(schakelaar->objectName() + QStringLiteral(" did not switch")));
    return true;
}

inline bool zichtbaar(QWidget* w) {
    return w && w->isVisibleTo(w->window());
}

// ---- screens opened as the user opens them ----

// The screen on top of the navigation stack.
inline QWidget* boven(TestApp& app) {
    return app.venster().navigator().bovenste();
}

// The projects screen, opened with the title bar button of the home screen after going back to it.
inline ProjectenScreen* openProjecten(TestApp& app) {
    // Screens replaced by the last change go first, as they do between two clicks of a user.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.venster().navigator().popTotBodem();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* knop = app.vind<QToolButton>("knopProjecten");
    if (!knop) return nullptr;
    knop->click();
    return qobject_cast<ProjectenScreen*>(boven(app));
}

// Then the detail screen of a project, by clicking its row.
inline ProjectDetailScreen* openProject(TestApp& app, const std::string& id) {
    if (!openProjecten(app)) return nullptr;
    QWidget* rij = boven(app)->findChild<QWidget*>(QString::fromStdString("project_" + id));
    if (!rij) return nullptr;
    QTest::mouseClick(rij, Qt::LeftButton);
    return qobject_cast<ProjectDetailScreen*>(boven(app));
}

// The catalogue screen, opened with the title bar button of the home screen.
inline CatalogusScreen* openCatalogus(TestApp& app) {
    auto* knop = app.vind<QToolButton>("knopCatalogus");
    if (!knop) return nullptr;
    knop->click();
    return qobject_cast<CatalogusScreen*>(boven(app));
}

// The key the open network is stored under.
inline std::string netSleutel(TestApp& app) {
    return BoomProvider::sleutelVoor(app.v().boom.boom().value().id);
}

// The stores as the next start finds them, with the newest network opened.
inline std::unique_ptr<Voorzieningen> opnieuwMetNet(TestApp& app) {
    auto v = app.opnieuwGeladen();
    if (!v->boom.netten().empty()) v->boom.open(v->boom.netten().front().id);
    return v;
}

// The value label of a result row: its colour and weight are what the user sees.
inline QLabel* waardeLabel(ResultaatRij* rij) {
    return rij->findChild<QLabel*>(QStringLiteral("waarde"), Qt::FindDirectChildrenOnly);
}

inline QColor kleurVan(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

inline QColor waardeKleur(ResultaatRij* rij) {
    return kleurVan(waardeLabel(rij));
}

// The text of a PDF as pdftotext reads it with its layout, one entry per page.
inline QStringList paginasVan(const QString& pdf) {
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programma.isEmpty()) {
        QTest::qFail("pdftotext is not installed (Debian package poppler-utils; scripts/deps installs it)",
                     __FILE__, __LINE__);
        return {};
    }
    QProcess p;
    p.start(programma, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                        QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext failed on %1: %2")
                                    .arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// The list of cable networks, opened with the title bar button of the home screen.
inline KabelnettenScreen* openKabelnetten(TestApp& app) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* knop = app.vind<QToolButton>("knopBoom");
    if (!knop) return nullptr;
    knop->click();
    return qobject_cast<KabelnettenScreen*>(boven(app));
}

// The network screen of the open network (or else the newest), opened from its row in the list; its
// deferred work done. None when there is no network.
inline BoomScreen* openBoom(TestApp& app) {
    KabelnettenScreen* lijst = openKabelnetten(app);
    if (!lijst) return nullptr;
    const BoomProvider& boom = app.v().boom;
    std::string id;
    if (boom.boom()) {
        id = boom.boom()->id;
    } else if (!boom.netten().empty()) {
        id = boom.netten().front().id;
    }
    auto* rij = lijst->findChild<QWidget*>(QString::fromStdString("kabelnet_" + id));
    if (id.empty() || !rij) return nullptr;
    QTest::mouseClick(rij, Qt::LeftButton);
    auto* scherm = qobject_cast<BoomScreen*>(boven(app));
    QCoreApplication::processEvents();
    return scherm;
}

// A custom cable of the given name, cross-section, cores and materials, with the same figures
// otherwise: 12.3 mm across, 1.15 and 0.081 Ω/km, 80 A in method C and 100 A in method E.
inline KabelSpec eigenKabel(const char* naam, double mm2, int aders = 5,
                            Geleidermateriaal geleider = Geleidermateriaal::koper,
                            Isolatiemateriaal isolatie = Isolatiemateriaal::pvc) {
    KabelSpec k;
    k.naam = naam;
    k.geleider = geleider;
    k.isolatie = isolatie;
    k.doorsnedemm2 = mm2;
    k.aantalAders = aders;
    k.buitendiameter = 12.3;
    k.rAcPerKm20C = 1.15;
    k.xAcPerKm = 0.081;
    k.izC = 80;
    k.izE = 100;
    return k;
}

} // namespace veltrano::test
