#pragma once

#include "berekening/rapport.h"
#include "cli_stromen.h"
#include "data/catalogus.h"
#include "data/eigen_kabels.h"
#include "models/kabel_spec.h"
#include "util/datum_tijd.h"
#include "util/json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace veltrano::cli {

// A failure that ends a command with kStatusGebruiksfout; the message is printed as one line on stderr.
class GebruiksFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints "veltrano-cli: <message>" as exactly one line (line breaks in the message become spaces).
void meldFout(std::ostream& fout, std::string_view melding);

// The whole JSON text of a file; throws GebruiksFout naming the file when it cannot be opened or read
// (a folder, a read error part way) or is larger than what is read at once. A text whose start
// cannot be JSON is read only that far (see InvoerLezer::restJson).
std::string leesBestand(const std::string& bestand);

// The same for a file, or for `in` when the name is empty or "-".
std::string leesBestandOfInvoer(const std::string& bestand, std::istream& in);

// Writes the output of a command and flushes it. When that fails (a full disk, an I/O error) says so
// on `stromen.fout` and returns kStatusSchrijffout; otherwise returns `status`.
int schrijfUitvoer(CliStromen stromen, std::string_view tekst, int status);

// Parses a JSON text; `bron` names it in the message of the GebruiksFout thrown for text that is not JSON.
Json leesJson(const std::string& tekst, std::string_view bron);

// "YYYY-MM-DDTHH:MM" as a local moment; nothing for any other text or a date or time that does not exist.
std::optional<LokaleTijd> leesMoment(std::string_view tekst);

// The built-in catalogue with custom cables added, read as the catalogue screen imports them (see
// leesEigenKabels): an element that cannot be read as a cable is skipped, and a later cable with the
// same key replaces an earlier one, in its place.
struct EigenCatalogus {
    KabelCatalogus catalogus;
    // Position in the array and reason of every element that was skipped.
    std::vector<OvergeslagenKabel> overgeslagen;
    // Positions in the array of the cables whose name was cut.
    std::vector<std::size_t> gekort;
};
// `kabels` must be a JSON array (else GebruiksFout). A cable's name longer than kMaxNaamTekens
// characters is cut.
EigenCatalogus metEigenKabels(Json kabels);

// Adds the option --catalog, filling `bestand`, to a subcommand.
void voegCatalogusOptieToe(CLI::App& app, std::string& bestand);
// The catalogue of the file given with --catalog, or nothing when none was given; GebruiksFout naming
// the file when it cannot be read or is not an array.
std::optional<EigenCatalogus> leesEigenCatalogus(const std::string& bestand);
// The note that the name of `wat` ("row 7", "section 3") was longer than a name may be and was cut.
void meldNaamGekort(std::ostream& fout, std::string_view wat);

// A note on `fout` for every catalog element that was skipped, or whose name was cut.
void meldOvergeslagen(std::ostream& fout, const std::optional<EigenCatalogus>& eigen);

} // namespace veltrano::cli
