// The church: one cursed sword per visit is turned to ash. The sword labels
// are bound while the player chooses and unbound while confirming and after.
#include <string>

#include "data/player_data.h"
#include "data/shown_names.h"
#include "drive/drive_dispatch.h"
#include "drive/drive_effects.h"
#include "engine/translate.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"
#include "runtime/status_panels.h"

namespace zemra {
namespace {

// Reads the drive user's sword at the slot that SelectedSword gives. ChurchPurify calls it before
// RemoveSword, so the name is the one of the sword about to turn to ash.
std::string ChosenName() {
  return ShownSwordName(DriveContext().DriveUser->Swords[static_cast<std::size_t>(SelectedSword())]);
}

}  // namespace

// Binds ChurchPick to the sword labels. "やめる" is the only way out that skips a choice, and it
// leads to ChurchLeave.
void ChurchMenu() {
  ShowSelfSwords(ChurchPick, 0);
  AddMainText(TrView("頭を垂れたあなたに、神父が手をかざした。"));
  AddMainText(TrView("どの剣の呪いを解きますか？"));
  AddCommand(TrView("やめる"), ChurchLeave);
}

void ChurchPick() {
  const TSword& sword = DriveContext().DriveUser->Swords[static_cast<std::size_t>(SelectedSword())];
  // Only a cursed sword leads to the confirmation, with the labels unbound. "いいえ" goes back to
  // ChurchMenu, which binds the labels again. An uncursed sword leaves the labels bound, so the
  // player can pick another one at once.
  if (sword.Cursed) {
    ShowSelfSwords(nullptr, 1);
    AddMainText(Tf("「%1」の呪いを解きます。", {ChosenName()}));
    AddMainText(TrView("よろしいですか？"));
    AddCommand(TrView("はい"), ChurchPurify);
    AddCommand(TrView("いいえ"), ChurchMenu);
    return;
  }
  PlayWave(Sound::Bub);
  AddMainText(Tf("「%1」は呪われておりません。", {ChosenName()}));
  AddMainText(TrView("他の剣を選んでください。"));
  AddCommand(TrView("やめる"), ChurchLeave);
}

void ChurchPurify() {
  PlayWave(Sound::Water);
  // Taken once, before RemoveSword, because afterwards the selected slot no longer holds this
  // sword.
  const std::string name = ChosenName();
  AddMainText(Tf("神父はそっと「%1」に触れた。", {name}));
  AddMainText(Tf("「%1」は灰になって地面に落ちた。", {name}));
  TFighter& user = *DriveContext().DriveUser;
  RemoveSword(user, SelectedSword());
  RecalcFighter(user);
  ShowSelfSwords(nullptr, 0);
  FinishDrive();
}

void ChurchLeave() {
  AddMainText(TrView("「神はあなたを見ませんが、あなたは神に見られております。"));
  AddMainText(TrView("　どうかいつでも、心をクリアに保たれますよう」"));
  ShowSelfSwords(nullptr, 0);
  FinishDrive();
}

}  // namespace zemra
