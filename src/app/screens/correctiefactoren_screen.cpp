/*
 * Builds the correction factor reference page: an introduction, then six section cards stacked in
 * a fixed order, each with an explanation or formula line, a reference table and sometimes a
 * legend. Almost every figure is computed here by calling the calculation engine (fTemperatuur,
 * the Correctiefactoren reductions, fGrond, the harmonic zone functions). The cyclic profiles are
 * the exception and come from a constant table in this file. All texts come from one copy of the
 * localisations, taken when vul runs. In each table a reference row is emphasised, and factors or
 * rows that stand out get a colour.
 */
#include "screens/correctiefactoren_screen.h"

#include "berekening/correctiefactoren.h"
#include "data/materiaal_data.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "widgets/naslag_blokken.h"
#include "widgets/naslag_tabel.h"
#include "widgets/sectie_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace veltrano {

namespace {

using Kolom = NaslagTabel::Kolom;

// A cell without a value.
const QString streep = QStringLiteral("—");

// Each insulation's column runs up to this many kelvin below its maximum conductor temperature.
constexpr double afstandTotMaximum = 10;

// Formats a value with a fixed number of decimals by way of vast, as a QString. Every figure in
// these tables passes through here, so they all round the same way.
QString getal(double waarde, int decimalen) {
    return qs(vast(waarde, decimalen));
}

// Shows a factor as a whole percentage: 0.73 becomes 100 × 0.73 = 73, with no decimals, followed
// by a space and a percent sign.
QString procent(double factor) {
    return getal(100 * factor, 0) + QStringLiteral(" %");
}

QLabel* introductie(const QString& tekst) {
    return maakNaslagTekst(tekst, thema::letter::bodyKlein(), thema::kleur::opOppervlakVariant);
}

// The object name given here lets each formula line be found by name, apart from the other labels
// on the card.
QLabel* formuleRegel(const char* naam, const QString& formule) {
    QLabel* regel = maakFormuleRegel(formule, thema::kleur::secundair);
    regel->setObjectName(QString::fromLatin1(naam));
    return regel;
}

// A card with a Material icon name, a localised title and an object name of its own, so each
// section can be told apart.
SectieCard* sectie(const char* naam, const char* icoon, std::string_view titel) {
    auto* kaart = new SectieCard(QString::fromLatin1(icoon));
    kaart->setObjectName(QString::fromLatin1(naam));
    kaart->zetTitel(qs(titel));
    return kaart;
}

// Builds a reference table from its column definitions and gives it an object name.
NaslagTabel* tabel(const char* naam, const std::vector<Kolom>& kolommen) {
    auto* t = new NaslagTabel(kolommen);
    t->setObjectName(QString::fromLatin1(naam));
    return t;
}

// Factors outside the usual range stand out: a large reduction in the error colour, a gain above 5 %
// in the primary colour.
void kleurFactor(NaslagTabel* t, int rij, int kolom, double factor) {
    // Anything from 0.80 to 1.05 stays uncoloured. For example, 0.78 gets the error colour, 1.10
    // gets the primary colour and 1.00 gets no colour.
    if (factor < 0.80)
        t->kleurCel(rij, kolom, thema::kleur::fout);
    else if (factor > 1.05)
        t->kleurCel(rij, kolom, thema::kleur::primair);
}

// A two-line caption: the insulation's description, then on a second line its maximum operating
// temperature in whole degrees.
QString isolatieKolom(Isolatiemateriaal isolatie) {
    return qs(omschrijving(isolatie)) + QLatin1Char('\n') + getal(isolatieProps(isolatie).tMaxBedrijf, 0) +
           QStringLiteral(" °C");
}

// The rows run from 10 °C upward in steps of 5 K and stop at XLPE's maximum minus 10 K; a maximum
// of 90 °C would end them at 80 °C. Above PVC's own limit, less 10 K, the PVC cell shows the dash
// instead of a figure.
SectieCard* temperatuurSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieTemperatuur", "thermostat", t.sectTempFactor());
    kaart->voegToe(formuleRegel("formuleTemperatuur", qs(t.tabelTempFormule())));
    const std::vector<Kolom> kolommen{
        {qs(t.tabelKolTheta()), true, qs(t.lblOmgevingstemp())},
        {isolatieKolom(Isolatiemateriaal::pvc), true, qs(t.ttPVC())},
        {isolatieKolom(Isolatiemateriaal::xlpe), true, qs(t.ttXLPE())},
    };
    NaslagTabel* tab = tabel("tabelTemperatuur", kolommen);
    const IsolatieProp& pvc = isolatieProps(Isolatiemateriaal::pvc);
    const IsolatieProp& xlpe = isolatieProps(Isolatiemateriaal::xlpe);
    for (double theta = 10; theta <= xlpe.tMaxBedrijf - afstandTotMaximum; theta += 5) {
        const bool pvcGetoond = theta <= pvc.tMaxBedrijf - afstandTotMaximum;
        const double fPvc = fTemperatuur(pvc.tMaxBedrijf, theta);
        const double fXlpe = fTemperatuur(xlpe.tMaxBedrijf, theta);
        const int rij =
            tab->voegRijToe({getal(theta, 0), pvcGetoond ? getal(fPvc, 3) : streep, getal(fXlpe, 3)});
        // The row at the reference ambient temperature is emphasised and skips the colouring
        // below. It can only match a temperature that the 5 K steps from 10 actually reach.
        if (theta == pvc.tReferentie) {
            tab->benadrukRij(rij);
            continue;
        }
        // The PVC cell is coloured only when it holds a figure, so dash cells never get the error
        // or primary colour.
        if (pvcGetoond) kleurFactor(tab, rij, 1, fPvc);
        kleurFactor(tab, rij, 2, fXlpe);
    }
    kaart->voegToe(tab);
    return kaart;
}

