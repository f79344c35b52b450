// A cable schedule's rows as the inputs they stand for: the default input with the row's cells in
// place, read by the input reader with its own rules and messages.

#include "gedeeld.h"
#include "invoer_lezer.h"
#include "kabelstaat.h"
#include "models/invoer.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace veltrano;
using namespace veltrano::cli;

namespace {

// One data row as read: its row number in the text (the header is row 1), its naam cell, and
// either the parsed Invoer or the message saying why the row could not be read. The defaulted ==
// lets a whole vector of rows be compared in one EXPECT_EQ.
struct Rij {
    std::size_t rij;
    std::string naam;
    std::variant<Invoer, std::string> invoer; // or the reason it cannot be read

    bool operator==(const Rij&) const = default;
};

// Gives gtest a readable form of a failed comparison: an input is printed as its JSON, and an
// error as its message.
std::ostream& operator<<(std::ostream& o, const Rij& r) {
    o << "row " << r.rij << " naam [" << r.naam << "] ";
    if (const auto* i = std::get_if<Invoer>(&r.invoer)) return o << i->toJson().dump();
    return o << "error: " << std::get<std::string>(r.invoer);
}

// The reader is named "-", which messages call standard input. Kabelstaat reads the header row in
// its constructor, and volgende moves to the next data row until it returns false.
std::vector<Rij> lees(const std::string& tekst) {
    std::istringstream in(tekst);
    InvoerLezer lezer("-", in);
    Kabelstaat staat(lezer);
    std::vector<Rij> uit;
    while (staat.volgende()) {
        // The empty string only fills the variant until the row's real outcome is known below.
        Rij r{staat.rij(), staat.naam(), std::string()};
        // Without an input object, the row itself could not be formed (for example a wrong cell
        // count or an unclosed quote), and fout holds why.
        if (!staat.invoer()) {
            r.invoer = staat.fout();
        } else {
            // A row that did form still goes through Invoer::fromJson, so a cell of the wrong kind
            // fails with the input reader's own JsonLeesFout message. This is why the "bad cells"
            // case expects "must be a number" for stroomA.
            try {
                r.invoer = Invoer::fromJson(*staat.invoer());
            } catch (const JsonLeesFout& e) {
                r.invoer = std::string(e.what());
            }
        }
        uit.push_back(std::move(r));
    }
    return uit;
}

// The expected input of the "every kind of key" case, one value per kind of cell. For example, "
// 230 " loses its blanks, "0,9" is a decimal comma, FALSE and True ignore case, and tt lands in
// bron.aardingsstelsel. "0,5; 0.75  1" splits on the semicolon and blanks into {0.5, 0.75, 1}. The
// three bundel.* columns form one BundelConfig, and "16.0" becomes 16.
Invoer elkeSoort() {
    Invoer i;
    i.systeem = Systeemtype::ac1Fase;
    i.spanningV = 230;
    i.cosPhi = 0.9;
    i.frequentieHz = 60;
    i.nParallel = 2;
    i.aantalAders = 3;
    i.cyclischAanliggend = false;
    i.bronimpedantieActief = true;
    i.bron.aardingsstelsel = Aardingsstelsel::tt;
    i.cyclischProfiel = std::vector<double>{0.5, 0.75, 1};
    i.bundel = BundelConfig{3, 2, 12.5};
    i.beveiligingWaarde = 16;
    return i;
}

} // namespace

