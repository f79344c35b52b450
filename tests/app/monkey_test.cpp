// A monkey on the application: a seeded run of random clicks, key presses, wheel turns and resizes
// over whatever is on screen (the home screen in either layout, the results, the dialogs and menus
// it opens), offscreen on a data folder of its own. Nothing may crash, no exception may reach the
// event loop, and the stored data must read back in full afterwards.
//   VELTRANO_MONKEY_EVENTS  events per run (default 600 each for two runs); scripts/monkey sets it
//   VELTRANO_MONKEY_SEED    seed of the first run (default 16)

#include "test_app.h"
#include "util/json_tekst.h"

#include <QDialog>
#include <QMenu>
#include <QSet>
#include <QWheelEvent>
#include <random>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// Catches what an event handler lets escape, which would otherwise end the program.
class BewaakteApplicatie : public QApplication {
public:
    using QApplication::QApplication;
    QStringList ontsnapt;

    bool notify(QObject* ontvanger, QEvent* event) override {
        try {
            return QApplication::notify(ontvanger, event);
        } catch (const std::exception& e) {
            ontsnapt << QString::fromUtf8(e.what());
        } catch (...) {
            ontsnapt << QStringLiteral("unknown exception");
        }
        return false;
    }
};

int omgevingsGetal(const char* naam, int standaard) {
    bool goed = false;
    const int waarde = qEnvironmentVariableIntValue(naam, &goed);
    return goed ? waarde : standaard;
}

// Data that gives every screen something to show.
void metInhoud(Voorzieningen& v) {
    v.gebruikers.maakGebruiker("Marieke");
    const std::string project = v.projecten.maakProject("Woning");
    v.projecten.voegBerekeningToe(project, "Keuken", Invoer{});
    v.projecten.voegBerekeningToe(project, "Garage", Invoer{}.copyWith({.stroomA = 63, .lengteM = 80}));
    v.boom.maakNieuweBoom("Hal");
    const std::string wortel = v.boom.voegNodeToe("Hoofdkabel");
    v.boom.voegNodeToe("Groep 1", wortel);
    KabelSpec eigen = *standaardCatalogus().zoek({Geleidermateriaal::koper, Isolatiemateriaal::pvc, 4, 5});
    eigen.naam = "Eigen";
    v.custom.voegToe(eigen);
}

// One event at a time from a timer, so that the run goes on inside the event loop of a modal dialog
// or menu it opened; such a dialog is closed after a few events of its own, and everything open is
// closed when the run ends.
class Aap : public QObject {
public:
    Aap(QWidget& venster, unsigned zaad, int events) : venster_(venster), toeval_(zaad), over_(events) {}

    void start() {
        QTimer::singleShot(0, this, [this] { stap(); });
    }
    bool klaar() const { return klaar_; }
    // The dialogs and menus the run opened, and the screens it was on (class names), for its log.
    QStringList gezien() const { return QStringList(gezien_.begin(), gezien_.end()); }

private:
    QWidget& venster_;
    std::mt19937 toeval_;
    int over_;
    int inVenster_ = 0; // events sent to the dialog or menu that is open now
    bool klaar_ = false;
    QSet<QString> gezien_;

