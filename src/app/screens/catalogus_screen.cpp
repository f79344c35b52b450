/*
 * Builds the cable catalogue screen: a title bar with add, import and export buttons, three
 * segment filters, two legends and the table. teken redraws all of it from the current filter_,
 * the language and the custom catalogue. It runs at construction, on every notification of the
 * language and custom subscriptions held in taalAbo_ and customAbo_, and whenever a filter segment
 * is picked. Changes to custom cables go through omg_.custom inside omg_.veilig. Each handler that
 * opens a dialog keeps a QPointer to the screen and stops if the screen was destroyed while the
 * dialog was open.
 */
#include "screens/catalogus_screen.h"

#include "custom_catalogus_provider.h"
#include "data/eigen_kabels.h"
#include "iconen.h"
#include "language_provider.h"
#include "models/namen_inkorten.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/catalogus_dialogs.h"
#include "screens/catalogus_model.h"
#include "screens/catalogus_tabel.h"
#include "thema.h"
#include "util/veilige_tekst.h"
#include "widgets/bestand_keuze.h"
#include "widgets/dialogen.h"
#include "widgets/melding_balk.h"
#include "widgets/navigator.h"
#include "widgets/sectie_card.h"
#include "widgets/segment_keuze.h"
#include "widgets/titel_balk.h"
#include "widgets/toegankelijk.h"
#include "widgets/vloei_layout.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace veltrano {

namespace {

// A wrapping label in the small body font and the variant text colour; the object name lets it be
// found by name.
QLabel* kleineTekst(const char* naam) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(naam));
    label->setFont(thema::font(thema::letter::bodyKlein()));
    label->setWordWrap(true);
    thema::zetTekstKleur(label, thema::kleur::opOppervlakVariant);
    return label;
}

// The small square in the colour of the custom rows.
QWidget* staal() {
    // The square is painted from the palette's Window colour, which shows only because
    // autoFillBackground is on.
    auto* vak = new QWidget;
    vak->setObjectName(QStringLiteral("eigenKabelStaal"));
    vak->setFixedSize(12, 12);
    vak->setAutoFillBackground(true);
    QPalette p = vak->palette();
    p.setColor(QPalette::Window, thema::kleur::eigenKabelAccent);
    vak->setPalette(p);
    return vak;
}

// A flat tool button with its icon tinted in the given colour and its tooltip set through
// TitelBalk::zetTip.
QToolButton* actieKnop(const char* naam, const char* icoon, const QColor& kleur, const QString& tip) {
    auto* knop = new QToolButton;
    knop->setObjectName(QString::fromLatin1(naam));
    knop->setIcon(iconen::icoon(QString::fromLatin1(icoon), kleur));
    knop->setIconSize({18, 18});
    knop->setAutoRaise(true);
    knop->setCursor(Qt::PointingHandCursor);
    TitelBalk::zetTip(knop, tip);
    return knop;
}

} // namespace

