#pragma once

#include "berekening/rapport.h"
#include "models/kabel_spec.h"
#include "util/json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrano::cli {

// A failure that ends a command with kStatusGebruiksfout; the message is printed as one line on stderr.
class GebruiksFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints "veltrano-cli: <message>" as exactly one line (line breaks in the message become spaces).
void meldFout(std::ostream& fout, std::string_view melding);

// The whole text of a file; throws GebruiksFout when it cannot be opened or read.
std::string leesBestand(const std::string& bestand);

// The whole text of a file, or of `in` when the name is empty or "-".
std::string leesBestandOfInvoer(const std::string& bestand, std::istream& in);

// Parses a JSON text; `bron` names it in the message of the GebruiksFout thrown for text that is not JSON.
Json leesJson(const std::string& tekst, std::string_view bron);

// "YYYY-MM-DDTHH:MM" as a local moment; nothing for any other text or a date or time that does not exist.
std::optional<LokaalMoment> leesMoment(std::string_view tekst);

// Custom cables joined to the shared catalogue for the lifetime of this object, with the rules of the
// custom cable store: an element that cannot be read as a cable is skipped, and a later cable with the
// same key replaces an earlier one. The destructor puts back exactly what the catalogue held before.
class CatalogusUitbreiding {
public:
    // `kabels` must be a JSON array (else GebruiksFout); a skipped element is reported in `overgeslagen`.
    explicit CatalogusUitbreiding(const Json& kabels);
    ~CatalogusUitbreiding();

    CatalogusUitbreiding(const CatalogusUitbreiding&) = delete;
    CatalogusUitbreiding& operator=(const CatalogusUitbreiding&) = delete;

    // Position in the array and reason of every element that was skipped.
    const std::vector<std::pair<std::size_t, std::string>>& overgeslagen() const { return overgeslagen_; }

private:
    // Every key touched, in order of first use, with the entry the catalogue held for it before.
    std::vector<std::pair<CatalogusSleutel, std::optional<KabelSpec>>> vorige_;
    std::vector<std::pair<std::size_t, std::string>> overgeslagen_;
};

} // namespace veltrano::cli
