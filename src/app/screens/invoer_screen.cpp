#include "screens/invoer_screen.h"

#include "berekening/cyclisch.h"
#include "berekening_provider.h"
#include "custom_catalogus_provider.h"
#include "data/catalogus.h"
#include "iconen.h"
#include "language_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "screens/invoer_screen_hulp.h"
#include "screens/tab_kiezer.h"
#include "thema.h"
#include "util/getal_format.h"
#include "widgets/dropdown_rij.h"
#include "widgets/getal_veld.h"
#include "widgets/schakelaar_rij.h"
#include "widgets/sectie_card.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace veltrano {

using namespace invoerhulp;

InvoerScreen::InvoerScreen(Omgeving& omgeving, TabKiezer& host, QWidget* parent)
    : QWidget(parent), omg_(omgeving), host_(host) {
    setObjectName(QStringLiteral("invoerScreen"));
    bouw();
    // Read once at creation; from then on only a different input record resets the form.
    _initFrom(omg_.berekening.invoerRecord());
    berekeningAbo_ = omg_.berekening.luister([this] { bijBerekeningsstaat(); });
    taalAbo_ = omg_.taal.luister([this] { verversen(); });
    customAbo_ = omg_.custom.luister([this] { verversen(); });
    verversen();
}

// ---- life cycle of the working copy ----

void InvoerScreen::_initFrom(std::shared_ptr<const Invoer> invoer) {
    inv_ = std::move(invoer);
    const Invoer& i = *inv_;
    gebruikVermogen_ = i.vermogenW.has_value();
    toonBundel_ = i.bundel.has_value();
    toonKortsluit_ = i.kortsluitstroomA > 0;
    toonMaxLengte_ = i.beveiligingType.has_value();
    toonZonlicht_ = i.zonlichtToeslagK > 0;
    forceerDoorsnede_ = i.forceerDoorsnedemm2.has_value();
    toonCyclisch_ = i.cyclischProfiel.has_value();
    toonHarmonischen_ = i.derdeHarmonischePct > 0;
    toonBronimpedantie_ = i.bronimpedantieActief;
}

void InvoerScreen::_update(Invoer invoer) {
    inv_ = std::make_shared<const Invoer>(std::move(invoer));
    verversen();
}

void InvoerScreen::_bereken() {
    berekent_ = true;
    const bool gelukt = omg_.veilig([this] { omg_.berekening.berekenMet(*inv_); });
    berekent_ = false;
    // The state now holds the working copy: from here on the form and the state share the record. A
    // listener of the state may have failed after the state took it; the form keeps its copy either way.
    if (*omg_.berekening.invoerRecord() == *inv_) inv_ = omg_.berekening.invoerRecord();
    if (gelukt) host_.kiesTab(1);
}

void InvoerScreen::bijBerekeningsstaat() {
    if (berekent_) {
        // The notification of our own calculation: the state holds the working copy.
        inv_ = omg_.berekening.invoerRecord();
    } else if (omg_.berekening.invoerRecord() != inv_) {
        _initFrom(omg_.berekening.invoerRecord());
    }
    verversen();
}

// ---- building ----

void InvoerScreen::bouw() {
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    auto* vak = new QScrollArea;
    vak->setObjectName(QStringLiteral("invoerScroll"));
    vak->setFrameShape(QFrame::NoFrame);
    vak->setWidgetResizable(true);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    buiten->addWidget(vak);

    kolom_ = new QWidget;
    auto* kolom = new QVBoxLayout(kolom_);
    int m = thema::maat::schermMarge;
    kolom->setContentsMargins(m, m, m, 0);
    kolom->setSpacing(thema::maat::kaartMarge * 2);
    vak->setWidget(kolom_);

    bouwBron();
    bouwSysteem();
    bouwBelasting();
    bouwKabel();
    bouwOmgeving();
    bouwBundel();
    bouwCyclisch();
    bouwHarmonischen();
    bouwEisen();
    bouwBeveiliging();
    bouwKortsluit();

    for (QWidget* kaart : std::initializer_list<QWidget*>{
             kaartBronSchakelaar_, sectBron_, sectBoom_, sectSysteem_, sectBelasting_, sectKabel_,
             sectOmgeving_, sectBundel_, sectCyclisch_, sectHarmonischen_, sectEisen_, sectBeveiliging_,
             sectKortsluit_})
        kolom->addWidget(kaart);

    knopBerekenen_ = new QPushButton;
    knopBerekenen_->setObjectName(QStringLiteral("knopBerekenen"));
    thema::zetRol(knopBerekenen_, "gevuld");
    knopBerekenen_->setIcon(iconen::icoon(QStringLiteral("calculate"), thema::kleur::opPrimair));
    knopBerekenen_->setIconSize({20, 20});
    knopBerekenen_->setCursor(Qt::PointingHandCursor);
    knopBerekenen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(knopBerekenen_, &QPushButton::clicked, this, [this] { _bereken(); });
    kolom->addSpacing(thema::maat::schermMarge - thema::maat::kaartMarge * 2);
    kolom->addWidget(knopBerekenen_);
    kolom->addSpacing(24 - thema::maat::kaartMarge * 2);
    kolom->addStretch(1);
}

