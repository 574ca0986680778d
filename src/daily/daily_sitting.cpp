/*
 * Decides how a desktop sitting of today's journey starts and sends ended runs to the records'
 * server. BeginDailySitting fetches today's seed, moves save_dir into the daily folder and reads
 * its note. An ended run of today is sent again through SendEndedRun until it is settled. A note
 * of another day, or a folder whose run cannot be gathered, starts a fresh run on today's seed.
 * SendEndedRun gathers the run with RunRecordings, sends it with the player's key, and marks and
 * rewrites the note when one is given.
 */
#include "daily/daily_sitting.h"

#include <chrono>
#include <cstdio>

#include "platform/user_data_dir.h"

namespace zemra {
namespace {

// The UTC day before YYYY-MM-DD, in the same form.
std::string DayBefore(const std::string& date) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  // All three fields must parse, or "" is returned. Going through sys_days carries across month
  // and year ends, so the first of a month yields the last day of the month before.
  if (std::sscanf(date.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return "";
  const std::chrono::year_month_day before{std::chrono::sys_days{std::chrono::year{y} / m / d} - std::chrono::days{1}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(before.year()),
                static_cast<unsigned>(before.month()), static_cast<unsigned>(before.day()));
  return text;
}

// Today's seed is checked first, then yesterday's, found by DayBefore of the server's own date.
// Any failed fetch counts as no match.
bool IsDailySeed(const std::string& server, std::uint64_t seed) {
  const DailyFetch today = FetchDailySeed(server);
  if (!today.day) return false;
  if (today.day->seed == seed) return true;
  const DailyFetch yesterday = FetchDailySeed(server, DayBefore(today.day->date));
  return yesterday.day && yesterday.day->seed == seed;
}

}  // namespace

DailySitting BeginDailySitting(const std::string& server, std::filesystem::path& save_dir, std::uint64_t& seed,
                               bool& new_run) {
  DailySitting sitting;
  const DailyFetch today = FetchDailySeed(server);
  // Without the server nothing is changed: save_dir, seed and new_run stay as the caller gave
  // them.
  if (!today.day) {
    sitting.error = "today's journey needs the records' server: " + today.error;
    return sitting;
  }
  save_dir /= kDailyFolder;
  std::error_code error;
  std::filesystem::create_directories(save_dir, error);
  sitting.note = ReadDailyNote(save_dir);
  const bool todays = sitting.note && sitting.note->date == today.day->date;
  // When today's run has ended, no sitting plays; a settled note skips the send and only reports
  // the end.
  if (todays && sitting.note->ended) {
    // Sent again until the server has had its word on it.
    if (!sitting.note->settled) {
      EndedRunSent sent = SendEndedRun(server, save_dir, sitting.note->name, &*sitting.note);
      sitting.resent = std::move(sent.sent);
      sitting.lines = std::move(sent.lines);
    }
    sitting.over = true;
    sitting.lines.push_back("today's journey is over; the next one starts tomorrow (UTC)");
    return sitting;
  }
  // Only here are seed and new_run set. Otherwise the caller's values stand and the sitting goes
  // on from its save. The fresh note starts with ended and settled false. A failed write is
  // reported in error after seed and new_run are already set.
  if (!todays || !RunRecordings(save_dir)) {
    sitting.note = DailyNote{today.day->date, today.day->seed};
    seed = today.day->seed;
    new_run = true;
    if (!WriteDailyNote(save_dir, *sitting.note)) sitting.error = "today's journey cannot be kept in " + save_dir.string();
  }
  return sitting;
}

EndedRunSent SendEndedRun(const std::string& server, const std::filesystem::path& save_dir, const std::string& name,
                          DailyNote* note) {
  EndedRunSent outcome;
  const std::optional<RunSittings> run = RunRecordings(save_dir);
  // The note is marked ended before anything is sent, so a written note records the end even when
  // nothing goes out. An empty name keeps the one already noted.
  if (note != nullptr) {
    note->ended = true;
    if (!name.empty()) note->name = name;
  }
  if (!run) {
    outcome.lines.push_back("the run's first sitting is no longer kept among the recordings: nothing was sent");
  } else if (note != nullptr || IsDailySeed(server, run->seed)) {
    const std::optional<std::filesystem::path> data = UserDataDir();
    const std::string key = data ? PlayerKey(*data / "player-key") : "";
    // Without a key the function returns before the note is written.
    if (key.empty()) {
      outcome.lines.push_back("no key for the records' server can be kept in the user's data folder: nothing was sent");
      return outcome;
    }
    outcome.sent = SendJourney(server, name, key, run->recordings);
    outcome.lines.push_back(outcome.sent->line);
    // A retryable failure leaves settled false, so the next BeginDailySitting sends the run again.
    if (note != nullptr) note->settled = outcome.sent->kept || outcome.sent->refused;
  }
  if (note != nullptr && !WriteDailyNote(save_dir, *note)) {
    outcome.lines.push_back("the note of today's journey could not be written in " + save_dir.string());
  }
  return outcome;
}

}  // namespace zemra
