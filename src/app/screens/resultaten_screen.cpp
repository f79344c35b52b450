#include "screens/resultaten_screen.h"

#include "berekening/rapport.h"
#include "berekening_provider.h"
#include "boom_provider.h"
#include "data/materiaal_data.h"
#include "iconen.h"
#include "language_provider.h"
#include "models/leiding_status.h"
#include "omgeving.h"
#include "projecten_provider.h"
#include "qt_tekst.h"
#include "rapport_uitvoer.h"
#include "screens/resultaten_dialogs.h"
#include "thema.h"
#include "util/getal_format.h"
#include "weergave.h"
#include "widgets/melding_balk.h"
#include "widgets/resultaat_rij.h"
#include "widgets/sectie_card.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace veltrano {

namespace resultaten_detail {

// A rounded surface filled with one colour: the verdict and the message cards.
class GevuldVlak : public QFrame {
public:
    explicit GevuldVlak(int binnen) : kolom_(new QVBoxLayout(this)) {
        kolom_->setContentsMargins(binnen, binnen, binnen, binnen);
        kolom_->setSpacing(0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    QVBoxLayout* kolom() const { return kolom_; }

    void zetKleur(const QColor& kleur) {
        if (kleur == kleur_) return;
        kleur_ = kleur;
        update();
    }
    const QColor& kleur() const { return kleur_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kleur_);
        p.drawRoundedRect(QRectF(rect()), thema::maat::kaartHoek, thema::maat::kaartHoek);
    }

private:
    QVBoxLayout* kolom_;
    QColor kleur_;
};

// The lines of one section, drawn anew on every redraw. Lines of the same kind at the same place are
// reused, so a redraw of a result with the same shape creates no widgets; lines that are no longer
// drawn are hidden and lose their name.
class Regels {
public:
    explicit Regels(QVBoxLayout* doel) : doel_(doel) {}

    void begin() { pos_ = 0; }

    void rij(const char* naam, const QString& label, const QString& waarde,
             std::optional<QColor> kleur = std::nullopt, bool vet = false) {
        auto* rij = static_cast<ResultaatRij*>(volgende(Soort::rij));
        rij->setObjectName(QString::fromLatin1(naam));
        rij->stel(label, waarde, kleur, vet);
    }

    void lijn() { volgende(Soort::lijn); }

    void noot(const char* naam, const QString& tekst, const QColor& kleur, int pixels, int ruimteBoven) {
        auto* label = static_cast<QLabel*>(volgende(Soort::noot));
        label->setObjectName(QString::fromLatin1(naam));
        if (label->text() != tekst) label->setText(tekst);
        label->setFont(thema::font(pixels));
        thema::zetTekstKleur(label, kleur);
        // The column already puts its own spacing between lines.
        label->setContentsMargins(0, std::max(0, ruimteBoven - doel_->spacing()), 0, 0);
    }

    void einde() {
        for (std::size_t i = pos_; i < items_.size(); ++i) {
            if (!items_[i].widget->isHidden()) items_[i].widget->hide();
            items_[i].widget->setObjectName(QString());
        }
    }

private:
    enum class Soort { rij, lijn, noot };
    struct Item {
        Soort soort;
        QWidget* widget;
    };

    QWidget* volgende(Soort soort) {
        if (pos_ >= items_.size() || items_[pos_].soort != soort) {
            QWidget* nieuw = nullptr;
            switch (soort) {
            case Soort::rij: nieuw = new ResultaatRij; break;
            case Soort::lijn: nieuw = maakScheidingslijn(); break;
            case Soort::noot: {
                auto* label = new QLabel;
                label->setWordWrap(true);
                nieuw = label;
                break;
            }
            }
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos_), Item{soort, nieuw});
            doel_->insertWidget(static_cast<int>(pos_), nieuw);
        }
        QWidget* widget = items_[pos_++].widget;
        if (widget->isHidden()) widget->show();
        return widget;
    }

    QVBoxLayout* doel_;
    std::vector<Item> items_;
    std::size_t pos_ = 0;
};

} // namespace resultaten_detail

using resultaten_detail::GevuldVlak;
using resultaten_detail::Regels;
using weergave::getal;
using weergave::metTeken;

namespace {

const QColor& voldoetKleur(bool voldoet) {
    return voldoet ? thema::kleur::voldoet : thema::kleur::faalt;
}

const QColor& margeKleur(double marge) {
    return voldoetKleur(marge >= 0);
}

QString a(double waarde, int decimalen) {
    return getal(waarde, decimalen) + QStringLiteral(" A");
}

SectieCard* maakSectie(const char* naam, const char* icoon) {
    auto* sectie = new SectieCard(QString::fromLatin1(icoon));
    sectie->setObjectName(QString::fromLatin1(naam));
    return sectie;
}

QLabel* maakLabel(const char* naam, int pixels, int gewicht = QFont::Normal) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(naam));
    label->setFont(thema::font(pixels, gewicht));
    label->setWordWrap(true);
    return label;
}

// An outlined button: primary text and icon, a thin outline, rounded ends.
QPushButton* maakOmlijndeKnop(const char* naam, const char* icoon) {
    auto* knop = new QPushButton;
    knop->setObjectName(QString::fromLatin1(naam));
    knop->setIcon(iconen::icoon(QString::fromLatin1(icoon), thema::kleur::primair));
    knop->setIconSize({18, 18});
    knop->setCursor(Qt::PointingHandCursor);
    knop->setAutoDefault(false);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    thema::zetRol(knop, "omlijnd");
    return knop;
}