CatalogusScreen::CatalogusScreen(Omgeving& omgeving, QWidget* parent)
    : QWidget(parent), omg_(omgeving), balk_(new TitelBalk(true)), filterGeleider_(new SegmentKeuze),
      filterIsolatie_(new SegmentKeuze), filterAders_(new SegmentKeuze), legenda_(kleineTekst("legenda")),
      eigenLegenda_(new QWidget), eigenLegendaTekst_(kleineTekst("eigenKabelLegenda")),
      model_(new CatalogusModel(this)), tabel_(new CatalogusTabel(model_)) {
    setObjectName(QStringLiteral("catalogusScreen"));
    // The add button first; the file buttons after it are always there, so that it never moves.
    toevoegen_ = balk_->voegKnopToe(QStringLiteral("knopKabelToevoegen"), QStringLiteral("add"));
    importeren_ = balk_->voegKnopToe(QStringLiteral("knopKabelsImporteren"), iconen::importeren);
    exporteren_ = balk_->voegKnopToe(QStringLiteral("knopKabelsExporteren"), iconen::exporteren);

    filterGeleider_->setObjectName(QStringLiteral("filterGeleider"));
    filterIsolatie_->setObjectName(QStringLiteral("filterIsolatie"));
    filterAders_->setObjectName(QStringLiteral("filterAders"));
    auto* filterBalk = new QWidget;
    filterBalk->setObjectName(QStringLiteral("filterBalk"));
    auto* filters = new VloeiLayout(filterBalk, 24, 8);
    filters->addWidget(filterGeleider_);
    filters->addWidget(filterIsolatie_);
    filters->addWidget(filterAders_);

    eigenLegenda_->setObjectName(QStringLiteral("eigenLegendaRij"));
    // The swatch first, then the legend text with stretch 1 taking the rest of the row.
    auto* eigenRij = new QHBoxLayout(eigenLegenda_);
    eigenRij->setContentsMargins(0, 0, 0, 0);
    eigenRij->setSpacing(thema::maat::eenheid * 2);
    eigenRij->addWidget(staal());
    eigenRij->addWidget(eigenLegendaTekst_, 1);

    auto* inhoud = new QVBoxLayout;
    const int marge = thema::maat::schermMarge;
    inhoud->setContentsMargins(marge, marge, marge, marge);
    inhoud->setSpacing(thema::maat::eenheid * 2);
    inhoud->addWidget(filterBalk);
    inhoud->addWidget(legenda_);
    inhoud->addWidget(eigenLegenda_);
    inhoud->addWidget(maakScheidingslijn());
    // Left alignment keeps the table at its own width; the stretch after it takes the spare height
    // so the content stays at the top.
    inhoud->addWidget(tabel_, 0, Qt::AlignLeft);
    inhoud->addStretch(1);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kolom->addLayout(inhoud, 1);

    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    connect(toevoegen_, &QToolButton::clicked, this, [this] { toevoegen(); });
    connect(importeren_, &QToolButton::clicked, this, [this] { importeer(); });
    connect(exporteren_, &QToolButton::clicked, this, [this] { exporteer(); });

    // The subscriptions are kept in members; the teken call below fills captions, filters and
    // table the first time.
    taalAbo_ = omg_.taal.luister([this] { teken(); });
    customAbo_ = omg_.custom.luister([this] { teken(); });
    teken();
}

void CatalogusScreen::teken() {
    // Fetched on each redraw, so a language change reaches every caption and tooltip.
    const AppLocalizations t = omg_.t();
    balk_->zetTitel(qs(t.navKabelcatalogus()));
    balk_->zetTerugTip(qs(t.tipTerug()));
    TitelBalk::zetTip(toevoegen_, qs(t.ttKabelToevoegen()));
    TitelBalk::zetTip(importeren_, qs(t.ttKabelsImporteren()));
    TitelBalk::zetTip(exporteren_, qs(t.ttKabelsExporteren()));

    // Each stel rebuilds a segment's options with the current filter value selected; picking one
    // stores it in filter_ and redraws the whole screen.
    filterGeleider_->stel<Geleidermateriaal>(
        qs(t.lblGeleider()), {Geleidermateriaal::koper, Geleidermateriaal::aluminium}, filter_.geleider,
        [](const Geleidermateriaal& g) { return qs(omschrijving(g)); },
        [this](const Geleidermateriaal& g) {
            filter_.geleider = g;
            teken();
        });
    // The catalogue has EPR cables only when the user added them: then EPR is offered too.
    const std::vector<KabelSpec>& eigen = omg_.custom.customKabels();
    std::vector<Isolatiemateriaal> isolaties{Isolatiemateriaal::pvc, Isolatiemateriaal::xlpe};
    // EPR also stays offered while it is the current filter, so after the last EPR cable is
    // removed the selected value is still among the options.
    const bool metEpr = filter_.isolatie == Isolatiemateriaal::epr ||
                        std::any_of(eigen.begin(), eigen.end(),
                                    [](const KabelSpec& k) { return k.isolatie == Isolatiemateriaal::epr; });
    if (metEpr) isolaties.push_back(Isolatiemateriaal::epr);
    filterIsolatie_->stel<Isolatiemateriaal>(
        qs(t.lblIsolatie()), std::move(isolaties), filter_.isolatie,
        [](const Isolatiemateriaal& i) { return qs(omschrijving(i)); },
        [this](const Isolatiemateriaal& i) {
            filter_.isolatie = i;
            teken();
        });
    filterAders_->stel<int>(
        qs(t.lblFilterAders()), {1, 2, 3, 4, 5}, filter_.aantalAders,
        [](const int& n) { return qs(adersKort(n)); },
        [this](const int& n) {
            filter_.aantalAders = n;
            teken();
        });

    // The legend text depends on the selected number of cores.
    legenda_->setText(qs(t.catalogusLegenda(filter_.aantalAders)));
    tabel_->setAccessibleName(qs(t.navKabelcatalogus()));
    tabel_->setAccessibleDescription(legenda_->text());
    // The legend row is shown only with custom cables, the same condition as the tinted rows.
    eigenLegenda_->setVisible(!eigen.empty());
    // Nothing to export without custom cables.
    exporteren_->setEnabled(!eigen.empty());
    eigenLegendaTekst_->setText(qs(t.lblEigenKabel()));

    // The actions column is there whenever any custom cable exists, even when none matches the
    // filter; built-in rows then just get no buttons.
    model_->zet(catalogusRijen(omg_.custom.catalogus(), eigen, filter_), !eigen.empty(), t);
    // Buttons are placed after zet, so they sit on the indexes of the rows it just put in.
    zetActieKnoppen();
    // The segments are made after the table: Tab goes from the bar through the filters to the table
    // and its buttons, as they are shown.
    std::vector<QWidget*> volgorde = balk_->widgets();
    volgorde.insert(volgorde.end(), {filterGeleider_, filterIsolatie_, filterAders_, tabel_});
    zetTabVolgorde(volgorde);
}

