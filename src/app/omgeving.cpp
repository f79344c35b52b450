#include "omgeving.h"

#include "language_provider.h"
#include "qt_tekst.h"
#include "voorkeur_opslag.h"
#include "widgets/melding_balk.h"

namespace veltrano {

AppLocalizations Omgeving::t() const {
    return AppLocalizations(taal.locale());
}

bool Omgeving::isNL() const {
    return taal.isNL();
}

void Omgeving::metOpslag(const std::function<void()>& actie) const {
    try {
        actie();
    } catch (const OpslagFout& fout) {
        melding.toon(qs(t().opslaanMislukt(fout.what())), 8000);
    }
}

} // namespace veltrano
