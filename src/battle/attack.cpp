// The result classes and the comparison table of an exchange.
#include "battle/attack.h"

#include "battle/battle_flags.h"
#include "battle/battle_flow.h"
#include "data/enemy.h"
#include "data/player_data.h"
#include "data/shown_names.h"
#include "engine/translate.h"
#include "runtime/console.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"

namespace zemra {
namespace {

// The sound of one exchange and the points each side loses.
struct Outcome {
  Sound sound;
  int enemy_damage;
  int player_damage;
};

// HP may go below zero here; the death check comes later, when "≫" leads to AfterAction.
void Apply(const Outcome& outcome, const std::string& line) {
  PlayWave(outcome.sound);
  AddMainText(line);
  Enemy().HP -= outcome.enemy_damage;
  PlayerData().Fighter.HP -= outcome.player_damage;
}

// The "" that AttackResult gives for an out-of-range potential fails this test.
bool IsAttackClass(std::string_view result) {
  return result == kMiss || result == kHit || result == kHighHit || result == kCritical;
}

// Both critical costs each side 1 point. A miss with player_fled is the enemy's lone attack
// missing, so the player is said to dodge. Equal hits or high hits are parried for no damage.
void ResolveEqual(std::string_view result, bool player_fled) {
  if (result == kCritical) {
    Apply({Sound::Roar, 1, 1}, Tr("双方１点ずつのダメージを受けた！"));
  } else if (result == kMiss) {
    Apply({Sound::Suka, 0, 0},
          player_fled ? Tf("%1は攻撃をかわした！", {FighterInSentence(PlayerData().Fighter)}) : Tr("互いに攻撃をかわした！"));
  } else {
    Apply({Sound::Kin, 0, 0}, Tr("互いに攻撃を弾いた！"));
  }
}

// The order of the checks decides mixed pairs. A critical on either side deals 2. Mine Hit against
// their Miss, or my HighHit against their Hit, hits the enemy for 1. Mine Miss against their Hit,
// or mine Hit against their HighHit, reaches the last branch and costs the player 1.
void ResolveDifferent(std::string_view mine, std::string_view theirs) {
  const ShownName player = FighterInSentence(PlayerData().Fighter);
  const ShownName enemy = FighterInSentence(Enemy());
  if (mine == kCritical) {
    Apply({Sound::Roar, 2, 0}, Tf("%1に２点のダメージを与えた！", {enemy}));
  } else if (theirs == kCritical) {
    Apply({Sound::Roar, 0, 2}, Tf("%1は２点のダメージを食らった！", {player}));
  } else if (mine == kHighHit || theirs == kMiss) {
    Apply({Sound::Dun, 1, 0}, Tf("%1に１点のダメージを与えた！", {enemy}));
  } else {
    // Two valid, different classes without a critical: the other side's high hit or my miss.
    Apply({Sound::Zurl, 0, 1}, Tf("%1は１点のダメージを食らった！", {player}));
  }
}

}  // namespace

long long AttackPotential(const TFighter& fighter) {
  return static_cast<long long>(fighter.Hit) + static_cast<long long>(fighter.Card);
}

// Example: 99 is a miss, 100 a critical, 150 a hit, 185 a high hit. A negative potential, or 200
// and up, is out of range.
AttackClass ClassifyPotential(long long p) {
  if (p >= 0 && p < kCriticalPotential) return AttackClass::Miss;
  if (p == kCriticalPotential) return AttackClass::Critical;
  if (p > kCriticalPotential && p < kHighHitFrom) return AttackClass::Hit;
  if (p >= kHighHitFrom && p < kPotentialLimit) return AttackClass::HighHit;
  return AttackClass::OutOfRange;
}

std::string_view AttackResult(const TFighter& fighter) {
  const long long p = AttackPotential(fighter);
  switch (ClassifyPotential(p)) {
    case AttackClass::Miss: return kMiss;
    case AttackClass::Critical: return kCritical;
    case AttackClass::Hit: return kHit;
    case AttackClass::HighHit: return kHighHit;
    case AttackClass::OutOfRange: break;
  }
  // The message names the potential; the empty result then makes DoAttackResult show its own
  // error.
  ShowAppMessage("error in AttackResult: AttackPotential(Fighter) = " + std::to_string(p));
  return "";
}

void ShowAttackLine(const TFighter& fighter) {
  // Not a sentence to translate, but the name opens it as one.
  AddMainText(FormatText("%1 => %2 => %3", {FighterInSentence(fighter), std::to_string(AttackPotential(fighter)), TrView(AttackResult(fighter))}));
}

void DoAttackResult(std::string_view my_result, std::string_view enemy_result, bool player_fled) {
  AddMainText("");
  // No damage is dealt, but the flags below are still cleared so the battle can go on.
  if (!IsAttackClass(my_result) || !IsAttackClass(enemy_result)) {
    // A result lost to an earlier error never decides a blow, whatever the other side played.
    ShowAppMessage(my_result == enemy_result ? "error in DoAttackResult: MyResult = EnemyResult"
                                             : "error in DoAttackResult: MyResult <> EnemyResult");
  } else if (my_result == enemy_result) {
    ResolveEqual(my_result, player_fled);
  } else {
    ResolveDifferent(my_result, enemy_result);
  }
  // Clearing these keeps AfterAction from seeing both sides still fighting and exchanging blows
  // again. It flips the turn instead.
  BattleFlags& b = CurrentBattle();
  b.PlayerFights = false;
  b.PlayerFleeFailed = false;
  b.EnemyFights = false;
  AddCommand("≫", AfterAction);
}

}  // namespace zemra
