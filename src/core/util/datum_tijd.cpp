/*
 * Converts zone-less local moments to and from text: a full ISO form to the microsecond, a
 * day-first report form to the minute, and a strict reader of the ISO form. json::datumTijd uses
 * that reader for required record keys. Each formatter first splits the moment into whole days and
 * a time of day, then prints the fields.
 */
#include "util/datum_tijd.h"

#include <cstdio>

namespace veltrano {

using namespace std::chrono;

std::string isoTekst(LokaleTijd moment) {
    auto dag = floor<days>(moment);
    year_month_day datum{dag};
    // The time since midnight; for 14:05:09.120045 its subseconds are 120045 microseconds.
    hh_mm_ss<microseconds> tijd{moment - dag};
    auto micro = tijd.subseconds().count();
    char tekst[48];
    int n = std::snprintf(tekst, sizeof tekst, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", int(datum.year()),
                          unsigned(datum.month()), unsigned(datum.day()), int(tijd.hours().count()),
                          int(tijd.minutes().count()), int(tijd.seconds().count()), int(micro / 1000));
    std::string uit(tekst, static_cast<std::size_t>(n));
    // The last three digits appear only when they are not zero: 120045 gives ".120" then "045",
    // while 120000 stays ".120".
    if (micro % 1000 != 0) {
        std::snprintf(tekst, sizeof tekst, "%03d", int(micro % 1000));
        uit += tekst;
    }
    return uit;
}

std::string rapportDatumTekst(LokaleTijd moment) {
    const auto dag = floor<days>(moment);
    const year_month_day datum{dag};
    // Floored rather than rounded to the minute, so 14:05:59 prints as 14:05.
    const hh_mm_ss<minutes> tijd{floor<minutes>(moment - dag)};
    char tekst[48];
    const int n = std::snprintf(tekst, sizeof tekst, "%02u-%02u-%d  %02d:%02d", unsigned(datum.day()),
                                unsigned(datum.month()), int(datum.year()), int(tijd.hours().count()),
                                int(tijd.minutes().count()));
    return std::string(tekst, static_cast<std::size_t>(n));
}

namespace {

// Reads exactly `lengte` decimal digits at `pos`.
std::optional<int> cijfers(std::string_view t, std::size_t pos, std::size_t lengte) {
    if (pos + lengte > t.size()) return std::nullopt;
    int waarde = 0;
    for (std::size_t i = pos; i < pos + lengte; ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        waarde = waarde * 10 + (t[i] - '0');
    }
    return waarde;
}

} // namespace

std::optional<LokaleTijd> leesIsoTekst(std::string_view t) {
    // The separators sit at fixed places, so every field must be zero-padded: a four-digit year,
    // then two digits each for month, day, hour and minute.
    if (t.size() < 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':') return std::nullopt;
    auto j = cijfers(t, 0, 4), mnd = cijfers(t, 5, 2), d = cijfers(t, 8, 2);
    auto u = cijfers(t, 11, 2), min = cijfers(t, 14, 2);
    if (!j || !mnd || !d || !u || !min) return std::nullopt;
    std::optional<int> s = 0;
    if (t.size() > 16) {
        // With seconds the text is at least 19 long; a size of 17 or 18 fails in cijfers.
        if (t[16] != ':') return std::nullopt;
        s = cijfers(t, 17, 2);
        if (!s) return std::nullopt;
    }
    if (*u > 23 || *min > 59 || *s > 59) return std::nullopt;
    year_month_day datum{year{*j}, month{static_cast<unsigned>(*mnd)}, day{static_cast<unsigned>(*d)}};
    // ok() refuses days that do not exist in that month, such as 2026-02-30.
    if (!datum.ok()) return std::nullopt;

    long long micro = 0;
    if (t.size() > 19) {
        std::size_t n = t.size() - 20;
        // A lone point at the end gives n 0 and is refused.
        if (t[19] != '.' || n < 1 || n > 6) return std::nullopt;
        auto fractie = cijfers(t, 20, n);
        if (!fractie) return std::nullopt;
        micro = *fractie;
        // Pads the fraction to six digits: ".5" reads as 5 and becomes 500000 microseconds.
        for (std::size_t i = n; i < 6; ++i)
            micro *= 10;
    }
    return local_days{datum} + hours{*u} + minutes{*min} + seconds{*s} + microseconds{micro};
}

namespace json {

LokaleTijd datumTijd(const Json& obj, std::string_view sleutel) {
    std::string t = tekst(obj, sleutel);
    auto moment = leesIsoTekst(t);
    // fout never returns, so the dereference below only runs for a moment that was read.
    if (!moment) fout(sleutel, "is not a date and time: \"" + ingekort(t) + "\"");
    return *moment;
}

} // namespace json

} // namespace veltrano