void InvoerScreen::verversen() {
    AppLocalizations t = omg_.t();
    toonBron(t);
    toonSysteem(t);
    toonBelasting(t);
    toonKabel(t);
    toonOmgeving(t);
    toonBundel(t);
    toonCyclisch(t);
    toonHarmonischen(t);
    toonEisen(t);
    toonBeveiliging(t);
    toonKortsluit(t);
    knopBerekenen_->setText(qs(t.btnBerekenen()));
}

// ---- system and voltage ----

void InvoerScreen::bouwSysteem() {
    sectSysteem_ = maakSectie("sectSysteem", "electrical_services");
    keuzeSysteem_ = voegKeuzeToe(sectSysteem_, "keuzeSysteem");
    veldSpanning_ = voegVeldToe(sectSysteem_, "veldSpanning");
    veldCosPhi_ = voegVeldToe(sectSysteem_, "veldCosPhi");
    connect(veldSpanning_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.spanningV = v})); });
    connect(veldCosPhi_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.cosPhi = v})); });
}

void InvoerScreen::toonSysteem(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    sectSysteem_->zetTitel(qs(t.sectSysteem()));
    keuzeSysteem_->stel<Systeemtype>(
        qs(t.lblSysteemtype()), alleSystemen(), i.systeem,
        [&t](const Systeemtype& s) {
            return s == Systeemtype::dcAarde ? qs(t.systDcAarde()) : qs(omschrijving(s));
        },
        [this](const Systeemtype& s) { wijzigSysteem(s); });
    veldSpanning_->stel(qs(t.lblSpanning()), QStringLiteral("V"), i.spanningV, 1, std::nullopt, 0);
    veldCosPhi_->setVisible(isAc(i.systeem));
    veldCosPhi_->stel(qs(t.lblCosPhi()), QString(), i.cosPhi, 0.1, 1.0, 3);
}

void InvoerScreen::wijzigSysteem(Systeemtype systeem) {
    const Invoer& i = *inv_;
    int aders = bevat(adersOpties(systeem), i.aantalAders) ? i.aantalAders : standaardAders(systeem);
    int geleiders = i.geleidersPerKring;
    if (aders == 1 && isAc(systeem) && !bevat(geleidersPerKringOpties(systeem), geleiders)) {
        geleiders = standaardGeleidersPerKring(systeem);
    }
    double spanning = standaardSpanningV(systeem).value_or(i.spanningV);
    _update(i.copyWith(
        {.systeem = systeem, .spanningV = spanning, .aantalAders = aders, .geleidersPerKring = geleiders}));
}

// ---- load ----

void InvoerScreen::bouwBelasting() {
    sectBelasting_ = maakSectie("sectBelasting", "bolt");
    schakelVermogen_ = voegSchakelaarToe(sectBelasting_, "schakelVermogen");
    veldStroom_ = voegVeldToe(sectBelasting_, "veldStroom");
    veldLengte_ = voegVeldToe(sectBelasting_, "veldLengte");
    connect(schakelVermogen_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        gebruikVermogen_ = aan;
        if (aan) {
            _update(inv_->copyWith({.stroomA = 0, .vermogenW = 10000}));
        } else {
            _update(inv_->copyWith({.stroomA = 32, .clearVermogen = true}));
        }
    });
    // One field at one place: it holds the power or the current, whichever the switch asks for.
    connect(veldStroom_, &GetalVeld::gewijzigd, this, [this](double v) {
        if (gebruikVermogen_) {
            _update(inv_->copyWith({.vermogenW = v}));
        } else {
            _update(inv_->copyWith({.stroomA = v}));
        }
    });
    connect(veldLengte_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.lengteM = v})); });
}

