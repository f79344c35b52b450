/*
 * Moves cable networks to and from JSON files the user picks, and reports each outcome in the
 * message bar. Export serialises the network and writes it in one piece. Import parses the chosen
 * file, shortens over-long names, hands the network to the store and reports its name and number
 * of sections.
 */
#include "screens/boom/kabelnet_bestanden.h"

#include "boom_provider.h"
#include "models/kabel_boom_bestand.h"
#include "models/namen_inkorten.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "util/bestandsnaam.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"

#include <QDir>
#include <QPointer>

namespace veltrano::kabelnetbestand {

void exporteer(QWidget* scherm, Omgeving& omg, const KabelBoom& boom) {
    const AppLocalizations t = omg.t();
    const QString voorstel =
        qs(veiligeBestandsnaam(boom.naam, t.bestandNaamKabelnet())) + QStringLiteral(".json");
    // The file dialog runs its own event loop, during which the screen may be deleted. Afterwards
    // the QPointer is null and nothing more is done.
    QPointer<QWidget> zelf(scherm);
    const QString pad =
        bestand::kiesOpslaan(scherm, omg, qs(t.ttKabelnetExporteren()), voorstel, qs(t.bestandFilterJson()));
    if (!zelf || pad.isEmpty()) return;
    const QString fout = bestand::schrijfHeel(pad, QByteArray::fromStdString(kabelBoomBestandTekst(boom)));
    if (fout.isEmpty()) {
        omg.melding.toon(qs(t.bestandOpgeslagen(ss(QDir::toNativeSeparators(pad)))));
    } else {
        omg.melding.toon(qs(t.exporterenMislukt(ss(fout))), 8000);
    }
}

std::optional<std::string> importeer(QWidget* scherm, Omgeving& omg) {
    const AppLocalizations t = omg.t();
    QPointer<QWidget> zelf(scherm);
    auto gelezen = bestand::kiesEnLees(scherm, omg, qs(t.ttKabelnetImporteren()), qs(t.bestandFilterJson()),
                                       [](std::string_view tekst) { return leesKabelBoomBestand(tekst); });
    if (!zelf || !gelezen) return std::nullopt;
    KabelBoom boom = std::move(*gelezen);
    // Shortened names are counted here; when there is at least one, the message says how many.
    const auto gekort = static_cast<int>(kortNamenIn(boom));
    // The count and the name are taken before the network is moved into the store.
    const int leidingen = static_cast<int>(boom.nodes.size());
    const std::string naam = boom.naam;
    std::optional<std::string> id;
    // When veilig reports a failure, no message is shown and no id is returned.
    if (!omg.veilig([&] { id = omg.boom.importeerBoom(std::move(boom)); })) return std::nullopt;
    const std::string melding = t.kabelnetGeimporteerd(naam, leidingen);
    omg.melding.toon(qs(gekort > 0 ? t.metNamenIngekort(melding, gekort) : melding));
    return id;
}

} // namespace veltrano::kabelnetbestand
