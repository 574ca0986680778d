// zemra6-server with a stand-in for the replay, so the HTTP, the limits and
// both databases are tested apart from the core. A stand-in recording is one
// line: "stand-in seed=N depth=D inputs=I cleared=0|1"; anything else is
// refused as damaged, a first sitting on another seed as not the day's.
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "server/server_program.h"

namespace {

struct StandInFigures {
  std::uint64_t seed = 0;
  int depth = 0;
  int inputs = 0;
  int cleared = 0;
};

std::optional<StandInFigures> ReadStandIn(const std::string& text) {
  StandInFigures figures;
  unsigned long long seed = 0;
  int used = 0;
  if (std::sscanf(text.c_str(), "stand-in seed=%llu depth=%d inputs=%d cleared=%d%n", &seed, &figures.depth,
                  &figures.inputs, &figures.cleared, &used) != 4 ||
      static_cast<std::size_t>(used) != text.size()) {
    return std::nullopt;
  }
  figures.seed = seed;
  return figures;
}

// Read checks the body's shape, StartingSeed reads only the first recording, and Prove parses
// every recording and takes its figures from the last.
class StandInVerifier final : public zemra::JourneyVerifier {
 public:
  zemra::SubmissionReading Read(std::string_view body) const override {
    // With exceptions off, text that is not JSON parses to a discarded value, which is not an
    // object and is refused by the next line.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return {std::nullopt, "the body is not a JSON object"};
    const auto name = json.find("name");
    const auto key = json.find("key");
    const auto recordings = json.find("recordings");
    // The size is counted in bytes of the UTF-8 text, so 16 allows fewer kana: クロス already takes
    // 9.
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty() || name->get<std::string>().size() > 16) {
      return {std::nullopt, "the name is missing or too long"};
    }
    if (key == json.end() || !key->is_string() || key->get<std::string>().empty()) return {std::nullopt, "the key is missing"};
    // An empty list is refused here.
    if (recordings == json.end() || !recordings->is_array() || recordings->empty()) {
      return {std::nullopt, "the recordings are missing"};
    }
    zemra::SubmittedJourney journey{name->get<std::string>(), key->get<std::string>(), {}};
    for (const auto& recording : *recordings) {
      if (!recording.is_string()) return {std::nullopt, "a recording is not text"};
      journey.recordings.push_back(recording.get<std::string>());
    }
    return {std::move(journey), {}};
  }

  // at(0) throws std::out_of_range on an empty list; a first recording that does not parse gives
  // no seed.
  std::optional<std::uint64_t> StartingSeed(const std::vector<std::string>& recordings) const override {
    const auto first = ReadStandIn(recordings.at(0));
    if (!first) return std::nullopt;
    return first->seed;
  }

  // Every recording must parse before the seed is checked, so a damaged journey is reported as
  // damaged even when it also starts on another seed; two recordings ending in "depth=5 inputs=40
  // cleared=0" prove depth 5, 40 inputs, not cleared and 2 sittings.
  zemra::JourneyProof Prove(const std::vector<std::string>& recordings, std::uint64_t day_seed) const override {
    std::optional<StandInFigures> last;
    for (const std::string& recording : recordings) {
      last = ReadStandIn(recording);
      if (!last) return {std::nullopt, "a recording is damaged"};
    }
    if (ReadStandIn(recordings.front())->seed != day_seed) return {std::nullopt, "the journey does not start on the day's seed"};
    return {zemra::ProvenJourney{.cleared = last->cleared != 0,
                                 .depth = last->depth,
                                 .inputs = last->inputs,
                                 .sittings = static_cast<int>(recordings.size())},
            {}};
  }
};

}  // namespace

int main(int argc, char** argv) {
  return zemra::RunServerProgram(argc, argv, [] { return std::make_unique<StandInVerifier>(); });
}