void InvoerScreen::toonBelasting(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    sectBelasting_->zetTitel(qs(t.sectBelasting()));
    schakelVermogen_->stel(qs(t.lblVermogenSchakelaar()), gebruikVermogen_);
    if (gebruikVermogen_) {
        veldStroom_->stel(qs(t.lblVermogen()), QStringLiteral("W"), i.vermogenW.value_or(10000), 1,
                          std::nullopt, 0);
    } else {
        veldStroom_->stel(qs(t.lblStroom()), QStringLiteral("A"), i.stroomA, 0.1, std::nullopt, 1);
    }
    veldLengte_->stel(qs(t.lblKabellengte()), QStringLiteral("m"), i.lengteM, 0.1, std::nullopt, 1);
}

// ---- cable and installation ----

void InvoerScreen::bouwKabel() {
    sectKabel_ = maakSectie("sectKabel", "cable");
    keuzeGeleider_ = voegKeuzeToe(sectKabel_, "keuzeGeleider");
    keuzeIsolatie_ = voegKeuzeToe(sectKabel_, "keuzeIsolatie");
    keuzeLegging_ = voegKeuzeToe(sectKabel_, "keuzeLegging");
    keuzeAders_ = voegKeuzeToe(sectKabel_, "keuzeAders");
    keuzeGeleidersPerKring_ = voegKeuzeToe(sectKabel_, "keuzeGeleidersPerKring");
    tekstSingelTotaal_ = voegKleineTekstToe(sectKabel_, "tekstSingelTotaal");
    schakelForceer_ = voegSchakelaarToe(sectKabel_, "schakelForceer");
    keuzeDoorsnede_ = voegKeuzeToe(sectKabel_, "keuzeDoorsnede");
    veldParallel_ = voegVeldToe(sectKabel_, "veldParallel");
    tekstParallelTotaal_ = voegKleineTekstToe(sectKabel_, "tekstParallelTotaal");

    connect(schakelForceer_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        forceerDoorsnede_ = aan;
        if (aan) {
            _update(inv_->copyWith({.forceerDoorsnedemm2 = standaardDoorsnedes(inv_->geleider).front()}));
        } else {
            _update(inv_->copyWith({.clearForceer = true}));
        }
    });
    connect(veldParallel_, &GetalVeld::gewijzigd, this, [this](double v) {
        int n = std::clamp(static_cast<int>(std::lround(v)), 1, 20);
        _update(inv_->copyWith({.nParallel = n}));
    });
}

std::vector<double> InvoerScreen::doorsnedeKeuzes() const {
    std::vector<double> keuzes = standaardDoorsnedes(inv_->geleider);
    for (const KabelSpec& kabel : omg_.custom.customKabels()) {
        if (kabel.geleider == inv_->geleider) keuzes.push_back(kabel.doorsnedemm2);
    }
    std::sort(keuzes.begin(), keuzes.end());
    keuzes.erase(std::unique(keuzes.begin(), keuzes.end()), keuzes.end());
    return keuzes;
}

