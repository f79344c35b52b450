/*
 * Writes CSV rows through a CsvSchrijver that appends to the caller's string. schrijfCsvKop gives
 * the eight titles, schrijfCsvResultaat one row per calculated circuit and schrijfCsvFout one row
 * per unreadable circuit. Each row has eight cells, so the columns line up under the header.
 */
#include "resultaat_csv.h"

#include "csv_schrijver.h"

namespace veltrano::cli {

void schrijfCsvKop(std::string& uit, const AppLocalizations& t, const CsvDialect& d) {
    CsvSchrijver s(uit, d);
    for (const std::string_view titel :
         {t.csvNaam(), t.csvKabel(), t.csvIz(), t.csvSpanningsval(), t.csvGeleidertemperatuur(),
          t.csvKortsluiting(), t.csvOordeel(), t.csvMeldingen()})
        s.cel(titel);
    s.eindeRij();
}

void schrijfCsvResultaat(std::string& uit, std::string_view naam, const Resultaten& r,
                         const AppLocalizations& t, const CsvDialect& d) {
    CsvSchrijver s(uit, d);
    s.cel(naam);
    if (r.kabel) {
        // With two or more cables in parallel the cell reads "3 × " followed by the cable's name;
        // a single cable shows its name alone.
        s.cel(r.nParallel >= 2 ? std::to_string(r.nParallel) + " × " + r.kabel->naam : r.kabel->naam);
        s.getal(r.iz);
        s.getal(r.deltaUPct);
        s.getal(r.tGeleider);
        // An empty kortsluitOk means the short-circuit check was not made, which gets its own word
        // rather than a pass or a fail.
        s.cel(!r.kortsluitOk   ? t.rapportKortsluitNiet()
              : *r.kortsluitOk ? t.rapportVoldoet()
                               : t.rapportFaalt());
    } else {
        // Without a cable, the five cable-dependent cells stay empty, so the verdict and the
        // messages still fall in columns seven and eight.
        for (int i = 0; i < 5; ++i)
            s.leeg();
    }
    s.cel(r.voldoet ? t.rapportVoldoet() : t.rapportFaalt());
    std::string meldingen;
    for (const auto* lijst : {&r.fouten, &r.waarschuwingen}) {
        for (const std::string& m : *lijst) {
            // A line break goes only between messages, so the cell has no leading or trailing
            // break.
            if (!meldingen.empty()) meldingen += '\n';
            meldingen += m;
        }
    }
    s.cel(meldingen);
    s.eindeRij();
}

void schrijfCsvFout(std::string& uit, std::string_view naam, std::string_view reden, const CsvDialect& d) {
    CsvSchrijver s(uit, d);
    s.cel(naam);
    // The name plus six empty cells puts the reason in the eighth column, the messages column.
    for (int i = 0; i < 6; ++i)
        s.leeg();
    s.cel(reden);
    s.eindeRij();
}

} // namespace veltrano::cli