void CatalogusScreen::zetActieKnoppen() {
    // Without the actions column there is no cell to put buttons in.
    if (!model_->metActies()) return;
    const AppLocalizations t = omg_.t();
    QSortFilterProxyModel* sortering = tabel_->sortering();
    // Walks the rows in the order the proxy shows them; bronRij maps each view row back to its
    // model row, so a button lands beside its own cable after sorting.
    for (int r = 0; r < sortering->rowCount(); ++r) {
        const CatalogusRij& rij = model_->rij(tabel_->bronRij(r));
        // Built-in cables cannot be edited or removed, so their cell stays empty.
        if (!rij.eigen) continue;
        auto* cel = new QWidget;
        cel->setObjectName(QStringLiteral("acties"));
        auto* knoppen = new QHBoxLayout(cel);
        knoppen->setContentsMargins(4, 0, 4, 0);
        knoppen->setSpacing(2);
        QToolButton* bewerk =
            actieKnop("knopBewerken", "edit", thema::kleur::opOppervlakVariant, qs(t.ttBewerken()));
        QToolButton* weg =
            actieKnop("knopVerwijderen", "delete_outline", thema::kleur::fout, qs(t.ttVerwijderen()));
        knoppen->addWidget(bewerk);
        knoppen->addWidget(weg);
        knoppen->addStretch(1);
        // A copy goes into both lambdas, so a click acts on that cable even after the model's rows
        // are replaced.
        const KabelSpec kabel = rij.kabel;
        connect(bewerk, &QToolButton::clicked, this, [this, kabel] { bewerken(kabel); });
        connect(weg, &QToolButton::clicked, this, [this, kabel] { verwijder(kabel); });
        // The index comes from the proxy, since the view shows the proxy and not the model.
        tabel_->setIndexWidget(sortering->index(r, CatalogusModel::actiesKolom), cel);
    }
}

void CatalogusScreen::toevoegen() {
    // The dialog blocks in its own event loop; if the screen is deleted meanwhile, zelf becomes
    // null and the handler stops.
    QPointer<CatalogusScreen> zelf(this);
    std::optional<KabelSpec> kabel = KabelToevoegenDialog::vraag(this, omg_.t());
    if (!zelf || !kabel) return;
    omg_.veilig([&] { omg_.custom.voegToe(*kabel); });
    // The new row in view.
    filter_ = {kabel->geleider, kabel->isolatie, kabel->aantalAders};
    teken();
}

