/*
 * Drives the cable catalogue screen and its add, edit and confirm dialogs through their real
 * widgets, then checks the table model, the filter segments and the stored custom cables. Each
 * test builds its own TestApp, opens the catalogue and acts as a user would: it clicks segments
 * and header sections, types into dialog fields key by key, and confirms or cancels dialogs handed
 * to metDialoog. The helpers in the anonymous namespace read cells through the view's own model,
 * so rows come out in the filtered and sorted order shown on screen. The last two tests follow
 * custom cables into the input screen and into the calculation.
 */
#include "berekening_provider.h"
#include "custom_catalogus_provider.h"
#include "language_provider.h"
#include "screens/catalogus_dialogs.h"
#include "screens/catalogus_model.h"
#include "screens/catalogus_screen.h"
#include "screens/catalogus_tabel.h"
#include "test_app.h"
#include "thema.h"
#include "widgets/dialogen.h"
#include "widgets/navigator.h"
#include "widgets/segment_keuze.h"
#include "widgets/titel_balk.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <set>

using namespace veltrano;
using namespace veltrano::test;

namespace {

using enum Geleidermateriaal;
using enum Isolatiemateriaal;

// The seven figures of a row as the table shows it, in the order shown.
QStringList rij(CatalogusScreen* s, int r) {
    QStringList cellen;
    // The view's model is used rather than the source model, so the row index r counts rows in the
    // order the table shows them after filtering and sorting.
    QAbstractItemModel* m = s->tabel()->model();
    // Only the data columns are read; the extra actions column that appears when custom cables
    // exist lies past aantalCatalogusKolommen and is skipped.
    for (int k = 0; k < aantalCatalogusKolommen; ++k)
        cellen << m->index(r, k).data().toString();
    return cellen;
}

// Collects one column top to bottom in display order, so a test can check sorting and where an
// inserted row lands, e.g. 1.5, 2.5, 3.5, 4 once a 3.5 mm² custom cable is added.
QStringList kolom(CatalogusScreen* s, int k) {
    QStringList cellen;
    QAbstractItemModel* m = s->tabel()->model();
    // Unlike rij, this reads every row the model currently has, so the list length follows the
    // active filters.
    for (int r = 0; r < m->rowCount(); ++r)
        cellen << m->index(r, k).data().toString();
    return cellen;
}

// True when the first cell of row r has the background colour the theme gives to custom-cable
// rows; built-in rows have no background value at all, so they compare unequal and give false.
bool getint(CatalogusScreen* s, int r) {
    return s->tabel()->model()->index(r, 0).data(Qt::BackgroundRole).value<QColor>() ==
           thema::kleur::eigenKabelRij();
}

// Finds a button by object name inside the widget the table places in the actions column of row r.
QToolButton* actieKnop(CatalogusScreen* s, int r, const char* naam) {
    CatalogusTabel* t = s->tabel();
    QWidget* cel = t->indexWidget(t->model()->index(r, CatalogusModel::actiesKolom));
    // Rows without an index widget, which are the built-in rows, give nullptr, so tests can assert
    // that a row has no edit or delete button.
    return cel ? cel->findChild<QToolButton*>(naam) : nullptr;
}

// Clicks the segment whose visible text equals tekst in the SegmentKeuze named filter, as a mouse
// click so the screen reacts as it would to a user.
[[nodiscard]] bool kiesSegment(CatalogusScreen* s, const char* filter, const QString& tekst) {
    auto* keuze = s->findChild<SegmentKeuze*>(filter);
    VELTRANO_VEREIST(keuze, filter);
    // Compares against the rendered button text, so the label must match exactly, including the ×
    // sign in values such as 5×.
    for (QPushButton* segment : keuze->segmenten()) {
        if (segment->text() == tekst) {
            QTest::mouseClick(segment, Qt::LeftButton);
            return true;
        }
    }
    // Reached only when no segment matched; the message names the text that was looked for.
    VELTRANO_VEREIST(false, qPrintable(tekst + QStringLiteral(" is not a segment")));
    return false;
}

// Text of the selected segment of a filter, or an empty string when gekozenIndex reports no
// selection with a negative index.
QString gekozenSegment(CatalogusScreen* s, const char* filter) {
    auto* keuze = s->findChild<SegmentKeuze*>(filter);
    const int i = keuze->gekozenIndex();
    // The index is checked to be non-negative before the cast, so a negative value never becomes a
    // huge size_t.
    return i < 0 ? QString() : keuze->segmenten()[static_cast<std::size_t>(i)]->text();
}

// Looks up a labelled input of a dialog by object name; nullptr when there is none.
KabelVeld* veld(QDialog* d, const char* naam) {
    return d->findChild<KabelVeld*>(naam);
}

// Types into a field of the cable dialog as the user does: the whole text replaced, key by key.
[[nodiscard]] bool typ(QDialog* d, const char* naam, const QString& tekst) {
    // The field must exist; later steps dereference it without a further check.
    KabelVeld* v = veld(d, naam);
    VELTRANO_VEREIST(v, naam);
    QLineEdit* invoer = v->tekstVeld();
    // Focus is set first so the simulated key events go to this line edit and any focus-driven
    // handling behaves as it does for a user.
    invoer->setFocus();
    // Select all followed by Backspace clears the old text by key, so an input filter or change
    // handler sees the emptying step too; with an empty tekst the field just stays empty.
    invoer->selectAll();
    QTest::keyClick(invoer, Qt::Key_Backspace);
    // Characters are sent one by one, so input that the field filters out is dropped per key, e.g.
    // "2a,5 x-" leaves "2,5".
    QTest::keyClicks(invoer, tekst);
    return true;
}

// Finds the DropdownRij with the given object name in the dialog and lets the shared test::kies
// pick the entry whose text matches.
[[nodiscard]] bool kies(QDialog* d, const char* naam, const QString& tekst) {
    return test::kies(d->findChild<DropdownRij*>(naam), tekst);
}

// Fills the figures of a valid cable; the identification is left to the caller.
[[nodiscard]] bool vulGeldig(QDialog* d) {
    // Values used by many tests and checked back in stored specs and table rows: R_AC 5.21, I_z C
    // 28, I_z E 35, and a diameter with a decimal comma, 12,3, which appears later as 12.3.
    VELTRANO_VEREIST(typ(d, "veldRac", "5.21"), "R_AC");
    VELTRANO_VEREIST(typ(d, "veldIzC", "28"), "I_z C");
    VELTRANO_VEREIST(typ(d, "veldIzE", "35"), "I_z E");
    VELTRANO_VEREIST(typ(d, "veldBuitendiameter", "12,3"), "diameter");
    return true;
}

} // namespace

