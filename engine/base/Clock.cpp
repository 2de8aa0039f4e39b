/*
 * Reads time from the system or from a counter that is advanced by hand, and converts between Unix
 * seconds, local calendar fields and ISO 8601 text. Both clock readings choose their origin by
 * whether `manualStart` is set.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace {

template <class SystemClock>
double Seconds() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

Clock::Clock(std::optional<double> manualStart)
    : manualStart(manualStart), steadyStart(Seconds<std::chrono::steady_clock>()) {}

double Clock::RealTime() const {
    return manualStart ? advanced.load() : Seconds<std::chrono::steady_clock>() - steadyStart;
}

double Clock::Now() const {
    return manualStart ? *manualStart + advanced : Seconds<std::chrono::system_clock>();
}

DateTime DateTime::FromUnixTime(double seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

double DateTime::ToUnixTime() const {
    // The C structure counts months from 0 and years from 1900, so January 2030 is 0 and 130. An
    // `tm_isdst` of -1 lets `mktime` work out daylight saving for that date.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return static_cast<double>(std::mktime(&local));
}

std::optional<double> ParseIso8601(std::string_view text) {
    // `strptime` needs a terminating zero, which a view does not promise.
    const std::string terminated(text);
    std::tm time{.tm_isdst = -1};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!rest)
        return std::nullopt;
    if (*rest == '\0')
        return static_cast<double>(std::mktime(&time));
    rest = strptime(rest, "%z", &time);
    if (!rest || *rest != '\0')
        return std::nullopt;
    // The offset is taken first because `timegm` may overwrite it. For 08:00 at +0100, `timegm`
    // reads 08:00 as UTC and subtracting 3600 gives 07:00 UTC.
    const long offset = time.tm_gmtoff;
    return static_cast<double>(timegm(&time) - offset);
}
