// Each route answers JSON. What a client sends can earn only a 4xx; the
// database's faults are 503, and nothing of the request is kept then.
#include "server/api_routes.h"

#include <httplib.h>

#include <charconv>
#include <limits>
#include <mutex>
#include <memory>
#include <random>
#include <semaphore>

#include <nlohmann/json.hpp>

#include "record/sha256.h"
#include "server/held_slot.h"
#include "server/utc_date.h"

namespace zemra {
namespace {

using nlohmann::json;

// The status and the dumped JSON go out together as application/json.
void Answer(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// Every refusal carries ErrorBody's {"error": reason}, so failed routes share one shape.
void Refuse(httplib::Response& res, int status, const std::string& reason) {
  res.status = status;
  res.set_content(ErrorBody(reason), "application/json");
}

// Runs a route, turning the database's faults into 503.
template <class Route>
void Guarded(httplib::Response& res, std::ostream& log, Route route) {
  // Only StoreUnavailable is caught here; any other exception leaves this function.
  try {
    route();
  } catch (const StoreUnavailable& fault) {
    // The mutex is static, so it is one for every route and thread, and lines from concurrent
    // faults do not interleave in log.
    static std::mutex log_mutex;
    {
      const std::lock_guard lock(log_mutex);
      log << "zemra6-server: " << fault.what() << std::endl;
    }
    res.set_header("Retry-After", "5");
    // This replaces any status and body the route had set before the fault was thrown.
    Refuse(res, 503, "the records cannot be reached just now; try again shortly");
  }
}

// Two draws of the system's random source, never the clock: a seed nobody
// can foretell before its day.
std::uint64_t DrawSeed() {
  std::random_device source;
  // The first draw is shifted into the upper half and the second is XORed into the lower.
  return (static_cast<std::uint64_t>(source()) << 32) ^ static_cast<std::uint64_t>(source());
}

// The replay proves one journey at a time in a process; past this many
// journeys waiting for it, the next is turned away at once with 503 rather
// than holding a worker the boards need.
constexpr std::ptrdiff_t kJourneysWaiting = 8;
using ProvingSlots = std::counting_semaphore<kJourneysWaiting>;

// The UTC day at the moment of the call.
UtcDate Today() { return UtcDateAt(std::chrono::system_clock::now()); }

// A date a client asked for: a day already begun, or the refusal.
std::optional<UtcDate> AskedDate(const std::string& text, httplib::Response& res) {
  const auto date = ParseUtcDate(text);
  if (!date) {
    Refuse(res, 400, "a date is written YYYY-MM-DD, as 2026-12-11");
    return std::nullopt;
  }
  // Comparison is by whole days: today passes, and tomorrow is refused with 404.
  if (std::chrono::sys_days{*date} > std::chrono::sys_days{Today()}) {
    Refuse(res, 404, "that day has not begun yet");
    return std::nullopt;
  }
  return date;
}

// ?first=N&count=M of a board: the top 100 when not asked, 1000 at most.
constexpr std::int64_t kBoardPage = 100;
constexpr std::int64_t kLargestBoardPage = 1000;
constexpr std::int64_t kLargestFirst = 1'000'000'000;

// Accepts only a full run of digits within 0 to largest: "12" gives 12, "007" gives 7, while "",
// "12x", "+5", "-3" and a value past int64 all give none.
std::optional<std::int64_t> Whole(const std::string& text, std::int64_t largest) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > largest) {
    return std::nullopt;
  }
  return value;
}

// The 64-bit seed goes out as a decimal string, so a reader that parses JSON numbers as doubles
// still gets every digit.
json DailyBody(UtcDate date, std::uint64_t seed) { return {{"date", FormatUtcDate(date)}, {"seed", std::to_string(seed)}}; }

}  // namespace

std::string ErrorBody(const std::string& reason) { return json{{"error", reason}}.dump(); }

