/*
 * Builds the explanation page as a column of section cards, one per calculation topic, filled in
 * reading order. Each card function wraps a new SectieCard in an Inhoud and appends texts,
 * formulas, notes, label–value rows and tables. Their words come from the two localisation
 * objects. Several tables pair localised labels with numbers from the engine: k values,
 * short-circuit limits, protection factors and gG data. Localised tables arrive as plain text,
 * with lines split at newlines and cells at tabs. StappenRooster lays out the overview steps and
 * the final criteria, switching between side-by-side and stacked forms as its width crosses a
 * threshold.
 */
#include "screens/uitleg_screen.h"

#include "berekening/correctiefactoren.h"
#include "data/materiaal_data.h"
#include "iconen.h"
#include "l10n/uitleg_localizations.h"
#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "thema.h"
#include "util/getal_format.h"
#include "weergave.h"
#include "widgets/badge.h"
#include "widgets/naslag_blokken.h"
#include "widgets/naslag_tabel.h"
#include "widgets/sectie_card.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

namespace veltrano {

namespace {

using Kolom = NaslagTabel::Kolom;

// Width of the label column of a label–value row.
int rijLabelBreedte() {
    // Scaled through thema::geschaald. Every row made by Inhoud::rij uses it as its label width.
    return thema::geschaald(160);
}
// Width of the step names of the overview.
int stapNaamBreedte() {
    // Given both to the StappenRooster as its name column and to maakKolomTekst for each step
    // name, so the labels and the column agree.
    return thema::geschaald(240);
}
// Width of the criterion column of the final assessment.
int criteriumBreedte() {
    // Plays the same part for the criteria grid that stapNaamBreedte plays for the overview.
    return thema::geschaald(180);
}

// Fixed-point text through vast. With 0 decimals it gives the whole numbers used in the k, Ia and
// gG tables.
QString getal(double waarde, int decimalen) {
    return qs(vast(waarde, decimalen));
}

// The lines of a text, and the cells of each line (a tab between cells).
QList<QStringList> rijenVan(std::string_view tekst) {
    // QString::split keeps empty parts. A text ending in a newline therefore yields one more row,
    // holding a single empty cell.
    QList<QStringList> rijen;
    for (const QString& regel : qs(tekst).split(QLatin1Char('\n')))
        rijen << regel.split(QLatin1Char('\t'));
    return rijen;
}

// For a single line of column titles separated by tabs.
QStringList cellenVan(std::string_view tekst) {
    return qs(tekst).split(QLatin1Char('\t'));
}

// The content of one section card, added in reading order.
class Inhoud {
public:
    // The card gets its icon at construction and its object name and title right after. Every
    // other member only appends to it.
    Inhoud(const char* naam, const char* icoon, std::string_view titel)
        : kaart_(new SectieCard(QString::fromLatin1(icoon))) {
        kaart_->setObjectName(QString::fromLatin1(naam));
        kaart_->zetTitel(qs(titel));
    }

    // Inhoud never deletes the card. Each builder returns it to vul, which adds it to the page's
    // column.
    SectieCard* kaart() const { return kaart_; }