// Row numbers count every line of the text, header and empty rows included. In "naam\nA\n\n,\n
// \n\"\"\nB\n", A is row 2 and B is row 7, although the four rows between are skipped.
TEST(Kabelstaat, ElkeRijIsDeStandaardInvoerMetZijnCellen) {
    struct Geval {
        const char* naam;
        std::string tekst;
        std::vector<Rij> verwacht;
    };
    const Geval gevallen[] = {
        {"a key that is no column keeps the default",
         "naam,stroomA\nA,40\n",
         {{2, "A", Invoer{}.copyWith({.stroomA = 40})}}},
        {"without a naam column the name is empty",
         "lengteM\n12.5\n",
         {{2, "", Invoer{}.copyWith({.lengteM = 12.5})}}},
        {"an empty cell takes the default, for an optional key: absent",
         "naam,stroomA,vermogenW,beveiligingType\nA,,,\nB,40,22000,mcbC\n",
         {{2, "A", Invoer{}},
          {3, "B",
           Invoer{}.copyWith(
               {.stroomA = 40, .vermogenW = 22000, .beveiligingType = BeveiligingType::mcbC})}}},
        {"every kind of key",
         "naam,systeem,spanningV,cosPhi,frequentieHz,nParallel,aantalAders,cyclischAanliggend,"
         "bronimpedantieActief,"
         "aardingsstelsel,cyclischProfiel,bundel.nHorizontaal,bundel.nVerticaal,bundel.hartOpHartMm,"
         "beveiligingWaarde\n"
         "X,ac1Fase, 230 ,\"0,9\",60,2,3,FALSE,True,tt,\"0,5; 0.75  1\",3,2,\"12,5\",16.0\n",
         {{2, "X", elkeSoort()}}},
        {"numbers with a decimal comma or an exponent",
         "lengteM,kortsluitstroomA,kortsluitduurMs\n\"2,5\",1.5e3,-0\n",
         {{2, "", Invoer{}.copyWith({.lengteM = 2.5, .kortsluitstroomA = 1500, .kortsluitduurMs = 0})}}},
        {"quoted cells, byte order mark and CRLF",
         "\xEF\xBB\xBFnaam,\"stroomA\"\r\n\"Keuken, \"\"oost\"\"\r\nkookplaat\",\"16\"\r\n  Hal  ,10\r\n",
         {{2, "Keuken, \"oost\"\r\nkookplaat", Invoer{}.copyWith({.stroomA = 16})},
          {3, "Hal", Invoer{}.copyWith({.stroomA = 10})}}},
        {"empty rows are skipped and keep their numbers",
         "naam\nA\n\n,\n  \n\"\"\nB\n",
         {{2, "A", Invoer{}}, {7, "B", Invoer{}}}},
        {"header names without their blanks",
         " naam , stroomA \nA,40\n",
         {{2, "A", Invoer{}.copyWith({.stroomA = 40})}}},
        {"missing cells at the end of a row are empty",
         "naam,stroomA,lengteM\nA,40\n",
         {{2, "A", Invoer{}.copyWith({.stroomA = 40})}}},
        {"bad cells: the reader's rules and messages, the other rows still read",
         "naam,stroomA,legging,nParallel,cyclischAanliggend,cyclischProfiel\n"
         "A,veel,,,,\n"
         "B,,x,,,\n"
         "C,,,\"2,0\",,\n"
         "D,,,,ja,\n"
         "E,,,,,0.5;x\n"
         "F,1e400,,,,\n"
         "G,40,e,3,false,\n",
         {{2, "A", "key \"stroomA\" must be a number"},
          {3, "B", "key \"legging\" has no value named \"x\""},
          {4, "C", "key \"nParallel\" must be an integer"},
          {5, "D", "key \"cyclischAanliggend\" must be true or false"},
          {6, "E", "key \"cyclischProfiel\" must be a list of numbers"},
          {7, "F", "key \"stroomA\" must be a number"},
          {8, "G",
           Invoer{}.copyWith(
               {.stroomA = 40, .legging = Leggingswijze::e, .nParallel = 3, .cyclischAanliggend = false})}}},
        {"a bundle needs its three columns",
         "bundel.nHorizontaal,bundel.hartOpHartMm\n2,0\n,\n",
         {{2, "", "in \"bundel\": key \"nVerticaal\" is missing"}}},
        {"rows that are not well-formed",
         "naam,stroomA\nA,40,\nB,40,,7\n\"C\"x,40\nD,\"40\n",
         {{2, "A", Invoer{}.copyWith({.stroomA = 40})},
          {3, "B", "4 cells, but the header row names 2 columns"},
          {4, "Cx", "column \"naam\": text after the closing quote"},
          {5, "D", "column \"stroomA\": a quoted cell is not closed before the end of the input"}}},
        {"only a header", "naam,stroomA\r\n", {}},
        {"a Dutch spreadsheet: semicolons, WAAR and ONWAAR in any case, decimal commas unquoted",
         "naam;stroomA;lengteM;cyclischAanliggend;bronimpedantieActief\r\n"
         "\"Keuken; oost\";40;2,5;ONWAAR;waar\r\n"
         "Hal, west;;;Waar;onWAAR\r\n",
         {{2, "Keuken; oost",
           Invoer{}.copyWith(
               {.stroomA = 40, .lengteM = 2.5, .cyclischAanliggend = false, .bronimpedantieActief = true})},
          {3, "Hal, west", Invoer{}.copyWith({.cyclischAanliggend = true, .bronimpedantieActief = false})}}},
        {"tabs",
         "naam\tstroomA\tlegging\nA, b;c\t16\te\n",
         {{2, "A, b;c", Invoer{}.copyWith({.stroomA = 16, .legging = Leggingswijze::e})}}},
        {"WAAR and ONWAAR only as whole words",
         "naam,cyclischAanliggend\nA,WAARD\nB,niet waar\n",
         {{2, "A", "key \"cyclischAanliggend\" must be true or false"},
          {3, "B", "key \"cyclischAanliggend\" must be true or false"}}},
    };
    // Each case gets its own stream and reader through lees, so no state carries over between
    // cases.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lees(g.tekst), g.verwacht);
    }
}

