// A submission's body read before anything in it is used: its shape, its
// size, and the name by the game's own rule.
#include "journey/journey_submission.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zemra {
namespace {

using nlohmann::json;

// Builds a body holding the three fields a submission has. Passing a number, null or a plain
// string lets a case put a field of the wrong type in place.
std::string Body(const json& name, const json& key, const json& recordings) {
  return json{{"name", name}, {"key", key}, {"recordings", recordings}}.dump();
}

// The name comes back in the form the save holds: the test expects 〜 to come out as ～ and ¥ as a
// backslash, while the key and the recordings pass unchanged.
TEST(JourneySubmissionTest, AWellFormedBodyGivesItsFieldsWithTheNameAsTheSaveHoldsIt) {
  const SubmissionRead read = ReadSubmission(Body("霧葉〜¥", "k3y", {"one", "two"}));
  ASSERT_TRUE(read.submission) << read.reason;
  EXPECT_EQ(read.submission->name, "霧葉～\\");
  EXPECT_EQ(read.submission->key, "k3y");
  EXPECT_EQ(read.submission->recordings, (std::vector<std::string>{"one", "two"}));
  // Sixteen ASCII letters are exactly at the limit and pass; the seventeen-letter case below is
  // refused.
  EXPECT_TRUE(ReadSubmission(Body("ABCDEFGHIJKLMNOP", "k", {"r"})).submission) << "16 bytes is the name's limit";
}

// Limits lowered to 1024 bytes and 2 recordings let small bodies go over them. Each case passes
// when its reason appears somewhere in the reason returned.
TEST(JourneySubmissionTest, ABadBodyIsRefusedWithItsReason) {
  SubmissionLimits small;
  small.max_body_bytes = 1024;
  small.max_recordings = 2;
  const std::string long_key(300, 'k');
  struct Case {
    std::string body;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"{\"name\": ", "not JSON"},
      {"", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"key": "k", "recordings": ["r"]})", "\"name\" is missing"},
      {Body(7, "k", {"r"}), "\"name\" is missing or not a string"},
      {Body("n", nullptr, {"r"}), "\"key\" is missing or not a string"},
      {Body("n", "k", "r"), "\"recordings\" is missing or not an array"},
      {Body("n", "k", {"r", 3}), "a recording is not a string"},
      {Body("n", "k", json::array()), "no recordings"},
      {Body("n", "k", {"r", "r", "r"}), "it holds 3 recordings; the limit is 2"},
      {Body("n", "k", {std::string(2000, 'r')}), "the body is 2040 bytes; the limit is 1024"},
      {Body("", "k", {"r"}), "the name is empty"},
      {Body("ABCDEFGHIJKLMNOPQ", "k", {"r"}), "longer than the game's 16 bytes"},
      {Body("剣聖😀", "k", {"r"}), "cannot carve (😀)"},
      {Body("a\nb", "k", {"r"}), "control character"},
      {Body("n", "", {"r"}), "the key is empty"},
      {Body("n", long_key, {"r"}), "the key is longer than 256 bytes"},
  };
  // The body limit counts the whole dumped text. The library writes the keys sorted, so 11 bytes
  // for the key, 11 for the name, 14 for the array's opening, 1 quote, 2000 r's and 3 closing
  // bytes make 2040.
  for (const Case& c : cases) {
    const SubmissionRead read = ReadSubmission(c.body, small);
    EXPECT_FALSE(read.submission) << c.body;
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.body << " -> " << read.reason;
  }
}

}  // namespace
}  // namespace zemra
