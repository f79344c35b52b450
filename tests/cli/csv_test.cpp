// CSV as RFC 4180 writes it, read back record by record, and written for a spreadsheet.

#include "csv_dialect.h"
#include "csv_lezer.h"
#include "csv_schrijver.h"
#include "invoer_lezer.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace veltrano::cli;

namespace {

using Vorm = CsvLezer::Vorm;

// A record as the tests compare it; foutCel is set only for malformed records and otherwise stays
// 0, so the defaulted equality does not depend on what the reader reports for good ones.
struct Record {
    std::vector<std::string> cellen;
    Vorm vorm = Vorm::goed;
    std::size_t foutCel = 0;

    bool operator==(const Record&) const = default;
};

// Prints each cell in brackets so that blanks, empty cells and embedded line breaks stay visible
// in a failure message; the shape is printed as its underlying integer.
std::ostream& operator<<(std::ostream& o, const Record& r) {
    o << "{";
    for (const auto& c : r.cellen)
        o << "[" << c << "]";
    return o << " vorm " << static_cast<int>(r.vorm) << " cel " << r.foutCel << "}";
}

// The records of a text; with `herken`, the separator taken from the first record.
std::vector<Record> lees(const std::string& tekst, bool herken = false) {
    std::istringstream in(tekst);
    InvoerLezer lezer("-", in);
    CsvLezer csv(lezer);
    // This is called before the first volgende, so the header record itself is split with the
    // detected separator, as the expected values in the taken cases show.
    if (herken) csv.scheidingUitKop();
    std::vector<Record> uit;
    while (csv.volgende()) {
        // Checks that nummer counts records from 1 in read order, with empty records counted too.
        EXPECT_EQ(csv.nummer(), uit.size() + 1);
        Record r{{csv.cellen().begin(), csv.cellen().end()}, csv.vorm(), 0};
        if (r.vorm != Vorm::goed) r.foutCel = csv.foutCel();
        uit.push_back(std::move(r));
    }
    return uit;
}

} // namespace

// Each case lists the expected records; for "x,\"ab\"cd,e" the cells become x, abcd and e, with
// shape tekstNaCitaat and failing cell 1, the zero-based index of the second cell.
TEST(CsvLezer, RecordsAsRfc4180WritesThem) {
    struct Geval {
        const char* naam;
        std::string tekst;
        std::vector<Record> verwacht;
        bool herken = false; // the separator taken from the first record
    };
    // The cases expect these three bytes to be dropped only at the very start of the input; a
    // later occurrence stays inside its cell.
    const std::string bom = "\xEF\xBB\xBF";
    const Geval gevallen[] = {
        {"LF", "a,b\n1,2\n", {{{"a", "b"}}, {{"1", "2"}}}},
        {"CRLF", "a,b\r\n1,2\r\n", {{{"a", "b"}}, {{"1", "2"}}}},
        {"no line break after the last record", "a,b\r\n1,2", {{{"a", "b"}}, {{"1", "2"}}}},
        {"byte order mark at the start only", bom + "a\n" + bom + "b\n", {{{"a"}}, {{bom + "b"}}}},
        {"empty records and empty cells", "\n,\r\na,,\n", {{{""}}, {{"", ""}}, {{"a", "", ""}}}},
        {"quoted: comma, doubled quote, empty",
         "\"a,b\",\"say \"\"hi\"\"\",\"\"\n",
         {{{"a,b", "say \"hi\"", ""}}}},
        {"quoted line breaks kept as written",
         "\"one\ntwo\",\"three\r\nfour\"\r\nx\n",
         {{{"one\ntwo", "three\r\nfour"}}, {{"x"}}}},
        {"a quoted cell that is only line breaks", "\"\n\n\",z\n", {{{"\n\n", "z"}}}},
        {"blanks are part of the cell", " a , \"b\" \n", {{{" a ", " \"b\" "}}}},
        {"a quote inside an unquoted cell is taken as it is", "5\"2,x\"\"y\n", {{{"5\"2", "x\"\"y"}}}},
        {"a CR that does not end the record", "a\rb,c\r\n", {{{"a\rb", "c"}}}},
        {"text after a closing quote", "x,\"ab\"cd,e\n", {{{"x", "abcd", "e"}, Vorm::tekstNaCitaat, 1}}},
        {"a quote not closed before the end",
         "a\n\"b,c\nd\n",
         {{{"a"}}, {{"b,c\nd"}, Vorm::nietGesloten, 0}}},
        {"nothing", "", {}},
        {"a semicolon is no separator unless taken from the first record", "a;b\n", {{{"a;b"}}}},
        {"taken: comma", "a,b\n1;2,3\n", {{{"a", "b"}}, {{"1;2", "3"}}}, true},
        {"taken: semicolon, after a byte order mark",
         bom + "a;b\r\n\"1,5\";\"x;\"\"y\"\"\"\r\n2,5;z\r\n",
         {{{"a", "b"}}, {{"1,5", "x;\"y\""}}, {{"2,5", "z"}}},
         true},
        {"taken: tab", "a\tb\n1,5\t\"t\tu\"\n", {{{"a", "b"}}, {{"1,5", "t\tu"}}}, true},
        {"taken: one column gives a comma", "a\n1,2\n", {{{"a"}}, {{"1", "2"}}}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lees(g.tekst, g.herken), g.verwacht);
    }
}

