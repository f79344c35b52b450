#include "eerste_paint.h"
#include "iconen.h"
#include "instantie_slot.h"
#include "l10n/app_localizations.h"
#include "lettertypen_vooraf.h"
#include "opdrachtregel.h"
#include "opstart_geheugen.h"
#include "qt_tekst.h"
#include "sqlite_opslag.h"
#include "thema.h"
#include "util/veilige_tekst.h"
#include "veltrano_app.h"
#include "versie.h"
#include "voorzieningen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace veltrano;

namespace {

void toonFout(LettertypenVooraf& lettertypen, const QString& titel, const QString& tekst) {
    lettertypen.wacht();
    if (qApp->styleSheet().isEmpty()) thema::pasToe(*qApp);
    QMessageBox melding(QMessageBox::Warning, titel, tekst, QMessageBox::Ok);
    melding.button(QMessageBox::Ok)->setIcon(QIcon());
    melding.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = beantwoordInfoOpties(argc, argv)) return *status;
    bereidGeheugenVoor();
    LettertypenVooraf lettertypen;

    QApplication app(argc, argv);
    const auto opdrachtregel = leesOpdrachtregel(QApplication::arguments());
    if (const int* status = std::get_if<int>(&opdrachtregel)) return *status;
    // The application name stays the program's file name: earlier versions recognised a running
    // instance by it in the lock file.
    QApplication::setApplicationDisplayName(QStringLiteral("Veltrano"));
    // The installed desktop entry and icon; under Wayland the window is matched to the entry by it.
    QApplication::setDesktopFileName(QStringLiteral(VELTRANO_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("veltrano")));

    std::filesystem::path map;
    try {
        map = dataMap();
    } catch (const OpslagFout& fout) {
        const AppLocalizations t("nl");
        toonFout(lettertypen, qs(t.startMisluktTitel()), qs(t.startMislukt(veiligeTekst(fout.what()))));
        return 1;
    }

    InstantieSlot slot(map);
    try {
        if (!slot.neem()) {
            const AppLocalizations t(opgeslagenTaal(map));
            toonFout(lettertypen, qs(t.alGeopendTitel()), qs(t.alGeopend()));
            return 2;
        }
    } catch (const SlotFout& fout) {
        const AppLocalizations t(opgeslagenTaal(map));
        toonFout(lettertypen, qs(t.startMisluktTitel()),
                 qs(t.slotInDeWeg(veiligeTekst(fout.bestand().string()), veiligeTekst(fout.reden()))));
        return 1;
    } catch (const OpslagFout& fout) {
        const AppLocalizations t(opgeslagenTaal(map));
        toonFout(lettertypen, qs(t.startMisluktTitel()), qs(t.startMislukt(veiligeTekst(fout.what()))));
        return 1;
    }

    std::unique_ptr<Voorzieningen> voorzieningen;
    try {
        voorzieningen = std::make_unique<Voorzieningen>(openVoorkeurOpslag(map));
        voorzieningen->laadAlles();
    } catch (const std::exception& fout) {
        const AppLocalizations t(voorzieningen ? voorzieningen->taal.locale() : "nl");
        toonFout(lettertypen, qs(t.startMisluktTitel()), qs(t.startMislukt(veiligeTekst(fout.what()))));
        return 1;
    }

    lettertypen.wacht();
    thema::pasToeZonderStijlblad(app);
    iconen::laadFont();

    // The style sheet comes once the window has been built: every widget put into its parent while a
    // sheet is in force is restyled with all it holds, which made building the screens several times
    // slower. Nothing has been shown yet, so nothing is drawn without it.
    VeltranoApp venster(std::move(voorzieningen));
    thema::pasStijlbladToe(app);
    if (std::get<Opdrachtregel>(opdrachtregel).smoke) stopNaEerstePaint(venster);
    venster.show();
    naEerstePaint(&app, herstelGeheugen);
    return app.exec();
}
