// Every screen as assistive technology and the keyboard meet it: each interactive element of the
// accessible tree has a name, a switch says whether it is on (also after a toggle), no text carries the
// invisible joiners the layout uses, and Tab reaches every element that takes the keyboard focus, in
// the order the screen shows them.

#include "screens/boom/boom_lijst.h"
#include "screens/resultaten_screen.h"
#include "test_app.h"
#include "thema.h"
#include "widgets/segment_keuze.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace veltrano;
using namespace veltrano::test;

namespace {

// "QToolButton 'menuKnop' in LijstRij 'project_1' in QWidget ''", so that a failure points at the widget.
QString beschrijf(const QObject* object) {
    QStringList delen;
    int diepte = 0;
    for (const QObject* o = object; o && diepte < 4; o = o->parent(), ++diepte)
        delen << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(o->metaObject()->className()),
                                               o->objectName());
    return delen.join(QStringLiteral(" in "));
}

QString beschrijf(QAccessibleInterface* iface) {
    QString wat = QStringLiteral("role %1").arg(static_cast<int>(iface->role()));
    if (QObject* o = iface->object()) return wat + QStringLiteral(", ") + beschrijf(o);
    // An item of a view: the view it belongs to.
    for (QAccessibleInterface* ouder = iface->parent(); ouder; ouder = ouder->parent())
        if (QObject* o = ouder->object())
            return wat + QStringLiteral(", text '%1', item of ").arg(iface->text(QAccessible::Name)) +
                   beschrijf(o);
    return wat;
}

bool isBedienbaar(QAccessible::Role rol) {
    switch (rol) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::ColumnHeader:
    case QAccessible::MenuItem: return true;
    default: return false;
    }
}

// What a walk of the accessible tree found wrong, one line per fault.
struct Bevindingen {
    QStringList fouten;
    int bedienbaar = 0;
    int schakelaars = 0;
};

void loop(QAccessibleInterface* iface, Bevindingen& b, int diepte = 0) {
    if (!iface || !iface->isValid() || diepte > 60) return;
    const QAccessible::State staat = iface->state();
    if (staat.invisible) return;
    const QAccessible::Role rol = iface->role();
    const QString naam = iface->text(QAccessible::Name);
    for (QAccessible::Text soort : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        if (iface->text(soort).contains(QChar(0x2060)))
            b.fouten
                << QStringLiteral("text %1 ('%2') holds U+2060: %3")
                       .arg(soort)
                       .arg(QString(iface->text(soort)).replace(QChar(0x2060), QStringLiteral("<U+2060>")),
                            beschrijf(iface));
    }
    if (isBedienbaar(rol)) {
        ++b.bedienbaar;
        if (naam.trimmed().isEmpty()) b.fouten << QStringLiteral("no name: ") + beschrijf(iface);
    }
    if (auto* knop = qobject_cast<Schakelaar*>(iface->object())) {
        ++b.schakelaars;
        if (rol != QAccessible::CheckBox || !staat.checkable)
            b.fouten << QStringLiteral("switch not checkable: ") + beschrijf(iface);
        else if (static_cast<bool>(staat.checked) != knop->aan())
            b.fouten << QStringLiteral("switch's checked state differs from its position: ") +
                            beschrijf(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        loop(iface->child(i), b, diepte + 1);
}

Bevindingen loopBoom(QWidget* scherm) {
    Bevindingen b;
    loop(QAccessible::queryAccessibleInterface(scherm), b);
    return b;
}

// The accessible interface of a widget, with what a reader says of it.
struct Gelezen {
    QAccessible::Role rol;
    QString naam;
    QString beschrijving;
    QAccessible::State staat;
};

Gelezen lees(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) return {};
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description),
            iface->state()};
}

