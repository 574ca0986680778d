// Each step of a battle is a screen: it fills the console and names the next
// step through its commands. The flags in CurrentBattle() carry the turn.
#include "battle/battle_flow.h"

#include <string>

#include "battle/attack.h"
#include "battle/battle_flags.h"
#include "battle/enemy_ai.h"
#include "battle/sword_menus.h"
#include "data/enemy.h"
#include "data/player_data.h"
#include "data/shown_names.h"
#include "runtime/screen_routes.h"
#include "engine/random.h"
#include "engine/translate.h"
#include "runtime/console.h"
#include "runtime/ending.h"
#include "runtime/game_over.h"
#include "runtime/screen_routes.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"
#include "runtime/status_panels.h"

namespace zemra {
namespace {

// Each value is passed to Random, and a zero result picks the case: a boss, a rare enemy, a
// successful flight.
constexpr int kBossOdds = 100;
constexpr int kRareOdds = 25;
constexpr int kFleeOdds = 2;

TFighter& Player() { return PlayerData().Fighter; }

// Declared ahead because the screens name one another as commands in cycles.
void StartBattle();
void PlayerMenu();
void PlayerFight();
void EnemyTurn();
void ExchangeBlows();
void EnemyAttacksAlone();
void TryFlee();
// Adapts Escape to the argument-less command callback. Running from the opening screen costs a
// level of depth.
void EscapeLosingDepth() { Escape(true); }
void Victory();
void ChooseSpoil();
void SpoilPicked();
void MakeRoomForSpoil();
void DropForSpoil();
void DropAndTake();
void TakeSpoil();
void LeaveBattle();

// The caller sets BossBattle, QueenBattle and RareBattle first, and CreateEnemy reads them through
// EncounterOfFlags. The action flags are reset so nothing carries over from the last battle.
void StartBattle() {
  TPlayerData& run = PlayerData();
  CountBattle();
  CreateEnemy(EncounterOfFlags());
  BattleFlags& b = CurrentBattle();
  b.BarrierUp = false;
  b.PlayerFights = false;
  b.PlayerFleeFailed = false;
  b.EnemyFights = false;
  ShowTopPanel(Control::PanelMainEnemy);
  AddMainText(Tf("%1が現れた！", {FighterInSentence(Enemy())}));
  // The player moves first only while Depth is below kMaxDepth. At the deepest level "戦う" leads to
  // EnemyTurn first.
  b.PlayerTurn = run.Depth < kMaxDepth;
  AddCommand(TrView("戦う"), NextTurn);
  AddCommand(TrView("逃げる"), EscapeLosingDepth);
}

void PlayerMenu() {
  BattleFlags& b = CurrentBattle();
  b.PlayerFights = false;
  b.PlayerFleeFailed = false;
  AddMainText(TrView("どうする？"));
  // Hands the sword menus NextTurn and BattleSwordStartConfirmed as the screens they continue to.
  SetSwordMenuSlots(NextTurn, BattleSwordStartConfirmed);
  AddCommand(TrView("ファイト"), PlayerFight);
  AddCommand(TrView("剣始動"), SwordStartMenu);
  AddCommand(TrView("剣廃棄"), SwordDiscardMenu);
  AddCommand(TrView("逃走"), TryFlee);
}

// EnemyFights is still false here, so AfterAction passes the turn to the enemy. Its EnemyTurn then
// sets EnemyFights, and the second AfterAction sees both flags and calls ExchangeBlows.
void PlayerFight() {
  CurrentBattle().PlayerFights = true;
  AfterAction();
}

void EnemyTurn() {
  BattleFlags& b = CurrentBattle();
  b.EnemyFights = false;
  int slot = 0;
  // EnemyChooseSword fills slot. A drive that starts takes over the screen, so this turn ends
  // without AfterAction.
  if (EnemyChooseSword(slot)) {
    if (StartBattleDriveFromBattle(Enemy(), Player(), slot)) return;
    // The enemy only picks drives the dispatch takes; should one ever be
    // refused, the enemy fights rather than leave the page without a command.
  }
  b.EnemyFights = true;
  AfterAction();
}

void ExchangeBlows() {
  TFighter& enemy = Enemy();
  NextCard(enemy);
  NextCard(Player());
  ShowAttackLine(enemy);
  ShowAttackLine(Player());
  // The player's result goes first, as "mine", matching ResolveDifferent's order.
  DoAttackResult(AttackResult(Player()), AttackResult(enemy), false);
}

void EnemyAttacksAlone() {
  NextCard(Enemy());
  ShowAttackLine(Enemy());
  // The player's side is fixed as a miss. An enemy miss reads as a dodge, a hit or high hit costs
  // the player 1, and a critical costs 2.
  DoAttackResult(kMiss, AttackResult(Enemy()), true);
}

// On failure, "≫" leads to AfterAction, which passes the turn to the enemy. Once the enemy fights,
// PlayerFleeFailed with EnemyFights leads to EnemyAttacksAlone.
void TryFlee() {
  if (Random(kFleeOdds) == 0) {
    Escape(true);
    return;
  }
  AddMainText(TrView("逃げ切れなかった！"));
  CurrentBattle().PlayerFleeFailed = true;
  AddCommand("≫", AfterAction);
}

void Victory() {
  PlayWave(Sound::Break);
  AddMainText(Tf("%1を倒した！", {FighterInSentence(Enemy())}));
  AddCommand("≫", ChooseSpoil);
}

// Picking a sword runs SpoilPicked; "去る" leaves with nothing.
void ChooseSpoil() {
  ShowEnemySwords(SpoilPicked, 0);
  AddMainText(TrView("どの剣を奪いますか？"));
  AddCommand(TrView("去る"), LeaveBattle);
}

// Kept in the battle flags so Spoil() finds the choice through the later screens.
void SpoilPicked() {
  CurrentBattle().ChosenSpoil = SelectedSword();
  MakeRoomForSpoil();
}

const TSword& Spoil() { return Enemy().Swords[static_cast<std::size_t>(CurrentBattle().ChosenSpoil)]; }

void ShowSpoilGain() {
  AddMainText("");
  AddMainText(Tf("Gain：「%1」", {ShownSwordName(Spoil())}));
}

// With a full rack the player picks a sword to drop. Cancel goes back to the choice of spoil.
void MakeRoomForSpoil() {
  if (Player().SwordCount < kMaxSwords) {
    TakeSpoil();
    return;
  }
  ShowSelfSwords(DropForSpoil, 0);
  AddMainText(TrView("スロットに空きがありません。"));
  AddMainText(TrView("どの剣を捨てますか？"));
  ShowSpoilGain();
  AddCommand(TrView("キャンセル"), ChooseSpoil);
}

const TSword& SelectedPlayerSword() { return Player().Swords[static_cast<std::size_t>(SelectedSword())]; }

void DropForSpoil() {
  const TSword& sword = SelectedPlayerSword();
  // A cursed sword cannot be dropped; the player stays on the same choice.
  if (sword.Cursed) {
    PlayWave(Sound::Duty);
    AddMainText(Tf("「%1」は呪われています。", {ShownSwordName(sword)}));
    AddMainText(TrView("他の剣を選んでください。"));
    ShowSpoilGain();
    AddCommand(TrView("キャンセル"), ChooseSpoil);
    return;
  }
  // Confirming runs DropAndTake; declining returns to the list of swords to drop.
  AskAboutChosenSword(N_("「%1」を捨てます。"), DropAndTake, MakeRoomForSpoil);
}

void DropAndTake() {
  // The text is built before RemoveSword, while the selected slot still holds the sword being
  // dropped. The line is finished by TakeSpoil's text.
  AddMainText(Tf("「%1」を捨てて、", {ShownSwordName(SelectedPlayerSword())}));
  RemoveSword(Player(), SelectedSword());
  TakeSpoil();
}

void TakeSpoil() {
  PlayWave(Sound::Popon);
  // Set to the count before AddSword, so the selection is the index just past the player's current
  // swords.
  SetSelectedSword(Player().SwordCount);
  const TSword spoil = Spoil();
  AddSword(Player(), spoil);
  // Recalculated after the sword is added.
  RecalcFighter(Player());
  AddMainText(Tf("「%1」を手に入れた。", {ShownSwordName(spoil)}));
  AddCommand("≫", LeaveBattle);
  ShowSelfSwords(nullptr, 1);
}

void LeaveBattle() {
  TPlayerData& run = PlayerData();
  const BattleFlags& b = CurrentBattle();
  // A queen battle ends the game with the ending screen; any other battle goes back to the field.
  if (b.QueenBattle) {
    run.Cleared = true;
    ShowEnding();
  } else {
    EnterField();
  }
  // Checked after the screen is chosen: a boss beaten at kMaxDepth marks the king as defeated.
  if (run.Depth == kMaxDepth && b.BossBattle) run.KingDefeated = true;
}

}  // namespace

void Wander() {
  BattleFlags& b = CurrentBattle();
  // A boss is drawn first; a rare enemy is drawn only when no boss came. Wandering never meets the
  // queen.
  b.BossBattle = Random(kBossOdds) == 0;
  b.QueenBattle = false;
  b.RareBattle = !b.BossBattle && Random(kRareOdds) == 0;
  StartBattle();
}

void StartQueenBattle() {
  BattleFlags& b = CurrentBattle();
  // All three flags are set because the battle flags keep their values from the previous battle.
  b.QueenBattle = true;
  b.BossBattle = false;
  b.RareBattle = false;
  StartBattle();
}

void StartBossBattle() {
  BattleFlags& b = CurrentBattle();
  b.BossBattle = true;
  b.QueenBattle = false;
  b.RareBattle = false;
  StartBattle();
}

void NextTurn() {
  ShowTopPanel(Control::PanelMainEnemy);
  if (CurrentBattle().PlayerTurn) {
    PlayerMenu();
  } else {
    EnemyTurn();
  }
}

// Cards are cleared before each decision. The player's death is checked first, so if both sides
// fall the game is over.
void AfterAction() {
  TFighter& enemy = Enemy();
  Player().Card = kNoCard;
  enemy.Card = kNoCard;
  BattleFlags& b = CurrentBattle();
  if (IsDead(Player())) {
    GameOver();
  } else if (IsDead(enemy)) {
    Victory();
  } else if (b.PlayerFights && b.EnemyFights) {
    ExchangeBlows();
  } else if (b.PlayerFleeFailed && b.EnemyFights) {
    EnemyAttacksAlone();
  } else {
    // No pair of actions to resolve yet: the other side moves.
    b.PlayerTurn = !b.PlayerTurn;
    NextTurn();
  }
}

void Escape(bool lose_depth) {
  PlayWave(Sound::Thathatha);
  ShowTopPanel(Control::PanelMainEnemy);
  AddMainText(Tf("%1は逃げ出した。", {FighterInSentence(Player())}));
  TPlayerData& run = PlayerData();
  // Depth never goes below 0; at 0 running costs nothing.
  if (lose_depth && run.Depth > 0) {
    --run.Depth;
    AddMainText(TrView("深度が１下がった。"));
  }
  AddCommand("≫", EnterField);
}

void BattleSwordStartConfirmed() {
  // The chosen sword's drive starts against the current enemy; NextTurn is the screen given as the
  // way back.
  StartChosenSword([](TFighter& player, int slot) { return StartBattleDriveFromBattle(player, Enemy(), slot); }, NextTurn);
}

}  // namespace zemra
