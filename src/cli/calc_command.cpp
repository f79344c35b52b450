#include "calc_command.h"

#include "array_lezer.h"
#include "berekening/ontwerper.h"
#include "codering.h"
#include "gedeeld.h"
#include "invoer_lezer.h"
#include "json_schrijver.h"
#include "kabelstaat.h"
#include "klok.h"
#include "l10n/app_localizations.h"
#include "models/invoer.h"
#include "rapport_opties.h"
#include "resultaat_csv.h"
#include "resultaat_json.h"
#include "util/json_snel.h"
#include "util/json_tekst.h"
#include "util/tekst_codering.h"
#include "util/veilige_tekst.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <variant>
#include <vector>

namespace veltrano::cli {

namespace {

constexpr const char* kVoettekst = R"(Input:
  One calculation input as a JSON object (the stored form of a calculation), a JSON array of them,
  NDJSON: one input object per line, or a cable schedule as CSV. A complete input to start from is
  examples/standaard-invoer.json in the source tree (the default circuit); in JSON every key in it is
  needed, unknown keys are ignored.
  --input-format auto (the default) reads NDJSON when the first line holds one whole object and more
  text follows on later lines, and one JSON text otherwise; to tell, it waits for that text or for the
  end of the input, so a program that writes a line and waits for its result gives ndjson.
  NDJSON is read as a stream: each result is written before much more input is read, and memory does
  not grow with the input. Blank lines are skipped. A JSON array is read as a stream too, element by
  element.
  CSV (--input-format csv, or a file name ending in .csv in any case) is read as a stream too: a
  header row naming the columns, then one circuit per row. The columns are keys of the input
  (stroomA, lengteM, legging, ...) and an optional column naam, the circuit's name; a key that is not
  a column, and an empty cell, take the value of the default circuit, so a schedule holds only what
  differs (examples/kabelstaat.csv). Numbers are written with a decimal point or comma, booleans as
  true or false, or WAAR or ONWAAR, in any case, cyclischProfiel as its numbers separated by
  semicolons or blanks, a bundle in the columns bundel.nHorizontaal, bundel.nVerticaal and
  bundel.hartOpHartMm. Cells are separated by commas, semicolons or tabs: whichever the header row
  holds most (a spreadsheet set to Dutch writes semicolons); a header row that cannot be read is
  named with the separator it was read with. Cells are quoted as RFC 4180 says; a UTF-8 byte order
  mark, CRLF or LF line ends and empty rows are accepted.

Output:
  json     one result object for an object, an array of result objects for an array or NDJSON; the
           49 result fields keyed by name, null for a missing value or a number that is not finite.
  ndjson   one result object per line, in input order.
  report   the calculation report; for an array, NDJSON or CSV the reports one after the other, each
           followed by a line holding only a form feed.
  csv      a header row and one row per circuit, as RFC 4180 says (CRLF line ends, UTF-8): the name
           (the naam column of CSV input, else empty), the chosen cable, I_z (A) per cable, ΔU (%),
           the conductor temperature (°C), the short-circuit check (passes, fails or not performed),
           the verdict and the messages: the errors, then the warnings, one per line within the cell.
           The titles and the words follow --lang; numbers are written as in json. With
           --csv-locale nl, for a spreadsheet set to Dutch: cells separated by semicolons, numbers
           with a decimal comma, and a UTF-8 byte order mark first, so that it opens with numbers
           as numbers and ° and Δ intact. A text cell (a name, a cable, a message; never a number)
           that starts with =, +, -, @, a tab or a carriage return gets an apostrophe in front, so
           that a spreadsheet shows it as text instead of running it as a formula; json, ndjson and
           report give such a text as it is.
  For a cable schedule with a naam column, json and ndjson give each result object, and each error
  entry, the key "naam" after its other keys: the row's naam cell ("" when it is empty); report
  writes the line "Naam: <naam>" ("Name: " with --lang en) before the report of a row with a name.
  Other input gives no name: its json, ndjson and report output is as it always was.
  An array element, NDJSON line or CSV row that cannot be read as an input gives {"error": "<reason>"}
  in its place (json and ndjson), the line "error: <reason>" followed by the form feed line (report),
  or a row with its name and the reason as its messages (csv); the other elements are still
  calculated. The reason for a line that is not JSON names its line number; the reason for a CSV row
  starts with its row number (the header is row 1) and names the column at fault.
  A --catalog element that cannot be read as a cable is skipped with a note on stderr.

Encoding:
  Input is read as UTF-8; text that is not is never copied into the output. A CSV row, NDJSON line or
  array element with a byte that is not UTF-8 gives an error entry naming its row and column (or line
  and column), and the others are still calculated; a single object or a CSV header row with one is
  refused (status 2), a --catalog element with one skipped with a note. A file saved in Windows-1252
  (an older spreadsheet's CSV, with ° as the byte 0xB0) is read with --encoding windows-1252.

Limits:
  A line of NDJSON, an element of a JSON array and a CSV row (its lines together) hold at most
  1 MiB, a JSON text that is read whole (a single object, a --catalog file) at most 256 MiB, and a
  JSON object at most 10000 keys; past a limit the run ends with status 2 and a message naming the
  line, row, element or position. A name
  (the naam column, or a --catalog cable's) longer than 200 characters is cut to its first 200,
  with a note on stderr naming the row or element.

Exit status:
  0  every input was read, whatever the verdicts
  1  some array elements, NDJSON lines or CSV rows could not be read
  2  bad command line, a file that cannot be opened or read, text that is not JSON (or nested deeper
     than 512 levels, or with a number too large for a double), an input past a limit above, a
     single object or a catalog that cannot be used, a CSV header row that is missing or names an
     unknown column, not enough memory for the input; a one-line message
     on stderr naming the file and nothing on stdout (for an array, NDJSON and CSV, the results
     written before a read error stay)
  4  the output could not be written (a full disk, an I/O error); a one-line message on stderr

Examples:
  veltrano-cli calc circuit.json
  veltrano-cli calc --format report --lang en --at 2025-03-08T14:05 circuit.json
  cat circuits.json | veltrano-cli calc --format ndjson --catalog my-cables.json
  producer | veltrano-cli calc --input-format ndjson --format ndjson | consumer
  veltrano-cli calc --format csv --lang en examples/kabelstaat.csv > results.csv
  veltrano-cli calc --format csv --csv-locale nl kabelstaat.csv > resultaten.csv
)";

// An input element as read: the input, or the reason why it could not be read.
using Gelezen = std::variant<Invoer, std::string>;

Gelezen leesElement(const Json& element) {
    try {
        return Invoer::fromJson(element);
    } catch (const JsonLeesFout& e) {
        return std::string(e.what());
    }
}

// One NDJSON line, read into `element` (which keeps its storage from line to line); a line that is
// not JSON gives its reason, with the line's number, like an element that is not an input.
Gelezen leesNdjsonRegel(std::string_view regel, std::size_t nummer, Json& element) {
    if (!json::leesSnel(regel, element)) {
        // Declined by the fast reader: leesRegel reads it or says what is wrong with it; a line that
        // is not UTF-8 is named with its place first.
        if (const std::size_t fout = ongeldigeUtf8(regel); fout != std::string_view::npos)
            return nietUtf8OpPlek({nummer, PlekZoeker(regel).plek(fout).kolom}, regel, fout);
        try {
            element = json::leesRegel(regel, nummer);
        } catch (const JsonTekstFout& e) {
            return std::string(e.soort() == JsonTekstFout::Soort::geenJson ? "not JSON: "
                                                                           : "cannot be read: ") +
                   e.what();
        }
    }
    return leesElement(element);
}

bool leeg(std::string_view regel) {
    return regel.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The output could not be written; the message says why.
class SchrijfFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The results in the chosen format, calculated and written one input at a time. What is made is
// gathered in a buffer that is passed on to the output stream whenever it holds a good block, and
// when geefDoor asks (the input would wait); a failed write throws SchrijfFout.
class Uitvoer {
public:
    Uitvoer(const CalcOpties& opties, CliStromen stromen, bool lijst)
        : formaat_(opties.formaat), dialect_(opties.csvDialect), stromen_(stromen), lijst_(lijst),
          teksten_(opties.taal), moment_(opties.moment ? *opties.moment : systeemTijd().lokaal) {
        buffer_.reserve(kBlok + kBlok / 2);
        if (formaat_ == UitvoerFormaat::csv) {
            if (dialect_.byteOrderMark) buffer_ += "\xEF\xBB\xBF";
            schrijfCsvKop(buffer_, teksten_, dialect_);
        }
    }

    // `naam`, a circuit's name from a cable schedule with a naam column: the first cell in the csv
    // format, the key "naam" after the fields in json and ndjson, a line before the report; nullptr
    // for other input, whose output has no name (the csv cell stays empty).
    void voegToe(const Gelezen& g, const KabelCatalogus& catalogus, const std::string* naam = nullptr) {
        const Invoer* invoer = std::get_if<Invoer>(&g);
        if (!invoer) alleGelezen_ = false;
        switch (formaat_) {
        case UitvoerFormaat::json: {
            int niveau = 0;
            if (lijst_) {
                buffer_ += aantal_ == 0 ? "[\n  " : ",\n  ";
                niveau = 1;
            }
            JsonSchrijver s(buffer_, 2, niveau);
            schrijfJson(s, g, invoer, catalogus, naam);
            if (!lijst_) buffer_ += '\n';
            break;
        }
        case UitvoerFormaat::ndjson: {
            JsonSchrijver s(buffer_, -1);
            schrijfJson(s, g, invoer, catalogus, naam);
            buffer_ += '\n';
            break;
        }
        case UitvoerFormaat::rapport:
            if (naam && !naam->empty()) {
                buffer_ += teksten_.csvNaam();
                buffer_ += ": ";
                buffer_ += opEenRegel(*naam);
                buffer_ += '\n';
            }
            if (invoer) {
                buffer_ += berekeningRapportTekst(*invoer, KabelOntwerper(*invoer, catalogus).bereken(),
                                                  teksten_, moment_);
            } else {
                buffer_ += "error: ";
                buffer_ += veiligeTekst(std::get<std::string>(g));
                buffer_ += '\n';
            }
            if (lijst_) buffer_ += "\f\n";
            break;
        case UitvoerFormaat::csv: {
            const std::string_view cel = naam ? std::string_view(*naam) : std::string_view();
            if (invoer) {
                schrijfCsvResultaat(buffer_, cel, KabelOntwerper(*invoer, catalogus).bereken(), teksten_,
                                    dialect_);
            } else {
                schrijfCsvFout(buffer_, cel, std::get<std::string>(g), dialect_);
            }
            break;
        }
        }
        ++aantal_;
        if (buffer_.size() >= kBlok) schrijf(false);
    }

    // Closes the output and passes everything on.
    void sluit() {
        if (formaat_ == UitvoerFormaat::json && lijst_) buffer_ += aantal_ == 0 ? "[]\n" : "\n]\n";
        schrijf(true);
    }

    // Passes on what was made so far, to the reader of the output too.
    void geefDoor() { schrijf(true); }

    bool alleGelezen() const { return alleGelezen_; }

private:
    // Written to the stream at a time.
    static constexpr std::size_t kBlok = 64 * 1024;

    static void schrijfJson(JsonSchrijver& s, const Gelezen& g, const Invoer* invoer,
                            const KabelCatalogus& catalogus, const std::string* naam) {
        if (invoer) {
            schrijfResultaat(s, KabelOntwerper(*invoer, catalogus).bereken(), naam);
        } else {
            s.beginObject();
            s.vasteSleutel("error");
            s.tekst(std::get<std::string>(g));
            if (naam) {
                s.vasteSleutel("naam");
                s.tekst(*naam);
            }
            s.eindObject();
        }
    }

    // A name on one line of the report: line breaks and other control characters become blanks.
    static std::string opEenRegel(std::string_view naam) {
        std::string uit(naam);
        for (char& c : uit) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        }
        return uit;
    }

    void schrijf(bool flush) {
        errno = 0;
        stromen_.uit.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        if (flush) stromen_.uit.flush();
        buffer_.clear();
        if (stromen_.uit) return;
        const int fout = errno;
        throw SchrijfFout(fout != 0 ? std::string("cannot write the output: ") + std::strerror(fout)
                                    : std::string("cannot write the output"));
    }

    UitvoerFormaat formaat_;
    CsvDialect dialect_;
    CliStromen stromen_;
    bool lijst_;
    AppLocalizations teksten_;
    LokaleTijd moment_;
    std::string buffer_;
    std::size_t aantal_ = 0;
    bool alleGelezen_ = true;
};

std::optional<EigenCatalogus> leesCatalogus(const CalcOpties& opties) {
    return leesEigenCatalogus(opties.catalogusBestand);
}

const KabelCatalogus& catalogus(const std::optional<EigenCatalogus>& eigen) {
    return eigen ? eigen->catalogus : standaardCatalogus();
}

// One JSON text that is not an array, read whole: an object. The catalog is read after the input, so
// that a fault in the input is the one reported when both have one.
bool rekenDocument(InvoerLezer& lezer, const CalcOpties& opties, CliStromen stromen,
                   std::optional<EigenCatalogus>& eigen) {
    const std::string tekst = lezer.restJson();
    if (ongeldigeUtf8(tekst) != std::string::npos) {
        // A text that is not JSON apart from its bytes is named for that, as any other; else the
        // place of its first bad byte.
        (void)leesJson(geldigeUtf8(tekst), lezer.naam());
        eisUtf8(tekst, lezer.naam());
    }
    const Json invoer = leesJson(tekst, lezer.naam());
    if (!invoer.is_object()) throw GebruiksFout("the input must be a JSON object or an array of objects");
    const Gelezen gelezen = leesElement(invoer);
    if (const auto* reden = std::get_if<std::string>(&gelezen))
        throw GebruiksFout("the input cannot be read: " + *reden);
    eigen = leesCatalogus(opties);
    Uitvoer uitvoer(opties, stromen, false);
    uitvoer.voegToe(gelezen, catalogus(eigen));
    uitvoer.sluit();
    return uitvoer.alleGelezen();
}

// A JSON array, as a stream like NDJSON: each element is read, calculated and its result made before
// the next is read. The first element is read before the catalog, so that a fault at the start of
// the input is the one reported when both have one.
bool rekenArray(InvoerLezer& lezer, const CalcOpties& opties, CliStromen stromen,
                std::optional<EigenCatalogus>& eigen) {
    ArrayLezer array(lezer);
    Json element;
    bool meer = array.volgende(element);
    eigen = leesCatalogus(opties);
    Uitvoer uitvoer(opties, stromen, true);
    lezer.voorWachten([&uitvoer] { uitvoer.geefDoor(); });
    try {
        for (; meer; meer = array.volgende(element))
            uitvoer.voegToe(array.geweigerd() ? Gelezen(*array.geweigerd()) : leesElement(element),
                            catalogus(eigen));
    } catch (const GebruiksFout&) {
        // The input broke off: the results so far stay written.
        try {
            uitvoer.geefDoor();
        } catch (const SchrijfFout&) {
        }
        throw;
    }
    uitvoer.sluit();
    return uitvoer.alleGelezen();
}

// NDJSON, as a stream: each line is calculated and its result made before the next is read, and
// passed on at the latest when the input would wait.
bool rekenRegels(InvoerLezer& lezer, const CalcOpties& opties, CliStromen stromen,
                 std::optional<EigenCatalogus>& eigen) {
    eigen = leesCatalogus(opties);
    Uitvoer uitvoer(opties, stromen, true);
    lezer.voorWachten([&uitvoer] { uitvoer.geefDoor(); });
    Json element;
    try {
        while (const auto regel = lezer.volgendeRegel()) {
            if (leeg(*regel)) continue;
            uitvoer.voegToe(leesNdjsonRegel(*regel, lezer.regelNummer(), element), catalogus(eigen));
        }
    } catch (const GebruiksFout&) {
        // The input broke off: the results so far stay written.
        try {
            uitvoer.geefDoor();
        } catch (const SchrijfFout&) {
        }
        throw;
    }
    uitvoer.sluit();
    return uitvoer.alleGelezen();
}

// A cable schedule in CSV, as a stream like NDJSON. The header is read before the catalog, so that a
// fault in it is the one reported when both have one.
bool rekenKabelstaat(InvoerLezer& lezer, const CalcOpties& opties, CliStromen stromen,
                     std::optional<EigenCatalogus>& eigen) {
    Kabelstaat staat(lezer);
    eigen = leesCatalogus(opties);
    Uitvoer uitvoer(opties, stromen, true);
    lezer.voorWachten([&uitvoer] { uitvoer.geefDoor(); });
    try {
        while (staat.volgende()) {
            Gelezen g = staat.invoer() ? leesElement(*staat.invoer()) : Gelezen(staat.fout());
            if (auto* reden = std::get_if<std::string>(&g))
                *reden = "row " + std::to_string(staat.rij()) + ": " + *reden;
            if (staat.naamGekort()) meldNaamGekort(stromen.fout, "row " + std::to_string(staat.rij()));
            uitvoer.voegToe(g, catalogus(eigen), staat.heeftNaam() ? &staat.naam() : nullptr);
        }
    } catch (const GebruiksFout&) {
        // The input broke off: the results so far stay written.
        try {
            uitvoer.geefDoor();
        } catch (const SchrijfFout&) {
        }
        throw;
    }
    uitvoer.sluit();
    return uitvoer.alleGelezen();
}

// Whether a file name ends in ".csv", in any case.
bool csvNaam(std::string_view bestand) {
    if (bestand.size() < 4) return false;
    const std::string_view staart = bestand.substr(bestand.size() - 4);
    return staart[0] == '.' && (staart[1] | 0x20) == 'c' && (staart[2] | 0x20) == 's' &&
           (staart[3] | 0x20) == 'v';
}

} // namespace

CLI::App& voegCalcToe(CLI::App& app, CalcOpties& opties) {
    CLI::App* calc = app.add_subcommand("calc", "Size or check the cable of one or more circuits.");
    calc->footer(kVoettekst);

    static const std::map<std::string, UitvoerFormaat> formaten{{"json", UitvoerFormaat::json},
                                                                {"ndjson", UitvoerFormaat::ndjson},
                                                                {"report", UitvoerFormaat::rapport},
                                                                {"csv", UitvoerFormaat::csv}};
    calc->add_option_function<std::string>(
            "--format", [&opties](const std::string& w) { opties.formaat = formaten.at(w); },
            "Output format: json (default), ndjson, report or csv (one row per circuit, for a "
            "spreadsheet). Example: --format report")
        ->check(CLI::IsMember({"json", "ndjson", "report", "csv"}))
        ->type_name("FORMAT");
    static const std::map<std::string, InvoerFormaat> invoerFormaten{{"auto", InvoerFormaat::automatisch},
                                                                     {"json", InvoerFormaat::json},
                                                                     {"ndjson", InvoerFormaat::ndjson},
                                                                     {"csv", InvoerFormaat::csv}};
    calc->add_option_function<std::string>(
            "--input-format",
            [&opties](const std::string& w) { opties.invoerFormaat = invoerFormaten.at(w); },
            "Input format: auto (default: CSV for a file name ending in .csv; else NDJSON when the first "
            "line holds one whole object and more lines follow), json (one object or array), ndjson (one "
            "object per line, read as a stream) or csv (a cable schedule: a header row of input keys, one "
            "circuit per row). Example: --input-format ndjson")
        ->check(CLI::IsMember({"auto", "json", "ndjson", "csv"}))
        ->type_name("FORMAT");
    voegRapportOptiesToe(*calc, opties.taal, opties.moment);
    voegCsvLocaleOptieToe(*calc, opties.csvDialect);
    voegCoderingOptieToe(*calc, opties.codering);
    voegCatalogusOptieToe(*calc, opties.catalogusBestand);
    calc->add_option(
            "FILE", opties.invoerBestand,
            "Input file; standard input when absent or \"-\". Example: veltrano-cli calc circuit.json")
        ->type_name("");
    return *calc;
}

int voerCalcUit(const CalcOpties& opties, CliStromen stromen) {
    std::optional<EigenCatalogus> eigen;
    int status;
    try {
        InvoerLezer lezer(opties.invoerBestand, stromen.in);
        lezer.codering(opties.codering);
        const bool automatisch = opties.invoerFormaat == InvoerFormaat::automatisch;
        bool alleGelezen;
        if (opties.invoerFormaat == InvoerFormaat::csv || (automatisch && csvNaam(opties.invoerBestand))) {
            alleGelezen = rekenKabelstaat(lezer, opties, stromen, eigen);
        } else if (opties.invoerFormaat == InvoerFormaat::ndjson || (automatisch && lezer.lijktNdjson())) {
            alleGelezen = rekenRegels(lezer, opties, stromen, eigen);
        } else if (ArrayLezer::begintMetArray(lezer)) {
            alleGelezen = rekenArray(lezer, opties, stromen, eigen);
        } else {
            alleGelezen = rekenDocument(lezer, opties, stromen, eigen);
        }
        status = alleGelezen ? kStatusGoed : kStatusElementFout;
    } catch (const GebruiksFout& e) {
        meldFout(stromen.fout, e.what());
        return kStatusGebruiksfout;
    } catch (const SchrijfFout& e) {
        meldFout(stromen.fout, e.what());
        status = kStatusSchrijffout;
    }
    meldOvergeslagen(stromen.fout, eigen);
    return status;
}

} // namespace veltrano::cli