// store, verifier and log are captured by reference, so they must outlive the server's handling of
// requests.
void AddApiRoutes(httplib::Server& server, RecordStore& store, const JourneyVerifier& verifier, std::ostream& log) {
  server.Get("/api/daily", [&store, &log](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, log, [&] {
      UtcDate date = Today();
      if (req.has_param("date")) {
        const auto asked = AskedDate(req.get_param_value("date"), res);
        if (!asked) return;
        date = *asked;
      }
      // DrawSeed is passed to the store, not called here.
      Answer(res, 200, DailyBody(date, store.DailySeed(date, DrawSeed)));
    });
  });

  // A single semaphore is shared through the shared_ptr by every copy of the journeys handler, so
  // it lives as long as that route does.
  auto proving = std::make_shared<ProvingSlots>(kJourneysWaiting);
  server.Post("/api/journeys", [&store, &verifier, &log, proving](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, log, [&] {
      // The body is read before a slot is sought, so a malformed one is refused with 400 whether
      // or not the server is busy.
      const SubmissionReading reading = verifier.Read(req.body);
      if (!reading.submission) return Refuse(res, 400, reading.reason);
      // try_acquire never blocks; a slot taken is released when slot leaves scope, on any return
      // or throw.
      const HeldSlot slot(*proving, proving->try_acquire());
      if (!slot.Held()) {
        res.set_header("Retry-After", "5");
        return Refuse(res, 503, "the server is busy proving other journeys; send it again shortly");
      }
      const SubmittedJourney& submitted = *reading.submission;
      // The journey is today's, or yesterday's when its first sitting began
      // on yesterday's seed: a journey played over midnight still counts.
      UtcDate date = Today();
      // Example: a journey begun at 23:50 UTC on that day's seed and sent at 00:10 starts from
      // what is now yesterday's known seed, so date and seed move back one day. When no starting
      // seed can be read, or it matches neither day, today's seed stands and Prove decides.
      std::uint64_t seed = store.DailySeed(date, DrawSeed);
      if (const auto start = verifier.StartingSeed(submitted.recordings); start && *start != seed) {
        const UtcDate yesterday = DayBefore(date);
        if (const auto known = store.KnownSeed(yesterday); known && *known == *start) {
          date = yesterday;
          seed = *known;
        }
      }
      const JourneyProof proof = verifier.Prove(submitted.recordings, seed);
      // 422 means the body was well formed but the replay did not prove the journey.
      if (!proof.journey) return Refuse(res, 422, proof.reason);
      const KeptJourney kept = store.Keep({.date = date,
                                           .name = submitted.name,
                                           .key_hash = Sha256Hex(submitted.key),
                                           .cleared = proof.journey->cleared,
                                           .depth = proof.journey->depth,
                                           .inputs = proof.journey->inputs,
                                           .sittings = proof.journey->sittings,
                                           .recordings = submitted.recordings});
      Answer(res, 201,
             {{"id", kept.id}, {"place", kept.place}, {"ranked", kept.ranked}, {"date", FormatUtcDate(date)}});
    });
  });

  // The group matches any run without a slash, the empty one included, and AskedDate refuses that
  // with 400.
  server.Get(R"(/api/boards/([^/]*))", [&store, &log](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, log, [&] {
      const auto date = AskedDate(req.matches[1], res);
      if (!date) return;
      // A missing parameter takes its default, first 0 and count 100; one present but unreadable,
      // such as count=1001, is refused with 400.
      const auto first = req.has_param("first") ? Whole(req.get_param_value("first"), kLargestFirst) : std::optional<std::int64_t>{0};
      const auto count = req.has_param("count") ? Whole(req.get_param_value("count"), kLargestBoardPage) : std::optional<std::int64_t>{kBoardPage};
      if (!first || !count) {
        return Refuse(res, 400, "first is a whole number from 0, count one from 0 to " + std::to_string(kLargestBoardPage));
      }
      const BoardPage page = store.Board(*date, *first, *count);
      json entries = json::array();
      for (const BoardEntry& entry : page.entries) {
        entries.push_back({{"id", entry.id},
                           {"name", entry.name},
                           {"place", entry.place ? json(*entry.place) : json(nullptr)},
                           {"cleared", entry.cleared},
                           {"depth", entry.depth},
                           {"inputs", entry.inputs},
                           {"ranked", entry.ranked}});
      }
      Answer(res, 200, {{"date", FormatUtcDate(*date)}, {"entries", std::move(entries)}, {"total", page.total}});
    });
  });

  server.Get(R"(/api/journeys/([^/]*))", [&store, &log](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, log, [&] {
      const std::string text = req.matches[1];
      const auto id = Whole(text, std::numeric_limits<std::int64_t>::max());
      // Ids run from 1 to the largest int64; 0 is refused.
      if (!id || *id == 0) return Refuse(res, 400, "a journey's id is a whole number above 0");
      const auto recordings = store.Recordings(*id);
      if (!recordings) return Refuse(res, 404, "no journey has that id");
      Answer(res, 200, {{"id", *id}, {"recordings", *recordings}});
    });
  });
}

}  // namespace zemra
