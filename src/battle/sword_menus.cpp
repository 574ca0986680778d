// The sword menus. S is always the player's sword in the slot last clicked.
#include "battle/sword_menus.h"

#include "engine/module_state.h"

#include <string>
#include <utility>

#include "data/fighter.h"
#include "data/player_data.h"
#include "data/shown_names.h"
#include "engine/translate.h"
#include "runtime/screen_routes.h"
#include "runtime/game_over.h"
#include "runtime/screen_routes.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"
#include "runtime/status_panels.h"

namespace zemra {
namespace {

// The fighter inside the run's PlayerData record; every menu in this file acts on it.
TFighter& Player() { return PlayerData().Fighter; }
// The slot comes from SelectedSword as it stands, so each pick handler that reads it must run
// after a sword was clicked.
const TSword& Chosen() { return Player().Swords[static_cast<std::size_t>(SelectedSword())]; }

// The menus and pick handlers refer to one another in a cycle, so they are declared before any is
// defined.
void SwordStartPick();
void SwordDiscardPick();
void SwordDiscardConfirmed();
void FieldSwordStartConfirmed();
void SwordSortMenu();
void SwordSortPick();

// Both slots are set by the screen that opens the menus; the field stands in
// should a menu ever be reached without them.
void Back() {
  // The slot is read at each call, so a later SetSwordMenuSlots changes where an already drawn
  // "back" command leads.
  const Continuation back = SwordMenus().SwordMenuBack;
  (back != nullptr ? back : EnterField)();
}
void StartConfirmed() {
  const Continuation confirmed = SwordMenus().SwordStartConfirmed;
  (confirmed != nullptr ? confirmed : EnterField)();
}

// A sword with no drive name is refused with the Bub sound and a way back; otherwise the
// question's "no" reopens the start menu and "yes" goes to whatever SwordStartConfirmed holds.
void SwordStartPick() {
  if (Chosen().DriveName.empty()) {
    RefuseChosenSword(Sound::Bub, N_("「%1」には始動能力がありません。"), Back);
    return;
  }
  AskAboutChosenSword(N_("「%1」を始動させます。"), StartConfirmed, SwordStartMenu);
}

// FieldSwordMenu installs this as SwordStartConfirmed: the field drive is tried, and a refusal's
// way back is the field sword menu.
void FieldSwordStartConfirmed() {
  StartChosenSword([](TFighter& player, int slot) { return StartFieldDriveFromMenu(player, slot); }, FieldSwordMenu);
}

// A cursed sword is refused before any question is asked.
void SwordDiscardPick() {
  if (Chosen().Cursed) {
    RefuseChosenSword(Sound::Duty, N_("「%1」は呪われています。"), Back);
    return;
  }
  AskAboutChosenSword(N_("「%1」を捨てます。"), SwordDiscardConfirmed, SwordDiscardMenu);
}

void SwordDiscardConfirmed() {
  PlayWave(Sound::Turn);
  // The name is shown before RemoveSword, because Chosen reads the slot that the removal changes.
  AddMainText(Tf("「%1」を捨てました。", {ShownSwordName(Chosen())}));
  RemoveSword(Player(), SelectedSword());
  RecalcFighter(Player());
  ShowSelfSwords(nullptr, 0);
  AddCommand("≫", Back);
}

void SwordSortMenu() {
  ShowSelfSwords(SwordSortPick, 0);
  AddMainText(TrView("剣を選択してください。"));
  AddMainText(TrView("一つ上の剣と位置が交換されます。"));
  AddCommand(TrView("戻る"), FieldSwordMenu);
}

// Swaps the clicked sword with the one above it: clicking slot 3 swaps slots 3 and 2, so the sword
// moves up one place. Slot 0 has nothing above it and only plays Bub. The menu is redrawn either
// way so the player can keep sorting.
void SwordSortPick() {
  const int slot = SelectedSword();
  if (slot > 0) {
    PlayWave(Sound::Suka);
    auto& swords = Player().Swords;
    std::swap(swords[static_cast<std::size_t>(slot)], swords[static_cast<std::size_t>(slot - 1)]);
    RecalcFighter(Player());
  } else {
    PlayWave(Sound::Bub);
  }
  SwordSortMenu();
}

}  // namespace

SwordMenuState& SwordMenus() {
  return ModuleState<SwordMenuState>();
}

// Both slots become null, so Back and StartConfirmed fall back to EnterField until the slots are
// set again.
void ResetSwordMenus() { SwordMenus() = SwordMenuState{}; }

void SetSwordMenuSlots(Continuation back, Continuation start_confirmed) {
  SwordMenus() = SwordMenuState{back, start_confirmed};
}

void SwordStartMenu() {
  ShowSelfSwords(SwordStartPick, 0);
  AddMainText(TrView("どの剣を始動させますか？"));
  AddCommand(TrView("戻る"), Back);
}

void SwordDiscardMenu() {
  ShowSelfSwords(SwordDiscardPick, 0);
  AddMainText(TrView("どの剣を捨てますか？"));
  AddCommand(TrView("戻る"), Back);
}

void FieldSwordMenu() {
  // A dead player goes straight to the game over, before anything is drawn.
  if (IsDead(Player())) {
    GameOver();
    return;
  }
  ShowSelfSwords(nullptr, 0);
  AddMainText(TrView("どうしますか？"));
  // From here on, Back returns to this menu and a confirmed start uses the field drive.
  SetSwordMenuSlots(FieldSwordMenu, FieldSwordStartConfirmed);
  AddCommand(TrCtx("button", "exit"), EnterField);  // written in English in both languages, capitalised in English
  AddCommand(TrView("始動"), SwordStartMenu);
  AddCommand(TrView("並べ替え"), SwordSortMenu);
  AddCommand(TrView("捨てる"), SwordDiscardMenu);
}

void RefuseChosenSword(Sound sound, std::string_view reason, Continuation back) {
  PlayWave(sound);
  AddMainText(Tf(reason, {ShownSwordName(Chosen())}));
  AddMainText(TrView("他の剣を選んでください。"));
  AddCommand(TrView("戻る"), back);
}

void AskAboutChosenSword(std::string_view action, Continuation yes, Continuation no) {
  ShowSelfSwords(nullptr, 1);
  AddMainText(Tf(action, {ShownSwordName(Chosen())}));
  AddMainText(TrView("よろしいですか？"));
  AddCommand(TrView("はい"), yes);
  AddCommand(TrView("いいえ"), no);
}

// dispatch reports whether the drive started. On success the list is redrawn with no pick handler.
// On failure the refusal is shown and the list's clicks lead back to SwordStartPick, so another
// sword can be tried.
void StartChosenSword(bool (*dispatch)(TFighter& player, int slot), Continuation back) {
  const int slot = SelectedSword();
  if (dispatch(Player(), slot)) {
    ShowSelfSwords(nullptr, 0);
    return;
  }
  RefuseChosenSword(Sound::Bub, N_("「%1」は今は始動できません。"), back);
  ShowSelfSwords(SwordStartPick, 0);
}

}  // namespace zemra
