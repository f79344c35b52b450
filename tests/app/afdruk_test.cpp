#include "berekening/netwerk_controle.h"
#include "berekening/netwerk_rapport.h"
#include "klok.h"
#include "models/project.h"
#include "netwerk_voorbeeld.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "rapport_afdruk.h"
#include "rapport_uitvoer.h"
#include "screens/boom_screen.h"
#include "screens/project_detail_screen.h"
#include "screens/resultaten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "util/bestandsnaam.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <unistd.h>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// Sunday 8 March 2026, 14:05.
const LokaleTijd nu = std::chrono::local_days{std::chrono::year{2026} / 3 / 8} + std::chrono::hours{14} +
                      std::chrono::minutes{5};

// A circuit whose report has every optional section and long messages: buried with a daily profile,
// third harmonics, a bundle, a fault current, a protective device, and a forced cross-section far too
// small for the current and the length.
const Invoer volledig = Invoer{}.copyWith(
    {.stroomA = 40,
     .lengteM = 180,
     .legging = Leggingswijze::d1,
     .bundel = BundelConfig{3, 2, 0},
     .kortsluitstroomA = 6000,
     .beveiligingType = BeveiligingType::gg1,
     .beveiligingWaarde = 63,
     .derdeHarmonischePct = 40,
     .forceerDoorsnedemm2 = 2.5,
     .cyclischProfiel = std::vector<double>{0.3, 0.3, 0.3, 0.3, 0.3, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0,
                                            1.0, 1.0, 1.0, 0.9, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.3}});

const Invoer enkelfase = Invoer{}.copyWith(
    {.systeem = Systeemtype::ac1Fase, .spanningV = 230, .stroomA = 10, .lengteM = 20, .aantalAders = 3});

// A project name that is longer than a printed line, with characters a file name cannot hold.
const std::string langeProjectnaam =
    "Nieuwbouw distributiecentrum: hal 2/3 met laadperrons, sprinklerpompen en de verlichting van het "
    "buitenterrein aan de noordzijde \"fase 1\"";

QString normaal(const QString& tekst) {
    return tekst.simplified();
}

