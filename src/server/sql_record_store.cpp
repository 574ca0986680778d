// The schema and queries of the record store, for SQLite and PostgreSQL alike.
#include "server/sql_record_store.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace zemra {
namespace {

// Each version's statements, applied in order to a database at an older
// version; "{id}" is the database's own increasing id column. Booleans are
// 0 or 1 so the one text of a query serves both databases.
struct Migration {
  // The schema_version this migration brings the database to. Versions must rise through the list,
  // because Migrate takes the last entry as the newest.
  int version;
  // Run in order, inside the same transaction as the version update.
  std::vector<const char*> statements;
};

// Built once on first use. Migrate applies, in list order, every version above the one stored.
const std::vector<Migration>& Migrations() {
  static const std::vector<Migration> migrations{
      {1,
       {"CREATE TABLE daily_seeds (date TEXT PRIMARY KEY, seed TEXT NOT NULL, drawn_at TEXT NOT NULL)",
        "CREATE TABLE players (id {id}, key_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL)",
        "CREATE TABLE journeys (id {id}, date TEXT NOT NULL, player BIGINT NOT NULL REFERENCES players (id),"
        " ranked INTEGER NOT NULL, cleared INTEGER NOT NULL, depth INTEGER NOT NULL, inputs INTEGER NOT NULL,"
        " sittings INTEGER NOT NULL, recordings TEXT NOT NULL, received TEXT NOT NULL)",
        // One ranked journey a player a day, held by the database even when
        // two servers keep the same key's journeys at once.
        "CREATE UNIQUE INDEX journeys_one_ranked ON journeys (date, player) WHERE ranked = 1",
        "CREATE INDEX journeys_board ON journeys (date, cleared DESC, depth DESC, inputs, id)"}},
  };
  return migrations;
}

// Each pass searches again from the start, so the replacement text must not itself contain "{id}".
std::string WithIdColumn(std::string statement, const std::string& id_column) {
  for (std::size_t at; (at = statement.find("{id}")) != std::string::npos;) statement.replace(at, 4, id_column);
  return statement;
}

// Reads a text column as a number. A null column, or text that does not parse, leaves 0, so
// counts, ids and flags read as 0 then. Seeds use uint64_t because a full 64-bit seed does not fit
// the default int64_t.
template <class T = std::int64_t>
T Number(const std::optional<std::string>& text) {
  T value = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

// The day as FormatUtcDate writes it, then T, the UTC time to the millisecond, and Z. For example,
// 3,723,456 ms after midnight gives T01:02:03.456Z.
std::string Now() {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::hh_mm_ss time{now - day};
  char text[40];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d.%03dZ", FormatUtcDate(UtcDate{day}).c_str(),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
  return text;
}

// The ranked journeys of the day that stand before one of these figures:
// cleared first, then deeper, then fewer inputs, then earlier (a lower id).
constexpr char kBetterRanked[] =
    "SELECT COUNT(*) FROM journeys WHERE date = $1 AND ranked = 1 AND (cleared > $2 OR (cleared = $2 AND"
    " (depth > $3 OR (depth = $3 AND (inputs < $4 OR (inputs = $4 AND id < $5))))))";

// Every method does its work inside one Transact call and writes results into locals captured by
// reference. A transaction that is run again therefore overwrites what an earlier try left instead
// of adding to it.
class SqlRecordStore final : public RecordStore {
 public:
  // The constructor migrates, so an existing store always has the current schema. A newer schema
  // throws StoreUnavailable out of construction.
  explicit SqlRecordStore(std::unique_ptr<SqlDatabase> database) : database_(std::move(database)) { Migrate(); }

  // A read transaction comes first, and a seed is drawn only when the day has none. The draw
  // happens outside the write transaction, so a retried transaction reuses the same drawn value.
  // The insert is ignored on conflict and the kept seed is read back, so two servers racing both
  // return the first one written.
  std::uint64_t DailySeed(UtcDate date, const SeedSource& draw) override {
    if (const auto known = KnownSeed(date)) return *known;
    std::uint64_t seed = 0;
    const std::string drawn = std::to_string(draw());
    database_->Transact(Access::kWrite, [&](SqlSession& session) {
      // Another server may draw the same day at the same moment: the first kept wins.
      session.Query("INSERT INTO daily_seeds (date, seed, drawn_at) VALUES ($1, $2, $3) ON CONFLICT (date) DO NOTHING",
                    {FormatUtcDate(date), drawn, Now()});
      const auto rows = session.Query("SELECT seed FROM daily_seeds WHERE date = $1", {FormatUtcDate(date)});
      // The row exists here because either this insert or an earlier one made it. The seed is
      // stored as decimal text in a TEXT column.
      seed = Number<std::uint64_t>(rows.at(0).at(0));
    });
    return seed;
  }

  std::optional<std::uint64_t> KnownSeed(UtcDate date) override {
    std::optional<std::uint64_t> seed;
    database_->Transact(Access::kRead, [&](SqlSession& session) {
      const auto rows = session.Query("SELECT seed FROM daily_seeds WHERE date = $1", {FormatUtcDate(date)});
      if (!rows.empty()) seed = Number<std::uint64_t>(rows[0].at(0));
    });
    return seed;
  }

  // Four steps in one write transaction. First the player is upserted by key hash, with a new name
  // replacing the old. Then the player's ranked journeys that day are counted, and the journey is
  // inserted ranked only when that count is 0. Last, the ranked journeys ahead of it give its
  // place. The unique partial index holds the one-ranked rule even when two transactions both
  // count 0.
  KeptJourney Keep(const JourneyToKeep& journey) override {
    KeptJourney kept;
    const std::string date = FormatUtcDate(journey.date);
    // The recordings are stored as one JSON array of strings, which Recordings parses back.
    const std::string recordings = nlohmann::json(journey.recordings).dump();
    database_->Transact(Access::kWrite, [&](SqlSession& session) {
      const auto player = session.Query(
          "INSERT INTO players (key_hash, name) VALUES ($1, $2) ON CONFLICT (key_hash) DO UPDATE SET name = excluded.name"
          " RETURNING id",
          {journey.key_hash, journey.name});
      const std::string player_id = player.at(0).at(0).value_or("");
      const auto earlier = session.Query("SELECT COUNT(*) FROM journeys WHERE date = $1 AND player = $2 AND ranked = 1",
                                         {date, player_id});
      kept.ranked = Number(earlier.at(0).at(0)) == 0;
      const auto id = session.Query(
          "INSERT INTO journeys (date, player, ranked, cleared, depth, inputs, sittings, recordings, received)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
          {date, player_id, kept.ranked ? "1" : "0", journey.cleared ? "1" : "0", std::to_string(journey.depth),
           std::to_string(journey.inputs), std::to_string(journey.sittings), recordings, Now()});
      kept.id = Number(id.at(0).at(0));
      const auto better = session.Query(kBetterRanked, {date, journey.cleared ? "1" : "0", std::to_string(journey.depth),
                                                        std::to_string(journey.inputs), std::to_string(kept.id)});
      // Only ranked journeys are counted, so an unranked journey's place is where it would stand.
      // Example: two ranked journeys are cleared at depth 5 with 100 and 120 inputs. A new one
      // cleared at depth 5 with 110 inputs has one ahead of it and gets place 2.
      kept.place = static_cast<int>(Number(better.at(0).at(0))) + 1;
    });
    return kept;
  }

  // The order matches kBetterRanked. The window sum runs over the day's rows before LIMIT and
  // OFFSET apply, so places stay the same on every page. Example: rows ranked 1, 0, 1 give sums 1,
  // 1, 2, so the third row is place 2.
  BoardPage Board(UtcDate date, std::int64_t first, std::int64_t count) override {
    BoardPage page;
    database_->Transact(Access::kRead, [&](SqlSession& session) {
      // Cleared because Transact may run the work again, and an earlier try's entries must not
      // stay.
      page.entries.clear();
      // A ranked journey's place is the ranked journeys up to it in the
      // board's order, counted over the whole day whatever page is asked.
      const auto rows = session.Query(
          "SELECT j.id, p.name, j.cleared, j.depth, j.inputs, j.ranked,"
          " SUM(j.ranked) OVER (ORDER BY j.cleared DESC, j.depth DESC, j.inputs ASC, j.id ASC ROWS UNBOUNDED PRECEDING)"
          " FROM journeys j JOIN players p ON p.id = j.player WHERE j.date = $1"
          " ORDER BY j.cleared DESC, j.depth DESC, j.inputs ASC, j.id ASC LIMIT $2 OFFSET $3",
          {FormatUtcDate(date), std::to_string(count), std::to_string(first)});
      for (const SqlRow& row : rows) {
        BoardEntry entry{.id = Number(row.at(0)),
                         .name = row.at(1).value_or(""),
                         .place = std::nullopt,
                         .cleared = Number(row.at(2)) != 0,
                         .depth = static_cast<int>(Number(row.at(3))),
                         .inputs = static_cast<int>(Number(row.at(4))),
                         .ranked = Number(row.at(5)) != 0};
        // Column 6 is the running sum of ranked rows; unranked rows get no place.
        if (entry.ranked) entry.place = static_cast<int>(Number(row.at(6)));
        page.entries.push_back(std::move(entry));
      }
      // The total counts ranked and unranked journeys alike, so it can exceed the highest place.
      page.total = Number(session.Query("SELECT COUNT(*) FROM journeys WHERE date = $1", {FormatUtcDate(date)}).at(0).at(0));
    });
    return page;
  }

  std::optional<std::vector<std::string>> Recordings(std::int64_t id) override {
    std::optional<std::vector<std::string>> recordings;
    database_->Transact(Access::kRead, [&](SqlSession& session) {
      const auto rows = session.Query("SELECT recordings FROM journeys WHERE id = $1", {std::to_string(id)});
      // A null column reads as an empty list. Text that is not a JSON array of strings throws out
      // of the transaction.
      if (!rows.empty()) recordings = nlohmann::json::parse(rows[0].at(0).value_or("[]")).get<std::vector<std::string>>();
    });
    return recordings;
  }

 private:
  // The lock statement, when the database has one, runs first so another server's migration waits.
  // On a new table MAX gives null, which Number reads as 0, so every migration runs.
  void Migrate() {
    database_->Transact(Access::kWrite, [&](SqlSession& session) {
      if (const std::string lock = database_->SchemaLock(); !lock.empty()) session.Query(lock);
      session.Query("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
      const auto rows = session.Query("SELECT MAX(version) FROM schema_version");
      const std::int64_t version = rows.empty() ? 0 : Number(rows[0].at(0));
      // A schema newer than this list is refused rather than queried with statements that may not
      // fit it.
      if (version > Migrations().back().version) {
        throw StoreUnavailable("the database's schema is version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(Migrations().back().version));
      }
      for (const Migration& migration : Migrations()) {
        if (migration.version <= version) continue;
        for (const char* statement : migration.statements) session.Query(WithIdColumn(statement, database_->IdColumn()));
        // The table keeps a single row, replaced after each migration. Because all of it is in one
        // transaction, a failure keeps the old version and none of the new statements.
        session.Query("DELETE FROM schema_version");
        session.Query("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(migration.version)});
      }
    });
  }

  std::unique_ptr<SqlDatabase> database_;
};

}  // namespace

// The database is moved in, and the store owns it from then on.
std::unique_ptr<RecordStore> MakeSqlRecordStore(std::unique_ptr<SqlDatabase> database) {
  return std::make_unique<SqlRecordStore>(std::move(database));
}

}  // namespace zemra