    int getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval_); }

    static QWidget* bovenste() {
        if (QWidget* w = QApplication::activePopupWidget()) return w;
        return QApplication::activeModalWidget();
    }

    static void sluit(QWidget* w) {
        if (auto* dialoog = qobject_cast<QDialog*>(w))
            dialoog->reject();
        else
            w->close();
    }

    void stap() {
        if (over_ <= 0) {
            if (QWidget* open = bovenste()) {
                sluit(open);
                QTimer::singleShot(0, this, [this] { stap(); });
            } else {
                klaar_ = true;
            }
            return;
        }
        --over_;
        // Scheduled before acting: an event that opens a modal dialog returns only once it is closed.
        QTimer::singleShot(0, this, [this] { stap(); });

        QWidget* doel = bovenste();
        if (doel) {
            gezien_.insert(QString::fromLatin1(doel->metaObject()->className()));
            if (++inVenster_ > 12) {
                inVenster_ = 0;
                sluit(doel);
                return;
            }
        } else {
            inVenster_ = 0;
            if (!venster_.isVisible()) venster_.show();
            doel = &venster_;
        }
        doeIets(doel);
    }

    void doeIets(QWidget* doel) {
        const int soort = getal(0, 99);
        if (soort < 4 && doel == &venster_) {
            venster_.resize(getal(360, 1700), getal(320, 1100));
            return;
        }
        const QPoint punt(getal(0, std::max(0, doel->width() - 1)),
                          getal(0, std::max(0, doel->height() - 1)));
        QWidget* onder = doel->childAt(punt);
        if (!onder) onder = doel;
        const QPoint lokaal = onder->mapFrom(doel, punt);
        for (QWidget* w = onder; w; w = w->parentWidget()) {
            const QString naam = QString::fromLatin1(w->metaObject()->className());
            if (naam.endsWith(QStringLiteral("Screen"))) gezien_.insert(naam);
        }
        if (soort < 60) {
            QTest::mouseClick(onder, Qt::LeftButton, Qt::NoModifier, lokaal);
        } else if (soort < 64) {
            QTest::mouseDClick(onder, Qt::LeftButton, Qt::NoModifier, lokaal);
        } else if (soort < 68) {
            QTest::mouseClick(onder, Qt::RightButton, Qt::NoModifier, lokaal);
        } else if (soort < 78) {
            QWheelEvent wiel(lokaal, onder->mapToGlobal(lokaal), QPoint(), QPoint(0, getal(-3, 3) * 120),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(onder, &wiel);
        } else {
            static const Qt::Key toetsen[] = {
                Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up,    Qt::Key_Down,
                Qt::Key_Left,  Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageDown,
                Qt::Key_0,     Qt::Key_1,         Qt::Key_5,      Qt::Key_9,     Qt::Key_Period,
                Qt::Key_Comma, Qt::Key_Minus,     Qt::Key_A,      Qt::Key_E,     Qt::Key_X,
            };
            static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                              Qt::ShiftModifier, Qt::ControlModifier};
            QWidget* focus = QApplication::focusWidget();
            QWidget* ontvanger = focus && focus->window() == doel->window() ? focus : onder;
            const Qt::Key toets = toetsen[getal(0, std::size(toetsen) - 1)];
            QTest::keyClick(ontvanger, toets, modifiers[getal(0, std::size(modifiers) - 1)]);
        }
    }
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void willekeurigeInvoer_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<unsigned>("zaad");
        const unsigned zaad = static_cast<unsigned>(omgevingsGetal("VELTRANO_MONKEY_SEED", 16));
        QTest::newRow("breed") << QSize(1400, 900) << zaad;
        QTest::newRow("smal") << QSize(480, 900) << zaad + 1;
    }

    void willekeurigeInvoer() {
        QFETCH(QSize, maat);
        QFETCH(unsigned, zaad);
        const int events = omgevingsGetal("VELTRANO_MONKEY_EVENTS", 600);
        qInfo("seed %u, %d events", zaad, events);
        auto* app = static_cast<BewaakteApplicatie*>(qApp);
        app->ontsnapt.clear();

        TestApp t(metInhoud, maat);
        Aap aap(t.venster(), zaad, events);
        aap.start();
        QTRY_VERIFY_WITH_TIMEOUT(aap.klaar(), 30 * 60 * 1000);
        qInfo("seen: %s", qPrintable(aap.gezien().join(QStringLiteral(", "))));
        QVERIFY2(app->ontsnapt.isEmpty(), qPrintable(app->ontsnapt.join(QStringLiteral("; "))));

        // What the run saved reads back in full: every stored record, read strictly, and nothing put
        // aside as unreadable.
        std::unique_ptr<Voorzieningen> v;
        try {
            v = t.opnieuwGeladen();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        auto leesbaar = [&](const std::string& sleutel, const std::function<void(const Json&)>& lees) {
            QVERIFY2(!v->opslag->lees(sleutel + ".onleesbaar"), sleutel.c_str());
            const auto tekst = v->opslag->lees(sleutel);
            if (!tekst) return;
            try {
                lees(json::leesTekst(*tekst));
            } catch (const JsonLeesFout& e) {
                QFAIL(qPrintable(QString::fromStdString(sleutel + ": " + e.what())));
            }
        };
        auto elk = [](auto leesElement) {
            return [leesElement](const Json& lijst) {
                if (!lijst.is_array()) throw JsonLeesFout("not a list");
                for (const Json& element : lijst)
                    leesElement(element);
            };
        };
        leesbaar(GebruikersProvider::sleutelGebruikers, elk(Gebruiker::fromJson));
        leesbaar(CustomCatalogusProvider::sleutel, elk(KabelSpec::fromJson));
        leesbaar(BoomProvider::lijstSleutel, elk(KabelnetOverzicht::fromJson));
        for (const KabelnetOverzicht& net : v->boom.netten())
            leesbaar(BoomProvider::sleutelVoor(net.id), KabelBoom::fromJson);
        for (const Gebruiker& g : v->gebruikers.gebruikers())
            leesbaar(ProjectenProvider::sleutelVoor(g.id), elk(Project::fromJson));
    }
};

int main(int argc, char** argv) {
    BewaakteApplicatie app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
