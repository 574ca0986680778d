// Where the server keeps the daily seeds, the players and their journeys:
// one interface, kept in SQLite on one machine or PostgreSQL for several.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/utc_date.h"

namespace zemra {

// The database cannot answer now (locked, gone, full): the request may be
// sent again later, and nothing of it was kept.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A journey the replay proved, to be kept with its player.
struct JourneyToKeep {
  UtcDate date;
  std::string name;
  std::string key_hash;  // the key itself is never kept
  bool cleared = false;
  int depth = 0;
  int inputs = 0;
  int sittings = 0;
  std::vector<std::string> recordings;
};

struct KeptJourney {
  std::int64_t id = 0;
  bool ranked = false;
  int place = 0;  // where it stands among the day's ranked journeys (where it would, when not ranked)
};

struct BoardEntry {
  std::int64_t id = 0;
  std::string name;
  std::optional<int> place;  // ranked journeys only
  bool cleared = false;
  int depth = 0;
  int inputs = 0;
  bool ranked = false;
};

struct BoardPage {
  std::vector<BoardEntry> entries;
  std::int64_t total = 0;
};

// A good random 64-bit seed for a day that has none yet.
using SeedSource = std::function<std::uint64_t()>;

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // The day's seed, drawn from the source and kept when first asked for;
  // every later call, from any server, answers the same.
  virtual std::uint64_t DailySeed(UtcDate date, const SeedSource& draw) = 0;
  // The day's seed when one was drawn.
  virtual std::optional<std::uint64_t> KnownSeed(UtcDate date) = 0;
  // Keeps the journey in one transaction: the first one a key sends for a
  // day is ranked, later ones are kept unranked.
  virtual KeptJourney Keep(const JourneyToKeep& journey) = 0;
  // The day's journeys, cleared first, then deeper, then fewer inputs, then
  // earlier: `count` of them from the `first` (0 the top), and how many the day holds.
  virtual BoardPage Board(UtcDate date, std::int64_t first, std::int64_t count) = 0;
  // A journey's recordings; none when no journey has that id.
  virtual std::optional<std::vector<std::string>> Recordings(std::int64_t id) = 0;
};

// Opens the store --db names (a postgresql:// or postgres:// address, else a
// SQLite file), creating or migrating its schema. Throws StoreUnavailable
// with the reason when it cannot be opened.
std::unique_ptr<RecordStore> OpenRecordStore(const std::string& db);

}  // namespace zemra