void InvoerScreen::toonKabel(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    bool ac = isAc(i.systeem);
    sectKabel_->zetTitel(qs(t.sectKabel()));
    keuzeGeleider_->stel<Geleidermateriaal>(
        qs(t.lblGeleidermateriaal()), {Geleidermateriaal::koper, Geleidermateriaal::aluminium}, i.geleider,
        [](const Geleidermateriaal& g) { return qs(omschrijving(g)); },
        [this](const Geleidermateriaal& g) { _update(inv_->copyWith({.geleider = g})); });
    keuzeIsolatie_->stel<Isolatiemateriaal>(
        qs(t.lblIsolatiemateriaal()), {Isolatiemateriaal::pvc, Isolatiemateriaal::xlpe}, i.isolatie,
        [](const Isolatiemateriaal& m) { return qs(omschrijving(m)); },
        [this](const Isolatiemateriaal& m) { _update(inv_->copyWith({.isolatie = m})); });
    keuzeLegging_->stel<Leggingswijze>(
        qs(t.lblLeggingswijze()), alleLeggingswijzen(), i.legging,
        [&t](const Leggingswijze& l) { return leggingLabel(t, l); },
        [this](const Leggingswijze& l) { _update(inv_->copyWith({.legging = l})); });
    keuzeAders_->stel<int>(
        qs(t.lblAantalAders()), adersOpties(i.systeem), i.aantalAders,
        [](const int& n) { return qs(adersLabel(n)); }, [this](const int& n) { wijzigAders(n); });

    bool singel = i.aantalAders == 1 && ac;
    keuzeGeleidersPerKring_->setVisible(singel);
    tekstSingelTotaal_->setVisible(singel);
    if (singel) {
        std::vector<int> opties = geleidersPerKringOpties(i.systeem);
        int getoond =
            bevat(opties, i.geleidersPerKring) ? i.geleidersPerKring : standaardGeleidersPerKring(i.systeem);
        keuzeGeleidersPerKring_->stel<int>(
            qs(t.lblGeleidersPerKring()), opties, getoond,
            [s = i.systeem](const int& g) { return QString::number(g) + qs(geleidersSuffix(s, g)); },
            [this](const int& g) { _update(inv_->copyWith({.geleidersPerKring = g})); });
        tekstSingelTotaal_->setText(qs(t.singelTotaalLabel(i.nParallel, i.geleidersPerKring)));
    }

    schakelForceer_->stel(qs(t.lblDoorsnedeForce()), forceerDoorsnede_);
    keuzeDoorsnede_->setVisible(forceerDoorsnede_);
    if (forceerDoorsnede_) {
        std::vector<double> keuzes = doorsnedeKeuzes();
        double getoond = i.forceerDoorsnedemm2 && bevat(keuzes, *i.forceerDoorsnedemm2)
                             ? *i.forceerDoorsnedemm2
                             : keuzes.front();
        keuzeDoorsnede_->stel<double>(
            qs(t.lblDoorsnede()), keuzes, getoond,
            [](const double& mm2) { return qs(doorsnedeLabel(mm2)) + QStringLiteral(" mm²"); },
            [this](const double& mm2) { _update(inv_->copyWith({.forceerDoorsnedemm2 = mm2})); });
    }

    veldParallel_->setVisible(ac);
    veldParallel_->stel(qs(t.lblParallelKabels()), qs(t.eenheidStuks()), i.nParallel, 1, 20, 0);
    tekstParallelTotaal_->setVisible(i.nParallel > 1);
    if (i.nParallel > 1) {
        double stroom = i.effectieveStroom();
        tekstParallelTotaal_->setText(qs(t.parallelTotaalLabel(stroom, stroom / i.nParallel)));
    }
}

void InvoerScreen::wijzigAders(int aders) {
    const Invoer& i = *inv_;
    if (aders == 1 && !bevat(geleidersPerKringOpties(i.systeem), i.geleidersPerKring)) {
        _update(i.copyWith({.aantalAders = 1, .geleidersPerKring = standaardGeleidersPerKring(i.systeem)}));
    } else {
        _update(i.copyWith({.aantalAders = aders}));
    }
}

// ---- environment ----