    // Plain texts wrap at blanks only: a reference such as "B.52.4/B.52.5" stays in one piece.
    void tekst(std::string_view tekst) {
        // One point below body size in the main text colour. kleineTekst uses the small size and
        // the variant colour instead.
        kaart_->voegToe(maakNaslagTekst(weergave::afbrekenBijSpaties(qs(tekst)), thema::letter::body() - 1,
                                        thema::kleur::opOppervlak));
    }
    void kleineTekst(std::string_view tekst) {
        kaart_->voegToe(maakNaslagTekst(weergave::afbrekenBijSpaties(qs(tekst)), thema::letter::bodyKlein(),
                                        thema::kleur::opOppervlakVariant));
    }
    // A sub-heading in the small title style.
    void titel(std::string_view tekst) {
        // Headings skip afbrekenBijSpaties, which tekst and kleineTekst apply.
        QLabel* label = maakNaslagTekst(qs(tekst), thema::letter::titelKlein(), thema::kleur::opOppervlak,
                                        QFont::DemiBold);
        // A top margin of two units sets a new sub-topic apart; vet uses one unit for a lesser
        // heading.
        label->setContentsMargins(0, thema::maat::eenheid * 2, 0, 0);
        kaart_->voegToe(label);
    }
    // A sub-heading in bold body text.
    void vet(std::string_view tekst) {
        QLabel* label =
            maakNaslagTekst(qs(tekst), thema::letter::body() - 1, thema::kleur::opOppervlak, QFont::Bold);
        label->setContentsMargins(0, thema::maat::eenheid, 0, 0);
        kaart_->voegToe(label);
    }
    void formule(std::string_view formule, std::string_view uitleg = {}) {
        // When the explanation is left out, FormuleVak receives an empty string for it.
        kaart_->voegToe(new FormuleVak(qs(formule), qs(uitleg)));
    }
    void noot(std::string_view tekst, bool waarschuwing) {
        // waarschuwing picks the kind of note. The builders pass true for notes such as cfTempNote
        // and false for closing remarks.
        kaart_->voegToe(new NootVak(qs(tekst), waarschuwing));
    }
    // Returns the row so a caller can name it, as harmonischen and temperatuur do.
    LabelWaardeRij* rij(const QString& label, const QString& waarde) {
        auto* rij = new LabelWaardeRij(label, waarde, rijLabelBreedte());
        kaart_->voegToe(rij);
        return rij;
    }
    // Label–value rows from a text of lines "label<tab>value".
    void rijen(std::string_view tekst) {
        // A line without a tab gets an empty value, because QStringList::value returns an empty
        // string past the end.
        for (const QStringList& cellen : rijenVan(tekst))
            rij(cellen.value(0), cellen.value(1));
    }
    // The table is already on the card; the caller adds its rows through the returned pointer.
    NaslagTabel* tabel(const char* naam, const std::vector<Kolom>& kolommen) {
        auto* tab = new NaslagTabel(kolommen);
        tab->setObjectName(QString::fromLatin1(naam));
        kaart_->voegToe(tab);
        return tab;
    }
    // For widgets built outside Inhoud, such as a StappenRooster.
    void voegToe(QWidget* widget) { kaart_->voegToe(widget); }

private:
    SectieCard* kaart_;
};

// Rows of a mark (badge, tick), a name and a description: side by side while the name column has its
// full width and the descriptions room to read, each description under its name otherwise, so that a
// narrow window never scrolls sideways.
class StappenRooster final : public QWidget {
public:
    // `naamBreedte`: the width of the name column; `horizontaal`: the gap between the columns;
    // `rijAfstand`: the gap between rows; `uitlijning`: how the three sit in a row side by side.
    StappenRooster(int naamBreedte, int horizontaal, int rijAfstand, Qt::Alignment uitlijning)
        : grid_(new QGridLayout(this)), naamBreedte_(naamBreedte), rijAfstand_(rijAfstand),
          uitlijning_(uitlijning) {
        // The widget may become narrower than the side-by-side form needs; it then takes the other.
        grid_->setSizeConstraint(QLayout::SetNoConstraint);
        grid_->setContentsMargins(0, 0, 0, 0);
        grid_->setHorizontalSpacing(horizontaal);
        // Column 2 takes all spare width: the descriptions side by side, or the spanned name and
        // description when stacked.
        grid_->setColumnStretch(2, 1);
        // onderElkaar_ starts false, so steps are first placed side by side until a resize crosses
        // the threshold.
        zetAfstanden();
    }
    ~StappenRooster() override {
        // The gaps are the layout's only while the steps are stacked.
        for (const Stap& stap : stappen_) {
            // The spacer is deleted here in either form. Outside the grid nothing else would
            // delete it. Inside the grid, the layout would delete it again when the widget
            // destroys the layout, so it is taken out first.
            grid_->removeItem(stap.tussenruimte);
            delete stap.tussenruimte;
        }
    }
    StappenRooster(const StappenRooster&) = delete;
    StappenRooster& operator=(const StappenRooster&) = delete;

    void voegToe(QWidget* badge, QLabel* naam, QLabel* omschrijving) {
        // Every step gets a spacer at once, the last one included, though the last is never
        // placed. Its size is set only when it goes into the grid.
        stappen_.push_back({badge, naam, omschrijving, new QSpacerItem(0, 0)});
        // Only the new step is placed, in the current form; earlier steps keep their cells.
        plaats(stappen_.size() - 1);
    }