// Widgets under `scherm` that Tab should stop at: shown, enabled, taking the focus by Tab themselves.
std::vector<QWidget*> tabDoelen(QWidget* scherm) {
    std::vector<QWidget*> doelen;
    for (QWidget* w : scherm->findChildren<QWidget*>()) {
        if (w->window() != scherm->window() || !w->isVisibleTo(scherm->window()) || !w->isEnabled()) continue;
        if (w->focusProxy() || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        doelen.push_back(w);
    }
    return doelen;
}

// The nearest widget that holds both.
QWidget* gedeeldeOuder(QWidget* a, QWidget* b) {
    for (QWidget* w = a; w; w = w->parentWidget())
        if (w == b || w->isAncestorOf(b)) return w;
    return nullptr;
}

// Whether a widget lies in a part that scrolls within `ouder`: its place there depends on the scroll
// position, which follows the focus.
bool scroltBinnen(QWidget* w, QWidget* ouder) {
    for (QWidget* p = w->parentWidget(); p && p != ouder; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return true;
    return false;
}

// Whether `b` comes before `a` as one reads the part of the screen that holds both: clearly above it,
// or on the same line and to its left. Not judged across a part that scrolls by itself.
bool staatVoor(QWidget* b, QWidget* a) {
    QWidget* ouder = gedeeldeOuder(a, b);
    if (!ouder || scroltBinnen(a, ouder) || scroltBinnen(b, ouder)) return false;
    const QRect ra(a->mapTo(ouder, QPoint()), a->size());
    const QRect rb(b->mapTo(ouder, QPoint()), b->size());
    if (rb.bottom() < ra.top()) return true;
    const bool zelfdeRegel = rb.top() <= ra.bottom() && ra.top() <= rb.bottom();
    return zelfdeRegel && rb.right() < ra.left();
}

// Presses Tab from the first stop of `scherm` until the focus comes round, as a user does. Fails on an
// element that keeps Tab to itself, on a stop under the screen that Tab never reaches, and on two
// neighbours of one parent that Tab visits against the reading order.
QStringList loopTab(QWidget* scherm) {
    QStringList fouten;
    const std::vector<QWidget*> doelen = tabDoelen(scherm);
    if (doelen.empty())
        return {QStringLiteral("nothing under %1 takes the focus by Tab").arg(beschrijf(scherm))};
    // The first stop in the focus chain.
    QWidget* eerste = nullptr;
    for (QWidget* w = scherm->nextInFocusChain(); w && w != scherm && !eerste; w = w->nextInFocusChain())
        if (std::find(doelen.begin(), doelen.end(), w) != doelen.end()) eerste = w;
    if (!eerste) eerste = doelen.front();
    eerste->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != eerste)
        return {QStringLiteral("the first stop takes no focus: %1 (the focus is on %2, the active window %3)")
                    .arg(beschrijf(eerste),
                         QApplication::focusWidget() ? beschrijf(QApplication::focusWidget())
                                                     : QStringLiteral("none"),
                         QApplication::activeWindow() ? beschrijf(QApplication::activeWindow())
                                                      : QStringLiteral("none"))};

    QSet<QWidget*> bereikt{eerste};
    QWidget* vorige = eerste;
    const int maxStappen = static_cast<int>(doelen.size()) * 2 + 20;
    for (int stap = 0; stap < maxStappen; ++stap) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* nu = QApplication::focusWidget();
        if (!nu) {
            fouten << QStringLiteral("Tab after %1 leaves no focus").arg(beschrijf(vorige));
            break;
        }
        if (nu == vorige) {
            fouten << QStringLiteral("Tab does not leave ") + beschrijf(nu);
            break;
        }
        if (nu == eerste) break;
        if (staatVoor(nu, vorige))
            fouten << QStringLiteral("Tab goes back up from %1 to %2").arg(beschrijf(vorige), beschrijf(nu));
        bereikt.insert(nu);
        vorige = nu;
    }
    for (QWidget* w : doelen)
        if (!bereikt.contains(w)) fouten << QStringLiteral("not reached by Tab: ") + beschrijf(w);
    return fouten;
}