// The right edge of every word on every page, against the page width, from pdftotext's bounding boxes:
// the rightmost edge found and the width, in points.
std::pair<double, double> rechterRand(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {0, 0};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    double breedte = 0, rand = 0;
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression woord(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    if (auto m = pagina.match(html); m.hasMatch()) breedte = m.captured(1).toDouble();
    for (auto it = woord.globalMatch(html); it.hasNext();)
        rand = std::max(rand, it.next().captured(1).toDouble());
    return {rand, breedte};
}

// The width in points of the first word of the PDF made of "─" rules, from pdftotext's bounding boxes.
double lijnBreedte(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return 0;
    static const QRegularExpression lijn(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>─+</word>"));
    const auto m = lijn.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0;
}

// Writes `rapport` as a PDF into `map` and gives its path.
QString schrijfPdf(const QTemporaryDir& map, const QString& naam, const QString& rapport) {
    const QString pad = map.filePath(naam);
    const QByteArray inhoud = afdruk::pdf(
        rapport, {QStringLiteral("Marieke"), {}, QStringLiteral("08-03-2026")}, naam, AppLocalizations("nl"));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size()) return {};
    return pad;
}

// Checks a PDF of `rapport`: every non-empty report line is in the text (white space normalised; a
// broken line reads on across its pieces), every page has the header and its own footer.
bool controleerPdf(const QString& pdf, const QString& rapport, const QStringList& kopDelen,
                   const std::function<QString(int, int)>& voet, int& aantalPaginas) {
    const QStringList paginas = paginasVan(pdf);
    VELTRANO_VEREIST(!paginas.isEmpty(), qPrintable(pdf));
    aantalPaginas = static_cast<int>(paginas.size());
    QString alles;
    for (int i = 0; i < paginas.size(); ++i) {
        const QString pagina = normaal(paginas[i]);
        for (const QString& deel : kopDelen)
            VELTRANO_VEREIST(pagina.contains(normaal(deel)),
                             qPrintable(QStringLiteral("page %1 lacks %2").arg(i + 1).arg(deel)));
        const QString onder = voet(i + 1, static_cast<int>(paginas.size()));
        VELTRANO_VEREIST(
            pagina.endsWith(onder),
            qPrintable(
                QStringLiteral("page %1 does not end with %2: …%3").arg(i + 1).arg(onder, pagina.right(60))));
        alles += pagina + QLatin1Char(' ');
        // A section title is never left at the bottom of a page: the rules of "─" around titles and
        // column headings are never among the last two lines above the footer.
        if (i + 1 < paginas.size()) {
            QStringList lijnen = paginas[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            lijnen.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
            for (const QString& l : lijnen.mid(lijnen.size() - 3, 2))
                VELTRANO_VEREIST(!l.contains(QString(8, QChar(0x2500))),
                                 qPrintable(QStringLiteral("page %1 ends in a title: %2")
                                                .arg(i + 1)
                                                .arg(lijnen.join('\n').right(300))));
        }
    }
    for (const QString& regel : rapport.split(QLatin1Char('\n'))) {
        if (regel.trimmed().isEmpty()) continue;
        VELTRANO_VEREIST(alles.contains(normaal(regel)), qPrintable(QStringLiteral("missing: ") + regel));
    }
    // Nothing is drawn past the right margin (18 mm, about 51 points).
    const auto [rand, breedte] = rechterRand(pdf);
    VELTRANO_VEREIST(breedte > 0 && rand > 0, "no word boxes");
    VELTRANO_VEREIST(rand <= breedte - 48,
                     qPrintable(QStringLiteral("text reaches %1 of %2 pt").arg(rand).arg(breedte)));
    return true;
}

class App : public TestApp {
public:
    explicit App(const char* taal, const std::function<void(Voorzieningen&)>& verder = {},
                 QSize maat = {1300, 860})
        : TestApp(
              [&](Voorzieningen& v) {
                  v.gebruikers.maakGebruiker("Marieke");
                  v.taal.setLocale(taal);
                  if (verder) verder(v);
              },
              maat) {
        venster().omgeving().klok = [] { return Tijdstip{0, nu}; };
        // No test ever opens a real file or print dialog.
        omg().bestandKeuze = [](bestand::Richting, const QString&) { return QString(); };
        omg().printerKeuze = [](QPrinter&) { return false; };
    }

    QString melding() { return venster().melding().tekst(); }
    Omgeving& omg() { return venster().omgeving(); }

    // Answers the file dialog with `pad`, and keeps the name it proposed.
    void antwoordMet(const QString& pad, QString* voorgesteld = nullptr) {
        omg().bestandKeuze = [pad, voorgesteld](bestand::Richting, const QString& voorstel) {
            if (voorgesteld) *voorgesteld = QFileInfo(voorstel).fileName();
            return pad;
        };
    }
};

// A drawing of a fixed number of pages that writes "TEKENING n" into each, and remembers what the
// paging asked of it.
class ProefTekening : public afdruk::TekeningPaginas {
public:
    explicit ProefTekening(int paginas) : paginas_(paginas) {}
    int aantalPaginas(const QSizeF& vlak) const override {
        gevraagd = vlak;
        return paginas_;
    }
    void tekenPagina(QPainter& p, int pagina, const QRectF& vlak) const override {
        getekend.push_back(pagina);
        vlakken.push_back(vlak);
        QFont letter = p.font();
        letter.setPixelSize(12); // logical pixels, as the drawing's units are
        p.setFont(letter);
        p.drawText(QPointF(vlak.left(), vlak.center().y()), QStringLiteral("TEKENING %1").arg(pagina + 1));
    }
    mutable QSizeF gevraagd;
    mutable std::vector<int> getekend;
    mutable std::vector<QRectF> vlakken;

private:
    int paginas_;
};

// Writes the report in two parts with the drawing between them as a PDF into `map`; its path.
QString schrijfPdf(const QTemporaryDir& map, const QString& naam, const afdruk::Inhoud& inhoud) {
    const QString pad = map.filePath(naam);
    const QByteArray pdf = afdruk::pdf(inhoud, {QStringLiteral("Marieke"), QStringLiteral("Hal 3"), {}}, naam,
                                       AppLocalizations("nl"));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(pdf) != pdf.size()) return {};
    return pad;
}

// The projects store holds one project with the given calculations.
void zetProject(Voorzieningen& v, const std::string& naam,
                const std::vector<std::pair<std::string, Invoer>>& lijst) {
    const std::string id = v.projecten.maakProject(naam);
    for (const auto& [berekening, invoer] : lijst)
        v.projecten.voegBerekeningToe(id, berekening, invoer);
}

ProjectDetailScreen* openEersteProject(App& app) {
    const std::string id = app.v().projecten.projecten().at(0).id;
    app.venster().navigator().push(new ProjectDetailScreen(app.omg(), id));
    return qobject_cast<ProjectDetailScreen*>(app.venster().navigator().bovenste());
}

} // namespace

class AfdrukTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { thema::pasToe(*qApp); }

    // ---- layout ----

    // Titles between rules, headings that open a block, and the rules and first rows with them.
    void rollenVanRegels_data() {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QString>("houdBij"); // per line: 1 when a page must not end after it
        QTest::addColumn<QString>("titel");   // per line: 1 when printed bold
        const QString streep(64, QChar(0x2500));
        const QString dubbel(64, QChar(0x2550));
        const QString is(64, QLatin1Char('='));
        QTest::newRow("section head")
            << QStringList{"Status   VOLDOET", "", streep, "2. KABEL", streep, "Type  x", "Doorsnede  2.5",
                           "Geleider  Cu",     ""}
            << "001111100"
            << "000100000";
        QTest::newRow("report title block") << QStringList{"VELTRANOSRAPPORT",
                                                           "Norm : IEC",
                                                           "Datum: 08-03-2026",
                                                           is,
                                                           "",
                                                           streep,
                                                           "1. INVOER",
                                                           streep,
                                                           "Systeemtype  3-fase",
                                                           "Spanning  400 V"}
                                            << "1110011110"
                                            << "1000001000";
        QTest::newRow("verdict, errors, footer") << QStringList{"",
                                                                is,
                                                                "EINDOORDEEL: CONTROLES GEFAALD",
                                                                is,
                                                                "",
                                                                "FOUTEN:",
                                                                "  • te dun",
                                                                "  • te lang",
                                                                "",
                                                                "Berekend met: Veltrano"}
                                                 << "0111111000"
                                                 << "0010010000";
        // The verdict keeps both lists after it; the footer line after them stands on its own.
        QTest::newRow("verdict with errors and warnings")
            << QStringList{is,         "EINDOORDEEL: CONTROLES GEFAALD",
                           is,         "",
                           "FOUTEN:",  "  • te dun",
                           "",         "WAARSCHUWINGEN:",
                           "  ⚠ warm", "  ⚠ lang",
                           "",         "Berekend met: Veltrano"}
            << "111111111000"
            << "010010010000";
        // A verdict between single rules is a section title: its block ends at the empty line.
        QTest::newRow("section title before a list")
            << QStringList{streep, "7. KORTSLUIT", streep, "", "FOUTEN:", "  • te dun", ""} << "1100100"
            << "0100100";
        QTest::newRow("project: summary end and the name above a report")
            << QStringList{"2  Aanvoer   ✓", dubbel, "", "1. Aanvoer", "VELTRANOSRAPPORT", "Norm : IEC",
                           "Datum: x",       is,     ""}
            << "100111100"
            << "000100000";
        QTest::newRow("block heading without a rule")
            << QStringList{"", "Belastingsprofiel I/Imax per uur:", "  Uur  0– 5:  0.30",
                           "  Uur  6–11:  0.60", ""}
            << "01100"
            << "01000";
        // Under a title, a list of headings ending in a colon, each with its messages: the first
        // straight under the rule is a heading as much as the others.
        QTest::newRow("headings under a title")
            << QStringList{streep,   "LEIDINGEN DIE FALEN", streep, "Aanvoer:", "  • te dun", "",
                           "Sub 1:", "  • te lang",         ""}
            << "111100100"
            << "010100100";
        // A lower-case line after an empty line is a row, not a heading.
        QTest::newRow("plain rows") << QStringList{"", "Formule eindtemperatuur:  ΔT = c",
                                                   "Eindtemperatuur  70.0 °C"}
                                    << "000"
                                    << "000";
    }
    void rollenVanRegels() {
        QFETCH(QStringList, regels);
        QFETCH(QString, houdBij);
        QFETCH(QString, titel);
        QString houdBijGekregen, titelGekregen;
        for (const afdruk::RegelRol& rol : afdruk::rollen(regels)) {
            houdBijGekregen += rol.houdBijVolgende ? QLatin1Char('1') : QLatin1Char('0');
            titelGekregen += rol.titel ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(houdBijGekregen, houdBij);
        QCOMPARE(titelGekregen, titel);
    }

    // Long lines are broken at blanks into pieces that fit, continued under the text they belong to.
    void breekLangeRegelsAf_data() {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QStringList>("stukken");
        QTest::newRow("fits") << "Spanning  400 V" << 20 << QStringList{"Spanning  400 V"};
        QTest::newRow("bullet") << "  • de kabel is te dun voor de stroom" << 20
                                << QStringList{"  • de kabel is te", "    dun voor de", "    stroom"};
        QTest::newRow("padded label")
            << "Toelichting    M > 1 betekent hogere stroom" << 32
            << QStringList{"Toelichting    M > 1 betekent", "               hogere stroom"};
        QTest::newRow("label with a colon")
            << "Project   : Nieuwbouw van hal twee en drie" << 30
            << QStringList{"Project   : Nieuwbouw van hal", "            twee en drie"};
        QTest::newRow("no blank to break at")
            << "abcdefghijklmnopqrstuvwxyz" << 10
            << QStringList{"abcdefghij", "    klmnop", "    qrstuv", "    wxyz"};
        QTest::newRow("plain text") << "eenvoudige tekst zonder kolommen" << 15
                                    << QStringList{"eenvoudige", "    tekst", "    zonder", "    kolommen"};
    }
    void breekLangeRegelsAf() {
        QFETCH(QString, regel);
        QFETCH(int, breedte);
        QFETCH(QStringList, stukken);
        const QStringList gekregen =
            afdruk::breekAf(regel, [breedte](const QString& s) { return s.size() <= breedte; });
        QCOMPARE(gekregen, stukken);
    }

    // Pages end before a line that must stay with the next, never start with empty lines, and a chain
    // longer than a page is broken where the page is full.
    void verdeelOverPaginas_data() {
        QTest::addColumn<QString>(
            "regels"); // per line: '.' plain, 'k' stays with the next, ' ' empty, '2' two high
        QTest::addColumn<int>("perPagina");
        QTest::addColumn<QString>("paginas"); // begin-end pairs
        QTest::newRow("all on one page") << "...." << 4 << "0-4";
        QTest::newRow("plain break") << "......" << 4 << "0-4 4-6";
        QTest::newRow("title moves down") << "...kk.." << 4 << "0-3 3-7";
        QTest::newRow("empty lines at the top dropped") << "....  .." << 4 << "0-4 6-8";
        QTest::newRow("broken line stays whole") << "...2." << 4 << "0-3 3-5";
        QTest::newRow("chain longer than a page") << "kkkkkk." << 4 << "0-4 4-7";
        QTest::newRow("line taller than a page") << ".9." << 4 << "0-1 1-2 2-3";
        QTest::newRow("empty report") << "" << 4 << "0-0";
    }
    void verdeelOverPaginas() {
        QFETCH(QString, regels);
        QFETCH(int, perPagina);
        QFETCH(QString, paginas);
        std::vector<afdruk::RegelMaat> maten;
        for (QChar c : regels) {
            afdruk::RegelMaat m;
            m.leeg = c == QLatin1Char(' ');
            m.houdBijVolgende = c == QLatin1Char('k');
            if (c.isDigit()) m.hoogte = c.digitValue();
            maten.push_back(m);
        }
        QStringList gekregen;
        for (const afdruk::Pagina& p : afdruk::verdeel(maten, perPagina))
            gekregen << QStringLiteral("%1-%2").arg(p.begin).arg(p.eind);
        QCOMPARE(gekregen.join(QLatin1Char(' ')), paginas);
    }

    // Wherever the page ends, the verdict is printed on the page of the errors and warnings after it.
    void eindoordeelBijZijnFouten() {
        const QString is(64, QLatin1Char('='));
        const QString streep(64, QChar(0x2500));
        const QStringList slot{is,
                               QStringLiteral("EINDOORDEEL: CONTROLES GEFAALD"),
                               is,
                               QString(),
                               QStringLiteral("FOUTEN:"),
                               QStringLiteral("  • Spanningsval 4.20 % > 3.0 %"),
                               QStringLiteral("  • Kortsluitvastheid onvoldoende"),
                               QString(),
                               QStringLiteral("WAARSCHUWINGEN:"),
                               QStringLiteral("  ⚠ Laatste waarschuwing"),
                               QString(),
                               QStringLiteral("Berekend met: Veltrano")};
        QTemporaryDir map;
        int verschoven = 0;
        // From a verdict well up the first page to one well past its end, one line at a time.
        for (int rijen = 40; rijen <= 80; ++rijen) {
            QStringList regels{streep, QStringLiteral("6. TEMPERATUUR"), streep};
            for (int r = 0; r < rijen; ++r)
                regels << QStringLiteral("Rij %1                    %2 °C").arg(r).arg(r + 30);
            regels << QString() << slot;
            const QString pad = schrijfPdf(map, QStringLiteral("eind%1.pdf").arg(rijen), regels.join('\n'));
            QVERIFY(!pad.isEmpty());
            const QStringList paginas = paginasVan(pad);
            QVERIFY(!paginas.isEmpty());
            const auto pagina = std::find_if(paginas.begin(), paginas.end(), [](const QString& p) {
                return p.contains(QStringLiteral("EINDOORDEEL"));
            });
            QVERIFY2(pagina != paginas.end(), qPrintable(QString::number(rijen)));
            for (const QString& deel :
                 {QStringLiteral("FOUTEN:"), QStringLiteral("Kortsluitvastheid onvoldoende"),
                  QStringLiteral("WAARSCHUWINGEN:"), QStringLiteral("Laatste waarschuwing")})
                QVERIFY2(pagina->contains(deel),
                         qPrintable(QStringLiteral("%1 rows: %2").arg(rijen).arg(deel)));
            // The rows ended on the first page, the verdict went on to the next with its lists.
            if (pagina != paginas.begin() &&
                paginas.front().contains(QStringLiteral("Rij %1 ").arg(rijen - 1)))
                ++verschoven;
        }
        // The range crosses the end of the first page, so some verdicts had to move.
        QVERIFY(verschoven > 0);
    }

    // A line much longer than the report's rules wraps; the report keeps the size its rules fit at.
    void langeRegelBreektAfInPlaatsVanKleiner() {
        const QString streep(64, QChar(0x2500));
        QStringList regels{streep, QStringLiteral("1. INVOER"), streep, QStringLiteral("Spanning   400 V")};
        QTemporaryDir map;
        const QString kort = schrijfPdf(map, QStringLiteral("kort.pdf"), regels.join('\n'));
        regels << QStringLiteral("Naam       ") + QString::fromUtf8(langeProjectnaam) +
                      QStringLiteral(" en meer");
        const QString lang = schrijfPdf(map, QStringLiteral("lang.pdf"), regels.join('\n'));
        QVERIFY(!kort.isEmpty() && !lang.isEmpty());
        const double breedte = lijnBreedte(kort);
        QVERIFY(breedte > 100);
        QVERIFY2(std::abs(lijnBreedte(lang) - breedte) < 0.5,
                 qPrintable(QStringLiteral("%1 against %2 pt").arg(lijnBreedte(lang)).arg(breedte)));
        int paginas = 0;
        QVERIFY(controleerPdf(
            lang, regels.join('\n'), {QStringLiteral("Marieke")},
            [](int n, int m) { return QStringLiteral("pagina %1 van %2").arg(n).arg(m); }, paginas));
    }

    // The message that the PDF was saved stands clear of the button that saved it, also where the
    // button is at the bottom of a narrow window, under the message's usual place.
    void meldingLaatPdfKnopVrij() {
        App app("nl", {}, {420, 700});
        app.berekening().berekenMet(enkelfase);
        app.home()->kiesTab(1);
        auto* scherm = app.home()->resultatenScreen();
        auto* vak = scherm->findChild<QScrollArea*>("resultatenScroll");
        vak->verticalScrollBar()->setValue(vak->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        auto* knop = scherm->findChild<QPushButton*>("knopPdf");
        QWidget* ouder = app.venster().melding().parentWidget();
        const QRect knopVak(knop->mapTo(ouder, QPoint()), knop->size());
        // The button is in view, in the lowest fifth of the window.
        QVERIFY(ouder->rect().contains(knopVak));
        QVERIFY2(knopVak.top() > ouder->height() * 4 / 5, qPrintable(QString::number(knopVak.top())));

        QTemporaryDir map;
        app.antwoordMet(map.filePath(QStringLiteral("r.pdf")));
        knop->setFocus();
        knop->click();
        QCOMPARE(app.melding(), QStringLiteral("PDF opgeslagen: r.pdf"));
        const QRect balk = app.venster().melding().geometry();
        QVERIFY(app.venster().melding().isVisible());
        QVERIFY2(!balk.intersects(knopVak), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                           .arg(balk.x())
                                                           .arg(balk.y())
                                                           .arg(balk.width())
                                                           .arg(balk.height())));
        QVERIFY(ouder->rect().contains(balk));
    }

    void voorgesteldeNaam() {
        QCOMPARE(rapport_uitvoer::voorgesteldeBestandsnaam(QStringLiteral("Hal 2/3: verlichting"), nu),
                 QStringLiteral("Hal 2-3- verlichting 2026-03-08.pdf"));
        QCOMPARE(rapport_uitvoer::voorgesteldeBestandsnaam(QStringLiteral(" . "), nu),
                 QStringLiteral("2026-03-08.pdf"));
        QCOMPARE(rapport_uitvoer::voorgesteldeBestandsnaam(
                     QString::fromUtf8("Groep 7\n\nOORDEEL\u202E\x1b[2J\u2066fdp.exe"), nu),
                 QStringLiteral("Groep 7 OORDEEL-[2Jfdp.exe 2026-03-08.pdf"));
    }

    // The names in the page header and the document's title are on one line and steer nothing: the
    // report of a forged name cannot be made to look like another.
    void kopZonderStuurtekens() {
        App app("nl", [](Voorzieningen& v) {
            v.gebruikers.hernoemGebruiker(*v.gebruikers.actieveGebruikerId(), "Marieke\n\u202Eb");
        });
        const rapport_uitvoer::Rapport r =
            rapport_uitvoer::maak(app.omg(), "rapport\n", QString::fromUtf8("Hal\r\n3\u2066"),
                                  QString::fromUtf8("Groep 7\n\nOORDEEL: VOLDOET\x1b"), nu);
        QCOMPARE(r.kop.profiel, QStringLiteral("Marieke b"));
        QCOMPARE(r.kop.project, QStringLiteral("Hal  3"));
        QCOMPARE(r.naam, QString::fromUtf8("Groep 7  OORDEEL: VOLDOET\uFFFD"));
        QCOMPARE(r.tekst, QStringLiteral("rapport\n"));
    }

    // A drawing's pages go between the report's two parts, each part starting on a page of its own,
    // and the page numbers count them all; without a drawing the parts run on as one text.
    void tekeningTussenDeDelen() {
        const std::vector<Resultaten> resultaten = test::drieNiveausResultaten();
        const NetwerkRapport rapport = netwerkRapport(
            test::drieNiveausNet(), test::drieNiveausPointers(resultaten), AppLocalizations("nl"), nu);
        const QString voor = qs(rapport.titelblok);
        const QString na = qs(rapport.rest);
        QTemporaryDir map;
        const ProefTekening tekening(2);
        const QString pad = schrijfPdf(map, QStringLiteral("met.pdf"), {voor, na, &tekening});
        QVERIFY(!pad.isEmpty());
        QCOMPARE(tekening.getekend, (std::vector<int>{0, 1}));
        // The drawing gets the area between the header and the footer, the same on each of its pages.
        QCOMPARE(tekening.vlakken.size(), 2u);
        QCOMPARE(tekening.vlakken[0].size(), tekening.gevraagd);
        // In logical pixels: the width of A4 within its margins, 174 mm.
        QVERIFY(qAbs(tekening.gevraagd.width() - 174 / 25.4 * afdruk::TekeningPaginas::eenhedenPerInch) < 1);
        QCOMPARE(tekening.vlakken[1], tekening.vlakken[0]);

        int paginas = 0;
        QVERIFY(controleerPdf(
            pad, voor + na, {QStringLiteral("Marieke"), QStringLiteral("Hal 3")},
            [](int n, int m) { return QStringLiteral("pagina %1 van %2").arg(n).arg(m); }, paginas));
        QCOMPARE(paginas, 4);
        const QStringList tekst = paginasVan(pad);
        // The title block alone on the first page, the drawing's pages next, then the rest.
        QVERIFY(tekst[0].contains(QStringLiteral("KABELNET RAPPORT")));
        QVERIFY(tekst[0].contains(QStringLiteral("Max. ΔU vanaf de bron")));
        QVERIFY(!tekst[0].contains(QStringLiteral("KABELSCHEMA")));
        QVERIFY(!tekst[0].contains(QStringLiteral("TEKENING")));
        QVERIFY(tekst[1].contains(QStringLiteral("TEKENING 1")));
        QVERIFY(tekst[2].contains(QStringLiteral("TEKENING 2")));
        for (int i : {1, 2})
            QVERIFY(!tekst[i].contains(QStringLiteral("KABEL")));
        QVERIFY(tekst[3].contains(QStringLiteral("KABELSCHEMA")));
        QVERIFY(tekst[3].indexOf(QStringLiteral("Hoofdkabel")) <
                tekst[3].indexOf(QStringLiteral("SECTIES MET GEFAALDE CONTROLES")));

        // Without a drawing: one text, the schedule right under the title block.
        const QString zonder = schrijfPdf(map, QStringLiteral("zonder.pdf"), {voor, na, nullptr});
        QVERIFY(!zonder.isEmpty());
        QVERIFY(controleerPdf(
            zonder, voor + na, {QStringLiteral("Marieke")},
            [](int n, int m) { return QStringLiteral("pagina %1 van %2").arg(n).arg(m); }, paginas));
        QCOMPARE(paginas, 1);
        QVERIFY(paginasVan(zonder)[0].contains(QStringLiteral("KABELSCHEMA")));

        // A drawing after a first part without text: the drawing's page is the first.
        const ProefTekening een(1);
        const QString alleen = schrijfPdf(map, QStringLiteral("alleen.pdf"), {{}, na, &een});
        const QStringList alleenTekst = paginasVan(alleen);
        QCOMPARE(alleenTekst.size(), 2);
        QVERIFY(alleenTekst[0].contains(QStringLiteral("TEKENING 1")));
        QVERIFY(normaal(alleenTekst[0]).endsWith(QStringLiteral("pagina 1 van 2")));
    }

    // ---- the screens ----

    // The network report from the network screen: copied, as a PDF and to the printer, every section
    // calculated afresh as veltrano-cli network does.
    void netwerkRapportVanHetScherm_data() {
        QTest::addColumn<QString>("taal");
        QTest::newRow("nl") << "nl";
        QTest::newRow("en") << "en";
    }
    void netwerkRapportVanHetScherm() {
        QFETCH(QString, taal);
        App app(qPrintable(taal),
                [](Voorzieningen& v) { v.boom.open(v.boom.importeerBoom(test::drieNiveausNet())); });
        BoomScreen* scherm = openBoom(app);
        QVERIFY(scherm);
        for (const char* naam : {"knopRapportKopieren", "knopPdf", "knopAfdrukken"})
            QVERIFY2(scherm->titelBalk()->findChild<QToolButton*>(naam)->isVisibleTo(scherm), naam);
        scherm->titelBalk()->findChild<QToolButton*>("knopRapportKopieren")->click();
        const AppLocalizations t(taal.toStdString());
        QCOMPARE(app.melding(), qs(t.snackRapportGekopieerd()));
        const KabelBoom boom = *app.v().boom.boom();
        const auto berekend = herberekenAlles(boom, BoomIndex(boom.nodes), app.v().custom.catalogus());
        const QString rapport = QGuiApplication::clipboard()->text();
        QCOMPARE(rapport, qs(netwerkRapport(boom, resultatenVan(berekend), t, nu).tekst()));

        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("net.pdf"));
        QString voorgesteld;
        app.antwoordMet(pad, &voorgesteld);
        scherm->titelBalk()->findChild<QToolButton*>("knopPdf")->click();
        QCOMPARE(voorgesteld, QStringLiteral("Hal 3 2026-03-08.pdf"));
        QCOMPARE(app.melding(), qs(t.pdfOpgeslagen("net.pdf")));
        int paginas = 0;
        QVERIFY(controleerPdf(
            pad, rapport,
            {QStringLiteral("Marieke"), QStringLiteral("Hal 3"), QStringLiteral("08-03-2026 14:05")},
            [&](int n, int m) { return qs(t.paginaVan(n, m)); }, paginas));
        // The single-line diagram on a page of its own between the title block and the schedule: the
        // transformer's block, which the text report does not hold.
        const QStringList pdfPaginas = paginasVan(pad);
        QVERIFY(pdfPaginas.size() >= 3);
        QVERIFY(!rapport.contains(qs(t.lblBoomTransformator())));
        QVERIFY(pdfPaginas[1].contains(qs(t.lblBoomTransformator())));
        QVERIFY(!pdfPaginas[0].contains(qs(t.lblBoomTransformator())));

        // The printer dialog cancelled: nothing is said.
        app.omg().melding.toon(QString());
        scherm->titelBalk()->findChild<QToolButton*>("knopAfdrukken")->click();
        QCOMPARE(app.melding(), QString());

        // Without a network the buttons go.
        app.v().boom.verwijderBoom();
        QCoreApplication::processEvents();
        QVERIFY(!scherm->titelBalk()->findChild<QToolButton*>("knopPdf")->isVisibleTo(scherm));
    }

    // The calculation report as a PDF, in both languages: the whole report as the copy button gives it,
    // on more than one page, each with the header and its page number.
    void pdfVanBerekening_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("voorstel");
        QTest::addColumn<QString>("gemeld");
        QTest::newRow("nl") << "nl"
                            << "Berekening 2.5 mm² Cu PVC 5× 2026-03-08.pdf"
                            << "PDF opgeslagen: berekening.pdf";
        QTest::newRow("en") << "en"
                            << "Calculation 2.5 mm² Cu PVC 5× 2026-03-08.pdf"
                            << "PDF saved: berekening.pdf";
    }
    void pdfVanBerekening() {
        QFETCH(QString, taal);
        QFETCH(QString, voorstel);
        QFETCH(QString, gemeld);
        App app(qPrintable(taal));
        app.berekening().berekenMet(volledig);
        auto* scherm = app.home()->resultatenScreen();
        QVERIFY(scherm->findChild<QPushButton*>("knopPdf")->isVisibleTo(scherm));
        scherm->findChild<QPushButton*>("knopKopieren")->click();
        const QString rapport = QGuiApplication::clipboard()->text();
        QVERIFY(rapport.contains(QStringLiteral("  • ")));

        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("berekening.pdf"));
        QString voorgesteld;
        app.antwoordMet(pad, &voorgesteld);
        scherm->findChild<QPushButton*>("knopPdf")->click();
        QCOMPARE(voorgesteld, voorstel);
        QCOMPARE(app.melding(), gemeld);
        const AppLocalizations t(taal.toStdString());
        int paginas = 0;
        QVERIFY(controleerPdf(
            pad, rapport,
            {QStringLiteral("Veltrano"), QStringLiteral("Marieke"), QStringLiteral("08-03-2026 14:05")},
            [&](int n, int m) { return qs(t.paginaVan(n, m)); }, paginas));
        QVERIFY2(paginas > 1, qPrintable(QString::number(paginas)));
    }

    // The project report of a project with several calculations and a name longer than a line.
    void pdfVanProject() {
        App app("en", [](Voorzieningen& v) {
            zetProject(v, langeProjectnaam,
                       {{"Aanvoer", enkelfase},
                        {"Hoofdkabel met een naam van meer dan twintig tekens", volledig},
                        {"Pomp", Invoer{}},
                        {"Verlichting", enkelfase.copyWith({.lengteM = 90})}});
        });
        ProjectDetailScreen* scherm = openEersteProject(app);
        QVERIFY(scherm);
        QVERIFY(scherm->findChild<QToolButton*>("knopPdf")->isVisibleTo(scherm));
        scherm->findChild<QToolButton*>("knopKopieerAlles")->click();
        const QString rapport = QGuiApplication::clipboard()->text();

        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("project.pdf"));
        QString voorgesteld;
        app.antwoordMet(pad, &voorgesteld);
        scherm->findChild<QToolButton*>("knopPdf")->click();
        QCOMPARE(voorgesteld,
                 qs(veiligeBestandsnaam(langeProjectnaam, "")) + QStringLiteral(" 2026-03-08.pdf"));
        QVERIFY(!voorgesteld.contains(QLatin1Char('/')) && !voorgesteld.contains(QLatin1Char(':')) &&
                !voorgesteld.contains(QLatin1Char('"')));
        QCOMPARE(app.melding(), QStringLiteral("PDF saved: project.pdf"));
        int paginas = 0;
        // The header holds the start of the project name; the rest is cut off with an ellipsis.
        QVERIFY(controleerPdf(
            pad, rapport,
            {QStringLiteral("Veltrano"), QStringLiteral("Marieke"),
             QStringLiteral("Nieuwbouw distributiecentrum"), QStringLiteral("08-03-2026 14:05")},
            [](int n, int m) { return QStringLiteral("page %1 of %2").arg(n).arg(m); }, paginas));
        QVERIFY2(paginas >= 5, qPrintable(QString::number(paginas)));
    }

    // Printing goes through the print dialog to the printer chosen; here the printer writes a PDF file.
    // A cancelled dialog prints nothing.
    void afdrukken() {
        App app("nl", [](Voorzieningen& v) { zetProject(v, "Kantoor", {{"Aanvoer", enkelfase}}); });
        app.berekening().berekenMet(enkelfase);
        auto* resultaten = app.home()->resultatenScreen();
        resultaten->findChild<QPushButton*>("knopKopieren")->click();
        const QString rapport = QGuiApplication::clipboard()->text();
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("printer.pdf"));

        int gevraagd = 0;
        app.omg().printerKeuze = [&](QPrinter&) {
            ++gevraagd;
            return false;
        };
        app.venster().melding().toon(QString());
        resultaten->findChild<QPushButton*>("knopAfdrukken")->click();
        QCOMPARE(gevraagd, 1);
        QVERIFY(!QFileInfo::exists(pad));
        QCOMPARE(app.melding(), QString());

        QPageSize::PageSizeId papier = QPageSize::Custom;
        app.omg().printerKeuze = [&](QPrinter& printer) {
            papier = printer.pageLayout().pageSize().id();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pad);
            return true;
        };
        resultaten->findChild<QPushButton*>("knopAfdrukken")->click();
        QCOMPARE(app.melding(), QStringLiteral("Rapport naar de printer gestuurd"));
        QCOMPARE(papier, QPageSize::A4);
        int paginas = 0;
        QVERIFY(controleerPdf(
            pad, rapport, {QStringLiteral("Veltrano  ·  Marieke")},
            [](int n, int m) { return QStringLiteral("pagina %1 van %2").arg(n).arg(m); }, paginas));

        ProjectDetailScreen* scherm = openEersteProject(app);
        QVERIFY(scherm);
        scherm->findChild<QToolButton*>("knopKopieerAlles")->click();
        const QString projectRapport = QGuiApplication::clipboard()->text();
        scherm->findChild<QToolButton*>("knopAfdrukken")->click();
        QVERIFY(controleerPdf(
            pad, projectRapport, {QStringLiteral("Veltrano  ·  Marieke  ·  Kantoor")},
            [](int n, int m) { return QStringLiteral("pagina %1 van %2").arg(n).arg(m); }, paginas));
    }

    // A file that cannot be written is named in the message bar, and nothing is left behind.
    void schrijvenMislukt() {
        App app("nl");
        app.berekening().berekenMet(enkelfase);
        auto* scherm = app.home()->resultatenScreen();
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("bestaat-niet/rapport.pdf"));
        app.antwoordMet(pad);
        scherm->findChild<QPushButton*>("knopPdf")->click();
        QVERIFY2(app.melding().startsWith(QStringLiteral("PDF niet opgeslagen: ")),
                 qPrintable(app.melding()));
        QVERIFY2(app.melding().contains(pad), qPrintable(app.melding()));
        QVERIFY(!QFileInfo::exists(pad));
        QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // A folder that may not be written to (root writes anyway).
        if (geteuid() == 0) return;
        QVERIFY(QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString geweigerd = map.filePath(QStringLiteral("rapport.pdf"));
        app.antwoordMet(geweigerd);
        scherm->findChild<QPushButton*>("knopPdf")->click();
        QFile::setPermissions(map.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(app.melding().contains(geweigerd), qPrintable(app.melding()));
        QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A cancelled file dialog writes nothing and says nothing; no result, no buttons.
    void annulerenEnGeenResultaat() {
        App app("nl");
        auto* scherm = app.home()->resultatenScreen();
        QVERIFY(!scherm->findChild<QPushButton*>("knopPdf")->isVisibleTo(scherm));
        int gevraagd = 0;
        app.omg().bestandKeuze = [&](bestand::Richting, const QString&) {
            ++gevraagd;
            return QString();
        };
        scherm->bewaarPdf();
        QCOMPARE(gevraagd, 0);
        app.berekening().berekenMet(enkelfase);
        app.venster().melding().toon(QString());
        scherm->findChild<QPushButton*>("knopPdf")->click();
        QCOMPARE(gevraagd, 1);
        QCOMPARE(app.melding(), QString());
    }
};

QTEST_MAIN(AfdrukTest)
#include "afdruk_test.moc"
