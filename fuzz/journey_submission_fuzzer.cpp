// Fuzzes the reader of a journey's submission: any bytes are read as the
// body of a request, with limits small enough that both sides of each are
// reached. Any crash, hang or sanitizer report is a fault; a refusal is the
// expected answer to most inputs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "journey/journey_submission.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  zemra::SubmissionLimits limits;
  limits.max_body_bytes = 4096;
  limits.max_recordings = 4;
  limits.max_key_bytes = 32;
  const zemra::SubmissionRead read = zemra::ReadSubmission(body, limits);
  if (read.submission && (read.submission->recordings.empty() || read.submission->key.empty())) __builtin_trap();
  return 0;
}
