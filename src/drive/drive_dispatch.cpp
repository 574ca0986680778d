// The dispatch turns a started sword into its drive text and command; the
// effect runs only when that command is pressed.
#include "drive/drive_dispatch.h"

#include "engine/module_state.h"

#include "battle/battle_flow.h"
#include "battle/sword_menus.h"
#include "data/player_data.h"
#include "data/shown_names.h"
#include "drive/drive_catalogue.h"
#include "engine/random.h"
#include "engine/translate.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"

namespace zemra {
namespace {

// The bound passed to Random for a Mystery shot's damage.
constexpr int kMysteryShotRange = 10;

// The damage is fixed here, when the shot is posted. Both divisions round up: MaxHP 10 gives
// (10+2)/3 = 4, and HP 7 gives (7+1)/2 = 4. The last return covers a kind outside the listed
// cases.
std::int32_t ShotDamage(ShotValue kind, const TFighter& user, const TFighter& opponent) {
  switch (kind) {
    case ShotValue::None:
    case ShotValue::One: return 1;
    case ShotValue::Mystery: return Random(kMysteryShotRange);
    case ShotValue::Two: return 2;
    case ShotValue::Three: return 3;
    case ShotValue::UserHP: return user.HP;
    case ShotValue::ThirdOfOpponentMaxHP: return (opponent.MaxHP + 2) / 3;
    case ShotValue::HalfOfOpponentHP: return (opponent.HP + 1) / 2;
  }
  return 1;
}

// Compares the slot's drive with one group of the catalogue and posts the match.
bool PostFromGroup(DriveGroup group, const TSword& sword) {
  // Scans the whole catalogue, and the first entry whose group and name both match wins. The
  // opponent name is an empty ShownName when there is no opponent. A false return lets the caller
  // try the next group.
  const TDriveContext& context = DriveContext();
  for (const DriveEntry& entry : DriveCatalogue) {
    if (entry.group != group || entry.name != sword.DriveName) continue;
    const DriveTextNames names{FighterInSentence(*context.DriveUser),
                               context.DriveOpponent != nullptr ? FighterInSentence(*context.DriveOpponent) : ShownName(),
                               FighterInSentence(PlayerData().Fighter), ShownSwordName(sword)};
    const std::string text = DriveText(Tr(entry.text), names);
    // A shot is posted through PostShot with its damage already computed. Any other drive is
    // posted as a plain command.
    if (entry.shot == ShotValue::None) {
      PostDrive(text, entry.caption, entry.effect);
    } else {
      PostShot(text, entry.caption, entry.effect, ShotDamage(entry.shot, *context.DriveUser, *context.DriveOpponent));
    }
    return true;
  }
  return false;
}

// The common step's last comparison: the memory drives, chapter by chapter.
bool PostMemoryDrive(const TSword& sword) {
  // The slot's drive name is compared with the memory drive name of each chapter. The matching
  // index is stored as ChapterIndex, where the memory drive's effect reads it later.
  for (std::size_t i = 0; i < ChapterNames.size(); ++i) {
    if (sword.DriveName != MemoryDriveName(i)) continue;
    PostChapterDrive(Tr(MemoryDrive.text), MemoryDrive.caption, MemoryDrive.effect, static_cast<std::int32_t>(i));
    return true;
  }
  return false;
}

// Tried only after the field or battle group has failed. The common catalogue comes before the
// memory drives.
bool PostCommon(const TSword& sword) { return PostFromGroup(DriveGroup::Common, sword) || PostMemoryDrive(sword); }

const TSword& SwordAt(const TFighter& fighter, int slot) { return fighter.Swords[static_cast<std::size_t>(slot)]; }

// Rejects negative slots and any slot at or past SwordCount.
bool Occupied(const TFighter& fighter, int slot) { return slot >= 0 && slot < fighter.SwordCount; }

}  // namespace

// All drive state lives in one ModuleState object. ResetDrives replaces it whole with a default
// DriveState.
DriveState& Drives() {
  return ModuleState<DriveState>();
}

void ResetDrives() { Drives() = DriveState{}; }
TDriveContext& DriveContext() { return Drives().context; }
TPendingDrive& PendingDrive() { return Drives().pending; }

// The whole context is replaced, so an opponent from an earlier battle never carries over into a
// field drive.
void SetDriveContext(TFighter* user, TFighter* opponent, Continuation after_drive) {
  DriveContext() = TDriveContext{user, opponent, after_drive};
}

// The context is set before the slot check. Even on a false return, a later FinishDrive therefore
// leads back to FieldSwordMenu. It returns false for an empty slot or a drive that no group lists.
bool StartFieldDrive(TFighter& player, int slot) {
  SetDriveContext(&player, nullptr, FieldSwordMenu);
  if (!Occupied(player, slot)) return false;
  const TSword& sword = SwordAt(player, slot);
  return PostFromGroup(DriveGroup::Field, sword) || PostCommon(sword);
}

bool StartBattleDrive(TFighter& user, TFighter& opponent, int slot) {
  SetDriveContext(&user, &opponent, AfterAction);
  if (!Occupied(user, slot)) return false;
  const TSword& sword = SwordAt(user, slot);
  return PostFromGroup(DriveGroup::Battle, sword) || PostCommon(sword);
}

// Needs an earlier Post call so that PendingText belongs to this sword. The name and the drive
// text are read before a finite sword is removed. The "砕け散った" line goes in at index 1, and the
// fighter is recalculated last.
void AnnounceSwordStart(TFighter& fighter, int slot) {
  PlayWave(Sound::Hyuun);
  const TSword& sword = SwordAt(fighter, slot);
  // Taken before the sword may be removed from the slot.
  const std::string name = ShownSwordName(sword);
  const std::string drive = ShownDriveName(sword);
  AddMainText(Tf("%1は「%2」を始動させた。", {FighterInSentence(fighter), name}));
  if (!sword.Infinite) {
    RemoveSword(fighter, slot);
    InsertMainText(1, Tf("「%1」は砕け散った。", {name}));
  }
  AddMainText("");
  AddMainText("≪" + drive + "≫");
  ShowPendingDriveText();
  RecalcFighter(fighter);
}

// Only stores the text, caption and effect, and adds the command. The effect runs when the player
// presses it.
void PostDrive(std::string_view text, std::string_view caption, Continuation effect) {
  TPendingDrive& pending = PendingDrive();
  pending.PendingText = text;
  pending.PendingCaption = caption;
  pending.PendingEffect = effect;
  AddCommand(TrView(pending.PendingCaption), pending.PendingEffect);
}

// ChapterIndex is set after PostDrive, which leaves that field alone.
void PostChapterDrive(std::string_view text, std::string_view caption, Continuation effect, std::int32_t chapter) {
  PostDrive(text, caption, effect);
  PendingDrive().ChapterIndex = chapter;
}

void ShowPendingDriveText() { AddMainText(PendingDrive().PendingText); }

void FinishDrive() {
  const Continuation after = DriveContext().AfterDrive;
  // Every dispatch sets the context; the field stands in should it be missing.
  AddCommand("≫", after != nullptr ? after : FieldSwordMenu);
}

}  // namespace zemra
