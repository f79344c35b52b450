#pragma once

#include "csv_lezer.h"
#include "util/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace veltrano::cli {

class InvoerLezer;

// A cable schedule: a CSV text whose header row names keys of the calculation input plus an optional
// column "naam", and whose further rows are one circuit each. A row becomes the JSON object of an
// input: the default input with the row's cells in place of its keys, so that a schedule holds only
// what differs; the input reader then applies its own rules to it. A cell is converted by the kind
// of its key: numbers as numbers (a decimal comma is read as a point; a whole number as an integer),
// true and false in any case as booleans, other keys as texts; "cyclischProfiel" holds its numbers
// separated by semicolons or blanks; the bundle is given in the columns "bundel.nHorizontaal",
// "bundel.nVerticaal" and "bundel.hartOpHartMm". A cell that is not of its kind goes in as text, for
// the reader to name. An empty cell takes the default input's value (for an optional key: absent).
class Kabelstaat {
public:
    // Reads the header row; throws GebruiksFout, naming the input, when there is none or a column
    // name is unknown, given twice or empty.
    explicit Kabelstaat(InvoerLezer& lezer);
    // The columns point into the row object.
    Kabelstaat(const Kabelstaat&) = delete;
    Kabelstaat& operator=(const Kabelstaat&) = delete;

    // Moves to the next row that has a cell that is not blank; false at the end of the input.
    bool volgende();

    // The row's number in the file, the header being row 1.
    std::size_t rij() const { return csv_.nummer(); }
    // The row's "naam" cell without surrounding blanks, cut to kMaxNaamTekens characters; empty
    // without that column.
    const std::string& naam() const { return naam_; }
    // Whether the name was longer and was cut.
    bool naamGekort() const { return naamGekort_; }
    // Whether the header names the column "naam".
    bool heeftNaam() const { return heeftNaam_; }
    // The row as an input object, or nullptr when the row itself cannot be taken (not well-formed
    // CSV, more cells than columns); fout() then says why.
    const Json* invoer() const { return fout_.empty() ? &rij_ : nullptr; }
    const std::string& fout() const { return fout_; }

    // The names a header may hold, in the order of the input's keys.
    static std::vector<std::string> kolomNamen();

private:
    enum class Soort { naam, getal, waarheid, tekst, lijst, bundel };
    struct Kolom {
        std::string naam;
        Soort soort;
        Json* doel = nullptr;            // its value in rij_
        const Json* standaard = nullptr; // the default input's value
        std::string bundelSleutel;       // for a bundle column: its key in the bundle object
    };

    void vulRij();

    CsvLezer csv_;
    std::string bron_; // the input's name, for messages
    std::vector<Kolom> kolommen_;
    bool bundelKolommen_ = false;
    Json rij_;    // kept from row to row: every column's key is written anew for each row
    Json bundel_; // the bundle's keys given in the row
    std::string naam_;
    bool naamGekort_ = false;
    bool heeftNaam_ = false;
    std::string fout_;
};

} // namespace veltrano::cli
