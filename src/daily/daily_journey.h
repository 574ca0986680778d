// Today's journey as the desktop's programs keep it: in a save folder of its
// own (the save folder's daily/), with a note of its day and whether it went
// to the server, and the run's sittings gathered from its recordings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zemra {

inline constexpr char kDailyFolder[] = "daily";

struct DailyNote {
  std::string date;  // the UTC day whose seed the run started on
  std::uint64_t seed = 0;
  bool ended = false;  // the run is over
  bool settled = false;  // the server kept it or refused it for good
  std::string name;      // the player's name when the run ended, for sending it again
};

// The note in a daily folder; none when there is none or it is unreadable.
std::optional<DailyNote> ReadDailyNote(const std::filesystem::path& folder);
bool WriteDailyNote(const std::filesystem::path& folder, const DailyNote& note);

struct RunSittings {
  std::vector<std::string> recordings;  // each sitting's recording, in order
  std::uint64_t seed = 0;               // the seed the run started on
};

// The sittings of the run now in save_dir: from the newest recording that
// started a new run to the newest of all. None when no kept one did (the
// first may have gone with the oldest recordings).
std::optional<RunSittings> RunRecordings(const std::filesystem::path& save_dir);

// The player's key for the records' server, made once and kept in `file`
// (readable by its owner alone); "" when it cannot be kept.
std::string PlayerKey(const std::filesystem::path& file);

}  // namespace zemra
