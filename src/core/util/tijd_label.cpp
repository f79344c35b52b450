/*
 * Formats a moment as a clock time, a date or a "days ago" text. The whole days from
 * heleDagenTussen choose among them.
 */
#include "util/tijd_label.h"

#include <chrono>

namespace veltrano {

namespace {

std::string twee(long long n) {
    // Pads 0-9 with a leading zero, so 5 becomes "05".
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

long long heleDagenTussen(LokaleTijd moment, LokaleTijd nu) {
    constexpr long long microsPerDag = 24LL * 60 * 60 * 1000 * 1000;
    // Integer division truncates toward zero: 30 hours elapsed gives 1, and 47 hours gives 1 too.
    return (nu - moment).count() / microsPerDag;
}

std::string tijdLabel(LokaleTijd moment) {
    const auto dag = std::chrono::floor<std::chrono::days>(moment);
    // The time of day is the moment minus the start of its day, floored to minutes, so 09:05:59
    // gives "09:05".
    const std::chrono::hh_mm_ss tijd{std::chrono::floor<std::chrono::minutes>(moment - dag)};
    return twee(tijd.hours().count()) + ":" + twee(tijd.minutes().count());
}

std::string datumLabel(LokaleTijd moment) {
    const std::chrono::year_month_day datum{std::chrono::floor<std::chrono::days>(moment)};
    return std::to_string(static_cast<unsigned>(datum.day())) + "-" +
           std::to_string(static_cast<unsigned>(datum.month())) + "-" +
           std::to_string(static_cast<int>(datum.year()));
}

std::string leeftijdLabel(LokaleTijd moment, LokaleTijd nu, const AppLocalizations& teksten) {
    const long long d = heleDagenTussen(moment, nu);
    if (d == 0) return tijdLabel(moment);
    // A negative d means at least a whole day in the future; 7 or more days back also shows the
    // date.
    if (d > 6 || d < 0) return datumLabel(moment);
    return teksten.dagenGeleden(d);
}

std::string opgeslagenLabel(LokaleTijd moment, LokaleTijd nu) {
    return heleDagenTussen(moment, nu) == 0 ? tijdLabel(moment) : datumLabel(moment);
}

} // namespace veltrano