void InvoerScreen::bouwOmgeving() {
    sectOmgeving_ = maakSectie("sectOmgeving", "thermostat");
    veldOmgevingstemp_ = voegVeldToe(sectOmgeving_, "veldOmgevingstemp");
    veldDiepte_ = voegVeldToe(sectOmgeving_, "veldDiepte");
    veldGrondtemp_ = voegVeldToe(sectOmgeving_, "veldGrondtemp");
    veldLambda_ = voegVeldToe(sectOmgeving_, "veldLambda");
    schakelCyclisch_ = voegSchakelaarToe(sectOmgeving_, "schakelCyclisch");
    schakelZonlicht_ = voegSchakelaarToe(sectOmgeving_, "schakelZonlicht");
    veldZonlicht_ = voegVeldToe(sectOmgeving_, "veldZonlicht");
    schakelBundel_ = voegSchakelaarToe(sectOmgeving_, "schakelBundel");

    connect(veldOmgevingstemp_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.omgevingstempC = v})); });
    connect(veldDiepte_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.diepteM = v})); });
    connect(veldGrondtemp_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.grondtempC = v})); });
    connect(veldLambda_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.lambdaGrond = v})); });
    connect(schakelZonlicht_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonZonlicht_ = aan;
        _update(inv_->copyWith({.zonlichtToeslagK = aan ? 15.0 : 0.0}));
    });
    connect(veldZonlicht_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.zonlichtToeslagK = v})); });
    connect(schakelBundel_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonBundel_ = aan;
        if (!aan) {
            _update(inv_->copyWith({.clearBundel = true}));
            return;
        }
        // Centre to centre: the outer diameter of the last chosen cable, else 60 mm.
        double afstand = 60;
        const auto& resultaat = omg_.berekening.resultaten();
        if (resultaat && resultaat->kabel) afstand = std::round(resultaat->kabel->buitendiameter);
        _update(inv_->copyWith({.bundel = BundelConfig{2, 1, afstand}}));
    });
    connect(schakelCyclisch_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonCyclisch_ = aan;
        if (aan) {
            profielKeuze_ = 1;
            _update(inv_->copyWith({.cyclischProfiel = CyclischeFactor::dagNachtProfiel(),
                                    .cyclischNKringen = 1,
                                    .cyclischAanliggend = true,
                                    .cyclischHartOpHartMm = 0}));
        } else {
            _update(inv_->copyWith({.clearCyclisch = true}));
        }
    });
}

void InvoerScreen::toonOmgeving(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    bool grond = isIngegraven(i.legging);
    sectOmgeving_->zetTitel(qs(t.sectOmgeving()));
    veldOmgevingstemp_->stel(qs(t.lblOmgevingstemp()), QStringLiteral("°C"), i.omgevingstempC, -30, 70, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{veldDiepte_, veldGrondtemp_, veldLambda_, schakelCyclisch_})
        w->setVisible(grond);
    veldDiepte_->stel(qs(t.lblLegdiepte()), QStringLiteral("m"), i.diepteM, 0.3, 3.0, 2);
    veldGrondtemp_->stel(qs(t.lblGrondtemp()), QStringLiteral("°C"), i.grondtempC, 0, 40, 0);
    veldLambda_->stel(qs(t.lblLambdaGrond()), QStringLiteral("K·m/W"), i.lambdaGrond, 0.3, 3.0, 2);
    schakelCyclisch_->stel(qs(t.lblCyclisch()), toonCyclisch_);
    schakelZonlicht_->stel(qs(t.lblZonlicht()), toonZonlicht_);
    veldZonlicht_->setVisible(toonZonlicht_);
    veldZonlicht_->stel(qs(t.lblZonlichtToeslag()), QStringLiteral("K"), i.zonlichtToeslagK, 1, 40, 0);
    schakelBundel_->stel(qs(t.lblBundel()), toonBundel_);
}

// ---- requirements and standard ----

void InvoerScreen::bouwEisen() {
    sectEisen_ = maakSectie("sectEisen", "rule");
    veldMaxSpanningsval_ = voegVeldToe(sectEisen_, "veldMaxSpanningsval");
    schakelMaxLengte_ = voegSchakelaarToe(sectEisen_, "schakelMaxLengte");
    schakelKortsluit_ = voegSchakelaarToe(sectEisen_, "schakelKortsluit");
    schakelHarmonischen_ = voegSchakelaarToe(sectEisen_, "schakelHarmonischen");

    connect(veldMaxSpanningsval_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.maxSpanningsvalPct = v})); });
    connect(schakelMaxLengte_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonMaxLengte_ = aan;
        if (aan) {
            _mcbAutoVulKortsluit(
                inv_->copyWith({.beveiligingType = BeveiligingType::mcbC, .beveiligingWaarde = 16}));
        } else {
            _update(inv_->copyWith({.clearBeveiligingType = true, .clearBeveiligingWaarde = true}));
        }
    });
    connect(schakelKortsluit_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonKortsluit_ = aan;
        if (aan) {
            verversen();
        } else {
            _update(inv_->copyWith({.kortsluitstroomA = 0}));
        }
    });
    connect(schakelHarmonischen_, &SchakelaarRij::omgezet, this, [this](bool aan) {
        toonHarmonischen_ = aan;
        _update(inv_->copyWith({.derdeHarmonischePct = aan ? 15.0 : 0.0}));
    });
}

