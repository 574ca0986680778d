// The seam filled with the journey library: its reader and its replay.
#include "server/replay_verifier.h"

#include "journey/journey_check.h"
#include "journey/journey_submission.h"
#include "record/recording.h"

namespace zemra {
namespace {

// Adapts the journey library to the JourneyVerifier seam. Each method turns the library's result
// into the seam's types and passes the library's reason through when it refuses.
class ReplayVerifier final : public JourneyVerifier {
 public:
  // The roots are kept for every Prove call, so one verifier replays against the same content for
  // its whole life.
  explicit ReplayVerifier(std::vector<std::filesystem::path> content_roots) : content_roots_(std::move(content_roots)) {}

  // A submission the reader refuses becomes no journey with the reader's reason. An accepted one
  // is moved field by field into SubmittedJourney with an empty reason.
  SubmissionReading Read(std::string_view body) const override {
    SubmissionRead read = ReadSubmission(body);
    if (!read.submission) return {std::nullopt, std::move(read.reason)};
    return {SubmittedJourney{std::move(read.submission->name), std::move(read.submission->key),
                             std::move(read.submission->recordings)},
            {}};
  }

  // Only the first recording's header is read, giving the caller a seed to compare with the day's.
  // Empty recordings, or a first recording that cannot be read, give none.
  std::optional<std::uint64_t> StartingSeed(const std::vector<std::string>& recordings) const override {
    if (recordings.empty()) return std::nullopt;
    const RecordingRead read = ReadRecording(recordings.front());
    if (!read.recording) return std::nullopt;
    return read.recording->header.seed;
  }

  // Replays every recording from day_seed with the content under content_roots_. A failed check
  // yields no proof with the check's reason; a passed one copies its four figures.
  JourneyProof Prove(const std::vector<std::string>& recordings, std::uint64_t day_seed) const override {
    const JourneyCheck check = CheckJourney(recordings, day_seed, content_roots_);
    if (!check.result) return {std::nullopt, check.reason};
    return {ProvenJourney{.cleared = check.result->cleared,
                          .depth = check.result->depth,
                          .inputs = check.result->inputs,
                          .sittings = check.result->sittings},
            {}};
  }

 private:
  std::vector<std::filesystem::path> content_roots_;
};

}  // namespace

// The roots are moved in, so the caller's vector is left empty.
std::unique_ptr<JourneyVerifier> MakeReplayVerifier(std::vector<std::filesystem::path> content_roots) {
  return std::make_unique<ReplayVerifier>(std::move(content_roots));
}

}  // namespace zemra