// A table of a reduction factor by count, with the share of the single cable's capacity.
NaslagTabel* reductieTabel(const char* naam, const std::vector<Kolom>& kolommen,
                           std::span<const int> aantallen, double (*factor)(int)) {
    NaslagTabel* tab = tabel(naam, kolommen);
    for (int n : aantallen) {
        const double f = factor(n);
        const int rij = tab->voegRijToe({QString::number(n), getal(f, 2), procent(f)});
        if (n == 1) tab->benadrukRij(rij);
    }
    return tab;
}

SectieCard* bundelingSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieBundeling", "cable", t.sectBundelingFactor());
    kaart->voegToe(introductie(qs(t.uitlegBundeling())));
    // Exactly these counts become rows; after 9 the table jumps to 12, 16 and 20.
    static constexpr std::array<int, 12> aantallen{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};
    const std::vector<Kolom> kolommen{
        {qs(t.tabelKolNKabels()), true, qs(t.ttNKabels())},
        {qs(t.tabelKolFBundel()), true, qs(t.ttReductiefactor())},
        {qs(t.tabelKolProcent()), true, qs(t.ttEffectief())},
    };
    kaart->voegToe(
        reductieTabel("tabelBundeling", kolommen, aantallen, &Correctiefactoren::fHorizontaalBundeling));
    return kaart;
}

SectieCard* stapelingSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieStapeling", "layers", t.sectStapelingFactor());
    kaart->voegToe(introductie(qs(t.uitlegStapeling())));
    // Every layer count from 1 to 10 gets a row.
    static constexpr std::array<int, 10> aantallen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<Kolom> kolommen{
        {qs(t.tabelKolNLagen()), true, qs(t.ttNLagen())},
        {qs(t.tabelKolFStapel()), true, qs(t.ttReductiefactorStapel())},
        {qs(t.tabelKolProcent()), true, {}},
    };
    kaart->voegToe(
        reductieTabel("tabelStapeling", kolommen, aantallen, &Correctiefactoren::fVerticalStapeling));
    return kaart;
}

// Rows for a fixed set of soil thermal resistivities, each with its factor and a soil type label
// for that value.
SectieCard* grondSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieGrond", "terrain", t.sectBodemweerstand());
    kaart->voegToe(introductie(qs(t.uitlegBodem())));
    const std::vector<Kolom> kolommen{
        {qs(t.tabelKolLambda()), true, qs(t.ttLambda())},
        {qs(t.tabelKolFGrond()), true, qs(t.ttFgrond())},
        {qs(t.ttGrondsoort()), false, {}},
    };
    NaslagTabel* tab = tabel("tabelGrond", kolommen);
    // The reference soil of the tabulated capacities.
    constexpr double referentie = 1.0;
    for (double lambda : {0.5, 0.7, 1.0, 1.2, 1.5, 2.0, 2.5}) {
        const int rij =
            tab->voegRijToe({getal(lambda, 1), getal(fGrond(lambda), 2), qs(t.grondsoortLabel(lambda))});
        // This exact comparison works because 1.0 appears literally in the list above.
        if (lambda == referentie) tab->benadrukRij(rij);
    }
    kaart->voegToe(tab);
    return kaart;
}

