/*
 * Checks the short labels shown for a stored moment against a fixed "now". leeftijdLabel gives the
 * clock time within a day, a count of days up to a week and the date beyond that, in Dutch and in
 * English. opgeslagenLabel gives the time when the moment lies less than a day back and the date
 * otherwise.
 */
#include "util/tijd_label.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace veltrano;
using namespace std::chrono;

namespace {

// op builds a LokaleTijd from local_days plus hours and minutes, so no time zone is applied.
LokaleTijd op(int jaar, unsigned maand, unsigned dag, int uur, int minuut) {
    return LokaleTijd{local_days{year{jaar} / month{maand} / day{dag}} + hours{uur} + minutes{minuut}};
}

} // namespace

TEST(TijdLabel, LeeftijdVanEenProject) {
    const LokaleTijd nu = op(2026, 3, 12, 10, 30);
    struct Geval {
        LokaleTijd moment;
        const char* nl;
        const char* en;
    };
    // The bounds lie on whole spans from nu. 23 h 59 min back still shows the time and 25 h shows
    // one day. Exactly 7 days shows the date, while one minute less shows 6 days. Moments ahead of
    // nu show their time within a day and their date after that.
    const Geval gevallen[] = {
        {nu - minutes{30}, "10:00", "10:00"},
        {op(2026, 3, 11, 10, 31), "10:31", "10:31"}, // 23 h 59 min: still today's label
        {op(2026, 3, 12, 9, 5), "09:05", "09:05"},
        {nu - hours{25}, "1 dag geleden", "1 day ago"},
        {nu - days{3}, "3 dagen geleden", "3 days ago"},
        {nu - days{7} + minutes{1}, "6 dagen geleden", "6 days ago"},
        {nu - days{7}, "5-3-2026", "5-3-2026"},
        {op(2024, 11, 30, 8, 0), "30-11-2024", "30-11-2024"},
        {nu + hours{2}, "12:30", "12:30"},        // less than a day ahead: its time
        {nu + days{2}, "14-3-2026", "14-3-2026"}, // a clock set back: its date, not "-2 days ago"
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(leeftijdLabel(g.moment, nu, AppLocalizations("nl")), g.nl) << isoTekst(g.moment);
        EXPECT_EQ(leeftijdLabel(g.moment, nu, AppLocalizations("en")), g.en) << isoTekst(g.moment);
    }
}

TEST(TijdLabel, OpgeslagenTijdstip) {
    const LokaleTijd nu = op(2026, 1, 2, 0, 15);
    EXPECT_EQ(opgeslagenLabel(op(2026, 1, 1, 23, 50), nu), "23:50");
    // Exactly 24 hours before nu gets the date, while 25 minutes before, across midnight, still
    // gets its time.
    EXPECT_EQ(opgeslagenLabel(op(2026, 1, 1, 0, 15), nu), "1-1-2026");
    EXPECT_EQ(opgeslagenLabel(op(2025, 12, 24, 7, 3), nu), "24-12-2025");
}
