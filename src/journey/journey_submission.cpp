// The body is checked whole before anything in it is used: its size first,
// so a body past the limit is never parsed.
#include "journey/journey_submission.h"

#include <nlohmann/json.hpp>

#include "game/title.h"

namespace zemra {
namespace {

using nlohmann::json;

SubmissionRead Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // The cast keeps bytes of 0x80 and above (the bytes of multibyte UTF-8 characters) out of the
    // first test, which a signed char would read as negative; only 0x00 to 0x1F and 0x7F count.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// The game's own rule for the name (what the save file holds), said in
// English; a board shows names on one line, so control characters, which no
// name field types, are refused too.
std::string NameProblem(const std::string& name, std::string& held) {
  HeldName check = HoldName(name);
  switch (check.fault) {
    case NameFault::kNone:
      // The held name is the one tested, since that is what the board will show.
      if (HasControlCharacter(check.name)) return "the name holds a control character";
      held = std::move(check.name);
      return "";
    case NameFault::kEmpty:
      return "the name is empty";
    case NameFault::kUnheldCharacter:
      if (check.unheld) return "the name holds a character the game cannot carve (" + *check.unheld + ")";
      return "the name is not text the game can carve";
    case NameFault::kTooLong:
      return "the name is longer than the game's " + std::to_string(kNameLimit) + " bytes";
  }
  // Reached only for a fault value outside the four listed.
  return "the name is not one the game can carve";
}

}  // namespace

SubmissionRead ReadSubmission(std::string_view body, const SubmissionLimits& limits) {
  // Tested before parsing, so an oversized body is refused at the cost of one comparison.
  if (body.size() > limits.max_body_bytes) {
    return Refused("the body is " + std::to_string(body.size()) + " bytes; the limit is " +
                   std::to_string(limits.max_body_bytes));
  }
  // With exceptions off, malformed JSON gives a discarded value instead of throwing, which the
  // next line turns into a refusal.
  const json object = json::parse(body, nullptr, false);
  if (object.is_discarded()) return Refused("the body is not JSON");
  if (!object.is_object()) return Refused("the body is not a JSON object");
  const auto name = object.find("name");
  const auto key = object.find("key");
  const auto recordings = object.find("recordings");
  if (name == object.end() || !name->is_string()) return Refused("\"name\" is missing or not a string");
  if (key == object.end() || !key->is_string()) return Refused("\"key\" is missing or not a string");
  if (recordings == object.end() || !recordings->is_array()) {
    return Refused("\"recordings\" is missing or not an array");
  }

  Submission submission;
  // The name is checked before the key, so a body with both wrong is refused for its name.
  if (const std::string problem = NameProblem(name->get<std::string>(), submission.name); !problem.empty()) {
    return Refused(problem);
  }
  submission.key = key->get<std::string>();
  if (submission.key.empty()) return Refused("the key is empty");
  if (submission.key.size() > limits.max_key_bytes) {
    return Refused("the key is longer than " + std::to_string(limits.max_key_bytes) + " bytes");
  }
  if (recordings->empty()) return Refused("it holds no recordings");
  if (recordings->size() > limits.max_recordings) {
    return Refused("it holds " + std::to_string(recordings->size()) + " recordings; the limit is " +
                   std::to_string(limits.max_recordings));
  }
  // The first element that is not a string refuses the whole body; the strings before it are
  // dropped with the unfinished submission.
  for (const json& recording : *recordings) {
    if (!recording.is_string()) return Refused("a recording is not a string");
    submission.recordings.push_back(recording.get<std::string>());
  }
  return {std::move(submission), ""};
}

}  // namespace zemra