// Typical cyclic factors of the IEC example profiles (Cu 35 mm², 0.70 m deep); held by this screen,
// not computed.
struct TypischProfiel {
    std::string_view naam; // Dutch; shown through cyclischProfielNaam
    double piek;
    double mu;
    double m;
};
// These four rows appear in this order. The first one's name must keep starting with "Continu" to
// stay emphasised.
constexpr std::array<TypischProfiel, 4> typischeProfielen{{
    {"Continu (1,0)", 1.00, 1.000, 1.00},
    {"IEC dagprofiel", 1.00, 0.378, 1.12},
    {"Nacht-piek", 1.00, 0.250, 1.18},
    {"Laag (0,5 max)", 0.50, 0.094, 1.41},
}};

// Shows an explanation and the formula, then the input parameters as label–value rows under a
// small heading, then the typical profiles table and a closing note.
SectieCard* cyclischSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieCyclisch", "bar_chart", t.sectCyclischFactor());
    kaart->voegToe(introductie(qs(t.uitlegCyclisch())));
    kaart->voegToe(formuleRegel("formuleCyclisch", qs(t.tabelCyclischFormule())));

    QLabel* parameters = maakNaslagTekst(qs(t.lblInvoerparameters()), thema::letter::bodyKlein(),
                                         thema::kleur::opOppervlak, QFont::DemiBold);
    // The top margin sets the subheading apart from the formula line above it.
    parameters->setContentsMargins(0, thema::maat::eenheid, 0, 0);
    kaart->voegToe(parameters);
    const std::array<std::pair<QString, QString>, 7> rijen{{
        {qs(t.cyclischBelastingsprofiel()), qs(t.cyclischProfielOmschrijving())},
        {qs(t.cyclischLegdiepte()), qs(t.cyclischAfstandKabelhart())},
        {qs(t.cyclischBodemweerstand()), qs(t.cyclischBodemweerstandEenheid())},
        {qs(t.cyclischKabeldiameter()), qs(t.cyclischKabeldiameterEenheid())},
        {qs(t.cyclischJoule()), qs(t.cyclischJouleEenheid())},
        {qs(t.cyclischNKringen()), qs(t.cyclischNKringenEenheid())},
        {qs(t.cyclischLigging()), qs(t.cyclischLiggingEenheid())},
    }};
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        auto* rij = new LabelWaardeRij(rijen[i].first, rijen[i].second, 148);
        // The rows are named parameter_0 to parameter_6 by their place in the array, so reordering
        // the array renames them.
        rij->setObjectName(QStringLiteral("parameter_%1").arg(i));
        kaart->voegToe(rij);
    }

    QLabel* typisch = maakNaslagTekst(qs(t.cyclischTypischeTitel()), thema::letter::bodyKlein(),
                                      thema::kleur::opOppervlak, QFont::DemiBold);
    typisch->setContentsMargins(0, thema::maat::eenheid, 0, 0);
    kaart->voegToe(typisch);
    const std::vector<Kolom> kolommen{
        {qs(t.cyclischColProfiel()), false, {}},
        {qs(t.tabelKolPiek()), true, {}},
        {qs(t.tabelKolMu()), true, {}},
        {qs(t.tabelKolM()), true, {}},
    };
    NaslagTabel* tab = tabel("tabelCyclisch", kolommen);
    for (const TypischProfiel& profiel : typischeProfielen) {
        const int rij = tab->voegRijToe({qs(t.cyclischProfielNaam(profiel.naam)), getal(profiel.piek, 2),
                                         getal(profiel.mu, 3), getal(profiel.m, 2)});
        // The emphasis hangs on the Dutch name, not on the shown translation; renaming that
        // profile drops the emphasis.
        if (profiel.naam.starts_with("Continu")) tab->benadrukRij(rij);
    }
    kaart->voegToe(tab);

    auto* noot = new NootVak(qs(t.cyclischMworden()), false);
    noot->setObjectName(QStringLiteral("nootCyclisch"));
    kaart->voegToe(noot);
    return kaart;
}

// A small square in a colour, as a legend swatch.
QLabel* staal(const QColor& kleur) {
    QPixmap beeld(12, 12);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawRoundedRect(QRectF(0, 0, 12, 12), 2, 2);
    auto* label = new QLabel;
    label->setPixmap(beeld);
    label->setFixedSize(12, 12);
    return label;
}

