// A finished journey proven by replaying it: every sitting's recording is
// played again with the core in this process, and what a board shows of the
// journey comes from that replay alone, never from what the sender says.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zemra {

struct JourneyLimits {
  std::size_t max_inputs = 200000;            // all sittings together
  std::chrono::milliseconds max_time{30000};  // the replay's own time, not the wait for the core
};

struct JourneyResult {
  bool cleared = false;  // it ended at the ending, not at a game over
  int depth = 0;         // the deepest floor the run stood on
  int inputs = 0;        // inputs replayed, all sittings together
  int sittings = 0;
  std::uint32_t wall_seconds = 0;  // as the recordings say: the one figure the replay cannot prove
  std::uint64_t seed = 0;          // the first sitting's, the day's
  int end_depth = 0;               // the floor it ended on
  int battles = 0;                 // battles fought, as the run counts them
};

// The journey's figures, or (with none) why it is refused: one line in English.
struct JourneyCheck {
  std::optional<JourneyResult> result;
  std::string reason;
};

// Replays the recordings in order, each on a scratch save folder of its own,
// with the content (the story file) found in content_roots. A journey holds
// when every recording reads and fits that content, uses no development aid
// (queued rolls, chapters), every screen digest holds, the first sitting
// starts a new run on day_seed, each later one starts from exactly the save
// the one before it left, and only the last ends the run (the player dead, or
// the ending reached); it is refused past limits.max_inputs inputs or
// limits.max_time of replay.
//
// The core keeps its run (and the language) in state shared by the whole
// process, so one replay runs at a time: calls from several threads are safe
// and wait for each other. To verify journeys side by side, use processes.
// The scratch folders are made under TMPDIR, and a replayed save is synced to
// disk as a player's is: a TMPDIR on tmpfs spares the replay that wait.
JourneyCheck CheckJourney(const std::vector<std::string>& recordings, std::uint64_t day_seed,
                          const std::vector<std::filesystem::path>& content_roots, const JourneyLimits& limits = {});

}  // namespace zemra