void CatalogusScreen::bewerken(KabelSpec oud) {
    QPointer<CatalogusScreen> zelf(this);
    std::optional<KabelSpec> nieuw = KabelToevoegenDialog::vraag(this, omg_.t(), oud);
    if (!zelf || !nieuw) return;
    // Each step on its own, so that a failed save of the first does not leave the edit half done.
    omg_.veilig([&] { omg_.custom.verwijder(oud); });
    omg_.veilig([&] { omg_.custom.voegToe(*nieuw); });
}

void CatalogusScreen::verwijder(KabelSpec kabel) {
    const AppLocalizations t = omg_.t();
    QPointer<CatalogusScreen> zelf(this);
    // The confirm button is labelled with the delete tooltip text next to a cancel button.
    const bool ja = BevestigDialoog::vraag(this, qs(t.dlgKabelVerwijderenTitel()),
                                           qs(t.dlgKabelVerwijderenInhoud(kabel.naam)), qs(t.btnAnnuleren()),
                                           qs(t.ttVerwijderen()), BevestigDialoog::Soort::verwijderen);
    if (!zelf || !ja) return;
    omg_.veilig([&] { omg_.custom.verwijder(kabel); });
}

void CatalogusScreen::exporteer() {
    const AppLocalizations t = omg_.t();
    // As they are now: the list may change while the dialog is open.
    const std::vector<KabelSpec> kabels = omg_.custom.customKabels();
    QPointer<CatalogusScreen> zelf(this);
    const QString pad =
        bestand::kiesOpslaan(this, omg_, qs(t.ttKabelsExporteren()),
                             qs(t.bestandNaamKabels()) + QStringLiteral(".json"), qs(t.bestandFilterJson()));
    if (!zelf || pad.isEmpty()) return;
    // schrijfHeel returns an empty text on success and the error text otherwise.
    const QString fout =
        bestand::schrijfHeel(pad, QByteArray::fromStdString(eigenKabelsBestandTekst(kabels)));
    if (fout.isEmpty()) {
        omg_.melding.toon(qs(t.bestandOpgeslagen(ss(QDir::toNativeSeparators(pad)))));
    } else {
        // A failure message is given 8000 as its duration, unlike the success message, which uses
        // the default.
        omg_.melding.toon(qs(t.exporterenMislukt(ss(fout))), 8000);
    }
}

void CatalogusScreen::importeer() {
    const AppLocalizations t = omg_.t();
    QPointer<CatalogusScreen> zelf(this);
    // The lambda parses the chosen file's text; gelezen is empty when nothing was read, and then
    // the handler stops.
    auto gelezen = bestand::kiesEnLees(this, omg_, qs(t.ttKabelsImporteren()), qs(t.bestandFilterJson()),
                                       [](std::string_view tekst) { return leesEigenKabelsBestand(tekst); });
    if (!zelf || !gelezen) return;
    // Names are shortened in place before the import, and the count is reported in the summary.
    const auto gekort = static_cast<int>(kortNamenIn(gelezen->kabels));
    CustomCatalogusProvider::ImportTelling telling;
    // With no cables nothing is saved and the counts stay as constructed; if the save fails,
    // veilig returns false and no summary is shown.
    if (!gelezen->kabels.empty() && !omg_.veilig([&] { telling = omg_.custom.importeer(gelezen->kabels); }))
        return;
    const std::string geteld =
        t.kabelsGeimporteerd(static_cast<int>(telling.toegevoegd), static_cast<int>(telling.vervangen));
    // With gekort at 2, the count text is wrapped in the note that two names were shortened.
    const QString samenvatting = qs(gekort > 0 ? t.metNamenIngekort(geteld, gekort) : geteld);
    // Without skipped elements a short message is enough; otherwise the report dialog lists each
    // one.
    if (gelezen->overgeslagen.empty()) {
        omg_.melding.toon(samenvatting);
        return;
    }
    QStringList overgeslagen;
    for (const OvergeslagenKabel& o : gelezen->overgeslagen) {
        overgeslagen << qs(veiligeTekst(t.kabelElementOvergeslagen(
            static_cast<int>(o.positie) + 1, static_cast<int>(gelezen->elementen), o.reden)));
    }
    KabelImportVerslag::toon(this, t, samenvatting, overgeslagen);
}

} // namespace veltrano
