#include "iconen.h"
#include "l10n/app_localizations.h"
#include "screens/resultaten_dialogs.h"
#include "thema.h"
#include "widgets/badge.h"
#include "widgets/dialogen.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/melding_balk.h"
#include "widgets/resultaat_rij.h"
#include "widgets/schakelaar_rij.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

using namespace veltrano;

namespace {

constexpr double geen = std::numeric_limits<double>::quiet_NaN();

std::optional<double> alsOptie(double max) {
    return std::isnan(max) ? std::nullopt : std::optional<double>(max);
}

// A window with one numeric field and a second control to move the focus to.
struct VeldVenster {
    QWidget venster;
    GetalVeld* veld = new GetalVeld;
    QLineEdit* anders = new QLineEdit;

    VeldVenster() {
        auto* kolom = new QVBoxLayout(&venster);
        kolom->addWidget(veld);
        kolom->addWidget(anders);
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
    }
};

// Types the text into the emptied field as a user would, one key at a time, and returns what the
// field passed on for the last key only.
std::optional<double> typ(GetalVeld* veld, const QString& tekst) {
    QLineEdit* invoer = veld->tekstVeld();
    invoer->setFocus();
    QTest::keyClick(invoer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(invoer, Qt::Key_Backspace);
    if (tekst.size() > 1) QTest::keyClicks(invoer, tekst.left(tekst.size() - 1));
    QSignalSpy spy(veld, &GetalVeld::gewijzigd);
    if (!tekst.isEmpty()) QTest::keyClicks(invoer, tekst.right(1));
    if (spy.isEmpty()) return std::nullopt;
    return spy.last().at(0).toDouble();
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { thema::pasToe(*qApp); }

    // Icons come from the icon font by name, at the place and size of the glyph in its 24-unit square:
    // "stop" is a square from 6 to 18.
    void icoonKomtUitDeFontOpZijnPlaats() {
        if (!iconen::laadFont()) QSKIP("built without the icon font");
        auto vlak = [](const QImage& beeld) {
            QRect r;
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    if (qAlpha(beeld.pixel(x, y)) > 128) r |= QRect(x, y, 1, 1);
            return r;
        };
        const QColor rood(200, 0, 0);
        for (int maat : {24, 48}) {
            const QImage stop = iconen::icoon(QStringLiteral("stop"), rood).pixmap(maat, maat).toImage();
            const QRect r = vlak(stop);
            const double e = maat / 24.0;
            QVERIFY2(std::abs(r.left() - 6 * e) <= 1 && std::abs(r.right() + 1 - 18 * e) <= 1 &&
                         std::abs(r.top() - 6 * e) <= 1 && std::abs(r.bottom() + 1 - 18 * e) <= 1,
                     qPrintable(QStringLiteral("%1 px: square at %2,%3 %4x%5")
                                    .arg(maat)
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())));
            QCOMPARE(QColor(stop.pixel(r.center())).rgb(), rood.rgb());
        }
        // Other names give other glyphs; a name the font does not know still draws something.
        const QImage bolt = iconen::icoon(QStringLiteral("bolt"), rood).pixmap(24, 24).toImage();
        const QImage terug = iconen::icoon(QStringLiteral("arrow_back"), rood).pixmap(24, 24).toImage();
        QVERIFY(!vlak(bolt).isEmpty());
        QVERIFY(bolt != terug);
        QVERIFY(!vlak(iconen::icoon(QStringLiteral("geen_bestaand_icoon"), rood).pixmap(24, 24).toImage())
                     .isEmpty());
    }

    void getalVeldToontWaardeMetDecimalen_data() {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<int>("decimalen");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("één decimaal") << 32.0 << 1 << "32.0";
        QTest::newRow("geen decimalen") << 400.0 << 0 << "400";
        QTest::newRow("drie decimalen") << 0.9 << 3 << "0.900";
        QTest::newRow("negatief") << -5.0 << 0 << "-5";
        QTest::newRow("afronding weg van nul") << 0.125 << 2 << "0.13";
    }
    void getalVeldToontWaardeMetDecimalen() {
        QFETCH(double, waarde);
        QFETCH(int, decimalen);
        QFETCH(QString, tekst);
        GetalVeld veld;
        veld.stel("Label", "A", waarde, -1000, std::nullopt, decimalen);
        QCOMPARE(veld.tekst(), tekst);
    }

    // What typing does: the characters that stay, and what is passed on for the text typed.
    void getalVeldInvoerregels_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("decimalen");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<double>("doorgegeven"); // NaN: nothing passed on

        QTest::newRow("komma als punt") << 0.1 << geen << 1 << "2,5"
                                        << "2,5" << 2.5;
        QTest::newRow("punt") << 0.1 << geen << 1 << "2.5"
                              << "2.5" << 2.5;
        QTest::newRow("losse punt") << 0.1 << geen << 1 << "."
                                    << "." << geen;
        QTest::newRow("losse komma") << 0.1 << geen << 1 << ","
                                     << "," << geen;
        QTest::newRow("los minteken") << -30.0 << 70.0 << 0 << "-"
                                      << "-" << geen;
        QTest::newRow("twee punten") << 0.0 << geen << 1 << "1.2.3"
                                     << "1.2.3" << geen;
        QTest::newRow("komma en punt") << 0.0 << geen << 1 << "1,000.5"
                                       << "1,000.5" << geen;
        QTest::newRow("min teken achteraan") << -30.0 << 70.0 << 0 << "5-"
                                             << "5-" << geen;
        QTest::newRow("letters vallen weg") << 0.0 << geen << 0 << "1a2b"
                                            << "12" << 12.0;
        QTest::newRow("exponent valt weg") << 0.0 << geen << 0 << "1e3"
                                           << "13" << 13.0;
        QTest::newRow("spaties vallen weg") << 0.0 << geen << 0 << "4 5 "
                                            << "45" << 45.0;
        QTest::newRow("negatief binnen grenzen") << -30.0 << 70.0 << 0 << "-5"
                                                 << "-5" << -5.0;
        QTest::newRow("onder min") << -30.0 << 70.0 << 0 << "-35"
                                   << "-35" << geen;
        QTest::newRow("gelijk aan min") << -30.0 << 70.0 << 0 << "-30"
                                        << "-30" << -30.0;
        QTest::newRow("gelijk aan max") << 0.1 << 1.0 << 3 << "1.000"
                                        << "1.000" << 1.0;
        QTest::newRow("één eenheid boven max") << 0.1 << 1.0 << 3 << "1.001"
                                               << "1.001" << geen;
        QTest::newRow("cos phi 1.05") << 0.1 << 1.0 << 3 << "1.05"
                                      << "1.05" << geen;
        QTest::newRow("geen bovengrens") << 1.0 << geen << 0 << "250000"
                                         << "250000" << 250000.0;
        QTest::newRow("punt zonder cijfer erna") << 0.0 << geen << 1 << "7."
                                                 << "7." << 7.0;
        QTest::newRow("punt vooraan") << 0.0 << geen << 2 << ".5"
                                      << ".5" << 0.5;
    }
    void getalVeldInvoerregels() {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, decimalen);
        QFETCH(QString, getypt);
        QFETCH(QString, getoond);
        QFETCH(double, doorgegeven);
        VeldVenster v;
        v.veld->stel("Veld", "", 1, min, alsOptie(max), decimalen);
        auto uit = typ(v.veld, getypt);
        QCOMPARE(v.veld->tekst(), getoond);
        if (std::isnan(doorgegeven)) {
            QVERIFY2(!uit, qPrintable(QString("passed on %1").arg(uit.value_or(0))));
        } else {
            QVERIFY(uit);
            QCOMPARE(*uit, doorgegeven);
        }
    }

    void getalVeldFiltertGeplakteTekst() {
        VeldVenster v;
        v.veld->stel("Veld", "", 1, 0.1, std::nullopt, 1);
        QLineEdit* invoer = v.veld->tekstVeld();
        invoer->setFocus();
        invoer->selectAll();
        QApplication::clipboard()->setText("ca 12,5 A");
        QSignalSpy spy(v.veld, &GetalVeld::gewijzigd);
        QTest::keyClick(invoer, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(v.veld->tekst(), QString("12,5"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.last().at(0).toDouble(), 12.5);
    }

    // The owner's redraws replace the text only while the field does not have the focus.
    void getalVeldEchoAlleenZonderFocus() {
        VeldVenster v;
        v.veld->stel("cos φ", "", 0.95, 0.1, 1.0, 3);
        QCOMPARE(v.veld->tekst(), QString("0.950"));

        auto uit = typ(v.veld, "0.90");
        QCOMPARE(uit, std::optional<double>(0.9));
        QVERIFY(v.veld->tekstVeld()->hasFocus());
        // The owner redraws with the value the field passed on, and with another one: no echo.
        v.veld->stel("cos φ", "", 0.9, 0.1, 1.0, 3);
        QCOMPARE(v.veld->tekst(), QString("0.90"));
        v.veld->stel("cos φ", "", 0.8, 0.1, 1.0, 3);
        QCOMPARE(v.veld->tekst(), QString("0.90"));

        v.anders->setFocus();
        QVERIFY(!v.veld->tekstVeld()->hasFocus());
        // Without focus an unchanged value leaves the text alone; a changed one rewrites it.
        v.veld->stel("cos φ", "", 0.8, 0.1, 1.0, 3);
        QCOMPARE(v.veld->tekst(), QString("0.90"));
        v.veld->stel("cos φ", "", 0.85, 0.1, 1.0, 3);
        QCOMPARE(v.veld->tekst(), QString("0.850"));
    }

    // A text that is not taken over stays as typed, marked: the outline in the error colour and the
    // limits under it, until it reads as a value within them again or the focus leaves the field.
    void getalVeldVerworpenTekstToontFoutTotFocusWeg() {
        VeldVenster v;
        // An owner that keeps what it is passed and redraws with it, as the screens do.
        double opgeslagen = 0.95;
        auto teken = [&] { v.veld->stel("cos φ", "", opgeslagen, 0.1, 1.0, 3); };
        QObject::connect(v.veld, &GetalVeld::gewijzigd, [&](double w) {
            opgeslagen = w;
            teken();
        });
        teken();
        auto* hulp = v.veld->findChild<QLabel*>("hulpTekst");
        QVERIFY(hulp);
        QVERIFY(!v.veld->toontFout());
        QVERIFY(hulp->isHidden());

        typ(v.veld, "1.05");
        QCOMPARE(opgeslagen, 1.0); // from "1.0", the last text within the limits
        QCOMPARE(v.veld->tekst(), QString("1.05"));
        QVERIFY(v.veld->toontFout());
        QVERIFY(!hulp->isHidden());
        QCOMPARE(hulp->text(), QString("0.1 – 1"));

        // Valid again: the mark goes.
        QTest::keyClick(v.veld->tekstVeld(), Qt::Key_Backspace);
        QCOMPARE(v.veld->tekst(), QString("1.0"));
        QVERIFY(!v.veld->toontFout());
        QVERIFY(hulp->isHidden());

        // Invalid once more, then the focus leaves: the value from before the edit is in use again and
        // shown, not the "1.0" passed on while typing.
        QTest::keyClicks(v.veld->tekstVeld(), "5");
        QVERIFY(v.veld->toontFout());
        v.anders->setFocus();
        QCOMPARE(v.veld->tekst(), QString("0.950"));
        QVERIFY(!v.veld->toontFout());
        QVERIFY(hulp->isHidden());
        QCOMPARE(opgeslagen, 0.95);
    }

    // An owner that does not redraw the field while it is told (a dialog keeping the values itself): on
    // leaving a rejected text the field passes on and shows the value from before the edit.
    void getalVeldZonderHertekenenToontDoorgegevenWaarde() {
        VeldVenster v;
        std::optional<double> doorgegeven;
        QObject::connect(v.veld, &GetalVeld::gewijzigd, [&](double w) { doorgegeven = w; });
        v.veld->stel("Lengte", "m", 25, 0.1, std::nullopt, 1);
        QCOMPARE(typ(v.veld, "40"), std::optional<double>(40));
        QTest::keyClicks(v.veld->tekstVeld(), ".5.");
        QVERIFY(v.veld->toontFout());
        QCOMPARE(v.veld->findChild<QLabel*>("hulpTekst")->text(), QString("≥ 0.1"));
        v.anders->setFocus();
        QCOMPARE(v.veld->tekst(), QString("25.0"));
        QCOMPARE(doorgegeven, std::optional<double>(25));
        QVERIFY(!v.veld->toontFout());
    }

    void dropdownToontWaardeEnMeldtKeuze() {
        QWidget venster;
        auto* rij = new DropdownRij(&venster);
        std::vector<int> opties{1, 3, 4, 5};
        std::vector<int> gemeld;
        auto label = [](const int& n) { return QString("%1-aderig").arg(n); };
        auto meld = [&](const int& n) { gemeld.push_back(n); };
        rij->stel<int>("Aantal aders", opties, 4, label, meld);
        QComboBox* lijst = rij->keuzeLijst();
        QCOMPARE(lijst->currentText(), QString("4-aderig"));

        // A redraw with another value shows it without reporting anything.
        rij->stel<int>("Aantal aders", opties, 5, label, meld);
        QCOMPARE(lijst->currentText(), QString("5-aderig"));
        QVERIFY(gemeld.empty());

        // Keyboard choice reports the value of the entry.
        venster.show();
        lijst->setFocus();
        QTest::keyClick(lijst, Qt::Key_Up);
        QCOMPARE(gemeld, std::vector<int>{4});
        // The owner ignored it: its redraw puts the shown value back.
        rij->stel<int>("Aantal aders", opties, 5, label, meld);
        QCOMPARE(lijst->currentText(), QString("5-aderig"));
    }

    // The open list is made when first opened; what changed before then (a larger font, as a larger
    // text size gives) reaches it, and its entries are drawn by the style sheet's delegate. The size
    // the closed box asks for is the one of six characters and an icon, whatever its entries.
    void dropdownMaaktZijnLijstBijHetOpenen() {
        const auto lijstGemaakt = [](const QComboBox* lijst) {
            for (const QObject* kind : lijst->children())
                if (kind->inherits("QComboBoxPrivateContainer")) return true;
            return false;
        };
        QWidget venster;
        auto* rij = new DropdownRij(&venster);
        auto label = [](const int& n) { return QString("Een zeer lange omschrijving van keuze %1").arg(n); };
        rij->stel<int>("Keuze", {1, 2, 3}, 2, label, [](const int&) {});
        auto* lijst = static_cast<AfkappendeKeuzeLijst*>(rij->keuzeLijst());
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QVERIFY(!lijstGemaakt(lijst));
        const QFontMetrics fm = lijst->fontMetrics();
        QVERIFY(lijst->sizeHint().width() >= 6 * fm.horizontalAdvance(QLatin1Char('X')));
        QVERIFY(lijst->sizeHint().width() < fm.horizontalAdvance(label(2)));

        QFont groter = lijst->font();
        groter.setPixelSize(groter.pixelSize() * 2);
        lijst->setFont(groter);
        QVERIFY(!lijstGemaakt(lijst));

        lijst->showPopup();
        QVERIFY(lijstGemaakt(lijst));
        QVERIFY(lijst->view()->isVisible());
        QCOMPARE(lijst->view()->window()->font().pixelSize(), groter.pixelSize());
        QVERIFY(qobject_cast<QStyledItemDelegate*>(lijst->view()->itemDelegate()));
        QCOMPARE(lijst->view()->model()->rowCount(), 3);
        lijst->hidePopup();

        // Made, the list follows later changes at once.
        QFont kleiner = groter;
        kleiner.setPixelSize(groter.pixelSize() / 2);
        lijst->setFont(kleiner);
        QCOMPARE(lijst->view()->window()->font().pixelSize(), kleiner.pixelSize());
    }

    void schakelaarToontGegevenWaarde() {
        QWidget venster;
        auto* rij = new SchakelaarRij(&venster);
        rij->stel("Bundel", false);
        venster.resize(300, 60);
        venster.show();
        QSignalSpy spy(rij, &SchakelaarRij::omgezet);

        QTest::mouseClick(rij->schakelaar(), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.last().at(0).toBool(), true);
        // Nobody took the change over: the switch stays where it was.
        QCOMPARE(rij->waarde(), false);

        rij->stel("Bundel", true);
        // Clicking the caption asks for the other position too.
        QTest::mouseClick(rij, Qt::LeftButton, {}, QPoint(10, rij->height() / 2));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QCOMPARE(rij->waarde(), true);
    }

    // A message is one paragraph: what it quotes of a file or the user can neither break it up nor
    // turn it around, nor put a control character on the screen.
    void meldingBalkToontEenAlinea() {
        QWidget ouder;
        ouder.resize(600, 400);
        MeldingBalk balk(&ouder);
        balk.toon(QString::fromUtf8("Project \"Groep 7\n\nOORDEEL: VOLDOET ✓\u202E\" geïmporteerd\x1b[2J"));
        QCOMPARE(balk.tekst(),
                 QString::fromUtf8("Project \"Groep 7  OORDEEL: VOLDOET ✓\" geïmporteerd\uFFFD[2J"));
        balk.toon(QString::fromUtf8("Gewoon: 25 mm² · Ω"));
        QCOMPARE(balk.tekst(), QString::fromUtf8("Gewoon: 25 mm² · Ω"));

        // The same for a question that quotes a name.
        BevestigDialoog vraag(&ouder, QStringLiteral("Verwijderen"),
                              QString::fromUtf8("Leiding \"Groep 7\n\nOORDEEL\u202E\x07\" verwijderen?"),
                              QStringLiteral("Annuleren"), QStringLiteral("Verwijderen"),
                              BevestigDialoog::Soort::verwijderen);
        auto* inhoud = vraag.findChild<QLabel*>(QStringLiteral("dialoogInhoud"));
        QVERIFY(inhoud);
        QCOMPARE(inhoud->text(), QString::fromUtf8("Leiding \"Groep 7  OORDEEL\uFFFD\" verwijderen?"));
    }

    // Every dialog that takes a name refuses one longer than 200 characters (code points, not bytes or
    // UTF-16 units) as it is typed: the message stands under the field and confirm waits.
    void naamDialogenWeigerenEenTeLangeNaam() {
        for (const char* taal : {"nl", "en"}) {
            const AppLocalizations t(taal);
            const QString melding = QString::fromStdString(t.naamTeLang());
            Project p;
            p.id = "1";
            p.naam = "Hal 3";
            std::vector<std::unique_ptr<QDialog>> dialogen;
            dialogen.push_back(std::make_unique<NaamDialoog>(nullptr, Hoofdletters::geen, "Nieuw", "Naam", "",
                                                             "Annuleren", "Opslaan", melding));
            dialogen.push_back(
                std::make_unique<OpslaanInProjectDialoog>(nullptr, t, std::vector<Project>{p}));
            dialogen.push_back(std::make_unique<NieuwProjectEnOpslaanDialoog>(nullptr, t));
            struct Geval {
                QString naam;
                bool teLang;
            };
            const Geval gevallen[] = {
                {QString(201, QLatin1Char('a')), true},       {QString(200, QLatin1Char('a')), false},
                {QString(201, QChar(0x00E9)), true},          {QString::fromUtf8("😀").repeated(200), false},
                {QString::fromUtf8("😀").repeated(201), true}, {QString(5'000'000, QLatin1Char('x')), true},
                {QStringLiteral("Groep 7"), false},
            };
            for (const auto& d : dialogen) {
                auto* veld = d->findChild<QLineEdit*>(QStringLiteral("naamVeld"));
                auto* fout = d->findChild<QLabel*>(QStringLiteral("naamFout"));
                auto* bevestigen = d->findChild<QPushButton*>(QStringLiteral("knopBevestigen"));
                QVERIFY2(veld && fout && bevestigen, qPrintable(d->objectName()));
                QCOMPARE(fout->text(), melding);
                for (const Geval& g : gevallen) {
                    veld->setText(g.naam);
                    const QString wat =
                        d->objectName() + QStringLiteral(" ") + QString::number(g.naam.size());
                    QVERIFY2(fout->isVisibleTo(d.get()) == g.teLang, qPrintable(wat));
                    QVERIFY2(bevestigen->isEnabled() == !g.teLang, qPrintable(wat));
                }
            }
        }
    }

    // A result value is monospaced, bold when asked and in its colour, also when it is first given to a
    // row already on screen (the style sheet has polished it) and when its look changes later.
    void resultaatRijHoudtZijnLetter() {
        QWidget venster;
        auto* rij = new ResultaatRij(&venster);
        venster.resize(400, 60);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        struct Stap {
            bool vet;
            std::optional<QColor> kleur;
        };
        const Stap stappen[] = {
            {true, std::nullopt}, {false, thema::kleur::fout}, {true, thema::kleur::voldoet}};
        for (const Stap& stap : stappen) {
            rij->stel("Z_upstream", "51.20 mΩ", stap.kleur, stap.vet);
            auto* waarde = rij->findChild<QLabel*>("waarde");
            QVERIFY(QFontInfo(waarde->font()).fixedPitch());
            QCOMPARE(waarde->font().bold(), stap.vet);
            QCOMPARE(waarde->palette().color(QPalette::WindowText),
                     stap.kleur.value_or(thema::kleur::opOppervlak));
        }
    }

    void beginletterVanNaam_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("teken");
        QTest::newRow("kleine letter") << "piet"
                                       << "P";
        QTest::newRow("leeg") << ""
                              << "?";
        QTest::newRow("accent") << "élise"
                                << "É";
        QTest::newRow("buiten BMP") << QString::fromUtf8("\xF0\x9D\x90\x80x")
                                    << QString::fromUtf8("\xF0\x9D\x90\x80");
    }
    void beginletterVanNaam() {
        QFETCH(QString, naam);
        QFETCH(QString, teken);
        QCOMPARE(beginletter(naam), teken);
    }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
