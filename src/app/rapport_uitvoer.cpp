#include "rapport_uitvoer.h"

#include "gebruikers_provider.h"
#include "omgeving.h"
#include "qt_tekst.h"
#include "util/bestandsnaam.h"
#include "util/veilige_tekst.h"
#include "widgets/bestand_keuze.h"
#include "widgets/melding_balk.h"
#include "widgets/printer_keuze.h"

#include <QFileInfo>
#include <QPrinter>

namespace veltrano::rapport_uitvoer {

namespace {

// The text to paint: the whole, or the part before the drawing and the part after it.
afdruk::Inhoud teTekenen(const Rapport& r) {
    if (!r.tekening) return {r.tekst};
    return {r.tekst.left(r.tekst.size() - r.na.size()), r.na, r.tekening};
}

} // namespace

Rapport maak(const Omgeving& omg, std::string tekst, const QString& project, const QString& naam,
             LokaleTijd moment) {
    Rapport r;
    r.tekst = qs(tekst);
    // The names in the page header and the document's title as the report has them: on one line and
    // without anything that turns the rest of the header around.
    auto veilig = [](const QString& s) { return qs(veiligeTekst(ss(s))); };
    if (std::optional<Gebruiker> profiel = omg.gebruikers.actieveGebruiker())
        r.kop.profiel = qs(veiligeTekst(profiel->naam));
    r.kop.project = veilig(project);
    r.kop.datum = qs(rapportDatumTekst(moment));
    r.naam = veilig(naam);
    r.moment = moment;
    return r;
}

Rapport maak(const Omgeving& omg, std::string voor, std::string na, const afdruk::TekeningPaginas* tekening,
             const QString& project, const QString& naam, LokaleTijd moment) {
    Rapport r = maak(omg, voor + na, project, naam, moment);
    r.na = qs(na);
    r.tekening = tekening;
    return r;
}

QString voorgesteldeBestandsnaam(const QString& naam, LokaleTijd moment) {
    // The date as the ISO form begins: "2026-12-14", so that the files sort by date.
    const QString datum = qs(isoTekst(moment)).left(10);
    const QString veilig = qs(veiligeBestandsnaam(ss(naam), ""));
    return (veilig.isEmpty() ? datum : veilig + QLatin1Char(' ') + datum) + QStringLiteral(".pdf");
}

void bewaarAlsPdf(QWidget* ouder, const Omgeving& omg, const Rapport& rapport) {
    const AppLocalizations t = omg.t();
    const QString pad =
        bestand::kiesOpslaan(ouder, omg, qs(t.pdfOpslaanTitel()),
                             voorgesteldeBestandsnaam(rapport.naam, rapport.moment), qs(t.pdfFilter()));
    if (pad.isEmpty()) return;
    const QByteArray inhoud = afdruk::pdf(teTekenen(rapport), rapport.kop, rapport.naam, t);
    const QString fout = inhoud.isEmpty() ? pad : bestand::schrijfHeel(pad, inhoud);
    if (!fout.isEmpty()) {
        omg.melding.toon(qs(t.pdfMislukt(ss(fout))), 8000);
        return;
    }
    omg.melding.toon(qs(t.pdfOpgeslagen(ss(QFileInfo(pad).fileName()))));
}

void drukAf(QWidget* ouder, const Omgeving& omg, const Rapport& rapport) {
    const AppLocalizations t = omg.t();
    QPrinter printer(QPrinter::HighResolution);
    afdruk::zetPapier(printer);
    printer.setDocName(rapport.naam);
    printer.setCreator(qs(t.afdrukAppNaam()));
    if (!printer::kies(ouder, omg, printer, qs(t.afdrukTitel()))) return;
    if (!afdruk::drukAf(printer, teTekenen(rapport), rapport.kop, t)) {
        omg.melding.toon(qs(t.afdrukMislukt()), 8000);
        return;
    }
    omg.melding.toon(qs(t.afdrukVerzonden()));
}

} // namespace veltrano::rapport_uitvoer
