// A desktop program's part in today's journey, the same for the window and
// the text front end: where the day's sitting plays and on which seed, and
// the run sent to the records' server once it ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "daily/daily_client.h"
#include "daily/daily_journey.h"

namespace zemra {

struct DailySitting {
  std::optional<DailyNote> note;  // the day's note, when a sitting of today's journey plays
  bool over = false;              // today's journey has ended: no sitting plays today
  std::string error;              // why today's journey cannot be played ("" when it can)
  std::optional<JourneySent> resent;  // an ended journey the server had not had its word on, sent again
  std::vector<std::string> lines;  // what happened on the way, for the player
};

// Today's journey in the save folder's daily/: a new run on the day's seed,
// unless the folder's run is today's, which goes on from its save. Moves
// save_dir into the daily folder and sets seed and new_run for the sitting.
DailySitting BeginDailySitting(const std::string& server, std::filesystem::path& save_dir, std::uint64_t& seed,
                               bool& new_run);

struct EndedRunSent {
  std::optional<JourneySent> sent;  // none when nothing was sent
  std::vector<std::string> lines;   // what happened, for the player
};

// The run in save_dir has ended: a run on a day's seed (today's or
// yesterday's, as a journey begun before midnight UTC ends after it) goes to
// the server, which proves it by replaying it. With today's note, the note
// says the run ended and whether the server had the last word on it.
EndedRunSent SendEndedRun(const std::string& server, const std::filesystem::path& save_dir, const std::string& name,
                          DailyNote* note);

}  // namespace zemra