// A bad header stops the whole schedule. The Kabelstaat constructor throws GebruiksFout, and no
// row is read.
TEST(Kabelstaat, KopMetOnbekendeOfDubbeleKolomIsEenGebruiksfout) {
    struct Geval {
        std::string tekst;
        std::string melding;
    };
    // The suffix names the separator that was guessed from the header. It is missing only where no
    // header row was found at all: an empty text, an empty line, or cells holding only blanks.
    const std::string komma = "; the header row was read with the comma as separator";
    const Geval gevallen[] = {
        {"naam,stroom\nA,1\n",
         "standard input: unknown column \"stroom\" in the header row (its columns are naam and keys of the "
         "input, such as stroomA)" +
             komma},
        {"naam,Strooma\n",
         "standard input: unknown column \"Strooma\" in the header row (did you mean \"stroomA\"?)" + komma},
        {"Naam\n",
         "standard input: unknown column \"Naam\" in the header row (did you mean \"naam\"?)" + komma},
        {"bundel\n3\n",
         "standard input: the header row names the column \"bundel\"; a bundle is given in the columns "
         "bundel.nHorizontaal, bundel.nVerticaal and bundel.hartOpHartMm" +
             komma},
        {"bundel.nDiep\n",
         "standard input: unknown column \"bundel.nDiep\" in the header row (its columns are "
         "naam and keys of the input, such as stroomA)" +
             komma},
        {"stroomA,lengteM, stroomA\n",
         "standard input: the header row names the column \"stroomA\" twice" + komma},
        {"naam,,lengteM\n", "standard input: column 2 of the header row has no name" + komma},
        {"", "standard input has no header row (its first row names the columns)"},
        {"\n", "standard input has no header row (its first row names the columns)"},
        {" , \nA,1\n", "standard input has no header row (its first row names the columns)"},
        {"naam,\"stroomA\n",
         "standard input: the header row is not well-formed CSV: a quoted cell is not closed before the end "
         "of the input, in column 2" +
             komma},
        {"\"naam\"x\n",
         "standard input: the header row is not well-formed CSV: text after the closing quote of "
         "column 1" +
             komma},
        // Each separator is named; the one the header holds most is taken, a quoted one not counted.
        {"naam;stroom\n",
         "standard input: unknown column \"stroom\" in the header row (its columns are naam and keys of the "
         "input, such as stroomA); the header row was read with the semicolon as separator"},
        {"naam\tstroomA\tlengteM;x\n",
         "standard input: unknown column \"lengteM;x\" in the header row (its columns are naam and keys of "
         "the input, such as stroomA); the header row was read with the tab as separator"},
        {"naam;stroomA,lengteM\n", "standard input: unknown column \"naam;stroomA\" in the header row (its "
                                   "columns are naam and keys of "
                                   "the input, such as stroomA)" +
                                       komma},
        {"\"naam,stroomA\";lengteM\n",
         "standard input: unknown column \"naam,stroomA\" in the header row (its columns are naam and keys "
         "of "
         "the input, such as stroomA); the header row was read with the semicolon as separator"},
    };
    // The expected text is compared in full, so both the wording and the separator suffix are
    // checked.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::istringstream in(g.tekst);
        InvoerLezer lezer("-", in);
        try {
            // Construction must throw. Reaching the next line means the header was accepted.
            Kabelstaat staat(lezer);
            ADD_FAILURE() << "the header was taken";
        } catch (const GebruiksFout& e) {
            EXPECT_EQ(std::string(e.what()), g.melding);
        }
    }
}

// Every key of the input may be a column (a bundle by its three keys), so that a schedule can hold
// anything a JSON input holds.
TEST(Kabelstaat, ElkeSleutelVanDeInvoerIsEenKolom) {
    // kolomNamen lists every column name the header may hold.
    const std::vector<std::string> namen = Kabelstaat::kolomNamen();
    const Json standaard = Invoer{}.toJson();
    // Every key of the default input must be a column. The bundel object is the one key expected
    // as its three dotted columns instead of itself.
    for (const auto& [sleutel, waarde] : standaard.items()) {
        if (sleutel == "bundel") {
            for (const char* deel : {"bundel.nHorizontaal", "bundel.nVerticaal", "bundel.hartOpHartMm"})
                EXPECT_NE(std::find(namen.begin(), namen.end(), deel), namen.end()) << deel;
        } else {
            EXPECT_NE(std::find(namen.begin(), namen.end(), sleutel), namen.end()) << sleutel;
        }
    }
    // A header naming every column, followed by a row holding only naam, leaves every other cell
    // empty. The row must then equal Invoer{}, which shows that each column is accepted and that
    // an empty cell of each keeps its default.
    std::string kop;
    for (const auto& n : namen)
        kop += (kop.empty() ? "" : ",") + n;
    EXPECT_EQ(lees(kop + "\nA\n"), (std::vector<Rij>{{2, "A", Invoer{}}}));
}
