// The days the daily journey is counted in: UTC dates in the "YYYY-MM-DD"
// form the API and the database both use.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zemra {

// A calendar date; ordered and compared as the days it names.
using UtcDate = std::chrono::year_month_day;

// "2026-12-11" as a date; none for any other form or a day no calendar has.
std::optional<UtcDate> ParseUtcDate(std::string_view text);
std::string FormatUtcDate(UtcDate date);
// The date in UTC at that moment.
UtcDate UtcDateAt(std::chrono::system_clock::time_point when);
UtcDate DayBefore(UtcDate date);

}  // namespace zemra
