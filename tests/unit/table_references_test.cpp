// The game's tables name each other by text: every such name must stand in
// the table it points into, or the game meets it only as an error box in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/desire_tables.h"
#include "data/enemy_tables.h"
#include "data/sword_catalogue.h"
#include "drive/drive_catalogue.h"
#include "sound/wave_check.h"
#include "runtime/sounds.h"
#include "story/chapter_playback.h"

namespace zemra {
namespace {

// The name of every catalogue sword, gathered in a set so each referenced name is a single lookup.
std::set<std::string_view> SwordNames() {
  std::set<std::string_view> names;
  for (const SwordDefinition& sword : SwordCatalogue) names.insert(sword.name);
  return names;
}

// Every name a table draws or weighs, with the table it comes from.
std::vector<std::pair<std::string, std::string_view>> NamedSwords() {
  // Each referenced name is paired with a label of its table, and its depth where it has one, so a
  // failure points at the table that holds the bad name.
  std::vector<std::pair<std::string, std::string_view>> named;
  const auto add = [&named](const std::string& table, std::string_view name) {
    // An empty name refers to no sword and is left out, so only filled entries are checked.
    if (!name.empty()) named.emplace_back(table, name);
  };
  for (const LotteryEntry& e : CommonEnemyLottery) add("common lottery", e.name);
  // Each depth-indexed table is walked for every d from 0 to kDepthCount - 1, and the depth goes
  // into its label.
  for (std::size_t d = 0; d < kDepthCount; ++d) {
    const std::string depth = " at depth " + std::to_string(d);
    for (const LotteryEntry& e : OrdinaryEnemyTable[d].entries) add("ordinary lottery" + depth, e.name);
    for (const RareRoll& roll : OrdinaryEnemyTable[d].rare_rolls) {
      for (std::string_view name : roll.names) add("rare roll" + depth, name);
    }
    for (std::string_view name : BossSwordSets[d]) add("boss set" + depth, name);
    for (const auto& chance : ZankoSwordTable[d].chances) {
      for (std::string_view name : chance) add("斬子 chances" + depth, name);
    }
    for (std::string_view name : ZankoSwordTable[d].rare) add("斬子 rare" + depth, name);
    for (std::string_view name : ZankoSwordTable[d].very_rare) add("斬子 very rare" + depth, name);
  }
  for (std::string_view name : ZankoCommonExtras) add("斬子 extras", name);
  for (const BaseDesire& desire : BaseDesireTable) add("base desires", desire.name);
  for (const BossDesires& boss : BossDesireTable) {
    // The boss's own name is checked against the sword catalogue, and so is each name its desires
    // override.
    add("boss desires", boss.boss);
    for (const DesireOverride& desire : boss.desires) add("boss desires of " + std::string(boss.boss), desire.name);
  }
  return named;
}

TEST(TableReferences, EveryTableNamesOnlySwordsOfTheCatalogue) {
  const std::set<std::string_view> swords = SwordNames();
  const auto named = NamedSwords();
  // Guards against the lists coming out empty, which would let the loop below pass with nothing
  // checked.
  ASSERT_FALSE(named.empty());
  for (const auto& [table, name] : named) EXPECT_TRUE(swords.contains(name)) << name << " in the " << table;
}

TEST(TableReferences, EverySwordsDriveIsInTheDriveCatalogue) {
  std::set<std::string_view> drives;
  for (const DriveEntry& drive : DriveCatalogue) drives.insert(drive.name);
  for (const SwordDefinition& sword : SwordCatalogue) {
    // Swords with no drive are skipped. So are memory scrolls, which are checked by chapter below
    // instead of by name.
    if (sword.drive.empty() || sword.rule == SwordRule::MemoryScroll) continue;
    EXPECT_TRUE(drives.contains(sword.drive)) << sword.name << ": " << sword.drive;
  }
  // The scrolls' drives are made from the chapter names; each leads to a chapter.
  for (std::size_t chapter = 0; chapter < kChapterCount; ++chapter) EXPECT_FALSE(MemoryDriveName(chapter).empty());
}

// Each Sound from 0 to kSoundFiles.size() - 1 is turned into its path relative to the source
// folder. The file there must be a wave file that IsPlayableWaveFile accepts, or the game would
// fail to play it.
TEST(TableReferences, EverySoundTheGamePlaysIsShipped) {
  const std::filesystem::path dat = std::filesystem::path(ZEMRA_SOURCE_DIR);
  for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
    const std::string path(SoundPath(static_cast<Sound>(i)));
    EXPECT_TRUE(IsPlayableWaveFile(dat / path)) << path;
  }
}

}  // namespace
}  // namespace zemra