void InvoerScreen::toonEisen(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    sectEisen_->zetTitel(qs(t.sectEisen()));
    veldMaxSpanningsval_->stel(qs(t.lblMaxSpanningsval()), QStringLiteral("%"), i.maxSpanningsvalPct, 0.1, 20,
                               1);
    schakelMaxLengte_->stel(qs(t.lblMaxLengte()), toonMaxLengte_);
    schakelKortsluit_->stel(qs(t.lblKortsluitToets()), toonKortsluit_);
    schakelHarmonischen_->setVisible(harmonischenMogelijk(i));
    schakelHarmonischen_->stel(qs(t.lblHarmonischen()), toonHarmonischen_);
}

// ---- protective device ----

void InvoerScreen::bouwBeveiliging() {
    sectBeveiliging_ = maakSectie("sectBeveiliging", "straighten");
    keuzeBeveiliging_ = voegKeuzeToe(sectBeveiliging_, "keuzeBeveiliging");
    veldBeveiligingWaarde_ = voegVeldToe(sectBeveiliging_, "veldBeveiligingWaarde");
    connect(veldBeveiligingWaarde_, &GetalVeld::gewijzigd, this,
            [this](double v) { _mcbAutoVulKortsluit(inv_->copyWith({.beveiligingWaarde = v})); });
}

void InvoerScreen::toonBeveiliging(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    sectBeveiliging_->setVisible(toonMaxLengte_);
    sectBeveiliging_->zetTitel(qs(t.sectMaxLengte()));
    keuzeBeveiliging_->stel<BeveiligingType>(
        qs(t.lblBeveiligingType()), alleBeveiligingen(), i.beveiligingType.value_or(BeveiligingType::mcbC),
        [](const BeveiligingType& b) { return qs(omschrijving(b)); },
        [this](const BeveiligingType& b) { _mcbAutoVulKortsluit(inv_->copyWith({.beveiligingType = b})); });
    veldBeveiligingWaarde_->stel(qs(t.lblBeveiligingWaarde()), QStringLiteral("A"),
                                 i.beveiligingWaarde.value_or(16), 0.5, 10000, 1);
}

void InvoerScreen::_mcbAutoVulKortsluit(Invoer kopie) {
    if (kopie.beveiligingType && kopie.beveiligingWaarde) {
        const double duur = kortsluitduurMs(*kopie.beveiligingType).value_or(kopie.kortsluitduurMs);
        double ia = kopie.beveiligingIa().value_or(0);
        double stroom = ia > 0 ? ia : kopie.kortsluitstroomA;
        toonKortsluit_ = true;
        kopie = kopie.copyWith({.kortsluitstroomA = stroom, .kortsluitduurMs = duur});
    }
    _update(std::move(kopie));
}

// ---- short-circuit data ----

void InvoerScreen::bouwKortsluit() {
    sectKortsluit_ = maakSectie("sectKortsluit", "flash_on");
    veldKortsluitstroom_ = voegVeldToe(sectKortsluit_, "veldKortsluitstroom");
    veldKortsluitduur_ = voegVeldToe(sectKortsluit_, "veldKortsluitduur");
    connect(veldKortsluitstroom_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.kortsluitstroomA = v})); });
    connect(veldKortsluitduur_, &GetalVeld::gewijzigd, this,
            [this](double v) { _update(inv_->copyWith({.kortsluitduurMs = v})); });
}

void InvoerScreen::toonKortsluit(const AppLocalizations& t) {
    const Invoer& i = *inv_;
    sectKortsluit_->setVisible(toonKortsluit_);
    sectKortsluit_->zetTitel(qs(t.sectKortsluit()));
    veldKortsluitstroom_->stel(qs(t.lblKortsluitstroom()), QStringLiteral("A"), i.kortsluitstroomA, 100,
                               200000, 0);
    veldKortsluitduur_->stel(qs(t.lblKortsluitduur()), QStringLiteral("ms"), i.kortsluitduurMs, 1, 60000, 0);
}

} // namespace veltrano
