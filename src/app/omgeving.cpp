/*
 * Gives every screen the interface texts of the current language and one guarded way to run an
 * action: `veilig` runs it, turns any exception into a message-bar text for eight seconds, and
 * reports whether it finished.
 */
#include "omgeving.h"

#include "boom_provider.h"
#include "language_provider.h"
#include "qt_tekst.h"
#include "util/json.h"
#include "voorkeur_opslag.h"
#include "widgets/melding_balk.h"

namespace veltrano {

// Built anew from the current locale on each call, so a language change shows up in the next
// message.
AppLocalizations Omgeving::t() const {
    return AppLocalizations(taal.locale());
}

bool Omgeving::veilig(const std::function<void()>& actie) const {
    // How long a message stays: long enough to read a file name in it.
    constexpr int duurMs = 8000;
    // Handlers are tried in order, so a type listed earlier keeps its own text even if it also
    // derives from a later one.
    try {
        actie();
        return true;
    } catch (const OpslagFout& fout) {
        melding.toon(qs(t().opslaanMislukt(fout.what())), duurMs);
    } catch (const BoomFout& fout) {
        melding.toon(qs(fout.bericht(t())), duurMs);
    } catch (const JsonLeesFout& fout) {
        melding.toon(qs(t().gegevensOnleesbaar(fout.what())), duurMs);
    } catch (const std::exception& fout) {
        melding.toon(qs(t().onverwachteFout(fout.what())), duurMs);
    } catch (...) {
        melding.toon(qs(t().onbekendeFout()), duurMs);
    }
    return false;
}

} // namespace veltrano