TEST(CsvSchrijver, QuotesOnlyWhatMustBeQuoted) {
    struct Geval {
        std::string cel;
        std::string verwacht;
    };
    const Geval gevallen[] = {
        {"plain text", "plain text"}, {"", ""},
        {" blanks ", " blanks "},     {"4 mm² Cu PVC 5×", "4 mm² Cu PVC 5×"},
        {"a,b", "\"a,b\""},           {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},           {"one\ntwo", "\"one\ntwo\""},
        {"cr\r", "\"cr\r\""},         {"key \"x\", twice", "\"key \"\"x\"\", twice\""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.cel);
        std::string uit;
        // Writing "eerste" first makes the expected text also show the comma separator and the
        // CRLF row ending; reading the output back through lees then checks that quoting
        // round-trips to the original cell.
        CsvSchrijver s(uit);
        s.cel("eerste");
        s.cel(g.cel);
        s.eindeRij();
        EXPECT_EQ(uit, "eerste," + g.verwacht + "\r\n");
        // What is written reads back as it was.
        const auto terug = lees(uit);
        ASSERT_EQ(terug.size(), 1u);
        EXPECT_EQ(terug[0].cellen, (std::vector<std::string>{"eerste", g.cel}));
    }
}

// A text cell that a spreadsheet would run as a formula gets an apostrophe, quoted or not; a number
// never does, a negative one included.
TEST(CsvSchrijver, FormuleWordtTekst) {
    struct Geval {
        std::string cel;
        std::string verwacht;
    };
    // A leading =, +, -, @, tab or CR gets an apostrophe. "\r=1" is quoted as well because of the
    // CR, and the apostrophe goes inside the quotes. A leading blank or an existing apostrophe
    // leaves the cell as it is.
    const Geval gevallen[] = {
        {"=1+1", "'=1+1"},
        {"+31 20 123", "'+31 20 123"},
        {"-5", "'-5"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"'=1", "'=1"},
        {"", ""},
    };
    // Both dialects are checked, and in each case -2.5 is written through getal, which must stay
    // unprefixed. For the Dutch dialect the expected row is, for example, '=1+1;-2,5 followed by
    // CRLF.
    for (const CsvDialect& d : {CsvDialect{}, CsvDialect::nederlands()}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.cel);
            std::string uit;
            CsvSchrijver s(uit, d);
            s.cel(g.cel);
            s.getal(-2.5);
            s.eindeRij();
            EXPECT_EQ(uit, g.verwacht + d.scheiding + (d.decimaalteken == ',' ? "-2,5" : "-2.5") + "\r\n");
        }
    }
}

TEST(CsvSchrijver, NumbersAsJsonWritesThemEmptyWhenNotFinite) {
    std::string uit;
    CsvSchrijver s(uit);
    for (const double w : {400.0, 0.1, 1.0 / 3, -2.5, 1e21, 5e-324, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 7.0})
        s.getal(w);
    s.eindeRij();
    // Whole numbers keep ".0", as in 400.0 and 7.0. Other values use the shortest digits that read
    // back exactly, such as 0.3333333333333333, 1e+21 and 5e-324. Infinity and NaN give empty
    // cells, which accounts for the run of three commas.
    EXPECT_EQ(uit, "400.0,0.1,0.3333333333333333,-2.5,1e+21,5e-324,,,7.0\r\n");
}

TEST(CsvDialect, ScheidingIsDieDeKopHetMeestHeeft) {
    struct Geval {
        std::string kop;
        char scheiding;
    };
    // The separator that occurs most often outside quotes wins. Ties go to the comma over the
    // semicolon ("a;b,c") and to the semicolon over the tab ("a;b\tc"). No separator, or an empty
    // header, gives a comma. A doubled quote keeps the quoted cell open, so the tabs inside it do
    // not count.
    const Geval gevallen[] = {
        {"naam,stroomA", ','},
        {"naam;stroomA;lengteM", ';'},
        {"naam\tstroomA", '\t'},
        {"naam", ','},
        {"", ','},
        {"a;b,c;d", ';'},
        {"a;b,c", ','},
        {"a;b\tc", ';'},
        {"\"a,b,c\";d", ';'},
        {"\"a\"\"\t\t\";b", ';'},
        {"a\tb\tc;d,e", '\t'},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.kop);
        EXPECT_EQ(scheidingVanKop(g.kop), g.scheiding);
    }
    EXPECT_EQ(scheidingNaam(','), "comma");
    EXPECT_EQ(scheidingNaam(';'), "semicolon");
    EXPECT_EQ(scheidingNaam('\t'), "tab");
}

// The Dutch dialect: semicolons, quoted only for a semicolon, a decimal comma in every number.
TEST(CsvSchrijver, NederlandsDialect) {
    std::string uit;
    CsvSchrijver s(uit, CsvDialect::nederlands());
    s.cel("a,b");
    s.cel("a;b");
    s.getal(400.0);
    s.getal(-2.5);
    s.getal(1e21);
    s.getal(1.5e-7);
    s.getal(std::numeric_limits<double>::quiet_NaN());
    s.cel("1.5");
    s.eindeRij();
    // "a,b" needs no quotes because the comma is not the separator here, while "a;b" does. Numbers
    // get a decimal comma, including in an exponent mantissa (1,5e-07), and 1e21 has none to
    // replace. NaN is empty, and "1.5" passed as text through cel is written untouched.
    EXPECT_EQ(uit, "a,b;\"a;b\";400,0;-2,5;1e+21;1,5e-07;;1.5\r\n");
    std::istringstream in(uit);
    InvoerLezer lezer("-", in);
    // The separator is given explicitly, and the cells come back as text, so the numbers keep
    // their decimal comma.
    CsvLezer csv(lezer, ';');
    ASSERT_TRUE(csv.volgende());
    EXPECT_EQ(std::vector<std::string>(csv.cellen().begin(), csv.cellen().end()),
              (std::vector<std::string>{"a,b", "a;b", "400,0", "-2,5", "1e+21", "1,5e-07", "", "1.5"}));
}