SectieCard* harmonischenSectie(const AppLocalizations& t) {
    SectieCard* kaart = sectie("sectieHarmonischen", "waves", t.sectHarmonischenFactor());
    kaart->voegToe(introductie(qs(t.uitlegHarmonischen())));
    const QString grondslag = qs(t.ttGrondslag());
    const std::vector<Kolom> kolommen{
        {qs(t.tabelKolH3()), true, qs(t.ttH3())},
        {qs(t.tabelKolFHarm()), true, qs(t.ttFharm())},
        {grondslag.section(QLatin1Char(' '), 0, 0), false, grondslag},
        {qs(t.tabelKolINFase()), true, qs(t.ttINFase())},
    };
    NaslagTabel* tab = tabel("tabelHarmonischen", kolommen);
    // Each percentage of third harmonic becomes a row with its factor, the governing current, and
    // the neutral current for a phase current of 1. That ratio shows as a dash when it is zero.
    for (double h3 : {0, 10, 15, 20, 25, 30, 33, 35, 40, 45, 50, 60, 75, 100}) {
        const HarmonischeZone zone = harmonischeZone(h3);
        const bool nulpunt = nulpuntMaatgevend(zone);
        const double verhouding = nulpuntsstroomA(h3, 1.0);
        const int rij = tab->voegRijToe({getal(h3, 0), getal(fHarmonisch(zone), 2),
                                         qs(nulpunt ? t.harmNulpuntsstroom2() : t.grondslagFasestroom()),
                                         verhouding == 0 ? streep : getal(verhouding, 2)});
        // A row at the top of a zone: just above it the basis or the factor changes.
        const bool grens =
            zone != harmonischeZone(std::nextafter(h3, std::numeric_limits<double>::infinity()));
        // The first branch that fits wins. Rows in the zones geen and tot15 are emphasised even
        // when they sit at a zone's top. Other rows at a zone's top get the tertiary colour.
        // Remaining rows where the neutral current governs get the error colour.
        if (zone == HarmonischeZone::geen || zone == HarmonischeZone::tot15)
            tab->benadrukRij(rij);
        else if (grens)
            tab->kleurRij(rij, thema::kleur::tertiair);
        else if (nulpunt)
            tab->kleurRij(rij, thema::kleur::fout);
    }
    kaart->voegToe(tab);

    // The tertiary and error swatches match the row colours set in the loop above.
    const std::array<std::pair<QColor, QString>, 4> legenda{{
        {thema::kleur::primair, qs(t.legendH3Zone1())},
        {thema::kleur::opOppervlak, qs(t.legendH3Zone2())},
        {thema::kleur::tertiair, qs(t.legendH3Grens())},
        {thema::kleur::fout, qs(t.legendH3NulNul())},
    }};
    for (std::size_t i = 0; i < legenda.size(); ++i) {
        auto* item = new QWidget;
        item->setObjectName(QStringLiteral("legenda_%1").arg(i));
        auto* rij = new QHBoxLayout(item);
        // Only the first legend item gets a top margin, which separates the legend from the table.
        rij->setContentsMargins(0, i == 0 ? thema::maat::eenheid : 0, 0, 0);
        rij->setSpacing(thema::maat::eenheid * 2);
        rij->addWidget(staal(legenda[i].first));
        QLabel* tekst =
            maakNaslagTekst(legenda[i].second, thema::letter::bodyKlein(), thema::kleur::opOppervlak);
        tekst->setObjectName(QStringLiteral("tekst"));
        rij->addWidget(tekst, 1);
        kaart->voegToe(item);
    }
    return kaart;
}

} // namespace

CorrectiefactorenScreen::CorrectiefactorenScreen(Omgeving& omgeving, QWidget* parent)
    : NaslagPagina(omgeving, parent) {
    setObjectName(QStringLiteral("correctiefactorenScreen"));
    bouw();
}

QString CorrectiefactorenScreen::titel() const {
    // The title is read in the language current at that moment.
    AppLocalizations t = omg_.t();
    return qs(t.titelCorrectiefactoren());
}

// The sections appear on the page in the order they are added here.
void CorrectiefactorenScreen::vul(QVBoxLayout* kolom) {
    AppLocalizations t = omg_.t();
    QLabel* intro = introductie(qs(t.uitlegCorrectiefactoren()));
    intro->setObjectName(QStringLiteral("introductie"));
    intro->setContentsMargins(4, thema::maat::eenheid, 4, thema::maat::eenheid);
    kolom->addWidget(intro);
    kolom->addWidget(temperatuurSectie(t));
    kolom->addWidget(bundelingSectie(t));
    kolom->addWidget(stapelingSectie(t));
    kolom->addWidget(grondSectie(t));
    kolom->addWidget(cyclischSectie(t));
    kolom->addWidget(harmonischenSectie(t));
}

} // namespace veltrano
