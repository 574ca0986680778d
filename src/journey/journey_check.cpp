// Everything that can be judged from the files alone is judged before the
// first replay, so a forged or oversized journey costs none.
#include "journey/journey_check.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "data/fighter.h"
#include "data/player_data.h"
#include "engine/translate.h"
#include "game/game.h"
#include "journey/quiet_host.h"
#include "platform/temp_folder.h"
#include "record/input_log.h"
#include "record/recording.h"
#include "record/replay_cursor.h"
#include "record/scratch_folder.h"

namespace zemra {
namespace {

using Clock = std::chrono::steady_clock;

JourneyCheck Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string Sitting(std::size_t index) { return "sitting " + std::to_string(index + 1) + ": "; }

// The inputs only a developer's build types: each would choose the run's luck or skip its story.
bool IsDevelopmentAid(const Input& input) {
  return input.kind == InputKind::Rolls || input.kind == InputKind::Chapter;
}

// A sitting starts a new run when it was told to, or when it carries no save
// the game would load: the front end then opened on the title page.
bool StartsNewRun(const RecordingHeader& header) { return header.new_run || !header.save; }

// One sitting of the core: started on the quiet host, stopped however the replay leaves.
class CoreSitting {
 public:
  CoreSitting(const RecordingHeader& header, GameLocations locations) {
    StartGame(host_, header.seed, std::move(locations), header.new_run);
  }
  ~CoreSitting() { StopGame(); }
  CoreSitting(const CoreSitting&) = delete;
  CoreSitting& operator=(const CoreSitting&) = delete;

 private:
  QuietHost host_;
};

// Puts the language back as it was, for the rest of the process.
class LanguageKept {
 public:
  LanguageKept() : language_(CurrentLanguage()) {}
  ~LanguageKept() { SetLanguage(language_); }
  LanguageKept(const LanguageKept&) = delete;
  LanguageKept& operator=(const LanguageKept&) = delete;

 private:
  Language language_;
};

// The recordings read and checked against the content and each other's headers.
struct ReadJourney {
  std::vector<Recording> sittings;
  std::string reason;
};

ReadJourney ReadSittings(const std::vector<std::string>& texts, std::uint64_t day_seed, const GameLocations& content,
                         const JourneyLimits& limits) {
  ReadJourney journey;
  if (texts.empty()) {
    journey.reason = "it holds no recordings";
    return journey;
  }
  std::map<Language, std::optional<std::string>> story_hashes;
  std::size_t inputs = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    RecordingRead read = ReadRecording(texts[i]);
    if (!read.recording) {
      journey.reason = Sitting(i) + read.error;
      return journey;
    }
    const RecordingHeader& header = read.recording->header;
    if (!story_hashes.contains(header.language)) {
      story_hashes.emplace(header.language, StoryFileSha256(content, header.language));
    }
    if (const std::string mismatch = RecordingMismatch(header, story_hashes[header.language]); !mismatch.empty()) {
      journey.reason = Sitting(i) + mismatch;
      return journey;
    }
    for (const RecordedLine& line : read.recording->lines) {
      if (!line.input) continue;
      if (IsDevelopmentAid(*line.input)) {
        journey.reason = Sitting(i) + "line " + std::to_string(line.line) + " is a development aid (\"" +
                         FormatInput(*line.input) + "\"), which no journey may use";
        return journey;
      }
      ++inputs;
    }
    if (inputs > limits.max_inputs) {
      journey.reason = "it holds more than " + std::to_string(limits.max_inputs) + " inputs";
      return journey;
    }
    if (i == 0 && !StartsNewRun(header)) {
      journey.reason = Sitting(i) + "it continues a saved run instead of starting a new one";
      return journey;
    }
    if (i == 0 && header.seed != day_seed) {
      journey.reason = Sitting(i) + "it was played on seed " + std::to_string(header.seed) + ", not the day's seed " +
                       std::to_string(day_seed);
      return journey;
    }
    if (i > 0 && StartsNewRun(header)) {
      journey.reason = Sitting(i) + "it starts a new run instead of continuing the journey";
      return journey;
    }
    journey.sittings.push_back(std::move(*read.recording));
  }
  return journey;
}

// The core is one per process: its run, scheduler and language are shared state.
std::mutex& CoreInUse() {
  static std::mutex core;
  return core;
}

JourneyCheck Replay(std::vector<Recording> sittings, const std::vector<std::filesystem::path>& content_roots,
                    const JourneyLimits& limits) {
  const Clock::time_point deadline = Clock::now() + limits.max_time;
  const LanguageKept language;
  JourneyResult result;
  result.seed = sittings.front().header.seed;
  result.sittings = static_cast<int>(sittings.size());
  // The save the sitting before left; the first sitting's own is its to move aside.
  std::optional<std::string> left = sittings.front().header.save;
  for (std::size_t i = 0; i < sittings.size(); ++i) {
    const RecordingHeader header = sittings[i].header;
    if (header.save != left) return Refused(Sitting(i) + "it starts from another save than the sitting before left");
    const TempFolder scratch;
    if (const std::string error = PrepareReplayFolder(scratch, header.save); !error.empty()) {
      return Refused(Sitting(i) + error);
    }
    const GameLocations locations{content_roots, scratch.Path()};
    result.wall_seconds += sittings[i].wall_seconds.value_or(0);
    SetLanguage(header.language);  // a recording replays in the language it was played in
    const CoreSitting core(header, locations);
    ReplayCursor cursor(std::move(sittings[i]));
    while (!cursor.Over()) {
      if (Clock::now() > deadline) {
        return Refused("the replay ran past its time limit of " + std::to_string(limits.max_time.count()) + " ms");
      }
      cursor.ApplyNext([](const Input& input) { return ApplyLogged(input, nullptr, true); });
      result.depth = std::max(result.depth, PlayerData().Depth);
    }
    result.inputs += cursor.InputsApplied();
    const bool last = i + 1 == sittings.size();
    // A sitting cut short before the last (a closed tab) is still its inputs: the next one's save proves where it stopped.
    if (cursor.ExitStatus() == 1 || (last && cursor.ExitStatus() == 2)) return Refused(Sitting(i) + cursor.Verdict());
    if (RunEnded() != last) {
      return Refused(last ? "the last sitting does not end the run (neither a game over nor the ending)"
                          : Sitting(i) + "the run ended there, yet more sittings follow");
    }
    result.cleared = PlayerData().Cleared;
    result.end_depth = PlayerData().Depth;
    result.battles = PlayerData().BattleCount;
    left = SittingHeader({}, 0, false, locations).save;
  }
  return {result, ""};
}

}  // namespace

JourneyCheck CheckJourney(const std::vector<std::string>& recordings, std::uint64_t day_seed,
                          const std::vector<std::filesystem::path>& content_roots, const JourneyLimits& limits) {
  // Reading a save already decodes it with the core's tables: the whole check holds the core.
  const std::scoped_lock core(CoreInUse());
  ReadJourney read = ReadSittings(recordings, day_seed, GameLocations{content_roots, {}}, limits);
  if (!read.reason.empty()) return Refused(std::move(read.reason));
  return Replay(std::move(read.sittings), content_roots, limits);
}

}  // namespace zemra
