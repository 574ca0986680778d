// Today's journey in the window: the day's sitting begun in the save folder's
// daily/ on the records' server's seed, and the run sent once it ends, each
// told to the player in a box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "daily/daily_journey.h"

namespace zemra {

struct TodaysSitting {
  std::optional<DailyNote> note;  // today's, when its sitting plays
  std::optional<int> status;      // the program's exit status when no sitting plays
};

// For --daily: moves save_dir into the daily folder and sets seed and new_run;
// `server` is none when neither the command line nor the settings name one.
TodaysSitting BeginTodaysJourney(const std::optional<std::string>& server, std::filesystem::path& save_dir,
                                 std::uint64_t& seed, bool& new_run);

// The run in save_dir has ended: sends it when it is a day's journey, and
// tells the player what the server made of it.
void SendEndedJourney(const std::string& server, const std::filesystem::path& save_dir, const std::string& name,
                      DailyNote* note);

}  // namespace zemra