// A card with a coloured background, an icon and a bold title: the errors and the warnings.
GevuldVlak* maakMeldingKaart(const char* naam, const char* titelNaam, const char* icoon, const QColor& kleur,
                             const QColor& achtergrond, QLabel*& titel) {
    auto* kaart = new GevuldVlak(12);
    kaart->setObjectName(QString::fromLatin1(naam));
    kaart->zetKleur(achtergrond);
    kaart->kolom()->setSpacing(6);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(8);
    auto* beeld = new QLabel;
    beeld->setPixmap(iconen::icoon(QString::fromLatin1(icoon), kleur).pixmap(18, 18));
    beeld->setFixedSize(18, 18);
    titel = maakLabel(titelNaam, thema::letter::body, QFont::Bold);
    thema::zetTekstKleur(titel, kleur);
    kop->addWidget(beeld, 0, Qt::AlignVCenter);
    kop->addWidget(titel, 1);
    kaart->kolom()->addLayout(kop);
    return kaart;
}

} // namespace

ResultatenScreen::ResultatenScreen(Omgeving& omgeving, QWidget* parent) : QWidget(parent), omg_(omgeving) {
    setObjectName(QStringLiteral("resultatenScreen"));
    bouw();

    auto* kopieer = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    kopieer->setObjectName(QStringLiteral("sneltoetsKopieren"));
    kopieer->setContext(Qt::WindowShortcut);
    connect(kopieer, &QShortcut::activated, this, [this] { kopieerRapport(); });

    berekeningAbo_ = omg_.berekening.luister([this] { verversen(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    verversen();
}

ResultatenScreen::~ResultatenScreen() = default;

// ---- building ----

void ResultatenScreen::bouw() {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->setSpacing(0);

    // Empty state.
    leeg_ = new QWidget;
    leeg_->setObjectName(QStringLiteral("resultatenLeegVlak"));
    auto* leegKolom = new QVBoxLayout(leeg_);
    leegKolom->setContentsMargins(24, 24, 24, 24);
    leegKolom->addStretch(1);
    auto* icoon = new QLabel;
    icoon->setObjectName(QStringLiteral("leegIcoon"));
    icoon->setPixmap(iconen::icoon(QStringLiteral("calculate"), thema::kleur::grijs).pixmap(64, 64));
    icoon->setAlignment(Qt::AlignCenter);
    leegKolom->addWidget(icoon);
    leegKolom->addSpacing(16);
    leegTekst_ = new QLabel;
    leegTekst_->setObjectName(QStringLiteral("resultatenLeeg"));
    leegTekst_->setAlignment(Qt::AlignCenter);
    leegTekst_->setWordWrap(true);
    thema::zetTekstKleur(leegTekst_, thema::kleur::grijs);
    leegKolom->addWidget(leegTekst_);
    leegKolom->addStretch(1);
    buiten->addWidget(leeg_);

    // The result: one column that scrolls as a whole.
    vak_ = new QScrollArea;
    vak_->setObjectName(QStringLiteral("resultatenScroll"));
    vak_->setFrameShape(QFrame::NoFrame);
    vak_->setWidgetResizable(true);
    vak_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak_->setFocusPolicy(Qt::NoFocus);
    buiten->addWidget(vak_);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    int m = thema::maat::schermMarge;
    kolom->setContentsMargins(m, m, m, 0);
    kolom->setSpacing(thema::maat::kaartMarge * 2);
    vak_->setWidget(inhoud);

    // Above the verdict, while the input has changed since the calculation: the result is outdated.
    verouderdBalk_ = new GevuldVlak(12);
    verouderdBalk_->setObjectName(QStringLiteral("verouderdBalk"));
    verouderdBalk_->zetKleur(thema::kleur::waarschuwingAchtergrond);
    auto* balkRij = new QHBoxLayout;
    balkRij->setSpacing(8);
    auto* balkIcoon = new QLabel;
    balkIcoon->setPixmap(iconen::icoon(QStringLiteral("update"), thema::kleur::waarschuwing).pixmap(20, 20));
    balkIcoon->setFixedSize(20, 20);
    verouderdTekst_ = maakLabel("verouderdTekst", thema::letter::body, QFont::DemiBold);
    thema::zetTekstKleur(verouderdTekst_, thema::kleur::opOppervlak);
    balkRij->addWidget(balkIcoon, 0, Qt::AlignVCenter);
    balkRij->addWidget(verouderdTekst_, 1);
    verouderdBalk_->kolom()->addLayout(balkRij);
    verouderdBalk_->hide();
    kolom->addWidget(verouderdBalk_);

    // The figures of the result, dimmed while they are outdated.
    cijfers_ = new QWidget;
    cijfers_->setObjectName(QStringLiteral("resultaatCijfers"));
    auto* cijferKolom = new QVBoxLayout(cijfers_);
    cijferKolom->setContentsMargins(0, 0, 0, 0);
    cijferKolom->setSpacing(thema::maat::kaartMarge * 2);
    demping_ = new QGraphicsOpacityEffect(cijfers_);
    demping_->setOpacity(0.45);
    demping_->setEnabled(false);
    cijfers_->setGraphicsEffect(demping_);
    kolom->addWidget(cijfers_);

    // Verdict.
    eindoordeel_ = new GevuldVlak(16);
    eindoordeel_->setObjectName(QStringLiteral("eindoordeel"));
    auto* eindRij = new QHBoxLayout;
    eindRij->setSpacing(12);
    eindIcoon_ = new QLabel;
    eindIcoon_->setObjectName(QStringLiteral("eindIcoon"));
    eindIcoon_->setFixedSize(32, 32);
    eindRij->addWidget(eindIcoon_, 0, Qt::AlignVCenter);
    auto* eindKolom = new QVBoxLayout;
    eindKolom->setSpacing(2);
    eindTitel_ = maakLabel("eindTitel", 15, QFont::Bold);
    eindKabel_ = maakLabel("eindKabel", 13);
    eindPerKabel_ = maakLabel("eindPerKabel", 12);
    QColor gedempt = thema::kleur::opOppervlak;
    gedempt.setAlphaF(0.54f);
    thema::zetTekstKleur(eindPerKabel_, gedempt);
    eindKolom->addWidget(eindTitel_);
    eindKolom->addWidget(eindKabel_);
    eindKolom->addWidget(eindPerKabel_);
    eindRij->addLayout(eindKolom, 1);
    eindoordeel_->kolom()->addLayout(eindRij);
    cijferKolom->addWidget(eindoordeel_);

    // Sections, in the order in which they are shown.
    sectKabel_ = maakSectie("sectGeselecteerdeKabel", "cable");
    sectFactoren_ = maakSectie("sectCorrectiefactoren", "tune");
    sectBelastbaarheid_ = maakSectie("sectBelastbaarheid", "bolt");
    sectBundel_ = maakSectie("sectBundelPosities", "grid_on");
    sectSpanningsval_ = maakSectie("sectSpanningsval", "show_chart");
    sectTemperatuur_ = maakSectie("sectTemperatuur", "thermostat");
    sectKortsluit_ = maakSectie("sectKortsluitvastheid", "flash_on");
    sectMaxLengte_ = maakSectie("sectMaxLengte", "straighten");
    sectBron_ = maakSectie("sectBronimpedantie", "electrical_services");
    rijenKabel_ = std::make_unique<Regels>(sectKabel_->inhoud());
    rijenFactoren_ = std::make_unique<Regels>(sectFactoren_->inhoud());
    rijenBelastbaarheid_ = std::make_unique<Regels>(sectBelastbaarheid_->inhoud());
    rijenSpanningsval_ = std::make_unique<Regels>(sectSpanningsval_->inhoud());
    rijenTemperatuur_ = std::make_unique<Regels>(sectTemperatuur_->inhoud());
    rijenKortsluit_ = std::make_unique<Regels>(sectKortsluit_->inhoud());
    rijenMaxLengte_ = std::make_unique<Regels>(sectMaxLengte_->inhoud());
    rijenBron_ = std::make_unique<Regels>(sectBron_->inhoud());
    bouwBundelTabel();
    for (SectieCard* sectie : {sectKabel_, sectFactoren_, sectBelastbaarheid_, sectBundel_, sectSpanningsval_,
                               sectTemperatuur_, sectKortsluit_, sectMaxLengte_, sectBron_})
        cijferKolom->addWidget(sectie);

    // Messages of the calculation.
    foutKaart_ = maakMeldingKaart("foutKaart", "foutTitel", "error", thema::kleur::faalt,
                                  thema::kleur::faaltAchtergrond, foutTitel_);
    waarschuwingKaart_ =
        maakMeldingKaart("waarschuwingKaart", "waarschuwingTitel", "warning", thema::kleur::waarschuwing,
                         thema::kleur::waarschuwingAchtergrond, waarschuwingTitel_);
    cijferKolom->addWidget(foutKaart_);
    cijferKolom->addWidget(waarschuwingKaart_);

    // Actions.
    opslaanKnop_ = maakOmlijndeKnop("knopOpslaan", "bookmark_add");
    kopieerKnop_ = maakOmlijndeKnop("knopKopieren", "content_copy");
    connect(opslaanKnop_, &QPushButton::clicked, this, [this] { slaOp(); });
    connect(kopieerKnop_, &QPushButton::clicked, this, [this] { kopieerRapport(); });
    auto* knoppen = new QVBoxLayout;
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->setSpacing(0);
    knoppen->addWidget(opslaanKnop_);
    knoppen->addSpacing(8 + 8); // under the save button, and above the copy button
    knoppen->addWidget(kopieerKnop_);

    // The report on paper, under the copy button.
    pdfKnop_ = maakOmlijndeKnop("knopPdf", "picture_as_pdf");
    afdrukKnop_ = maakOmlijndeKnop("knopAfdrukken", "print");
    connect(pdfKnop_, &QPushButton::clicked, this, [this] { bewaarPdf(); });
    connect(afdrukKnop_, &QPushButton::clicked, this, [this] { drukAf(); });
    auto* papier = new QHBoxLayout;
    papier->setSpacing(8);
    papier->addWidget(pdfKnop_);
    papier->addWidget(afdrukKnop_);
    knoppen->addSpacing(8);
    knoppen->addLayout(papier);

    knoppen->addSpacing(8 + 24);
    kolom->addLayout(knoppen);
    kolom->addStretch(1);
}

void ResultatenScreen::bouwBundelTabel() {
    auto* tabel = new QWidget;
    tabel->setObjectName(QStringLiteral("bundelTabel"));
    auto* rooster = new QGridLayout(tabel);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setHorizontalSpacing(4);
    rooster->setVerticalSpacing(6);
    rooster->setColumnMinimumWidth(0, 120);
    rooster->setColumnStretch(1, 1);
    rooster->setColumnStretch(2, 1);

    const char* kopNamen[] = {"bundelKopCentrum", "bundelKopHoek"};
    for (int k = 0; k < 2; ++k) {
        bundelKop_[k] = maakLabel(kopNamen[k], thema::letter::bodyKlein, QFont::Bold);
        bundelKop_[k]->setAlignment(Qt::AlignCenter);
        thema::zetTekstKleur(bundelKop_[k], thema::kleur::opOppervlakVariant);
        rooster->addWidget(bundelKop_[k], 0, k + 1);
    }
    auto* leeg = new QWidget;
    leeg->setFixedWidth(120);
    rooster->addWidget(leeg, 0, 0);
    rooster->addWidget(maakScheidingslijn(), 1, 0, 1, 3);

    const char* rijNamen[] = {"fBundel", "iz", "marge", "tGeleider"};
    for (int r = 0; r < 4; ++r) {
        QString naam = QString::fromLatin1(rijNamen[r]);
        for (int k = 0; k < 3; ++k) {
            auto* label = new QLabel;
            label->setObjectName((k == 0   ? QStringLiteral("bundelLabel_")
                                  : k == 1 ? QStringLiteral("bundelCentrum_")
                                           : QStringLiteral("bundelHoek_")) +
                                 naam);
            label->setAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (k == 0) label->setFixedWidth(120);
            rooster->addWidget(label, r + 2, k);
            bundelRijen_[r][k] = label;
        }
    }
    sectBundel_->voegToe(tabel);

    bundelGelijkwaardig_ = maakLabel("bundelGelijkwaardig", thema::letter::bodyKlein);
    bundelIndicatief_ = maakLabel("bundelTempIndicatief", thema::letter::bodyKlein);
    for (QLabel* noot : {bundelGelijkwaardig_, bundelIndicatief_}) {
        thema::zetTekstKleur(noot, thema::kleur::omlijning);
        sectBundel_->voegToe(noot);
    }
}

// ---- redrawing ----

void ResultatenScreen::verversen() {
    AppLocalizations t = omg_.t();
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    leegTekst_->setText(qs(t.resultatenLeeg()));
    verouderdTekst_->setText(qs(t.invoerGewijzigd()));
    toonVerouderd();
    if (!resultaat) {
        vak_->hide();
        leeg_->show();
        return;
    }
    const Resultaten& r = *resultaat;
    const Invoer& in = omg_.berekening.invoer();

    // Every line shown inside a visible column would lay the window out again at once: the column is
    // filled while hidden and laid out once when it is shown again. The keyboard focus stays where it was.
    QWidget* kolom = vak_->widget();
    QPointer<QWidget> focus = QApplication::focusWidget();
    bool focusInKolom = focus && kolom->isAncestorOf(focus);
    kolom->hide();

    toonEindoordeel(t, r);
    bool kabel = r.kabel.has_value();
    sectKabel_->setVisible(kabel);
    sectFactoren_->setVisible(kabel);
    sectBelastbaarheid_->setVisible(kabel);
    sectBundel_->setVisible(kabel && r.maatgevendePositie.has_value());
    sectSpanningsval_->setVisible(kabel);
    sectTemperatuur_->setVisible(kabel);
    sectKortsluit_->setVisible(kabel && r.kortsluitOk.has_value());
    sectMaxLengte_->setVisible(kabel && r.maxLengteOk.has_value() && r.maxLengteM.has_value());
    sectBron_->setVisible(kabel && r.zbOhm.has_value());
    if (kabel) {
        toonKabel(t, in, r);
        toonFactoren(t, in, r);
        toonBelastbaarheid(t, r);
        if (!sectBundel_->isHidden()) toonBundel(t, r);
        toonSpanningsval(t, r);
        toonTemperatuur(t, r);
        if (!sectKortsluit_->isHidden()) toonKortsluit(t, r);
        if (!sectMaxLengte_->isHidden()) toonMaxLengte(t, r);
        if (!sectBron_->isHidden()) toonBron(t, in, r);
    }

    foutTitel_->setText(qs(t.lblFouten()));
    toonMeldingen(foutKaart_, foutRegels_, r.fouten, QStringLiteral("• "));
    waarschuwingTitel_->setText(qs(t.lblWaarschuwingen()));
    toonMeldingen(waarschuwingKaart_, waarschuwingRegels_, r.waarschuwingen, QStringLiteral("⚠ "));

    opslaanKnop_->setText(qs(t.berekeningSlaOp()));
    kopieerKnop_->setText(qs(t.btnRapportKopieren()));
    pdfKnop_->setText(qs(t.btnPdf()));
    afdrukKnop_->setText(qs(t.btnAfdrukken()));

    leeg_->hide();
    vak_->show();
    kolom->show();
    if (focusInKolom && focus && focus->isVisible()) focus->setFocus();
}

void ResultatenScreen::zetVerouderd(bool verouderd) {
    if (verouderd == verouderd_) return;
    verouderd_ = verouderd;
    toonVerouderd();
}

bool ResultatenScreen::isVerouderdGetoond() const {
    return !verouderdBalk_->isHidden() && demping_->isEnabled();
}

void ResultatenScreen::toonVerouderd() {
    const bool getoond = verouderd_ && omg_.berekening.resultaten().has_value();
    if (verouderdBalk_->isHidden() == getoond) verouderdBalk_->setVisible(getoond);
    demping_->setEnabled(getoond);
}

void ResultatenScreen::toonEindoordeel(const AppLocalizations& t, const Resultaten& r) {
    const QColor& kleur = voldoetKleur(r.voldoet);
    eindoordeel_->zetKleur(r.voldoet ? thema::kleur::voldoetAchtergrond : thema::kleur::faaltAchtergrond);
    eindIcoon_->setPixmap(
        iconen::icoon(r.voldoet ? QStringLiteral("check_circle") : QStringLiteral("cancel"), kleur)
            .pixmap(32, 32));
    eindTitel_->setText(qs(r.voldoet ? t.eindVoldoet() : t.eindGefaald()));
    thema::zetTekstKleur(eindTitel_, kleur);

    eindKabel_->setVisible(r.kabel.has_value());
    if (r.kabel) {
        eindKabel_->setText(r.nParallel >= 2 ? qs(t.parallelKabelNaam(r.nParallel, r.kabel->naam))
                                             : qs(r.kabel->naam));
    }
    eindPerKabel_->setVisible(r.nParallel > 1);
    if (r.nParallel > 1) eindPerKabel_->setText(qs(t.iPerKabelLabel(r.iPerKabel)));
}

void ResultatenScreen::toonKabel(const AppLocalizations& t, const Invoer& in, const Resultaten& r) {
    const KabelSpec& k = *r.kabel;
    Regels& rij = *rijenKabel_;
    sectKabel_->zetTitel(qs(t.sectGeselecteerdeKabel()));
    rij.begin();
    rij.rij("rijType", qs(t.lblType()), qs(k.naam), std::nullopt, true);
    if (in.aantalAders == 1 && isAc(in.systeem)) {
        rij.rij("rijSingelConfig", qs(t.lblSingelConfig()),
                weergave::singelConfiguratie(t, in.systeem, in.geleidersPerKring), std::nullopt, true);
        rij.rij("rijTotaalSingels", qs(t.lblTotaalSingels()),
                qs(t.totaalSingels(static_cast<long long>(r.nParallel) * in.geleidersPerKring, r.nParallel)));
    }
    rij.rij("rijDoorsnede", qs(t.lblDoorsnede()), weergave::doorsnede(k.doorsnedemm2));
    rij.rij("rijGeleider", qs(t.lblGeleider()), qs(omschrijving(k.geleider)));
    rij.rij("rijIsolatie", qs(t.lblIsolatie()),
            qs(t.isolatieMetMaximum(omschrijving(k.isolatie), isolatieProps(k.isolatie).tMaxBedrijf)));
    rij.rij("rijBuitendiameter", qs(t.lblBuitendiameter()),
            getal(k.buitendiameter, 1) + QStringLiteral(" mm"));
    if (in.bundel && static_cast<long long>(in.bundel->nHorizontaal) * in.bundel->nVerticaal > 1) {
        rij.rij("rijHartOpHartAanliggend", qs(t.rijHartOpHartAanliggend()),
                qs(t.hartOpHartAanliggend(k.buitendiameter)));
        rij.rij("rijHartOpHart2xd", qs(t.rijHartOpHart2xd()), qs(t.hartOpHart2xd(k.buitendiameter * 2)));
    }
    rij.rij("rijRAc", qs(t.rijRAc()), getal(k.rAcPerKm20C, 4) + QStringLiteral(" Ω/km"));
    rij.rij("rijX", qs(t.rijX()), getal(k.xAcPerKm, 4) + QStringLiteral(" Ω/km"));
    rij.einde();
}

void ResultatenScreen::toonFactoren(const AppLocalizations& t, const Invoer& in, const Resultaten& r) {
    Regels& rij = *rijenFactoren_;
    sectFactoren_->zetTitel(qs(t.sectCorrectiefactoren()));
    rij.begin();
    QString theta = getal(r.thetaEff, 1) + QStringLiteral(" °C");
    if (r.thetaEff > 30) theta += qs(t.inclZonlicht());
    rij.rij("rijThetaEff", qs(t.lblThetaEff()), theta);
    rij.rij("rijFTemperatuur", qs(t.rijFTemperatuur()), getal(r.fTemperatuur, 4), std::nullopt, true);
    rij.rij("rijFLegging", qs(t.rijFLegging(ss(weergave::leggingCode(in.legging)))), getal(r.fLegging, 4));
    rij.rij("rijFBundel", qs(t.rijFBundel()), getal(r.fBundel, 4));
    if (r.maatgevendePositie) {
        rij.rij("rijFH", qs(t.rijFH(r.fH)), qs(t.rijFHWaarde()));
        rij.rij("rijFV", qs(t.rijFV(r.fV)), qs(t.rijFVWaarde()));
        auto [kolom, laag] = *r.maatgevendePositie;
        rij.rij("rijMaatgevendeKabel", qs(t.lblMaatgevendeKabel()), qs(t.maatgevendePositie(kolom, laag)));
    }
    rij.rij("rijFGrond", qs(t.rijFGrond()), getal(r.fGrond, 4));
    if (r.mCyclisch != 1)
        rij.rij("rijMCyclisch", qs(t.rijMCyclisch()), getal(r.mCyclisch, 4), std::nullopt, true);
    if (r.iNulpunt > 0) {
        rij.rij("rijFHarm", qs(t.rijFHarm()), getal(r.fHarm, 4), std::nullopt, true);
        rij.rij("rijINulpunt", qs(t.rijINulpunt()), a(r.iNulpunt, 1));
        rij.rij("rijGrondslag", qs(t.rijGrondslag()),
                qs(r.nulpuntsstroomMaatgevend ? t.grondslagNulpuntsstroom() : t.grondslagFasestroom()));
    }
    rij.lijn();
    rij.rij("rijFTotaal", qs(t.rijFTotaal()), getal(r.fTotaal, 4), std::nullopt, true);
    rij.einde();
}

void ResultatenScreen::toonBelastbaarheid(const AppLocalizations& t, const Resultaten& r) {
    Regels& rij = *rijenBelastbaarheid_;
    sectBelastbaarheid_->zetTitel(qs(t.sectBelastbaarheid()));
    int n = r.nParallel;
    QString perKabel = qs(t.perKabelSuffix());
    rij.begin();
    if (n > 1) {
        rij.rij("rijConfiguratie", qs(t.lblConfiguratie()), qs(t.kabelsParallel(n)), std::nullopt, true);
        rij.rij("rijITotaal", qs(t.lblITotaal()), a(r.stroomTotaal, 1));
        rij.rij("rijIPerKabel", qs(t.rijIPerKabel()), a(r.iPerKabel, 2));
        rij.lijn();
    }
    rij.rij("rijIz0", qs(t.rijIz0()), a(r.iz0, 1) + perKabel);
    rij.rij("rijIz", qs(t.rijIz()), a(r.iz, 1) + perKabel, std::nullopt, true);
    if (r.nulpuntsstroomMaatgevend) {
        rij.rij("rijINMaatgevend", qs(t.lblINMaatgevend()), a(r.iNulpunt, 1) + perKabel, std::nullopt, true);
        if (n == 1) rij.rij("rijIFase", qs(t.lblIFase()), a(r.iPerKabel, 2));
    } else if (n == 1) {
        rij.rij("rijIGevraagd", qs(t.lblIGevraagd()), a(r.stroomTotaal, 2));
    }
    rij.rij("rijVeiligheidsmarge", qs(t.lblVeiligheidsmarge()), metTeken(r.margePct, 1) + QLatin1Char('%'),
            margeKleur(r.margePct), true);
    rij.einde();
}

void ResultatenScreen::toonBundel(const AppLocalizations& t, const Resultaten& r) {
    sectBundel_->zetTitel(qs(t.sectBundelPosities()));
    bundelKop_[0]->setText(qs(t.colCentrum()));
    bundelKop_[1]->setText(qs(t.colHoek()));

    struct Rij {
        QString label, centrum, hoek;
        QColor kleurWarm, kleurKoud;
        bool vet;
    };
    const QColor& gewoon = thema::kleur::opOppervlak;
    const Rij rijen[] = {
        {qs(t.rijFBundel()), getal(r.fBundel, 3), getal(r.fBundelHoek, 3), gewoon, gewoon, false},
        {qs(t.rijIzBundel()), getal(r.iz, 1), getal(r.izHoek, 1), gewoon, gewoon, true},
        {qs(t.rowMarge()), metTeken(r.margePct, 1) + QStringLiteral(" %"),
         metTeken(r.margeHoekPct, 1) + QStringLiteral(" %"), margeKleur(r.margePct),
         margeKleur(r.margeHoekPct), true},
        {qs(t.rowTGeleider()), getal(r.tGeleiderCentrum, 1), getal(r.tGeleiderHoek, 1),
         r.tGeleiderCentrum > r.tMax ? thema::kleur::faalt : gewoon,
         r.tGeleiderHoek > r.tMax ? thema::kleur::faalt : gewoon, false},
    };
    for (std::size_t i = 0; i < std::size(rijen); ++i) {
        const Rij& rij = rijen[i];
        const QString teksten[] = {rij.label, rij.centrum, rij.hoek};
        const QColor kleuren[] = {thema::kleur::opOppervlakVariant, rij.kleurWarm, rij.kleurKoud};
        for (std::size_t k = 0; k < 3; ++k) {
            QLabel* label = bundelRijen_[i][k];
            label->setText(teksten[k]);
            label->setFont(thema::font(13, rij.vet ? QFont::Bold : QFont::Normal));
            thema::zetTekstKleur(label, kleuren[k]);
        }
    }
    bundelGelijkwaardig_->setVisible(std::abs(r.fBundelHoek - r.fBundel) <= 0.001);
    bundelGelijkwaardig_->setText(qs(t.bundelGelijkwaardig()));
    bundelIndicatief_->setText(qs(t.bundelTempIndicatief()));
}

void ResultatenScreen::toonSpanningsval(const AppLocalizations& t, const Resultaten& r) {
    Regels& rij = *rijenSpanningsval_;
    sectSpanningsval_->zetTitel(qs(t.sectSpanningsval()));
    rij.begin();
    rij.rij("rijDeltaUAbs", qs(t.lblDeltaUAbs()), getal(r.deltaUV, 3) + QStringLiteral(" V"));
    rij.rij("rijDeltaUPct", qs(t.lblDeltaUPct()), getal(r.deltaUPct, 3) + QLatin1Char('%'), std::nullopt,
            true);
    rij.rij("rijStatus", qs(t.lblStatus()), qs(r.spanningsvalOk ? t.statusVoldoet() : t.statusOverschreden()),
            voldoetKleur(r.spanningsvalOk), true);
    rij.einde();
}

void ResultatenScreen::toonTemperatuur(const AppLocalizations& t, const Resultaten& r) {
    Regels& rij = *rijenTemperatuur_;
    sectTemperatuur_->zetTitel(qs(t.sectTemperatuur()));
    rij.begin();
    rij.rij("rijVerlies", qs(t.lblI2RVerlies()), getal(r.verliesWPerM, 4) + QStringLiteral(" W/m"));
    rij.rij("rijDeltaT", qs(t.lblTempStijging()), getal(r.deltaT, 2) + QStringLiteral(" K"));
    rij.rij("rijTGeleider", qs(t.lblGeleidertemp()), getal(r.tGeleider, 1) + QStringLiteral(" °C"),
            std::nullopt, true);
    rij.rij("rijTMax", qs(t.lblMaximum()), getal(r.tMax, 0) + QStringLiteral(" °C"));
    // The colour follows the check, not the sign of the margin.
    rij.rij("rijMarge", qs(t.rowMarge()), metTeken(r.tMax - r.tGeleider, 1) + QStringLiteral(" K"),
            r.temperatuurOk ? thema::kleur::voldoet : thema::kleur::margeWaarschuwing);
    rij.einde();
}

void ResultatenScreen::toonKortsluit(const AppLocalizations& t, const Resultaten& r) {
    Regels& rij = *rijenKortsluit_;
    sectKortsluit_->zetTitel(qs(t.sectKortsluitvastheid()));
    bool ok = r.kortsluitOk.value_or(false);
    rij.begin();
    rij.rij("rijAMin", qs(t.rijAMin()), getal(r.aMinKortsluit, 2) + QStringLiteral(" mm²"));
    rij.rij("rijKortsluitDeltaT", qs(t.lblTempStijging()),
            getal(r.kortsluitDeltaT, 1) + QStringLiteral(" K"));
    rij.rij("rijEindtemperatuur", qs(t.lblEindtemperatuur()),
            getal(r.kortsluitEindtemp, 1) + QStringLiteral(" °C"), std::nullopt, true);
    rij.rij("rijMaxToegestaan", qs(t.lblMaxToegestaan()),
            getal(isolatieProps(r.kabel->isolatie).tMaxKortsluit, 0) + QStringLiteral(" °C"));
    rij.rij("rijStatus", qs(t.lblStatus()), qs(ok ? t.statusVoldoet() : t.statusFaalt()), voldoetKleur(ok),
            true);
    rij.einde();
}

void ResultatenScreen::toonMaxLengte(const AppLocalizations& t, const Resultaten& r) {
    Regels& rij = *rijenMaxLengte_;
    sectMaxLengte_->zetTitel(qs(t.sectMaxLengte()));
    bool ok = r.maxLengteOk.value_or(false);
    rij.begin();
    rij.rij("rijMaxLengte", qs(t.lblMaxLengteResultaat()), getal(*r.maxLengteM, 1) + QStringLiteral(" m"),
            std::nullopt, true);
    if (r.ikEindA) rij.rij("rijIkEind", qs(t.lblIkEind()), a(*r.ikEindA, 0));
    rij.rij("rijStatus", qs(t.lblStatus()), qs(ok ? t.maxLengteOk() : t.maxLengteFout()), voldoetKleur(ok),
            true);
    rij.einde();
}

void ResultatenScreen::toonBron(const AppLocalizations& t, const Invoer& in, const Resultaten& r) {
    using weergave::impedantie;
    using weergave::stroom;
    Regels& rij = *rijenBron_;
    sectBron_->zetTitel(qs(t.sectBronimpedantieResultaat()));
    double zb = *r.zbOhm;
    bool handmatig = in.zUpstreamHandmatigMohm.has_value();
    rij.begin();
    if (!handmatig) {
        rij.rij("rijTransformator", qs(t.lblTransformatorKva()),
                qs(t.transformatorRij(in.bron.transformatorKva, in.bron.transformatorUccPct)));
    } else {
        rij.rij("rijZUpstream", qs(t.lblZUpstreamResultaat()),
                getal(*in.zUpstreamHandmatigMohm, 2) + QStringLiteral(" mΩ"), std::nullopt, true);
    }
    bool apart = foutbeschermingApart(in.bron.aardingsstelsel);
    rij.rij("rijAardingsstelsel", qs(t.lblAardingsstelsel()), qs(code(in.bron.aardingsstelsel)),
            apart ? std::optional<QColor>(thema::kleur::waarschuwing) : std::nullopt, apart);
    rij.lijn();
    if (!handmatig) {
        rij.rij("rijZbPerFase", qs(t.lblZbPerFase()), impedantie(zb), std::nullopt, true);
        if (r.zNetOhm) {
            rij.rij("rijZNet", qs(t.lblZbNet()), impedantie(*r.zNetOhm));
            rij.rij("rijZbTotaal", qs(t.lblZbTotaal()), impedantie(zb), std::nullopt, true);
        }
    }
    rij.rij("rijZBronLus", qs(t.rijZBronLus()), impedantie(2 * zb));
    rij.lijn();
    if (r.ik3fBronA) rij.rij("rijIk3fBron", qs(t.lblIk3fBron()), stroom(*r.ik3fBronA));
    if (r.ik1fBronA) rij.rij("rijIk1fBron", qs(t.lblIk1fBron()), stroom(*r.ik1fBronA), std::nullopt, true);
    rij.lijn();
    if (r.zKabelLusOhm) {
        rij.rij("rijZKabelLus", qs(t.lblZKabelLus()), impedantie(*r.zKabelLusOhm));
        rij.rij("rijZTotaalLus", qs(t.lblZTotaalLus()), impedantie(2 * zb + *r.zKabelLusOhm), std::nullopt,
                true);
    }
    if (r.ik1fEindA) {
        bool laag = isLageFoutstroom(*r.ik1fEindA);
        rij.rij("rijIk1fEind", qs(t.lblIk1fEind()), stroom(*r.ik1fEindA),
                laag ? std::optional<QColor>(thema::kleur::waarschuwing) : std::nullopt, true);
        if (laag)
            rij.noot("ikLaagWaarschuwing", qs(t.ikLaagWaarschuwing()), thema::kleur::waarschuwing, 12, 0);
    }
    QString formule = handmatig               ? qs(t.zUpstreamFormule())
                      : in.bron.skNetOneindig ? qs(t.bronimpedantieFormule())
                                              : qs(t.bronimpedantieFormuleNet());
    rij.noot("bronFormule", formule, thema::kleur::opOppervlakVariant, thema::letter::bodyKlein, 8);
    rij.einde();
}

void ResultatenScreen::toonMeldingen(GevuldVlak* kaart, std::vector<QLabel*>& regels,
                                     const std::vector<std::string>& meldingen, const QString& teken) {
    kaart->setVisible(!meldingen.empty());
    while (regels.size() < meldingen.size()) {
        auto* regel = new QLabel;
        regel->setObjectName(QStringLiteral("melding"));
        regel->setFont(thema::font(13));
        regel->setWordWrap(true);
        regel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        thema::zetTekstKleur(regel, thema::kleur::opOppervlak);
        kaart->kolom()->addWidget(regel);
        regels.push_back(regel);
    }
    for (std::size_t i = 0; i < regels.size(); ++i) {
        bool getoond = i < meldingen.size();
        if (getoond) regels[i]->setText(teken + qs(meldingen[i]));
        if (regels[i]->isHidden() == getoond) regels[i]->setVisible(getoond);
    }
}

// ---- actions ----

void ResultatenScreen::kopieerRapport() {
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    if (!resultaat) return;
    AppLocalizations t = omg_.t();
    omg_.veilig([&] {
        QGuiApplication::clipboard()->setText(
            qs(berekeningRapportTekst(omg_.berekening.invoer(), *resultaat, t, omg_.klok().lokaal)));
        omg_.melding.toon(qs(t.snackRapportGekopieerd()));
    });
}

std::optional<rapport_uitvoer::Rapport> ResultatenScreen::papierRapport() const {
    const std::optional<Resultaten>& resultaat = omg_.berekening.resultaten();
    if (!resultaat) return std::nullopt;
    const AppLocalizations t = omg_.t();
    const LokaleTijd moment = omg_.klok().lokaal;
    // The file is named after the network section on the network screen, otherwise after the cable.
    QString naam = qs(t.pdfNaamBerekening());
    const std::optional<std::string>& sectie = omg_.boom.geselecteerdeNodeId();
    const LeidingNode* node = omg_.berekening.isBoomModus() && sectie ? omg_.boom.nodeById(*sectie) : nullptr;
    if (node && !node->naam.empty()) {
        naam = qs(node->naam);
    } else if (resultaat->kabel) {
        naam += QLatin1Char(' ') + qs(resultaat->kabel->naam);
    }
    return rapport_uitvoer::maak(
        omg_, berekeningRapportTekst(omg_.berekening.invoer(), *resultaat, t, moment), {}, naam, moment);
}

void ResultatenScreen::bewaarPdf() {
    omg_.veilig([&] {
        if (auto rapport = papierRapport()) rapport_uitvoer::bewaarAlsPdf(this, omg_, *rapport);
    });
}

void ResultatenScreen::drukAf() {
    omg_.veilig([&] {
        if (auto rapport = papierRapport()) rapport_uitvoer::drukAf(this, omg_, *rapport);
    });
}

void ResultatenScreen::slaOp() {
    QPointer<ResultatenScreen> zelf(this);
    // At most twice round: after the first project has been made, the projects are there.
    for (int ronde = 0; ronde < 2; ++ronde) {
        AppLocalizations t = omg_.t();
        std::vector<Project> projecten = omg_.projecten.projecten();
        if (!projecten.empty()) {
            std::optional<OpslaanKeuze> keuze = OpslaanInProjectDialoog::vraag(this, t, std::move(projecten));
            if (!keuze || !zelf) return;
            bool opgeslagen = false;
            omg_.veilig([&] {
                omg_.projecten.voegBerekeningToe(keuze->projectId, ss(keuze->naam), omg_.berekening.invoer());
                opgeslagen = true;
            });
            if (opgeslagen && zelf) omg_.melding.toon(qs(omg_.t().berekeningSlaOp()), 2000);
            return;
        }
        std::optional<QString> naam = NieuwProjectEnOpslaanDialoog::vraag(this, t);
        if (!naam || !zelf) return;
        omg_.veilig([&] { omg_.projecten.maakProject(ss(*naam)); });
        if (!zelf) return;
    }
}

} // namespace veltrano
