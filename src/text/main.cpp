// zemra6-text: the game without a window, one action a line on standard input
// and one JSON object a line on standard output; or a recording replayed.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "daily/daily_client.h"
#include "daily/daily_journey.h"
#include "data/player_data.h"
#include "options/program_options.h"
#include "platform/locale_language.h"
#include "platform/program_locations.h"
#include "platform/save_folder_lock.h"
#include "platform/user_data_dir.h"
#include "record/recording_writer.h"
#include "runtime/console.h"
#include "text/text_replay.h"
#include "text/text_session.h"

namespace {

// The UTC day before YYYY-MM-DD, in the same form.
std::string DayBefore(const std::string& date) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  if (std::sscanf(date.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return "";
  const std::chrono::year_month_day before{std::chrono::sys_days{std::chrono::year{y} / m / d} - std::chrono::days{1}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(before.year()),
                static_cast<unsigned>(before.month()), static_cast<unsigned>(before.day()));
  return text;
}

// True when the seed is the one the server drew for today or yesterday (a
// journey begun before midnight UTC ends after it).
bool IsDailySeed(const std::string& server, std::uint64_t seed) {
  const zemra::DailyFetch today = zemra::FetchDailySeed(server);
  if (!today.day) return false;
  if (today.day->seed == seed) return true;
  const zemra::DailyFetch yesterday = zemra::FetchDailySeed(server, DayBefore(today.day->date));
  return yesterday.day && yesterday.day->seed == seed;
}

// A run on a day's seed that ended goes to the records' server, which proves
// it by replaying it; the daily folder's note says it ended, and whether the
// server had the last word on it (else it is sent again next time).
void SendEndedRun(const std::string& server, const std::filesystem::path& save_dir, zemra::DailyNote* note) {
  const std::optional<zemra::RunSittings> run = zemra::RunRecordings(save_dir);
  if (note != nullptr) note->ended = true;
  if (!run) {
    std::cerr << "zemra6-text: the run's first sitting is no longer kept among the recordings: nothing was sent\n";
  } else if (note != nullptr || IsDailySeed(server, run->seed)) {
    const std::optional<std::filesystem::path> data = zemra::UserDataDir();
    const std::string key = data ? zemra::PlayerKey(*data / "player-key") : "";
    if (key.empty()) {
      std::cerr << "zemra6-text: no key for the records' server can be kept in the user's data folder: nothing was sent\n";
      return;
    }
    const zemra::JourneySent sent = zemra::SendJourney(server, zemra::PlayerData().PlayerName, key, run->recordings);
    std::cerr << "zemra6-text: " << sent.line << '\n';
    if (note != nullptr) note->settled = sent.kept || sent.refused;
  }
  if (note != nullptr && !zemra::WriteDailyNote(save_dir, *note)) {
    std::cerr << "zemra6-text: the note of today's journey could not be written in " << save_dir.string() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const zemra::ProgramOptions options = zemra::ParseProgramOptions(argc, argv);
  if (const auto status = zemra::FinishBeforeStart(zemra::Program::kText, options, std::cout, std::cerr)) return *status;
  zemra::SetLanguage(zemra::StartLanguage(options.language));
  if (options.replay) {
    // The player's own folders are never looked at: only the content is found as for a sitting.
    const zemra::ProgramLocations content = zemra::ResolveProgramLocations(zemra::RunningProgramDir(), false);
    return zemra::RunTextReplay(*options.replay, options.last_only, content.locations.content_roots, std::cout,
                                std::cerr);
  }
  std::uint64_t seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  bool new_run = options.new_run;
  // As the window started from the menu: save and report in the user's data folder.
  zemra::ProgramLocations where = zemra::ResolveProgramLocations(zemra::RunningProgramDir(), options.desktop);
  // Today's journey: in the save folder's daily/, a new run on the day's seed
  // unless the folder's run is today's, which goes on from its save.
  std::optional<zemra::DailyNote> daily;
  if (options.daily) {
    const zemra::DailyFetch today = zemra::FetchDailySeed(*options.server);
    if (!today.day) {
      std::cerr << "zemra6-text: today's journey needs the records' server: " << today.error << '\n';
      return 1;
    }
    where.locations.save_dir /= zemra::kDailyFolder;
    std::error_code error;
    std::filesystem::create_directories(where.locations.save_dir, error);
    daily = zemra::ReadDailyNote(where.locations.save_dir);
    const bool todays = daily && daily->date == today.day->date;
    if (todays && daily->ended) {
      if (!daily->settled) SendEndedRun(*options.server, where.locations.save_dir, &*daily);
      std::cerr << "zemra6-text: today's journey is over; the next one starts tomorrow (UTC)\n";
      return 0;
    }
    if (!todays || !zemra::RunRecordings(where.locations.save_dir)) {
      daily = zemra::DailyNote{today.day->date, today.day->seed};
      seed = today.day->seed;
      new_run = true;
      if (!zemra::WriteDailyNote(where.locations.save_dir, *daily)) {
        std::cerr << "zemra6-text: today's journey cannot be kept in " << where.locations.save_dir.string() << '\n';
        return 1;
      }
    }
  }
  // One sitting per save folder, or the one that saves last silently wins.
  const auto lock = zemra::SaveFolderLock::Take(where.locations.save_dir);
  if (!lock) {
    std::cerr << "zemra6-text: the game is already open on this save folder; close the other sitting first\n";
    return zemra::kSaveFolderBusyStatus;
  }
  std::optional<zemra::RecordingHeader> header;
  if (!options.no_record) {
    std::string program = zemra::VersionText(zemra::Program::kText);
    program.pop_back();
    header = zemra::SittingHeader(std::move(program), seed, new_run, where.locations);
  }
  zemra::TextSession session(seed, where.locations, new_run);
  std::unique_ptr<zemra::RecordingWriter> recording;
  if (header) recording = zemra::StartSittingRecording(where.locations.save_dir, *header);
  session.SetInputLog(recording.get());
  if (where.warning) zemra::ShowWarningMessage(*where.warning);
  std::cout << session.StateJson() << '\n' << std::flush;
  for (std::string line; !session.Finished() && std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::cout << session.Perform(line) << '\n' << std::flush;
  }
  recording.reset();  // the sitting's last line is in its file before the file is read
  if (options.server && session.Finished() && zemra::RunEnded()) {
    SendEndedRun(*options.server, where.locations.save_dir, daily ? &*daily : nullptr);
  }
  return 0;
}
