// A finished journey as a front end sends it: the player's name and secret
// key and the recordings of its sittings, read from the body of a request.
// Only the shape is checked here; the recordings are proven by CheckJourney.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemra {

struct SubmissionLimits {
  std::size_t max_body_bytes = 512 * 1024;
  std::size_t max_recordings = 64;
  std::size_t max_key_bytes = 256;
};

struct Submission {
  std::string name;  // checked as the game checks a player's name, as the save file would give it back
  std::string key;   // the front end's secret, not empty
  std::vector<std::string> recordings;  // the .zrec texts, the first sitting first
};

// The submission, or (with none) why the body is refused.
struct SubmissionRead {
  std::optional<Submission> submission;
  std::string reason;  // one line in English for the JSON answer
};

// Reads {"name": …, "key": …, "recordings": ["…", …]}; other fields are
// ignored. Safe to call from several threads at once.
SubmissionRead ReadSubmission(std::string_view body, const SubmissionLimits& limits = {});

}  // namespace zemra
