// Journeys played by zemra6-text at test time and proven again by replay:
// the whole journey holds with the replay's own figures, and each way of
// forging or cutting it is refused with its reason.
#include "journey/journey_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/translate.h"
#include "platform/temp_folder.h"
#include "record/base64.h"
#include "support/crafted_save.h"
#include "support/in_language.h"
#include "support/scripted_player.h"

namespace zemra {
namespace {

using testing::InLanguage;
using testing::ScriptedPlayer;

// Two sittings: the first on this seed saves in the field and stops, the
// second (on a seed of its own, as any later start) plays on to the game over.
constexpr int kDaySeed = 25;
constexpr int kLaterSeed = 1025;
// One sitting from the title to the game over.
constexpr int kShortSeed = 5;

// The one recording a sitting left in the folder, taken out so the next sitting's is alone there.
std::string TakeRecording(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir / "recordings")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(entry.path());
    return text.str();
  }
  return "";
}

int InputLines(const std::string& recording) {
  int count = 0;
  for (std::size_t at = 0; (at = recording.find("{\"input\":", at)) != std::string::npos; ++at) ++count;
  return count;
}

struct PlayedJourney {
  std::vector<std::string> recordings;
  nlohmann::json last_screen;
};

class JourneyCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const TempFolder dir;
    {
      ScriptedPlayer first(dir.Path(), kDaySeed, false);
      first.KeepSave();
      ASSERT_TRUE(first.Play(3000).saved_in_field);
    }
    journey_.recordings.push_back(TakeRecording(dir.Path()));
    {
      ScriptedPlayer second(dir.Path(), kLaterSeed, false);
      journey_.last_screen = nlohmann::json::parse(second.Play(3000).last_screen);
    }
    journey_.recordings.push_back(TakeRecording(dir.Path()));
    const TempFolder short_dir;
    {
      ScriptedPlayer alone(short_dir.Path(), kShortSeed, false);
      alone.Play(3000);
    }
    short_journey_.push_back(TakeRecording(short_dir.Path()));
  }

  static JourneyCheck Check(const std::vector<std::string>& recordings, std::uint64_t seed = kDaySeed,
                            const JourneyLimits& limits = {}) {
    return CheckJourney(recordings, seed, {std::filesystem::path{}, ZEMRA_SOURCE_DIR}, limits);
  }

  static inline PlayedJourney journey_;
  static inline std::vector<std::string> short_journey_;
};

TEST_F(JourneyCheckTest, AWholeJourneyHoldsWithTheReplaysOwnFigures) {
  const InLanguage japanese(Language::kJapanese);
  ASSERT_TRUE(journey_.last_screen["terminated"].get<bool>());
  const JourneyCheck check = Check(journey_.recordings);
  ASSERT_TRUE(check.result) << check.reason;
  const JourneyResult& r = *check.result;
  EXPECT_FALSE(r.cleared);
  EXPECT_EQ(r.seed, kDaySeed);
  EXPECT_EQ(r.sittings, 2);
  EXPECT_EQ(r.inputs, InputLines(journey_.recordings[0]) + InputLines(journey_.recordings[1]));
  EXPECT_EQ(r.end_depth, journey_.last_screen["run"]["depth"].get<int>());
  EXPECT_GE(r.depth, r.end_depth);
  EXPECT_EQ(r.battles, journey_.last_screen["run"]["battleCount"].get<int>());

  const JourneyCheck alone = Check(short_journey_, kShortSeed);
  ASSERT_TRUE(alone.result) << alone.reason;
  EXPECT_EQ(alone.result->sittings, 1);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The first digest after the header with its last hex digit changed.
std::string DigestChanged(std::string text) {
  const std::size_t at = text.find("{\"digest\":\"", text.find("{\"input\":")) + 11 + 15;
  text[at] = text[at] == '0' ? '1' : '0';
  return text;
}

// The save the header carries replaced by another the game loads.
std::string OtherSave(const std::string& text) {
  const std::size_t from = text.find("\"save\":\"") + 8;
  testing::CraftedRun run;
  run.depth = 3;
  const std::string save = EncodeBase64(EncodeSaveRecord(testing::CraftRun(run)).value_or(""));
  return text.substr(0, from) + save + text.substr(text.find('"', from));
}

TEST_F(JourneyCheckTest, AForgedOrUnfinishedJourneyIsRefusedWithItsReason) {
  const InLanguage japanese(Language::kJapanese);
  const std::string& first = journey_.recordings[0];
  const std::string& second = journey_.recordings[1];
  JourneyLimits few_inputs;
  few_inputs.max_inputs = 10;
  JourneyLimits no_time;
  no_time.max_time = std::chrono::milliseconds{-1};
  struct Case {
    const char* what;
    std::vector<std::string> recordings;
    std::uint64_t seed;
    JourneyLimits limits;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"one digest changed", {first, DigestChanged(second)}, kDaySeed, {}, "sitting 2: the screen differs"},
      {"another seed", journey_.recordings, kDaySeed + 1, {}, "not the day's seed 26"},
      {"a later sitting from another save", {first, OtherSave(second)}, kDaySeed, {}, "sitting 2: it starts from another save"},
      {"cut short", {first}, kDaySeed, {}, "the last sitting does not end the run"},
      {"the last sitting cut in a line", {first, second.substr(0, second.size() - 5)}, kDaySeed, {}, "sitting 2: the recording is cut short"},
      {"another format version", {Replaced(first, "\"version\":2", "\"version\":3")}, kDaySeed, {}, "format version 3"},
      {"over the input limit", journey_.recordings, kDaySeed, few_inputs, "more than 10 inputs"},
      {"over the time limit", journey_.recordings, kDaySeed, no_time, "time limit"},
      {"queued rolls", {Replaced(first, "{\"input\":", "{\"input\":\"rolls 1 1\"}\n{\"input\":"), second}, kDaySeed, {}, "development aid"},
      {"a later sitting first", {second, first}, kDaySeed, {}, "sitting 1: it continues a saved run"},
      {"a new run as a later sitting", {first, short_journey_[0]}, kDaySeed, {}, "sitting 2: it starts a new run"},
      {"a sitting after the run ended", {short_journey_[0], second}, kShortSeed, {}, "sitting 1: the run ended there"},
      {"not a recording", {"hello\n"}, kDaySeed, {}, "sitting 1: it is not a recording"},
      {"no recordings", {}, kDaySeed, {}, "no recordings"},
  };
  for (const Case& c : cases) {
    const JourneyCheck check = Check(c.recordings, c.seed, c.limits);
    EXPECT_FALSE(check.result) << c.what;
    EXPECT_NE(check.reason.find(c.reason), std::string::npos) << c.what << ": " << check.reason;
  }
}

// The core is shared by the process: calls from two threads wait for each
// other, and the caller's language is its own again afterwards.
TEST_F(JourneyCheckTest, CallsFromSeveralThreadsEachHold) {
  const InLanguage english(*ParseLanguage("en"));
  std::vector<JourneyCheck> checks(4);
  std::vector<std::thread> threads;
  for (JourneyCheck& check : checks) threads.emplace_back([&check] { check = Check(journey_.recordings); });
  for (std::thread& thread : threads) thread.join();
  for (const JourneyCheck& check : checks) {
    ASSERT_TRUE(check.result) << check.reason;
    EXPECT_EQ(check.result->inputs, checks[0].result->inputs);
  }
  EXPECT_EQ(CurrentLanguage(), *ParseLanguage("en"));
}

}  // namespace
}  // namespace zemra
