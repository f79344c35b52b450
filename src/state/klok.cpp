/*
 * Reads the system clock once and gives that reading both as microseconds since the epoch and as
 * local wall-clock time, and makes unique decimal ids from such readings.
 */
#include "klok.h"

#include <chrono>
#include <ctime>

namespace veltrano {

namespace {

// The local time of a moment, thread-safe: localtime_r on POSIX, localtime_s (its arguments the other
// way round) on Windows.
std::tm lokaleTijd(std::time_t t) {
    std::tm lokaal{};
#ifdef _WIN32
    localtime_s(&lokaal, &t);
#else
    localtime_r(&t, &lokaal);
#endif
    return lokaal;
}

} // namespace

Tijdstip systeemTijd() {
    using namespace std::chrono;
    auto nu = time_point_cast<microseconds>(system_clock::now());
    auto seconden = floor<seconds>(nu);
    std::time_t t = system_clock::to_time_t(seconden);
    const std::tm lokaal = lokaleTijd(t);
    auto dag = local_days{year{lokaal.tm_year + 1900} / month{static_cast<unsigned>(lokaal.tm_mon + 1)} /
                          day{static_cast<unsigned>(lokaal.tm_mday)}};
    LokaleTijd moment =
        dag + hours{lokaal.tm_hour} + minutes{lokaal.tm_min} + seconds{lokaal.tm_sec} + (nu - seconden);
    return {nu.time_since_epoch().count(), moment};
}

std::string vrijId(std::int64_t epochMicros, const std::function<bool(const std::string&)>& bezet) {
    std::string id = std::to_string(epochMicros);
    while (bezet(id))
        id = std::to_string(++epochMicros);
    return id;
}

} // namespace veltrano