    // As narrow as the stacked form allows.
    QSize minimumSizeHint() const override {
        // The width of the stacked form: the widest badge plus the spacing plus the wider of name
        // and description. For example, a 24-pixel badge, 12 pixels of spacing and a 150-pixel
        // description give 186.
        int breedte = 0;
        for (const Stap& stap : stappen_) {
            breedte = std::max(breedte, stap.badge->sizeHint().width() + grid_->horizontalSpacing() +
                                            std::max(stap.naam->minimumSizeHint().width(),
                                                     stap.omschrijving->minimumSizeHint().width()));
        }
        // The height is whatever the grid needs in the form it currently has.
        return {breedte, grid_->minimumSize().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The check runs on every resize, but the grid is rebuilt only when the form actually
        // changes.
        const bool onderElkaar = width() < naastElkaarBreedte();
        if (onderElkaar == onderElkaar_) return;
        onderElkaar_ = onderElkaar;
        zetAfstanden();
        // Every step is placed again, since the cells and spans of each widget differ between the
        // two forms.
        for (std::size_t i = 0; i < stappen_.size(); ++i)
            plaats(i);
        // The steps take their new places at once; the card learns the new height.
        grid_->activate();
        updateGeometry();
    }

private:
    struct Stap {
        QWidget* badge;
        QLabel* naam;
        QLabel* omschrijving;
        // The gap after a step in the stacked form.
        QSpacerItem* tussenruimte;
    };

    // What the three columns need side by side: the full name column, and at least a narrow column
    // for the descriptions.
    int naastElkaarBreedte() const {
        // The descriptions need at least this scaled width side by side, or more when one
        // description's minimum is wider.
        const int omschrijvingMinimum = thema::geschaald(160);
        int badges = 0, omschrijvingen = omschrijvingMinimum;
        for (const Stap& stap : stappen_) {
            badges = std::max(badges, stap.badge->sizeHint().width());
            omschrijvingen = std::max(omschrijvingen, stap.omschrijving->minimumSizeHint().width());
        }
        // For example, badges of 24, a name column of 240, descriptions of 160 and spacing of 12
        // give 24 + 240 + 160 + 24 = 448. Below 448 the steps stack.
        return badges + naamBreedte_ + omschrijvingen + 2 * grid_->horizontalSpacing();
    }

    // Stacked, a description sits close under its name and a wider gap follows it.
    void zetAfstanden() { grid_->setVerticalSpacing(onderElkaar_ ? 2 : rijAfstand_); }

    void plaats(std::size_t i) {
        const Stap& stap = stappen_[i];
        // Each step has three grid rows: name, description and the gap when stacked. Side by side,
        // only the first of them is filled.
        const int rij = static_cast<int>(i) * 3;
        // Everything is taken out before it is added at its new cells. removeItem leaves the grid
        // unchanged when the spacer is not in it.
        grid_->removeWidget(stap.badge);
        grid_->removeWidget(stap.naam);
        grid_->removeWidget(stap.omschrijving);
        grid_->removeItem(stap.tussenruimte);
        if (onderElkaar_) {
            // The badge spans the name and description rows and sits at their top.
            grid_->addWidget(stap.badge, rij, 0, 2, 1, Qt::AlignTop);
            grid_->addWidget(stap.naam, rij, 1, 1, 2);
            grid_->addWidget(stap.omschrijving, rij + 1, 1, 1, 2);
            // No gap follows the last step, so the grid ends with its last description.
            if (i + 1 < stappen_.size()) {
                // The gap between steps is the spacer's fixed height. The vertical spacing of 2
                // set by zetAfstanden lies only between a name and its description.
                stap.tussenruimte->changeSize(0, rijAfstand_, QSizePolicy::Minimum, QSizePolicy::Fixed);
                grid_->addItem(stap.tussenruimte, rij + 2, 1);
            }
        } else {
            // Side by side, each widget has its own column with the caller's alignment: centred
            // for the overview, top for the criteria.
            grid_->addWidget(stap.badge, rij, 0, uitlijning_);
            grid_->addWidget(stap.naam, rij, 1, uitlijning_);
            grid_->addWidget(stap.omschrijving, rij, 2, uitlijning_);
        }
    }

    QGridLayout* grid_;
    // Used only to compute the side-by-side width. The name labels get their own width from
    // whoever creates them.
    int naamBreedte_;
    int rijAfstand_;
    Qt::Alignment uitlijning_;
    // Order of addition is row order; the index times three is the first grid row.
    std::vector<Stap> stappen_;
    // The form the grid is laid out in now; only resizeEvent changes it.
    bool onderElkaar_ = false;
};

SectieCard* overzicht(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieOverzicht", "account_tree", u.overzichtTitel());
    struct Stap {
        const char* label;
        std::string_view naam;
        std::string_view omschrijving;
    };
    // Eleven steps with sub-steps 2a, 2b and 7b. Each label is the badge text and the suffix of
    // the three object names, for example stap_2a.
    const std::array<Stap, 11> stappen{{
        {"1", u.overzichtValideer(), u.overzichtValideerSub()},
        {"2", t.navCorrectiefactoren(), u.overzichtCFSub()},
        {"2a", u.overzichtCyclisch(), u.overzichtCyclischSub()},
        {"2b", u.overzichtHarm(), u.overzichtHarmSub()},
        {"3", u.overzichtMinDoorsnede(), t.methodeOverzichtMinDoorsnedeSub()},
        {"4", u.overzichtKabelkeuze(), u.overzichtKabelkeuzeSub()},
        {"5", t.sectSpanningsval(), u.overzichtSpanningsvalSub()},
        {"6", t.lblTempStijging(), u.overzichtTempSub()},
        {"7", u.overzichtKortsluit(), t.methodeOverzichtKortsluitSub()},
        {"7b", u.overzichtMaxLengte(), u.overzichtMaxLengteSub()},
        {"8", u.overzichtEindoordeel(), u.overzichtEindoordeelSub()},
    }};
    // Name column of stapNaamBreedte, three units between columns, 6 pixels between rows, each row
    // centred vertically.
    auto* rooster = new StappenRooster(stapNaamBreedte(), thema::maat::eenheid * 3, 6, Qt::AlignVCenter);
    rooster->setObjectName(QStringLiteral("stappenRooster"));
    for (const Stap& stap : stappen) {
        const QString label = QString::fromLatin1(stap.label);
        auto* badge = new Badge(thema::kleur::primair, thema::kleur::opPrimair, thema::geschaald(12),
                                thema::geschaald(11));
        badge->setObjectName(QStringLiteral("stap_") + label);
        badge->zetTekst(label);
        // Given the same width as the grid's name column, so the names line up across steps.
        QLabel* naam = maakKolomTekst(qs(stap.naam), stapNaamBreedte(), thema::letter::body() - 1,
                                      thema::kleur::opOppervlak, QFont::DemiBold);
        naam->setObjectName(QStringLiteral("stapNaam_") + label);
        QLabel* omschrijving = maakNaslagTekst(qs(stap.omschrijving), thema::letter::bodyKlein(),
                                               thema::kleur::opOppervlakVariant);
        omschrijving->setObjectName(QStringLiteral("stapOmschrijving_") + label);
        rooster->voegToe(badge, naam, omschrijving);
    }
    in.voegToe(rooster);
    return in.kaart();
}

SectieCard* stroom(const UitlegLocalizations& u, const AppLocalizations& t) {
    // Three current formulas, then the formula for parallel cables as a label–value row, with its
    // remark as a plain note.
    Inhoud in("sectieStroom", "bolt", u.stroomTitel());
    in.tekst(u.stroomIntro());
    in.formule(u.stroomAC1(), u.stroomAC1Sub());
    in.formule(t.methodeStroomDc(), u.stroomDCSub());
    in.formule(u.stroomDirect(), u.stroomDirectSub());
    in.rij(qs(u.stroomParallel()), qs(u.stroomParallelFormule()));
    in.noot(u.stroomParallelSub(), false);
    return in.kaart();
}

SectieCard* correctiefactoren(const UitlegLocalizations& u, const AppLocalizations& t) {
    // Each factor has a plain-text heading followed by its formula. Only the temperature factor
    // carries a warning note.
    Inhoud in("sectieCorrectiefactoren", "tune", u.cfTitel());
    in.tekst(u.cfIntro());
    in.formule(u.cfFormule());
    in.tekst(u.cfTempTitel());
    in.formule(t.methodeCfTempFormule(), u.cfTempSub());
    in.noot(u.cfTempNote(), true);
    in.tekst(u.cfBundelTitel());
    in.formule(t.methodeCfBundelFormule(), u.cfBundelSub());
    in.tekst(u.cfGrondTitel());
    in.formule(u.cfGrondFormule(), u.cfGrondSub());
    in.tekst(u.cfZonTitel());
    in.formule(u.cfZonFormule(), u.cfZonSub());
    return in.kaart();
}

SectieCard* cyclisch(const UitlegLocalizations& u, const AppLocalizations& t) {
    // Mixes both heading styles: titel opens the main formula, vet the thermal part, the
    // diffusivity table and the T4 part.
    Inhoud in("sectieCyclisch", "bar_chart", u.cyclischTitel());
    in.tekst(u.cyclischIntro());
    in.formule(t.methodeCyclischBasis(), t.methodeCyclischBasisSub());
    in.titel(u.cyclischFormuleTitel());
    in.formule(t.methodeCyclischFormule(), u.cyclischFormuleSub());
    in.vet(u.cyclischTherTitel());
    in.formule(t.methodeCyclischTher(), u.cyclischTherSub());
    in.vet(u.cyclischDiffTitel());
    NaslagTabel* tab =
        in.tabel("tabelDiffusiviteit", {{qs(u.cyclischColXi()), true}, {qs(u.cyclischColDelta()), true}});
    // Rows come from methodeDiffusiviteit unchanged, one per line with cells split at tabs. Any
    // trailing empty line becomes a row too.
    for (const QStringList& rij : rijenVan(t.methodeDiffusiviteit()))
        tab->voegRijToe(rij);
    in.vet(u.cyclischT4Titel());
    in.formule(u.cyclischT4Aanliggend(), u.cyclischT4AanliggendSub());
    in.formule(u.cyclischT4Gespreid(), u.cyclischT4GespreidSub());
    in.noot(u.cyclischSlot(), false);
    return in.kaart();
}

// A two-line zone text shown on one line.
QString opEenRegel(std::string_view tekst) {
    // Only the newline characters change, each into a single space.
    return qs(tekst).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

SectieCard* harmonischen(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieHarmonischen", "waves", u.harmTitel());
    in.tekst(u.harmIntro());
    in.vet(u.harmNulTitel());
    in.formule(t.methodeHarmNul(), u.harmNulSub());
    in.vet(u.harmTabelTitel());
    NaslagTabel* tab = in.tabel(
        "tabelHarmonischen",
        {{qs(u.harmColH3()), false}, {qs(u.harmColGrondslag()), false}, {qs(t.tabelKolFHarm()), true}});
    // One row per zone above 0 %; the basis is the engine's rule for that zone.
    constexpr std::array<HarmonischeZone, 4> zones{HarmonischeZone::tot15, HarmonischeZone::tot33,
                                                   HarmonischeZone::tot45, HarmonischeZone::boven45};
    // Line i of the localised table belongs to zones[i], matched by position. A missing line gives
    // empty cells through value().
    const QList<QStringList> rijen = rijenVan(t.methodeHarmTabel());
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const QStringList& cellen = rijen.value(static_cast<qsizetype>(i));
        // The middle column is not taken from the text. nulpuntMaatgevend decides it for the zone,
        // choosing between the two localised basis names.
        const bool nulpunt = nulpuntMaatgevend(zones[i]);
        // The text's first cell becomes column one and its second cell column three.
        tab->voegRijToe({cellen.value(0), qs(nulpunt ? t.harmNulpuntsstroom2() : t.grondslagFasestroom()),
                         cellen.value(1)});
    }
    in.tekst(t.methodeHarmKeuzeTekst());
    in.formule(t.methodeHarmKeuze(), u.harmKeuzeSub());
    const std::array<std::pair<std::string_view, std::string_view>, 3> zoneRijen{{
        {t.methodeHarmZone1(), u.harmZone1()},
        {t.methodeHarmZone2(), u.harmZone2()},
        {t.methodeHarmZone3(), u.harmZone3()},
    }};
    for (std::size_t i = 0; i < zoneRijen.size(); ++i) {
        LabelWaardeRij* rij = in.rij(qs(zoneRijen[i].first), opEenRegel(zoneRijen[i].second));
        // The object names count from 1, hence i + 1: harmZone1 to harmZone3.
        rij->setObjectName(QStringLiteral("harmZone%1").arg(i + 1));
    }
    in.noot(u.harmToepassingsgebied(), false);
    return in.kaart();
}

SectieCard* minDoorsnede(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieKsMin", "flash_on", u.ksMinTitel());
    in.tekst(u.ksMinIntro());
    in.formule(t.methodeKsMin(), u.ksMinSub());
    in.kleineTekst(u.ksMinKWaarden());
    NaslagTabel* tab =
        in.tabel("tabelKWaarden",
                 {{qs(t.lblGeleider()), false}, {qs(t.lblIsolatie()), false}, {qs(t.methodeKolK()), true}});
    // The four conductor–insulation pairs, in the order of the lines of methodeKRijen.
    constexpr std::array<std::pair<Geleidermateriaal, Isolatiemateriaal>, 4> paren{{
        {Geleidermateriaal::koper, Isolatiemateriaal::pvc},
        {Geleidermateriaal::koper, Isolatiemateriaal::xlpe},
        {Geleidermateriaal::aluminium, Isolatiemateriaal::pvc},
        {Geleidermateriaal::aluminium, Isolatiemateriaal::xlpe},
    }};
    const QList<QStringList> rijen = rijenVan(t.methodeKRijen());
    for (std::size_t i = 0; i < paren.size(); ++i) {
        const QStringList& cellen = rijen.value(static_cast<qsizetype>(i));
        // Only the names come from the text. The k column is kWaarden for the pair, shown without
        // decimals.
        tab->voegRijToe(
            {cellen.value(0), cellen.value(1), getal(kWaarden(paren[i].first, paren[i].second), 0)});
    }
    in.noot(u.ksMinSlot(), false);
    return in.kaart();
}

SectieCard* kabelkeuze(const UitlegLocalizations& u) {
    // Takes only the explanation texts: every line on this card comes from u.
    Inhoud in("sectieKabelkeuze", "search", u.kabelkeuzeTitel());
    in.tekst(u.kabelkeuzeIntro());
    in.formule(u.kabelkeuzeFormule(), u.kabelkeuzeSub());
    in.rij(qs(u.kabelkeuzeAutomatisch()), qs(u.kabelkeuzeAutomatischSub()));
    in.rij(qs(u.kabelkeuzeGeforceerd()), qs(u.kabelkeuzeGeforceerrdSub()));
    in.rij(qs(u.kabelkeuzeSingel()), qs(u.kabelkeuzeSingelSub()));
    in.noot(u.kabelkeuzeKortsluitSub(), false);
    return in.kaart();
}

SectieCard* catalogus(const UitlegLocalizations& u, const AppLocalizations& t) {
    // Three sub-topics, each opened by a titel heading: Rac, Iz and diameters.
    Inhoud in("sectieCatalogus", "table_chart", u.catalogusTitel());
    in.tekst(u.catalogusIntro());

    in.titel(u.catalogusRacTitel());
    in.tekst(u.catalogusRacIntro());
    in.formule(t.methodeRacFormule(), u.catalogusRacSub());
    in.tekst(u.catalogusRacSkin());
    in.formule(t.methodeRacSkin(), u.catalogusRacSkinSub());
    in.noot(u.catalogusRacSlot(), false);

    in.titel(u.catalogusIzTitel());
    in.tekst(u.catalogusIzIntro());
    // Each label<tab>value line of methodeIzRijen becomes one label–value row.
    in.rijen(t.methodeIzRijen());
    in.tekst(t.methodeIzAfgeleid());
    in.formule(t.methodeIzPvc(), t.methodeIzPvcSub());
    in.formule(t.methodeIzXlpe(), t.methodeIzXlpeSub());
    in.rijen(t.methodeIzSingel());
    in.noot(u.catalogusIzSingelBonus(), false);

    in.titel(u.catalogusDiamTitel());
    in.tekst(u.catalogusDiamIntro());
    NaslagTabel* tab = in.tabel("tabelDiameters", {{qs(t.lblFilterAders()), true},
                                                   {qs(u.catalogusDiamColFactor()), true},
                                                   {qs(u.catalogusDiamColToel()), false}});
    // Rows of three cells matching the three columns above, one per line of methodeDiameters.
    for (const QStringList& rij : rijenVan(t.methodeDiameters()))
        tab->voegRijToe(rij);
    in.formule(u.catalogusDiamSlot(), u.catalogusDiamSlotSub());
    in.noot(u.catalogusDiamNote(), true);
    return in.kaart();
}

SectieCard* thermisch(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieThermisch", "device_thermostat", u.thermTitel());
    in.tekst(u.thermIntro());

    in.titel(u.thermStroom1Titel());
    in.tekst(u.thermStroom1Intro());
    in.formule(t.methodeThermFormule1(), u.thermFormule1Sub());
    in.rijen(t.methodeThermRijen());
    in.noot(u.thermTVereenv(), false);

    in.titel(u.thermAC2Titel());
    in.tekst(u.thermAC2Intro());
    in.formule(t.methodeThermRac(), u.thermAC2Sub());

    in.vet(u.thermSkinTitel());
    in.formule(t.methodeThermXs(), t.methodeThermXsSub());
    in.formule(t.methodeThermYs(), u.thermSkinSub());

    in.vet(u.thermNabijTitel());
    in.formule(t.methodeThermXp(), t.methodeThermXpSub());
    in.formule(t.methodeThermYp(), u.thermNabijSub());

    // The column titles of the skin table come from one tab-separated line, each with the flag
    // true; its rows come from a separate text.
    std::vector<Kolom> kolommen;
    for (const QString& titel : cellenVan(t.methodeThermYsKolommen()))
        kolommen.push_back({titel, true});
    NaslagTabel* tab = in.tabel("tabelSkin", kolommen);
    for (const QStringList& rij : rijenVan(t.methodeThermYsTabel()))
        tab->voegRijToe(rij);

    in.titel(u.thermT43Titel());
    // Below the one titel heading, the ground and air parts each get a vet heading of their own.
    in.vet(u.thermT4Grond());
    in.formule(t.methodeThermT4Grond(), u.thermT4GrondSub());
    in.rijen(t.methodeThermGrondRijen());
    in.vet(u.thermT4Lucht());
    in.formule(t.methodeThermT4Lucht(), u.thermT4LuchtSub());
    in.noot(u.thermT4Note(), true);

    in.titel(u.thermA4Titel());
    in.tekst(t.methodeThermT1Tekst());
    in.formule(t.methodeThermT1(), u.thermT1Sub());
    in.tekst(u.thermA4Uitleg());
    in.formule(t.methodeThermA4(), u.thermA4Slot());
    in.noot(u.thermNote(), false);
    return in.kaart();
}

SectieCard* spanningsval(const UitlegLocalizations& u, const AppLocalizations& t) {
    // Four formulas, each with its localised explanation, then label–value rows and a closing
    // note.
    Inhoud in("sectieSpanningsval", "show_chart", u.svTitel());
    in.tekst(u.svIntro());
    in.formule(t.methodeSvAc1(), t.methodeSvAc1Sub());
    in.formule(t.methodeSvAc3(), t.methodeSvAc3Sub());
    in.formule(t.methodeSvDc2(), t.methodeSvDc2Sub());
    in.formule(t.methodeSvDcAarde(), t.methodeSvDcAardeSub());
    in.rijen(t.methodeSvRijen());
    in.noot(u.svParallel(), false);
    return in.kaart();
}

SectieCard* temperatuur(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieTemperatuur", "thermostat", u.tempStijgingTitel());
    in.tekst(u.tempStijgingIntro());
    in.formule(t.methodeTempVerlies(), u.tempStijgingFormuleVerliesSub());
    in.tekst(u.tempStijgingBovengronds());
    in.formule(t.methodeTempLucht(), t.methodeTempLuchtSub());
    in.tekst(u.tempStijgingGrond());
    in.formule(t.methodeTempGrond(), u.tempStijgingGrondSub());
    in.formule(t.methodeTempGrondDt());
    // Label and value are the two lines of one text; a text of one line is the label alone.
    const QString geleider = qs(u.tempStijgingGeleider());
    // The label is the text before the first newline and the value the text after the last. So
    // 'a\nb' gives label 'a' and value 'b', and a text of three lines leaves its middle line out.
    const qsizetype breuk = geleider.indexOf(QLatin1Char('\n'));
    LabelWaardeRij* rij = breuk < 0
                              ? in.rij(geleider, QString())
                              : in.rij(geleider.left(breuk), geleider.mid(geleider.lastIndexOf('\n') + 1));
    rij->setObjectName(QStringLiteral("tempStijgingGeleider"));
    in.noot(u.tempStijgingNote(), true);
    return in.kaart();
}

SectieCard* kortsluit(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieKortsluit", "warning_amber", u.ksToetsTitel());
    in.tekst(u.ksToetsIntro());
    in.formule(t.methodeKsToets(), u.ksToetsSub());
    in.formule(t.methodeKsEind());
    // The limit comes from tMaxKortsluit in isolatieProps for the material, not from a localised
    // text. A limit of 160 would show as 160 °C.
    const auto grens = [](Isolatiemateriaal isolatie) {
        return getal(isolatieProps(isolatie).tMaxKortsluit, 0) + QStringLiteral(" °C");
    };
    in.rij(qs(t.methodeKsPvc()), grens(Isolatiemateriaal::pvc));
    in.rij(qs(t.methodeKsXlpe()), grens(Isolatiemateriaal::xlpe));
    in.noot(u.ksToetsParallel(), false);
    return in.kaart();
}

SectieCard* maxLengte(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieMaxLengte", "straighten", u.maxLengteTitel());
    in.tekst(u.maxLengteIntro());
    in.vet(u.maxLengteSpanning());
    in.rijen(t.methodeMaxSpanningRijen());
    in.vet(u.maxLengteLusweerstand());
    in.formule(t.methodeMaxLus(), u.maxLengteLusFormuleSub());
    in.vet(u.maxLengteFormuleTitel());
    in.formule(t.methodeMaxZonderIk(), u.maxLengteFormulaZonderIkSub());
    in.formule(t.methodeMaxMetIk(), u.maxLengteFormulaMetIkSub());
    in.formule(t.methodeMaxIkEind(), u.maxLengteFormulaIkEindSub());

    in.vet(u.maxLengteIaLabel());
    const QStringList iaKolommen = cellenVan(t.methodeIaKolommen());
    NaslagTabel* ia = in.tabel("tabelIa", {{iaKolommen.value(0), false}, {iaKolommen.value(1), false}});
    // The type names come from one newline-separated text, matched by position to the entries of
    // automaten.
    const QStringList typen = qs(t.methodeIaTypen()).split(QLatin1Char('\n'));
    constexpr std::array<BeveiligingType, 4> automaten{BeveiligingType::mcbB, BeveiligingType::mcbC,
                                                       BeveiligingType::mcbD, BeveiligingType::handmatig};
    for (std::size_t i = 0; i < automaten.size(); ++i) {
        const BeveiligingType type = automaten[i];
        // Manual protection shows a localised text instead of a factor. The others show iaFactor
        // without decimals followed by the localised multiple suffix, so a factor of 5 shows as 5
        // and that suffix.
        const QString waarde = type == BeveiligingType::handmatig
                                   ? qs(t.methodeIaHandmatig())
                                   : getal(iaFactor(type), 0) + qs(t.methodeIaVeelvoud());
        ia->voegRijToe({typen.value(static_cast<qsizetype>(i)), waarde});
    }

    in.vet(u.maxLengteGgTitel());
    in.kleineTekst(u.maxLengteGgIntro());
    std::vector<Kolom> kolommen;
    for (const QString& titel : cellenVan(t.methodeGgKolommen()))
        kolommen.push_back({titel, true});
    NaslagTabel* gg = in.tabel("tabelGg", kolommen);
    // The loop runs over the size of ggData02. The first column is the first value of ggData02;
    // the other four are the second values of ggData02, ggData04, ggData1 and ggData5 at the same
    // index.
    for (std::size_t i = 0; i < ggData02.size(); ++i) {
        gg->voegRijToe({getal(ggData02[i].first, 0), getal(ggData02[i].second, 0),
                        getal(ggData04[i].second, 0), getal(ggData1[i].second, 0),
                        getal(ggData5[i].second, 0)});
    }
    in.kleineTekst(u.maxLengteGgEenheid());
    in.noot(u.maxLengteNorm(), false);
    return in.kaart();
}

SectieCard* eindoordeel(const UitlegLocalizations& u, const AppLocalizations& t) {
    Inhoud in("sectieEindoordeel", "check_circle", u.eindoordeelTitel());
    in.tekst(u.eindoordeelIntro());
    const QList<QStringList> criteria = rijenVan(t.methodeCriteria());
    // The same grid as the overview, with narrower gaps and rows aligned at the top, and a check
    // icon in place of the numbered badge.
    auto* rooster = new StappenRooster(criteriumBreedte(), thema::maat::eenheid * 2, 4, Qt::AlignTop);
    rooster->setObjectName(QStringLiteral("criteria"));
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        auto* vink = new QLabel;
        vink->setPixmap(iconen::icoon(QStringLiteral("check"), thema::kleur::primair).pixmap(16, 16));
        vink->setFixedSize(16, 16);
        QLabel* criterium = maakKolomTekst(criteria[i].value(0), criteriumBreedte(),
                                           thema::letter::bodyKlein(), thema::kleur::opOppervlak);
        criterium->setObjectName(QStringLiteral("criterium_%1").arg(i));
        // Replaces the font maakKolomTekst set with a bold monospace one of the same size.
        criterium->setFont(thema::monoFont(thema::letter::bodyKlein(), QFont::Bold));
        // A criteria line without a tab gets an empty description.
        QLabel* omschrijving = maakNaslagTekst(criteria[i].value(1), thema::letter::bodyKlein(),
                                               thema::kleur::opOppervlakVariant);
        omschrijving->setObjectName(QStringLiteral("omschrijving_%1").arg(i));
        rooster->voegToe(vink, criterium, omschrijving);
    }
    in.voegToe(rooster);
    in.noot(u.eindoordeelNormen(), false);
    return in.kaart();
}

} // namespace

UitlegScreen::UitlegScreen(Omgeving& omgeving, QWidget* parent) : NaslagPagina(omgeving, parent) {
    // The object name is set before bouw runs.
    setObjectName(QStringLiteral("uitlegScreen"));
    bouw();
}

QString UitlegScreen::titel() const {
    // Read from the current language on each call, so the title follows a language change.
    return qs(omg_.t().uitlegAppBarTitel());
}

void UitlegScreen::vul(QVBoxLayout* kolom) {
    // t and a new UitlegLocalizations for the current locale are made fresh for each fill. Every
    // card takes both except kabelkeuze, which needs only u.
    const AppLocalizations t = omg_.t();
    const UitlegLocalizations u(omg_.taal.locale());
    // The order of these calls is the order of the cards on the page.
    kolom->addWidget(overzicht(u, t));
    kolom->addWidget(stroom(u, t));
    kolom->addWidget(correctiefactoren(u, t));
    kolom->addWidget(cyclisch(u, t));
    kolom->addWidget(harmonischen(u, t));
    kolom->addWidget(minDoorsnede(u, t));
    kolom->addWidget(kabelkeuze(u));
    kolom->addWidget(catalogus(u, t));
    kolom->addWidget(thermisch(u, t));
    kolom->addWidget(spanningsval(u, t));
    kolom->addWidget(temperatuur(u, t));
    kolom->addWidget(kortsluit(u, t));
    kolom->addWidget(maxLengte(u, t));
    kolom->addWidget(eindoordeel(u, t));
    // A larger gap at the end of the page.
    kolom->addSpacing(thema::maat::eenheid * 8);
}

} // namespace veltrano
