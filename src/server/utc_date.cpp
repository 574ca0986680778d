// UTC dates read and written by hand: the standard library's chrono parsing
// is not in every compiler the project builds with.
#include "server/utc_date.h"

#include <cstdio>

namespace zemra {
namespace {

// Any character but an ASCII digit, a sign or a space included, gives none; it only ever gets two
// or four characters, so the value stays small.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<UtcDate> ParseUtcDate(std::string_view text) {
  // Only the exact shape "YYYY-MM-DD" passes: ten characters with dashes at positions 4 and 7.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, 4));
  const auto month = Digits(text.substr(5, 2));
  const auto day = Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const UtcDate date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                     std::chrono::day{static_cast<unsigned>(*day)}};
  // ok() turns away dates the calendar lacks: "2025-02-29" and "2026-13-01" read fine as digits
  // but give none here.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string FormatUtcDate(UtcDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

UtcDate UtcDateAt(std::chrono::system_clock::time_point when) {
  // floor, not truncation, so a moment before the epoch counts in the day it falls in.
  return UtcDate{std::chrono::floor<std::chrono::days>(when)};
}

// Going through sys_days rolls back across months and years: 2026-03-01 gives 2026-02-28.
UtcDate DayBefore(UtcDate date) { return UtcDate{std::chrono::sys_days{date} - std::chrono::days{1}}; }

}  // namespace zemra