// Each slot builds a fresh TestApp, so tests do not share custom cables, filters or language; the
// _data slots feed rows to the slot of the same name.
class CatalogusTest : public QObject {
    Q_OBJECT

private slots:
    // Applies the theme to the application once, before any test slot runs.
    void initTestCase() { thema::pasToe(*qApp); }

    // With only the profile set, the catalogue shows the built-in table: Cu, PVC and 5× are
    // chosen, the insulation filter has two segments, and there is neither an actions column nor
    // the custom-cable legend row.
    void zonderEigenKabelsIngebouwdeRijen() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(s);
        QCOMPARE(s->titelBalk()->titel(), QString("Kabelcatalogus"));
        QCOMPARE(s->findChild<QToolButton*>("knopKabelToevoegen")->toolTip(), QString("Kabel toevoegen"));
        QCOMPARE(gekozenSegment(s, "filterGeleider"), QString("Cu"));
        QCOMPARE(gekozenSegment(s, "filterIsolatie"), QString("PVC"));
        QCOMPARE(gekozenSegment(s, "filterAders"), QString("5×"));
        QCOMPARE(s->findChild<SegmentKeuze*>("filterIsolatie")->segmenten().size(), std::size_t(2));
        QCOMPARE(
            s->findChild<QLabel*>("legenda")->text(),
            QString(
                "I_z C = methode C (in buis/wand)  ·  I_z E = methode E (vrije lucht)  ·  θ_ref = 30 °C  ·  "
                "3 belaste aders (3-fase)  ·  Bron: IEC 60364-5-52 B.52.4/B.52.5"));
        QVERIFY(!zichtbaar(s->findChild<QWidget*>("eigenLegendaRij")));

