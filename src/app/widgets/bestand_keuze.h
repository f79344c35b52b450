#pragma once

#include "util/json.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

class QByteArray;
class QWidget;

namespace veltrano {

struct Omgeving;

// File dialogs for saving and opening that start in the folder the user chose last (kept in the
// preferences, so it lasts across runs), and writing a file whole or not at all. Tests answer in
// place of the dialogs through Omgeving::bestandKeuze.
namespace bestand {

enum class Richting { opslaan, openen };

// The file chosen to save to, or empty when the user cancelled. `voorstel` is the file name
// proposed (without a folder); a name chosen without an extension gets the proposal's. `filter` as
// QFileDialog takes it ("PDF (*.pdf)").
QString kiesOpslaan(QWidget* ouder, const Omgeving& omg, const QString& titel, const QString& voorstel,
                    const QString& filter);

// The file chosen to open, or empty when the user cancelled.
QString kiesOpenen(QWidget* ouder, const Omgeving& omg, const QString& titel, const QString& filter);

// The folder the next dialog starts in: the one used last, or the user's documents folder.
QString laatsteMap(const Omgeving& omg);

// Writes `inhoud` to `pad` through a temporary file in the same folder that takes the file's place
// only once it is complete, so a failure leaves any earlier file as it was. Empty on success,
// otherwise a message that names the file and the reason.
QString schrijfHeel(const QString& pad, const QByteArray& inhoud);

// Reads the whole file at `pad` into `inhoud`. Empty on success, otherwise the reason it could not be
// read (without the file's name).
QString leesHeel(const QString& pad, QByteArray& inhoud);

// Tells the user in the message bar that the file at `pad` was not imported, and why.
void meldNietGeimporteerd(const Omgeving& omg, const QString& pad, const QString& reden);

// Lets the user choose a file to import and reads it with `lees` (text → value, throwing JsonLeesFout
// for what it refuses). A file that cannot be read or is refused is named in the message bar with the
// reason; then, as on a cancel or when `ouder` went while the dialog was open, the result is empty.
template <class Lezer>
auto kiesEnLees(QWidget* ouder, const Omgeving& omg, const QString& titel, const QString& filter, Lezer lees)
    -> std::optional<decltype(lees(std::string_view()))> {
    const QPointer<QWidget> zelf(ouder);
    const QString pad = kiesOpenen(ouder, omg, titel, filter);
    if (!zelf || pad.isEmpty()) return std::nullopt;
    QByteArray inhoud;
    QString fout = leesHeel(pad, inhoud);
    if (fout.isEmpty()) {
        try {
            return lees(std::string_view(inhoud.constData(), static_cast<std::size_t>(inhoud.size())));
        } catch (const JsonLeesFout& e) {
            fout = QString::fromUtf8(e.what());
        }
    }
    meldNietGeimporteerd(omg, pad, fout);
    return std::nullopt;
}

} // namespace bestand
} // namespace veltrano
