// The records' server as a desktop program speaks to it: the day's seed, and
// a finished journey sent, each answered in one line of English.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zemra {

struct DailySeed {
  std::string date;  // YYYY-MM-DD, the UTC day
  std::uint64_t seed = 0;
};

struct DailyFetch {
  std::optional<DailySeed> day;
  std::string error;  // why there is none
};

// The seed the server at `server` (http://HOST:PORT) publishes for `date`
// ("" for today).
DailyFetch FetchDailySeed(const std::string& server, const std::string& date = "");

struct JourneySent {
  bool kept = false;     // the server proved and kept it
  bool refused = false;  // the server's last word on it: sending it again changes nothing
  std::string line;      // what happened, for the player
  long long place = 0;   // the journey's place on its day's board; 0 when not ranked
};

// Sends a journey's recordings under the player's name and key.
JourneySent SendJourney(const std::string& server, const std::string& name, const std::string& key,
                        const std::vector<std::string>& recordings);

}  // namespace zemra
