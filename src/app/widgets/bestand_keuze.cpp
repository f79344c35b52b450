/*
 * Both dialogs go through kies. It starts in the remembered folder, or else the documents folder,
 * or else home. An environment hook may answer in place of the Qt dialog. On save, a missing
 * extension is filled in. The chosen file's folder is stored back as a preference. Whole-file
 * reads and writes report failure as a message, empty on success.
 */
#include "widgets/bestand_keuze.h"

#include "omgeving.h"
#include "voorkeur_opslag.h"
#include "widgets/melding_balk.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace veltrano::bestand {
namespace {

// Preference key of the folder of the last file saved or opened.
constexpr const char* kLaatsteMapSleutel = "laatsteMap";

void onthoudMap(const Omgeving& omg, const QString& pad) {
    // A cancelled dialog gives an empty path, which leaves the remembered folder as it was.
    if (pad.isEmpty() || !omg.opslag) return;
    const std::string map = QFileInfo(pad).absolutePath().toStdString();
    // Remembering the folder is a convenience: a store that cannot be written must not stop the
    // file being saved or opened.
    omg.veilig([&] { omg.opslag->schrijf(kLaatsteMapSleutel, map); });
}

QString kies(QWidget* ouder, const Omgeving& omg, Richting richting, const QString& titel,
             const QString& voorstel, const QString& filter) {
    // With a proposal, the dialog starts on that name inside the last folder, so "rapport.pdf"
    // arrives already filled in.
    const QString start = voorstel.isEmpty() ? laatsteMap(omg) : QDir(laatsteMap(omg)).filePath(voorstel);
    QString pad;
    // The hook takes precedence over both dialogs and receives only the direction and the start
    // path, not the title or filter.
    if (omg.bestandKeuze) {
        pad = omg.bestandKeuze(richting, start);
    } else if (richting == Richting::opslaan) {
        pad = QFileDialog::getSaveFileName(ouder, titel, start, filter);
    } else {
        pad = QFileDialog::getOpenFileName(ouder, titel, start, filter);
    }
    // A name typed without an extension gets the one of the proposed name, as the filter promised.
    if (richting == Richting::opslaan && !pad.isEmpty() && QFileInfo(pad).suffix().isEmpty()) {
        // For example, "verslag" chosen with proposal "rapport.pdf" becomes "verslag.pdf". A
        // proposal without an extension leaves the name as chosen.
        const QString achtervoegsel = QFileInfo(voorstel).suffix();
        if (!achtervoegsel.isEmpty()) pad += QLatin1Char('.') + achtervoegsel;
    }
    onthoudMap(omg, pad);
    return pad;
}

} // namespace

QString laatsteMap(const Omgeving& omg) {
    std::optional<std::string> map;
    if (omg.opslag) omg.veilig([&] { map = omg.opslag->lees(kLaatsteMapSleutel); });
    // A stored folder that is empty or is no longer a directory falls through to the documents
    // folder.
    if (map && !map->empty() && QFileInfo(QString::fromStdString(*map)).isDir())
        return QString::fromStdString(*map);
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documenten).isDir() ? documenten : QDir::homePath();
}

QString kiesOpslaan(QWidget* ouder, const Omgeving& omg, const QString& titel, const QString& voorstel,
                    const QString& filter) {
    return kies(ouder, omg, Richting::opslaan, titel, voorstel, filter);
}

QString kiesOpenen(QWidget* ouder, const Omgeving& omg, const QString& titel, const QString& filter) {
    return kies(ouder, omg, Richting::openen, titel, {}, filter);
}

QString schrijfHeel(const QString& pad, const QByteArray& inhoud) {
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) return pad + QStringLiteral(": ") + bestand.errorString();
    if (bestand.write(inhoud) != inhoud.size()) {
        // The error text is read before cancelWriting. The temporary file is then dropped, so the
        // existing file stays untouched.
        const QString fout = bestand.errorString();
        bestand.cancelWriting();
        return pad + QStringLiteral(": ") + fout;
    }
    if (!bestand.commit()) return pad + QStringLiteral(": ") + bestand.errorString();
    return {};
}

QString leesHeel(const QString& pad, QByteArray& inhoud) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return bestand.errorString();
    inhoud = bestand.readAll();
    // readAll alone cannot tell a failed read from an empty file, so the device's error state is
    // checked after it.
    if (bestand.error() != QFileDevice::NoError) return bestand.errorString();
    return {};
}

void meldNietGeimporteerd(const Omgeving& omg, const QString& pad, const QString& reden) {
    omg.melding.toon(QString::fromStdString(omg.t().importerenMislukt(
                         QDir::toNativeSeparators(pad).toStdString(), reden.toStdString())),
                     8000);
}

} // namespace veltrano::bestand