// Both walks of a screen; `minstens` interactive elements must be found, so that an empty tree (no
// accessibility active, a screen not shown) cannot pass.
[[nodiscard]] bool controleer(QWidget* scherm, int minstens) {
    VELTRANO_VEREIST(scherm && scherm->isVisible(), "the screen is not shown");
    // The keyboard goes to the active window; a popup closed before may have left none active.
    scherm->window()->activateWindow();
    VELTRANO_VEREIST(QTest::qWaitForWindowActive(scherm->window()), "the screen's window is not active");
    QCoreApplication::processEvents();
    const Bevindingen b = loopBoom(scherm);
    QStringList fouten = b.fouten;
    fouten << loopTab(scherm);
    VELTRANO_VEREIST(fouten.isEmpty(), qPrintable(QStringLiteral("%1:\n  ").arg(beschrijf(scherm)) +
                                                  fouten.join(QStringLiteral("\n  "))));
    VELTRANO_VEREIST(b.bedienbaar >= minstens,
                     qPrintable(QStringLiteral("only %1 interactive elements under %2")
                                    .arg(b.bedienbaar)
                                    .arg(beschrijf(scherm))));
    return true;
}

// A project with a calculation, a network of two levels and a custom cable.
void metAlles(Voorzieningen& v) {
    metProfiel(v);
    const std::string project = v.projecten.maakProject("Kantoor");
    Invoer invoer;
    invoer.lengteM = 40;
    v.projecten.voegBerekeningToe(project, "Hoofdkabel", invoer);
    v.boom.maakNieuweBoom("Hal Noord");
    const std::string wortel = v.boom.voegNodeToe("Hoofdvoeding");
    v.boom.voegNodeToe("Verdeler", wortel);
    v.custom.voegToe(eigenKabel("Eigen 10", 10));
}

} // namespace

class ToegankelijkheidTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        thema::pasToe(*qApp);
        // The interfaces are asked for directly, as a screen reader's bridge does. (The offscreen platform
        // has no accessibility bridge, so change events are not delivered here: the state is read again
        // after each change instead.)
        QAccessible::setActive(true);
    }

    void invoerEnResultaten_data() {
        QTest::addColumn<int>("breedte");
        QTest::newRow("wide") << 1300;
        QTest::newRow("narrow") << 600;
    }
    void invoerEnResultaten() {
        QFETCH(int, breedte);
        TestApp app(metProfiel, {breedte, 800});
        InvoerScreen* invoer = app.invoer();
        QVERIFY(invoer);
        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(app.berekening().resultaten());
        if (app.home()->isBreed()) {
            QVERIFY(controleer(app.home(), 30));
            return;
        }
        // One tab at a time, each with its own Tab order.
        app.home()->kiesTab(0);
        QVERIFY(controleer(app.home(), 30));
        app.home()->kiesTab(1);
        QVERIFY(controleer(app.home(), 10));
    }

    // What a reader announces for a field, a drop-down, a switch and a result value.
    void veldSchakelaarEnResultaat() {
        TestApp app(metProfiel, {1300, 800});
        InvoerScreen* invoer = app.invoer();
        QVERIFY(invoer);
        auto* lengte = invoer->findChild<GetalVeld*>("veldLengte");
        QVERIFY(lengte);
        const Gelezen veld = lees(lengte->tekstVeld());
        QCOMPARE(veld.rol, QAccessible::EditableText);
        QCOMPARE(veld.naam, lengte->label());
        QVERIFY(!veld.naam.isEmpty());
        QCOMPARE(veld.beschrijving, lengte->eenheid());

        for (DropdownRij* rij : invoer->findChildren<DropdownRij*>()) {
            const Gelezen keuze = lees(rij->keuzeLijst());
            QCOMPARE(keuze.rol, QAccessible::ComboBox);
            QCOMPARE(keuze.naam, rij->label());
            QCOMPARE(keuze.beschrijving, rij->keuzeLijst()->currentText());
        }

        QList<SchakelaarRij*> schakelaars = invoer->findChildren<SchakelaarRij*>();
        QVERIFY(schakelaars.size() >= 5);
        for (SchakelaarRij* rij : schakelaars) {
            if (!rij->isVisible()) continue;
            const bool was = rij->waarde();
            Gelezen voor = lees(rij->schakelaar());
            QCOMPARE(voor.rol, QAccessible::CheckBox);
            QCOMPARE(voor.naam, rij->label());
            QVERIFY(voor.staat.checkable);
            QCOMPARE(static_cast<bool>(voor.staat.checked), was);
            // With the keyboard, as the reader's user does.
            rij->schakelaar()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(rij->schakelaar(), Qt::Key_Space);
            QCOMPARE(rij->waarde(), !was);
            const Gelezen na = lees(rij->schakelaar());
            QCOMPARE(static_cast<bool>(na.staat.checked), !was);
            QVERIFY(zet(rij, was));
            QCOMPARE(static_cast<bool>(lees(rij->schakelaar()).staat.checked), was);
        }

        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(app.berekening().resultaten());
        QList<ResultaatRij*> rijen = app.home()->resultatenScreen()->findChildren<ResultaatRij*>();
        int gezien = 0;
        for (ResultaatRij* rij : rijen) {
            if (!rij->isVisible()) continue;
            const Gelezen waarde = lees(waardeLabel(rij));
            QCOMPARE(waarde.naam, rij->label());
            QCOMPARE(waarde.beschrijving, QString(rij->waarde()).remove(QChar(0x2060)));
            QVERIFY(!waarde.beschrijving.isEmpty());
            ++gezien;
        }
        QVERIFY(gezien > 10);
    }

    void titelbalkSchermen_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("minstens");
        QTest::newRow("privacy") << "knopPrivacy" << 1;
        QTest::newRow("uitleg") << "knopUitleg" << 1;
        QTest::newRow("correctiefactoren") << "knopCorrectiefactoren" << 2;
        QTest::newRow("catalogus") << "knopCatalogus" << 10;
        QTest::newRow("kabelnetten") << "knopBoom" << 3;
        QTest::newRow("projecten") << "knopProjecten" << 3;
    }
    void titelbalkSchermen() {
        QFETCH(QString, knop);
        QFETCH(int, minstens);
        TestApp app(metAlles, {1300, 800});
        auto* k = app.vind<QToolButton>(knop.toLatin1().constData());
        QVERIFY(k);
        k->click();
        QVERIFY(controleer(boven(app), minstens));
    }

    // A list row reads as a list item named by its title and subtitle; the network tree's rows by their
    // name and status.
    void rijenEnNet() {
        TestApp app(metAlles, {1300, 800});
        const std::string project = app.v().projecten.projecten().front().id;
        ProjectenScreen* projecten = openProjecten(app);
        QVERIFY(projecten);
        QWidget* rij = projecten->findChild<QWidget*>(QString::fromStdString("project_" + project));
        QVERIFY(rij);
        const Gelezen gelezen = lees(rij);
        QCOMPARE(gelezen.rol, QAccessible::ListItem);
        QVERIFY2(gelezen.naam.startsWith(QStringLiteral("Kantoor, 1 berekening")), qPrintable(gelezen.naam));
        // Its menu button is named by its tooltip, the entries of the menu by their texts.
        auto* menuKnop = rij->findChild<QToolButton*>(QStringLiteral("menuKnop"));
        QVERIFY(menuKnop);
        QCOMPARE(lees(menuKnop).naam, QStringLiteral("Meer opties"));
        menuKnop->click();
        auto* menu = projecten->findChild<QMenu*>(QStringLiteral("projectMenu"));
        QVERIFY(menu && menu->isVisible());
        QAccessibleInterface* menuToegang = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(menuToegang);
        QStringList regels;
        for (int i = 0; i < menuToegang->childCount(); ++i)
            if (QAccessibleInterface* kind = menuToegang->child(i);
                kind && kind->role() == QAccessible::MenuItem)
                regels << kind->text(QAccessible::Name);
        QCOMPARE(regels, QStringList({QStringLiteral("Hernoemen"), QStringLiteral("Project verwijderen")}));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&app.venster()));
        QVERIFY(controleer(openProject(app, project), 4));

        BoomScreen* net = openBoom(app);
        QVERIFY(controleer(net, 10));
        QAccessibleInterface* boom = QAccessible::queryAccessibleInterface(net->lijst());
        QVERIFY(boom);
        QStringList namen;
        for (int i = 0; i < boom->childCount(); ++i)
            if (QAccessibleInterface* kind = boom->child(i); kind && kind->role() == QAccessible::ListItem)
                namen << kind->text(QAccessible::Name);
        QVERIFY2(namen.contains(QStringLiteral("Hoofdvoeding, Niet berekend")),
                 qPrintable(namen.join(" | ")));
        QVERIFY2(namen.contains(QStringLiteral("Verdeler, Niet berekend")), qPrintable(namen.join(" | ")));
    }

    void profielkeuzeEnNieuwProfiel() {
        TestApp app([](Voorzieningen& v) {
            v.gebruikers.maakGebruiker("Anna");
            v.gebruikers.wisselGebruiker();
        });
        QVERIFY(app.selectie());
        QVERIFY(controleer(app.selectie(), 2));
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopNieuwProfiel")->click(); },
                           [](QDialog* d) {
                               const Gelezen naam = lees(d->findChild<QLineEdit*>("naamVeld"));
                               QCOMPARE(naam.rol, QAccessible::EditableText);
                               QVERIFY(!naam.naam.isEmpty());
                               QVERIFY(controleer(d, 3));
                               d->reject();
                           }));
    }

    // The dialogs with more than a name: a custom cable, and saving a calculation in a project.
    void dialogen() {
        TestApp app(metAlles, {1300, 800});
        app.invoer()->findChild<QPushButton*>("knopBerekenen")->click();
        QVERIFY(metDialoog([&] { app.vind<QPushButton>("knopOpslaan")->click(); },
                           [](QDialog* d) {
                               QVERIFY(controleer(d, 3));
                               d->reject();
                           },
                           QStringLiteral("opslaanInProjectDialoog")));
        CatalogusScreen* scherm = openCatalogus(app);
        QVERIFY(scherm);
        QVERIFY(metDialoog([&] { app.vind<QToolButton>("knopKabelToevoegen")->click(); },
                           [](QDialog* d) {
                               QVERIFY(controleer(d, 10));
                               d->reject();
                           },
                           QStringLiteral("kabelDialoog")));
    }

    // The catalogue: the table and its header named, Tab out of it, arrows within it, the filter
    // segments reached by Tab and chosen with Space and the arrow keys.
    void catalogusMetToetsenbord() {
        TestApp app(metAlles, {1300, 800});
        CatalogusScreen* scherm = openCatalogus(app);
        QVERIFY(scherm);
        auto* tabel = scherm->findChild<QTableView*>("catalogusTabel");
        QVERIFY(tabel);
        QVERIFY(!lees(tabel).naam.isEmpty());
        // Every caption is named, also that of the column of buttons.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tabel);
        QVERIFY(iface && iface->tableInterface());
        const int kolommen = tabel->model()->columnCount();
        QVERIFY(kolommen > 5);
        QStringList koppen;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* kind = iface->child(i);
            if (kind && kind->role() == QAccessible::ColumnHeader) koppen << kind->text(QAccessible::Name);
        }
        QCOMPARE(koppen.size(), kolommen);
        QVERIFY2(!koppen.contains(QString()), qPrintable(koppen.join(QStringLiteral(" | "))));

        tabel->setFocus(Qt::TabFocusReason);
        tabel->setCurrentIndex(tabel->model()->index(0, 0));
        QTest::keyClick(tabel, Qt::Key_Down);
        QCOMPARE(tabel->currentIndex().row(), 1);
        QTest::keyClick(tabel, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != tabel);

        auto* aders = scherm->findChild<SegmentKeuze*>("filterAders");
        QVERIFY(aders);
        QTest::mouseClick(aders->segmenten().front(), Qt::LeftButton);
        const int begin = aders->gekozenIndex();
        QCOMPARE(begin, 0);
        QPushButton* segment = aders->segmenten()[static_cast<std::size_t>(begin)];
        QCOMPARE(segment->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        segment->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(aders->gekozenIndex(), begin + 1);
        // The focus moves with the choice, so the next arrow goes on from there.
        QCOMPARE(QApplication::focusWidget(), aders->segmenten()[static_cast<std::size_t>(begin + 1)]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(aders->gekozenIndex(), begin);
        // Space chooses the segment the focus is on.
        aders->segmenten()[static_cast<std::size_t>(begin + 1)]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(aders->gekozenIndex(), begin + 1);
        // A segment reads as a radio button named by its text, checked when chosen.
        const Gelezen gekozen = lees(aders->segmenten()[static_cast<std::size_t>(begin + 1)]);
        QVERIFY(gekozen.staat.checked);
        QVERIFY(!gekozen.naam.isEmpty());
    }
};

QTEST_MAIN(ToegankelijkheidTest)
#include "toegankelijkheid_test.moc"
