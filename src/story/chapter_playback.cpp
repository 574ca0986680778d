// Chapter playback: chapter i starts at the script label "@" + ChapterNames[i];
// each "≫" asks the script for the next page.
#include "story/chapter_playback.h"

#include <array>
#include <string>
#include <utility>

#include "data/sword.h"
#include "engine/translate.h"
#include "runtime/screen_routes.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"
#include "story/story_playback.h"
#include "story/story_script.h"

namespace zemra {
namespace {

// Marked with N_ and translated by TrView only where ScriptStep shows it, so the language in use
// at that moment applies.
constexpr char kUnreadableChapterText[] = N_("……記憶の絵巻は、かすれて読み取れなかった。");

// One function with no arguments per chapter, its index fixed by the template, so each chapter can
// be held as a plain Continuation.
template <int Index>
void PlayChapter() {
  StartChapter(Index);
}

template <int... Indices>
constexpr std::array<Continuation, sizeof...(Indices)> MakeChapterScreens(std::integer_sequence<int, Indices...>) {
  return {PlayChapter<Indices>...};
}

// Expanded at compile time over 0..kChapterCount-1: with three chapters this is {PlayChapter<0>,
// PlayChapter<1>, PlayChapter<2>}, so entry i starts chapter i.
constexpr std::array<Continuation, kChapterCount> kChapterScreens =
    MakeChapterScreens(std::make_integer_sequence<int, kChapterCount>{});

}  // namespace

void StartChapter(int index) {
  // An index out of range only shows a message; the panels are left as they were.
  if (index < 0 || index >= kChapterCount) {
    ShowAppMessage("error in StartChapter(" + std::to_string(index) + ")");
    return;
  }
  ShowStoryPanel();
  // With no script the jump is skipped, and ScriptStep then reports the chapter as unreadable.
  if (TVorbScript* script = StoryScript()) {
    script->GotoLabel("@" + std::string(ChapterNames[static_cast<std::size_t>(index)]));
  }
  ScriptStep();
}

void StartChapter(std::string_view suffix) {
  for (int i = 0; i < kChapterCount; ++i) {
    // The first name equal to the suffix wins.
    if (ChapterNames[static_cast<std::size_t>(i)] == suffix) {
      StartChapter(i);
      return;
    }
  }
  ShowAppMessage("error in StartChapter('" + std::string(suffix) + "')");
}

void ScriptStep() {
  PlayWave(Sound::Weak);
  // Registered again at every step, so each page ends with a "≫" that asks for the next one.
  AddCommand("≫", ScriptStep);
  TVorbScript* script = StoryScript();
  if (script == nullptr || !script->Loaded()) {
    // Without the story file the chapter says so and the run goes on.
    AddMainText(TrView(kUnreadableChapterText));
    // Rebinds the first command to EnterField, so the next press leaves for the field instead of
    // stepping again.
    SetCommandContinuation(0, EnterField);
    return;
  }
  script->Step();
}

Continuation ChapterContinuation(int index) {
  // None for an index out of range, the same range StartChapter refuses.
  if (index < 0 || index >= kChapterCount) return nullptr;
  return kChapterScreens[static_cast<std::size_t>(index)];
}

}  // namespace zemra