        QAbstractItemModel* m = s->tabel()->model();
        // Seven data columns and 17 cross-sections, from 1.5 mm² (row 0) to 400 mm² (row 16), for
        // Cu PVC 5×.
        QCOMPARE(m->columnCount(), 7);
        QCOMPARE(m->rowCount(), 17);
        QCOMPARE(rij(s, 0), QStringList({"1.5", "5×", "13.3", "0.090", "18", "22", "9.6"}));
        QCOMPARE(rij(s, 6), QStringList({"25", "5×", "0.780", "0.071", "101", "126", "25.2"}));
        QCOMPARE(rij(s, 16), QStringList({"400", "5×", "0.0494", "0.062", "562", "703", "82.8"}));
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("A\n(mm²)"));
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("R_ac 20°C\n(Ω/km)"));
        QCOMPARE(m->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString("Typische buitendiameter (fabrikants-/IEC 60228-waarden)"));
        // Every data cell is right aligned, built-in rows carry no background colour, and every
        // header has a tooltip.
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(m->index(0, k).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                         Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
            QVERIFY(!m->index(0, k).data(Qt::BackgroundRole).isValid());
            QVERIFY(!m->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
        }

        // Two cores name two loaded conductors; aluminium starts at 16 mm².
        QVERIFY(kiesSegment(s, "filterAders", "2×"));
        // The legend changes with the core count, from 3 loaded conductors for 5× to 2 for 2×, and
        // the I_z values change with it: 1.5 mm² goes from 18/22 to 20/24 A.
        QVERIFY(s->findChild<QLabel*>("legenda")->text().contains("  ·  2 belaste aders (1-fase/DC)  ·  "));
        QCOMPARE(rij(s, 0), QStringList({"1.5", "2×", "13.3", "0.090", "20", "24", "6.6"}));
        QVERIFY(kiesSegment(s, "filterGeleider", "Al"));
        QVERIFY(kiesSegment(s, "filterIsolatie", "XLPE"));
        // Aluminium XLPE 2× has 12 rows, starting at 16 mm², so its row 0 differs from the copper
        // table.
        QCOMPARE(m->rowCount(), 12);
        QCOMPARE(rij(s, 0), QStringList({"16", "2×", "1.91", "0.073", "86", "112", "16.4"}));
        // The filter() struct holds the same choice as the segments, as enum values and a plain
        // core count.
        QCOMPARE(s->filter().geleider, aluminium);
        QCOMPARE(s->filter().isolatie, xlpe);
        QCOMPARE(s->filter().aantalAders, 2);

        // The language follows at once, filters kept.
        app.v().taal.setLocale("en");
        QCOMPARE(s->titelBalk()->titel(), QString("Cable Catalogue"));
        QCOMPARE(s->findChild<SegmentKeuze*>("filterGeleider")->label(), QString("Conductor: "));
        QCOMPARE(s->findChild<SegmentKeuze*>("filterAders")->label(), QString("Cores: "));
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("Cores"));
        QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString("Nominal cross-section per conductor"));
        QVERIFY(s->findChild<QLabel*>("legenda")->text().startsWith("I_z C = method C (in conduit/wall)"));
        QCOMPARE(gekozenSegment(s, "filterGeleider"), QString("Al"));

        // The back button leaves the catalogue; the navigator then has the router on top again.
        s->titelBalk()->terugKnop()->click();
        QCOMPARE(app.venster().navigator().bovenste(), &app.venster().router());
    }

    // Two window widths: at 1200 pixels the three filters fit on one line, at 400 they must wrap.
    void filtersLopenDoorInSmalVenster_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("eenRegel");
        QTest::newRow("breed") << 1200 << true;
        QTest::newRow("smal") << 400 << false;
    }
    void filtersLopenDoorInSmalVenster() {
        QFETCH(int, breedte);
        QFETCH(bool, eenRegel);
        // The second argument gives the window size, width from the data row and a height of 800.
        TestApp app(metProfiel, {breedte, 800});
        CatalogusScreen* s = openCatalogus(app);
        // Events are processed so the layout has placed the filters before their positions are
        // read.
        QCoreApplication::processEvents();
        // A set of the filters' top y positions: one distinct value means all three sit on one
        // line.
        std::set<int> hoogtes;
        for (const char* naam : {"filterGeleider", "filterIsolatie", "filterAders"}) {
            auto* filter = s->findChild<SegmentKeuze*>(naam);
            QVERIFY(zichtbaar(filter));
            // Nothing is cut off at the right.
            QVERIFY(filter->mapTo(s, QPoint(filter->width(), 0)).x() <= s->width());
            hoogtes.insert(filter->mapTo(s, QPoint(0, 0)).y());
        }
        // How many lines a narrow window needs depends on the font.
        QCOMPARE(hoogtes.size() == 1, eenRegel);
        // The legend comes below the last line of filters.
        auto* aders = s->findChild<SegmentKeuze*>("filterAders");
        // The legend's top may not lie above the bottom of the core filter, which comes last among
        // the filters.
        QVERIFY(s->findChild<QLabel*>("legenda")->mapTo(s, QPoint(0, 0)).y() >=
                aders->mapTo(s, QPoint(0, aders->height())).y());
    }

    // Adds a 3.5 mm² custom cable, which has no built-in row, and checks that it is inserted among
    // the standard sizes, between 2.5 and 4.
    void eigenKabelTussenStandaardmaten() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        // metDialoog gets a lambda that clicks the add button and one that drives the dialog found
        // under the object name "kabelDialoog"; it returns whether that worked.
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                QCOMPARE(d->windowTitle(), QString("Kabel toevoegen"));
                QCOMPARE(d->knopBevestigen()->text(), QString("Toevoegen"));
                QVERIFY(kies(d, "keuzeAders", "5×"));
                QVERIFY(typ(d, "veldDoorsnede", "3.5"));
                // Leading and trailing spaces are typed on purpose; the stored name is checked
                // below without them.
                QVERIFY(typ(d, "veldNaam", "  Eigen 3.5  "));
                QVERIFY(vulGeldig(d));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        QCOMPARE(app.v().custom.customKabels().size(), std::size_t(1));
        QCOMPARE(app.v().custom.customKabels()[0].naam, std::string("Eigen 3.5"));

        QAbstractItemModel* m = s->tabel()->model();
        // A custom cable brings the actions column, so the column count grows from 7 to 8, and the
        // inserted row makes 17 rows into 18.
        QCOMPARE(m->columnCount(), 8);
        QCOMPARE(m->rowCount(), 18);
        QCOMPARE(kolom(s, 0).mid(0, 5), QStringList({"1.5", "2.5", "3.5", "4", "6"}));
        // Row 2 shows what was typed; X reads 0.075 although the test never typed a value for it.
        QCOMPARE(rij(s, 2), QStringList({"3.5", "5×", "5.21", "0.075", "28", "35", "12.3"}));
        // Only the custom row has the custom background and action buttons; its neighbours 2.5 and
        // 4 mm² have neither.
        QVERIFY(getint(s, 2));
        QVERIFY(!getint(s, 1) && !getint(s, 3));
        QVERIFY(actieKnop(s, 2, "knopBewerken"));
        QCOMPARE(actieKnop(s, 2, "knopVerwijderen")->toolTip(), QString("Verwijderen"));
        QCOMPARE(actieKnop(s, 2, "knopBewerken")->toolTip(), QString("Bewerken"));
        QVERIFY(!actieKnop(s, 1, "knopBewerken"));
        QVERIFY(zichtbaar(s->findChild<QWidget*>("eigenLegendaRij")));
        QCOMPARE(s->findChild<QLabel*>("eigenKabelLegenda")->text(), QString("Eigen kabel"));
        // Another filter has no custom rows, but keeps the actions column while custom cables exist.
        QVERIFY(kiesSegment(s, "filterAders", "4×"));
        QCOMPARE(m->rowCount(), 17);
        QCOMPARE(m->columnCount(), 8);
        QVERIFY(!actieKnop(s, 2, "knopBewerken"));
    }

    // A custom 16 mm² cable on a standard size replaces the built-in 16 mm² row rather than being
    // added, so the table still has 17 rows with it at row 5.
    void eigenKabelOpStandaardsleutelEnVerwijderen() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel("Fabrikant 16", 16));
        });
        CatalogusScreen* s = openCatalogus(app);
        QAbstractItemModel* m = s->tabel()->model();
        QCOMPARE(m->rowCount(), 17);
        QCOMPARE(rij(s, 5), QStringList({"16", "5×", "1.15", "0.081", "80", "100", "12.3"}));
        QVERIFY(getint(s, 5));

        // Cancelling keeps the cable.
        QVERIFY(metDialoog<BevestigDialoog>(
            [&] { actieKnop(s, 5, "knopVerwijderen")->click(); },
            [](BevestigDialoog* d) {
                QCOMPARE(d->windowTitle(), QString("Kabel verwijderen"));
                QCOMPARE(d->findChild<QLabel*>("dialoogInhoud")->text(),
                         QString("Weet je zeker dat je \"Fabrikant 16\" wilt verwijderen?"));
                QCOMPARE(d->knopBevestigen()->text(), QString("Verwijderen"));
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            },
            "bevestigDialoog"));
        QCOMPARE(app.v().custom.customKabels().size(), std::size_t(1));
        QVERIFY(getint(s, 5));

        // Second delete, now confirmed: the list is empty, the actions column and the legend row
        // go, and row 5 shows the built-in 16 mm² values again.
        QVERIFY(metDialoog<BevestigDialoog>([&] { actieKnop(s, 5, "knopVerwijderen")->click(); },
                                            [](BevestigDialoog* d) { d->knopBevestigen()->click(); },
                                            "bevestigDialoog"));
        QVERIFY(app.v().custom.customKabels().empty());
        QCOMPARE(m->columnCount(), 7);
        QCOMPARE(rij(s, 5), QStringList({"16", "5×", "1.21", "0.073", "76", "95", "21.0"}));
        QVERIFY(!getint(s, 5));
        QVERIFY(!zichtbaar(s->findChild<QWidget*>("eigenLegendaRij")));
        // Gone from storage as well.
        QVERIFY(app.opnieuwGeladen()->custom.customKabels().empty());
    }

    // After adding a cable, the three filters switch to its conductor, insulation and core count,
    // so the new row is in view.
    void toevoegenZetDeFilters() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                QVERIFY(kies(d, "keuzeGeleider", "Al"));
                QVERIFY(kies(d, "keuzeIsolatie", "XLPE"));
                QVERIFY(kies(d, "keuzeAders", "4×"));
                QVERIFY(typ(d, "veldDoorsnede", "25"));
                QVERIFY(vulGeldig(d));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        QCOMPARE(gekozenSegment(s, "filterGeleider"), QString("Al"));
        QCOMPARE(gekozenSegment(s, "filterIsolatie"), QString("XLPE"));
        QCOMPARE(gekozenSegment(s, "filterAders"), QString("4×"));
        const KabelSpec& k = app.v().custom.customKabels().at(0);
        // No name was typed, so the dialog builds one as cross-section, mm², conductor, insulation
        // and cores: "25 mm² Al XLPE 4×".
        QCOMPARE(k.naam, std::string("25 mm² Al XLPE 4×"));
        // In the Al XLPE 4× table the custom 25 mm² sits at row 1, after 16 mm², where aluminium
        // starts.
        QCOMPARE(rij(s, 1), QStringList({"25", "4×", "5.21", "0.075", "28", "35", "12.3"}));
        QVERIFY(getint(s, 1));

        // An EPR cable: the filter gains an EPR segment, chosen.
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                QVERIFY(kies(d, "keuzeIsolatie", "EPR"));
                QVERIFY(typ(d, "veldDoorsnede", "10"));
                QVERIFY(vulGeldig(d));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        QCOMPARE(gekozenSegment(s, "filterGeleider"), QString("Cu"));
        QCOMPARE(gekozenSegment(s, "filterIsolatie"), QString("EPR"));
        QCOMPARE(gekozenSegment(s, "filterAders"), QString("3×"));
        // Only the custom cable exists for EPR, so the table has a single row.
        QCOMPARE(s->tabel()->model()->rowCount(), 1);
        QCOMPARE(rij(s, 0)[0], QString("10"));
        QCOMPARE(app.v().custom.customKabels().at(1).naam, std::string("10 mm² Cu EPR 3×"));
    }

    // The numeric fields drop characters they do not take and keep a decimal comma; a name that is
    // blank after trimming is replaced by a generated one.
    void dialoogNeemtAlleenGetallenEnGenereertDeNaam() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                // Letters, spaces, the x and the minus are refused key by key: "2a,5 x-" leaves
                // "2,5".
                QVERIFY(typ(d, "veldDoorsnede", "2a,5 x-"));
                QCOMPARE(veld(d, "veldDoorsnede")->tekst(), QString("2,5"));
                // The e of an exponent is refused too, so "1e3" becomes "13" and not 1000.
                QVERIFY(typ(d, "veldIzE", "1e3"));
                QCOMPARE(veld(d, "veldIzE")->tekst(), QString("13"));
                // The name is free text.
                QVERIFY(typ(d, "veldNaam", "x"));
                QVERIFY(typ(d, "veldNaam", "   "));
                QVERIFY(vulGeldig(d));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        const KabelSpec& k = app.v().custom.customKabels().at(0);
        // The comma input "2,5" is stored as 2.5, and the generated name writes it with a point.
        QCOMPARE(k.doorsnedemm2, 2.5);
        QCOMPARE(k.naam, std::string("2.5 mm² Cu PVC 3×"));
        QCOMPARE(k.geleider, koper);
        QCOMPARE(k.isolatie, pvc);
        QCOMPARE(k.aantalAders, 3);
        QCOMPARE(k.rAcPerKm20C, 5.21);
        QCOMPARE(k.xAcPerKm, 0.075);
        QCOMPARE(k.izC, 28.0);
        QCOMPARE(k.izE, 35.0);
        QCOMPARE(k.buitendiameter, 12.3);
        // At a built-in key: in place of the built-in 2.5 mm² row.
        QCOMPARE(rij(s, 1), QStringList({"2.5", "3×", "5.21", "0.075", "28", "35", "12.3"}));
        QVERIFY(getint(s, 1));
    }

    // The three-phase fields veldIzC3 and veldIzE3 are shown only for 1×; for any other core count
    // they are hidden and their values are not stored.
    void driefaseVeldenAlleenBijEenAder() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                KabelVeld* izC3 = veld(d, "veldIzC3");
                KabelVeld* izE3 = veld(d, "veldIzE3");
                // The dialog opens on 3×, with 1× to 5× available and EPR among the insulation
                // choices even though the catalogue filter lacks it.
                QCOMPARE(d->findChild<DropdownRij*>("keuzeAders")->keuzeLijst()->currentText(),
                         QString("3×"));
                QCOMPARE(keuzes(d->findChild<DropdownRij*>("keuzeAders")),
                         QStringList({"1×", "2×", "3×", "4×", "5×"}));
                QCOMPARE(keuzes(d->findChild<DropdownRij*>("keuzeIsolatie")),
                         QStringList({"PVC", "XLPE", "EPR"}));
                QVERIFY(!zichtbaar(izC3) && !zichtbaar(izE3));
                QVERIFY(kies(d, "keuzeAders", "1×"));
                QVERIFY(zichtbaar(izC3) && zichtbaar(izE3));
                // When first shown the three-phase fields hold "0".
                QCOMPARE(izC3->tekst(), QString("0"));
                QCOMPARE(izE3->tekst(), QString("0"));
                QVERIFY(typ(d, "veldIzC3", "45"));
                // Hidden, the text stays as typed; an empty hidden field is not checked.
                QVERIFY(kies(d, "keuzeAders", "2×"));
                QVERIFY(!zichtbaar(izC3));
                QCOMPARE(izC3->tekst(), QString("45"));
                QVERIFY(kies(d, "keuzeAders", "1×"));
                QCOMPARE(izC3->tekst(), QString("45"));
                // The E field is emptied while visible; since it is hidden again before
                // confirming, the empty value does not block the save.
                QVERIFY(typ(d, "veldIzE3", ""));
                QVERIFY(kies(d, "keuzeAders", "2×"));
                QVERIFY(typ(d, "veldDoorsnede", "3"));
                QVERIFY(vulGeldig(d));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        const KabelSpec& k = app.v().custom.customKabels().at(0);
        QCOMPARE(k.aantalAders, 2);
        // The 45 that was typed stays in the hidden field, but the stored cable has 2 cores and
        // keeps both three-phase values at 0.
        QCOMPARE(k.izC3, 0.0);
        QCOMPARE(k.izE3, 0.0);
    }

    // For 1× the three-phase values are stored, and an empty visible three-phase field stops the
    // save.
    void eenAderBewaartDeDriefaseWaarden() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                QVERIFY(kies(d, "keuzeAders", "1×"));
                QVERIFY(typ(d, "veldDoorsnede", "3"));
                QVERIFY(vulGeldig(d));
                QVERIFY(typ(d, "veldIzC3", "24,5"));
                QVERIFY(typ(d, "veldIzE3", ""));
                d->knopBevestigen()->click();
                // An empty visible three-phase field is required.
                QVERIFY(d->isVisible());
                QCOMPARE(veld(d, "veldIzE3")->fout(), QString("Verplicht"));
                QVERIFY(typ(d, "veldIzE3", "30"));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        const KabelSpec& k = app.v().custom.customKabels().at(0);
        QCOMPARE(k.aantalAders, 1);
        // "24,5" typed with a comma is stored as 24.5.
        QCOMPARE(k.izC3, 24.5);
        QCOMPARE(k.izE3, 30.0);
    }

    // Each row gives a locale and the four messages expected in it.
    void validatieBijBevestigen_data() {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("verplicht");
        QTest::addColumn<QString>("groterDanNul");
        QTest::addColumn<QString>("ongeldig");
        QTest::addColumn<QString>("naamTeLang");
        QTest::newRow("nl") << "nl"
                            << "Verplicht"
                            << "Moet > 0 zijn"
                            << "Ongeldig getal"
                            << "Naam te lang: hoogstens 200 tekens";
        QTest::newRow("en") << "en"
                            << "Required"
                            << "Must be > 0"
                            << "Invalid number"
                            << "Name too long: at most 200 characters";
    }
    // Confirming checks every field at once and then each marked field is checked again as it is
    // typed in; messages follow the chosen locale.
    void validatieBijBevestigen() {
        QFETCH(QString, taal);
        QFETCH(QString, verplicht);
        QFETCH(QString, groterDanNul);
        QFETCH(QString, ongeldig);
        QFETCH(QString, naamTeLang);
        // Typed key by key: 201 characters are refused, 200 are kept.
        const QString teLang(201, QLatin1Char('k'));
        const QString precies(200, QLatin1Char('k'));
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            v.taal.setLocale(taal.toStdString());
        });
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [&](KabelToevoegenDialog* d) {
                QVERIFY(vulGeldig(d));
                // The mistakes set up: R_AC empty, cross-section 0 (must be above zero), X 0
                // (which is accepted), I_z C "1.2.3" with two points, and a name that is too long.
                QVERIFY(typ(d, "veldRac", ""));
                QVERIFY(typ(d, "veldDoorsnede", "0"));
                QVERIFY(typ(d, "veldX", "0"));
                QVERIFY(typ(d, "veldIzC", "1.2.3"));
                QVERIFY(typ(d, "veldNaam", teLang));
                // Nothing is checked while typing.
                QCOMPARE(veld(d, "veldDoorsnede")->fout(), QString());
                QCOMPARE(veld(d, "veldRac")->fout(), QString());
                // Enter in a field confirms as the button does.
                QTest::keyClick(veld(d, "veldIzC")->tekstVeld(), Qt::Key_Return);
                QVERIFY(d->isVisible());
                QCOMPARE(veld(d, "veldRac")->fout(), verplicht);
                QCOMPARE(veld(d, "veldDoorsnede")->fout(), groterDanNul);
                QCOMPARE(veld(d, "veldIzC")->fout(), ongeldig);
                QCOMPARE(veld(d, "veldX")->fout(), QString());
                QCOMPARE(veld(d, "veldIzE")->fout(), QString());
                QCOMPARE(veld(d, "veldNaam")->fout(), naamTeLang);
                // The message is also shown on screen, in a child label named "fout".
                QVERIFY(zichtbaar(veld(d, "veldRac")->findChild<QLabel*>("fout")));
                QVERIFY(typ(d, "veldNaam", precies));

                // From then on a message follows the text: gone as soon as it is valid, back when not.
                QVERIFY(typ(d, "veldRac", "4,95"));
                QCOMPARE(veld(d, "veldRac")->fout(), QString());
                QVERIFY(!zichtbaar(veld(d, "veldRac")->findChild<QLabel*>("fout")));
                QVERIFY(typ(d, "veldDoorsnede", "5"));
                QCOMPARE(veld(d, "veldDoorsnede")->fout(), QString());
                // Emptied, the message says what is wrong now; valid, it goes.
                QVERIFY(typ(d, "veldIzC", ""));
                QCOMPARE(veld(d, "veldIzC")->fout(), verplicht);
                QVERIFY(typ(d, "veldIzC", "33"));
                QCOMPARE(veld(d, "veldIzC")->fout(), QString());
                // A field without a message stays quiet while typed in.
                QVERIFY(typ(d, "veldIzE", ""));
                QCOMPARE(veld(d, "veldIzE")->fout(), QString());
                QVERIFY(typ(d, "veldIzE", "35"));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        QVERIFY(app.v().custom.customKabels().size() == 1);
        const KabelSpec& k = app.v().custom.customKabels().at(0);
        // An X of 0 is stored as 0.0, and the name is stored with exactly 200 characters.
        QCOMPARE(k.xAcPerKm, 0.0);
        QCOMPARE(k.rAcPerKm20C, 4.95);
        QCOMPARE(QString::fromStdString(k.naam), precies);
    }

    // Cancel after filling in valid values stores nothing and leaves the core filter at 5×.
    void annulerenVoegtNietsToe() {
        TestApp app(metProfiel);
        CatalogusScreen* s = openCatalogus(app);
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
            [](KabelToevoegenDialog* d) {
                QVERIFY(typ(d, "veldDoorsnede", "3"));
                QVERIFY(vulGeldig(d));
                QVERIFY(klikKnop(d, "knopAnnuleren"));
            },
            "kabelDialoog"));
        QVERIFY(app.v().custom.customKabels().empty());
        QCOMPARE(s->filter().aantalAders, 5);
    }

    // Editing opens the same dialog with a different title and button, filled from the stored
    // cable; saving replaces it.
    void bewerkenToontDeWaardenEnVervangt() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            KabelSpec k = eigenKabel("Fabrikant 16", 16);
            k.rAcPerKm20C = 2;
            k.xAcPerKm = 0;
            v.custom.voegToe(k);
            v.custom.voegToe(eigenKabel("Tweede", 3.5));
        });
        CatalogusScreen* s = openCatalogus(app);
        // The insulation filter goes to XLPE and back to PVC before the 16 mm² row is used.
        QVERIFY(kiesSegment(s, "filterIsolatie", "XLPE"));
        QVERIFY(kiesSegment(s, "filterIsolatie", "PVC"));
        // The custom 3.5 mm² sits at row 2, so the 16 mm² row moves from 5 to 6.
        QCOMPARE(rij(s, 6)[0], QString("16"));
        QVERIFY(metDialoog<KabelToevoegenDialog>(
            [&] { actieKnop(s, 6, "knopBewerken")->click(); },
            [](KabelToevoegenDialog* d) {
                QCOMPARE(d->windowTitle(), QString("Kabel bewerken"));
                QCOMPARE(d->knopBevestigen()->text(), QString("Opslaan"));
                QCOMPARE(d->findChild<DropdownRij*>("keuzeAders")->keuzeLijst()->currentText(),
                         QString("5×"));
                QCOMPARE(veld(d, "veldDoorsnede")->tekst(), QString("16"));
                QCOMPARE(veld(d, "veldNaam")->tekst(), QString("Fabrikant 16"));
                // The dialog shows 2 and 0 with one decimal, while the table further down formats
                // them as "2.00" and "0.000".
                QCOMPARE(veld(d, "veldRac")->tekst(), QString("2.0"));
                QCOMPARE(veld(d, "veldX")->tekst(), QString("0.0"));
                QCOMPARE(veld(d, "veldIzC")->tekst(), QString("80"));
                QCOMPARE(veld(d, "veldBuitendiameter")->tekst(), QString("12.3"));
                QVERIFY(typ(d, "veldNaam", "Fabrikant 16 B"));
                QVERIFY(typ(d, "veldIzC", "82"));
                d->knopBevestigen()->click();
            },
            "kabelDialoog"));
        // Removed and added anew: last in the list, the filters unchanged.
        const auto& kabels = app.v().custom.customKabels();
        QCOMPARE(kabels.size(), std::size_t(2));
        QCOMPARE(kabels[0].naam, std::string("Tweede"));
        // The edited cable is now last, after "Tweede", with the new I_z C 82 and its other values
        // kept.
        QCOMPARE(kabels[1].naam, std::string("Fabrikant 16 B"));
        QCOMPARE(kabels[1].izC, 82.0);
        QCOMPARE(kabels[1].rAcPerKm20C, 2.0);
        QCOMPARE(rij(s, 6), QStringList({"16", "5×", "2.00", "0.000", "82", "100", "12.3"}));
        QCOMPARE(gekozenSegment(s, "filterAders"), QString("5×"));
    }

    // A name generated from the identification follows it when the cable is edited; a typed one stays.
    void gegenereerdeNaamVolgtDeIdentificatie_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("generated") << "16 mm² Cu PVC 5×"
                                   << "25 mm² Cu XLPE 4×";
        QTest::newRow("typed") << "Fabrikant 16"
                               << "Fabrikant 16";
    }
    // An edited cable whose name matches its generated name gets a new name from the new
    // identification; any other name is left alone.
    void gegenereerdeNaamVolgtDeIdentificatie() {
        QFETCH(QString, naam);
        QFETCH(QString, daarna);
        const std::string opgeslagen = naam.toStdString();
        TestApp app([&](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel(opgeslagen.c_str(), 16));
        });
        CatalogusScreen* s = openCatalogus(app);
        // Searches for the first row with the custom background; if none existed, the QVERIFY
        // below would fail on nullptr.
        int rij = 0;
        while (rij < s->tabel()->model()->rowCount() && !getint(s, rij))
            ++rij;
        QVERIFY(actieKnop(s, rij, "knopBewerken"));
        QVERIFY(metDialoog<KabelToevoegenDialog>([&] { actieKnop(s, rij, "knopBewerken")->click(); },
                                                 [&](KabelToevoegenDialog* d) {
                                                     QCOMPARE(veld(d, "veldNaam")->tekst(), naam);
                                                     QVERIFY(kies(d, "keuzeAders", "4×"));
                                                     QVERIFY(kies(d, "keuzeIsolatie", "XLPE"));
                                                     // Emptied on the way to 25: the name waits for a valid
                                                     // cross-section.
                                                     QVERIFY(typ(d, "veldDoorsnede", "25"));
                                                     QCOMPARE(veld(d, "veldNaam")->tekst(), daarna);
                                                     d->knopBevestigen()->click();
                                                 },
                                                 "kabelDialoog"));
        QCOMPARE(app.v().custom.customKabels().at(0).naam, daarna.toStdString());
    }

    // Custom EPR cables get a segment of their own in the insulation filter, and only they.
    void eprKabelsInHetFilter() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel("EPR 10", 10, 5, koper, epr));
        });
        CatalogusScreen* s = openCatalogus(app);
        auto* filter = s->findChild<SegmentKeuze*>("filterIsolatie");
        QCOMPARE(filter->segmenten().size(), std::size_t(3));
        QVERIFY(kiesSegment(s, "filterIsolatie", "EPR"));
        QCOMPARE(gekozenSegment(s, "filterIsolatie"), QString("EPR"));
        QCOMPARE(kolom(s, 0), QStringList({"10"}));
        QVERIFY(getint(s, 0));
        // Removed, the segment stays while it is chosen and goes once another is.
        app.v().custom.verwijder(app.v().custom.customKabels().at(0));
        QCOMPARE(gekozenSegment(s, "filterIsolatie"), QString("EPR"));
        QVERIFY(kiesSegment(s, "filterIsolatie", "PVC"));
        QCOMPARE(filter->segmenten().size(), std::size_t(2));
    }

    // Header clicks sort the table, with action buttons kept on their rows and the actions column
    // not sortable; copying puts the selected rows with headers on the clipboard as tab-separated
    // text.
    void sorterenEnKopieren() {
        TestApp app([](Voorzieningen& v) {
            metProfiel(v);
            v.custom.voegToe(eigenKabel("Eigen 3.5", 3.5));
        });
        CatalogusScreen* s = openCatalogus(app);
        CatalogusTabel* t = s->tabel();
        QHeaderView* kop = t->horizontalHeader();
        // Clicks the middle of a header section, found from its viewport position and size, as a
        // mouse click would.
        auto klikKop = [&](int sectie) {
            QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                              QPoint(kop->sectionViewportPosition(sectie) + kop->sectionSize(sectie) / 2,
                                     kop->height() / 2));
        };
        QCOMPARE(kolom(s, 0).mid(0, 4), QStringList({"1.5", "2.5", "3.5", "4"}));

        // The first click sorts by R_ac, smallest first, which puts the largest cross-sections at
        // the top.
        klikKop(2); // R_ac, smallest first
        QCOMPARE(kolom(s, 0).mid(0, 3), QStringList({"400", "300", "240"}));
        // The second click turns it around, largest R_ac first, so the smallest cross-sections
        // come first.
        klikKop(2);
        QCOMPARE(kolom(s, 0).mid(0, 3), QStringList({"1.5", "2.5", "4"}));
        // In that order the 3.5 mm² at 1.15 Ω/km comes at index 6, after 16 mm² at 1.21.
        QCOMPARE(kolom(s, 0).indexOf("3.5"), 6); // its 1.15 Ω/km comes after the 1.21 of 16 mm²
        // The buttons move with their row.
        QVERIFY(actieKnop(s, 6, "knopBewerken"));
        QVERIFY(!actieKnop(s, 2, "knopBewerken"));
        // The buttons column does not sort.
        klikKop(CatalogusModel::actiesKolom);
        QCOMPARE(kop->sortIndicatorSection(), 2);
        QCOMPARE(kolom(s, 0).mid(0, 3), QStringList({"1.5", "2.5", "4"}));
        klikKop(4); // I_z C
        // Sorted on I_z C the custom 3.5 mm² with 80 A falls between 16 mm² (76 A) and 25 mm² (101
        // A).
        QCOMPARE(kolom(s, 4).mid(0, 8), QStringList({"18", "24", "32", "41", "57", "76", "80", "101"}));
        // Two clicks on the cross-section column: first smallest first, then largest first, so
        // rows 0 and 1 are 400 and 300.
        klikKop(0);
        QCOMPARE(kolom(s, 0).mid(0, 4), QStringList({"1.5", "2.5", "3.5", "4"}));
        klikKop(0);

        t->setFocus();
        t->selectRow(0);
        // Row 1 is added to the selection, so two rows are copied.
        t->selectionModel()->select(t->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The clipboard is cleared first, so the compared text can only come from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(t, QKeySequence::Copy);
        // The header line uses a space where the header data has a line break, and values are
        // copied as shown in the table.
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QString("A (mm²)\tAders\tR_ac 20°C (Ω/km)\tX 50 Hz (Ω/km)\tI_z C (A)\tI_z E (A)\t⌀ buiten (mm)\n"
                    "400\t5×\t0.0494\t0.062\t562\t703\t82.8\n"
                    "300\t5×\t0.0619\t0.063\t477\t596\t73.2"));
        // A new filter keeps the order chosen.
        QVERIFY(kiesSegment(s, "filterGeleider", "Al"));
        QCOMPARE(kolom(s, 0).first(), QString("400"));
    }

    // ---- the rest of the application ----

    void eprInDeInvoer() {
        TestApp app(metProfiel);
        auto* keuze = app.invoer()->findChild<DropdownRij*>("keuzeIsolatie");
        QCOMPARE(keuzes(keuze), QStringList({"PVC", "XLPE"}));
        // A stored EPR input shows EPR among the choices.
        app.berekening().updateInvoer(app.berekening().invoer().copyWith({.isolatie = epr}));
        QCOMPARE(keuzes(keuze), QStringList({"PVC", "XLPE", "EPR"}));
        QCOMPARE(keuze->keuzeLijst()->currentText(), QString("EPR"));
        // After PVC is picked the work copy follows, and EPR leaves the list again because nothing
        // needs it now.
        QVERIFY(kies(keuze, "PVC"));
        QCOMPARE(app.invoer()->werkkopie().isolatie, pvc);
        QCOMPARE(keuzes(keuze), QStringList({"PVC", "XLPE"}));

        // A custom EPR cable offers EPR, and a calculation with it picks that cable.
        app.v().custom.voegToe(eigenKabel("EPR 10", 10, 5, koper, epr));
        QCOMPARE(keuzes(keuze), QStringList({"PVC", "XLPE", "EPR"}));
        QVERIFY(kies(keuze, "EPR"));
        QCOMPARE(app.invoer()->werkkopie().isolatie, epr);
        // With EPR chosen and one EPR cable, the calculation picks the custom "EPR 10".
        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(app.berekening().resultaten()->kabel);
        QCOMPARE(app.berekening().resultaten()->kabel->naam, std::string("EPR 10"));
    }

    // Cables added or deleted in the catalogue are used by the very next calculation and by the
    // list of sizes that can be forced.
    void berekeningGebruiktDeCatalogusMeteen() {
        TestApp app(metProfiel);
        InvoerScreen* invoer = app.invoer();
        // Clicks calculate and returns the chosen cable's name; if no cable was chosen, value_or
        // gives a default KabelSpec and its name.
        auto bereken = [&] {
            invoer->findChild<QPushButton*>("knopBerekenen")->click();
            return app.berekening().resultaten()->kabel.value_or(KabelSpec{}).naam;
        };
        // 32 A on copper PVC with five cores: the built-in 4 mm² (32 A) is the first that carries it.
        QCOMPARE(bereken(), std::string("4 mm² Cu PVC 5×"));

        CatalogusScreen* s = openCatalogus(app);
        // Adds a custom Cu 5× cable with the given cross-section and I_z C, other values from
        // vulGeldig.
        auto voegToe = [&](const char* mm2, const char* izC) {
            return metDialoog<KabelToevoegenDialog>(
                [&] { s->findChild<QToolButton*>("knopKabelToevoegen")->click(); },
                [&](KabelToevoegenDialog* d) {
                    QVERIFY(kies(d, "keuzeAders", "5×"));
                    QVERIFY(typ(d, "veldDoorsnede", mm2));
                    QVERIFY(vulGeldig(d));
                    QVERIFY(typ(d, "veldIzC", izC));
                    d->knopBevestigen()->click();
                },
                "kabelDialoog");
        };
        // A 2.5 mm² at 40 A replaces the built-in 2.5 mm² (24 A), and a 3.5 mm² at 45 A is added.
        QVERIFY(voegToe("2.5", "40"));
        QVERIFY(voegToe("3.5", "45"));
        s->titelBalk()->terugKnop()->click();

        // The custom 2.5 mm² at a built-in key carries 40 A and is chosen.
        QCOMPARE(bereken(), std::string("2.5 mm² Cu PVC 5×"));
        QCOMPARE(app.berekening().resultaten()->kabel->izC, 40.0);
        // The non-standard 3.5 mm² can be forced.
        QVERIFY(zet(invoer->findChild<SchakelaarRij*>("schakelForceer"), true));
        auto* lijst = invoer->findChild<DropdownRij*>("keuzeDoorsnede");
        QVERIFY(kies(lijst, "3.5 mm²"));
        QCOMPARE(bereken(), std::string("3.5 mm² Cu PVC 5×"));
        QVERIFY(zet(invoer->findChild<SchakelaarRij*>("schakelForceer"), false));

        // Deleted: the built-in 2.5 mm² is back, and 3.5 mm² leaves the forced list.
        s = openCatalogus(app);
        QCOMPARE(rij(s, 2)[0], QString("3.5"));
        for (int r : {2, 1}) {
            QVERIFY(metDialoog<BevestigDialoog>([&] { actieKnop(s, r, "knopVerwijderen")->click(); },
                                                [](BevestigDialoog* d) { d->knopBevestigen()->click(); },
                                                "bevestigDialoog"));
        }
        QVERIFY(app.v().custom.customKabels().empty());
        s->titelBalk()->terugKnop()->click();
        // With the custom cables gone the pick falls back to the built-in 4 mm², 3.5 mm² is no
        // longer in the forced list, and a forced 2.5 mm² gives the built-in 24 A.
        QCOMPARE(bereken(), std::string("4 mm² Cu PVC 5×"));
        QVERIFY(zet(invoer->findChild<SchakelaarRij*>("schakelForceer"), true));
        QVERIFY(!keuzes(lijst).contains("3.5 mm²"));
        QVERIFY(kies(lijst, "2.5 mm²"));
        bereken();
        QCOMPARE(app.berekening().resultaten()->kabel->izC, 24.0);
    }
};

// Creates the application object and runs every private slot of CatalogusTest, each _data slot
// before its test.
QTEST_MAIN(CatalogusTest)
#include "catalogus_test.moc"
