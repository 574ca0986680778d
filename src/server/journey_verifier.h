// The seam between the server and the replay that proves a journey: the
// server reads and proves a submission only through this, so the HTTP and
// database paths can be tested with a stand-in that replays nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemra {

struct SubmittedJourney {
  std::string name;  // as the board shows it, checked as the game checks names
  std::string key;   // the player's secret; only its hash is kept
  std::vector<std::string> recordings;
};

struct SubmissionReading {
  std::optional<SubmittedJourney> submission;
  std::string reason;  // why the body is no submission
};

// What the replay found: the figures kept and ranked, never the client's word.
struct ProvenJourney {
  bool cleared = false;
  int depth = 0;
  int inputs = 0;
  int sittings = 0;
};

struct JourneyProof {
  std::optional<ProvenJourney> journey;
  std::string reason;  // why the recordings do not prove a journey
};

class JourneyVerifier {
 public:
  virtual ~JourneyVerifier() = default;
  // The body of POST /api/journeys read, within the body's limits.
  virtual SubmissionReading Read(std::string_view body) const = 0;
  // The seed the first sitting says it starts from, to find the day the
  // journey is for; none when it cannot be read.
  virtual std::optional<std::uint64_t> StartingSeed(const std::vector<std::string>& recordings) const = 0;
  // Replays the recordings against the day's seed.
  virtual JourneyProof Prove(const std::vector<std::string>& recordings, std::uint64_t day_seed) const = 0;
};

}  // namespace zemra
