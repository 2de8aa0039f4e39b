#pragma once

#include "engine/base/Service.h"

#include <atomic>
#include <optional>
#include <string_view>

/// Real time and wall-clock time, in seconds. It either follows the system or moves only when told to, which
/// makes a run repeatable. Any thread may read it.
class Clock : public Service<Clock> {
public:
    /// With a start (seconds since 1970 UTC) the clock is manual.
    explicit Clock(std::optional<double> manualStart = std::nullopt);

    bool IsManual() const { return manualStart.has_value(); }

    /// Seconds since the clock was made; never runs backwards.
    double RealTime() const;

    /// Seconds since 1970-01-01 00:00 UTC.
    double Now() const;

    /// Moves a manual clock on.
    void Advance(double seconds) { advanced = advanced + seconds; }

private:
    const std::optional<double> manualStart;
    const double steadyStart;
    std::atomic<double> advanced = 0;
};

/// A moment on the calendar of the local time zone; months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime FromUnixTime(double seconds);

    /// Members beyond their range carry over, so day 32 is a day of the next month.
    double ToUnixTime() const;

    DateTime NextMidnight() const { return FromUnixTime(DateTime{year, month, day + 1}.ToUnixTime()); }
    bool operator==(const DateTime&) const = default;
};

/// Reads "2030-01-31T08:00:00", local time unless "Z" or an offset follows, as seconds since 1970 UTC.
std::optional<double> ParseIso8601(std::string_view text);
