// Encoding and decoding of the saved records, field by field at fixed offsets,
// so the file format never depends on how the compiler lays out a struct.
#include "data/save_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include "data/common.h"
#include "engine/byte_order.h"
#include "engine/module_state.h"
#include "engine/sjis.h"

namespace zemra {
namespace {

// TSword
constexpr std::size_t kSwordKind = 0;
constexpr std::size_t kSwordName = 4;
constexpr std::size_t kSwordInscribed = 21;
constexpr std::size_t kSwordCursed = 22;
constexpr std::size_t kSwordLife = 24;
constexpr std::size_t kSwordHit = 28;
constexpr std::size_t kSwordDriveName = 32;
constexpr std::size_t kSwordInfinite = 49;
constexpr std::size_t kSwordDescription = 50;

// TFighter
constexpr std::size_t kFighterName = 0;
constexpr std::size_t kFighterBaseName = 17;
constexpr std::size_t kFighterHP = 36;
constexpr std::size_t kFighterMaxHP = 40;
constexpr std::size_t kFighterHit = 44;
constexpr std::size_t kFighterSwords = 48;
constexpr std::size_t kFighterSwordCount = 976;
constexpr std::size_t kFighterCard = 980;
constexpr std::size_t kFighterCards = 984;

// PlayerData
constexpr std::size_t kPlayerFighter = 0;
constexpr std::size_t kPlayerName = 1004;
constexpr std::size_t kPlayerDepth = 1024;
constexpr std::size_t kPlayerCleared = 1028;
constexpr std::size_t kPlayerKingDefeated = 1029;
constexpr std::size_t kPlayerObtained = 1029;  // kind k at 1029 + k
constexpr std::size_t kPlayerBattleCount = 1108;

constexpr std::string_view kCheckSalt = "TQ4NV7XM28";
constexpr std::array<int, kCheckCodeLength> kCheckSeeds{2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
constexpr std::array<int, kCheckCodeLength> kCheckMultipliers{31, 37, 41, 43, 47, 2, 3, 5, 7, 11};
constexpr int kCheckModulus = 52;

static_assert(kFighterSwords + kMaxSwords * kSwordRecordSize == kFighterSwordCount);
static_assert(kFighterCards + kHandSize * 4 == kFighterRecordSize);
static_assert(kPlayerObtained + kSwordKindCount + 1 == kPlayerBattleCount);
static_assert(kPlayerBattleCount + 4 == kPlayerRecordSize);

// Writes fields into a zero-filled record; fails once a string cannot be held.
class RecordWriter {
 public:
  explicit RecordWriter(std::size_t size) : bytes_(size, '\0') {}

  void Int32(std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
  }

  void Bool(std::size_t at, bool value) { bytes_[at] = value ? '\1' : '\0'; }

  void String(std::size_t at, std::size_t capacity, std::string_view utf8) {
    std::optional<std::string> sjis = Utf8ToSjis(utf8);
    if (sjis && sjis->size() > capacity) sjis = Utf8ToSjis(CutSjis(utf8, capacity));
    if (!sjis) {
      ok_ = false;
      return;
    }
    bytes_[at] = static_cast<char>(sjis->size());
    bytes_.replace(at + 1, sjis->size(), *sjis);
  }

  void Bytes(std::size_t at, std::string_view part) { bytes_.replace(at, part.size(), part); }
  void Fail() { ok_ = false; }

  std::optional<std::string> Result() && {
    if (!ok_) return std::nullopt;
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  bool ok_ = true;
};

// Reads fields; a strict reader refuses values the game never writes, a
// lenient one keeps what it can.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, bool strict) : bytes_(bytes), strict_(strict) {}

  std::int32_t Int32(std::size_t at) const {
    return static_cast<std::int32_t>(ReadLittleEndian(bytes_, at, 4));
  }

  bool Bool(std::size_t at) {
    const auto b = static_cast<unsigned char>(bytes_[at]);
    Require(b <= 1);
    return b != 0;
  }

  std::string String(std::size_t at, std::size_t capacity) {
    const std::size_t length = static_cast<unsigned char>(bytes_[at]);
    Require(length <= capacity);
    const std::optional<std::string> utf8 = SjisToUtf8(bytes_.substr(at + 1, std::min(length, capacity)));
    Require(utf8.has_value());
    return utf8.value_or(std::string());
  }

  void Require(bool condition) {
    if (strict_ && !condition) ok_ = false;
  }

  RecordReader Part(std::size_t at, std::size_t size, bool strict) const { return RecordReader(bytes_.substr(at, size), strict); }
  bool ok() const { return ok_; }

 private:
  std::string_view bytes_;
  bool strict_;
  bool ok_ = true;
};

TSword ReadSword(RecordReader& in) {
  TSword sword;
  sword.Kind = in.Int32(kSwordKind);
  sword.Name = in.String(kSwordName, kSwordNameCapacity);
  sword.Inscribed = in.Bool(kSwordInscribed);
  sword.Cursed = in.Bool(kSwordCursed);
  sword.Life = in.Int32(kSwordLife);
  sword.Hit = in.Int32(kSwordHit);
  sword.DriveName = in.String(kSwordDriveName, kDriveNameCapacity);
  sword.Infinite = in.Bool(kSwordInfinite);
  sword.Description = in.String(kSwordDescription, kDescriptionCapacity);
  in.Require(SwordFitsKind(sword));
  return sword;
}

TFighter ReadFighter(RecordReader& in) {
  TFighter fighter;
  fighter.Name = in.String(kFighterName, kSwordNameCapacity);
  fighter.BaseName = in.String(kFighterBaseName, kSwordNameCapacity);
  fighter.HP = in.Int32(kFighterHP);
  fighter.MaxHP = in.Int32(kFighterMaxHP);
  fighter.Hit = in.Int32(kFighterHit);
  fighter.SwordCount = in.Int32(kFighterSwordCount);
  in.Require(fighter.SwordCount >= 0 && fighter.SwordCount <= kMaxSwords);
  for (std::size_t i = 0; i < fighter.Swords.size(); ++i) {
    const bool in_use = static_cast<std::int32_t>(i) < fighter.SwordCount;
    RecordReader part = in.Part(kFighterSwords + i * kSwordRecordSize, kSwordRecordSize, in_use);
    fighter.Swords[i] = ReadSword(part);
    in.Require(part.ok());
  }
  fighter.Card = in.Int32(kFighterCard);
  for (std::size_t i = 0; i < fighter.Cards.size(); ++i) fighter.Cards[i] = in.Int32(kFighterCards + 4 * i);
  return fighter;
}

// The fighter as the game keeps it: name and life follow from the swords, the
// hit rate and cards stay in their ranges. The hit rate may lag behind the
// swords after a drive lowers it, so only its range is checked.
bool FighterIsSound(const TFighter& fighter) {
  TFighter derived = fighter;
  RecalcFighter(derived);
  constexpr std::int32_t kHighestCard = 100;  // a drive can raise a card to 100
  const auto card_ok = [](std::int32_t card) { return card >= 0 && card <= kHighestCard; };
  return fighter.Name == derived.Name && fighter.MaxHP == derived.MaxHP && fighter.HP <= fighter.MaxHP &&
         fighter.Hit >= 0 && fighter.Hit <= kMaxHit && (fighter.Card == kNoCard || card_ok(fighter.Card)) &&
         std::all_of(fighter.Cards.begin(), fighter.Cards.end(), card_ok);
}

}  // namespace

std::optional<std::string> EncodeSword(const TSword& sword) {
  RecordWriter out(kSwordRecordSize);
  out.Int32(kSwordKind, sword.Kind);
  out.String(kSwordName, kSwordNameCapacity, sword.Name);
  out.Bool(kSwordInscribed, sword.Inscribed);
  out.Bool(kSwordCursed, sword.Cursed);
  out.Int32(kSwordLife, sword.Life);
  out.Int32(kSwordHit, sword.Hit);
  out.String(kSwordDriveName, kDriveNameCapacity, sword.DriveName);
  out.Bool(kSwordInfinite, sword.Infinite);
  out.String(kSwordDescription, kDescriptionCapacity, sword.Description);
  return std::move(out).Result();
}

namespace {

// The sword records last encoded, slot by slot: a replay encodes the run's
// record for every screen, and its swords seldom change from one to the next.
struct SwordRecordMemo {
  std::array<std::optional<std::pair<TSword, std::string>>, kMaxSwords> slots;
};

}  // namespace

std::optional<std::string> EncodeFighter(const TFighter& fighter) {
  static_assert(std::tuple_size_v<decltype(fighter.Swords)> == kMaxSwords);
  SwordRecordMemo& memo = ModuleState<SwordRecordMemo>();
  RecordWriter out(kFighterRecordSize);
  out.String(kFighterName, kSwordNameCapacity, fighter.Name);
  out.String(kFighterBaseName, kSwordNameCapacity, fighter.BaseName);
  out.Int32(kFighterHP, fighter.HP);
  out.Int32(kFighterMaxHP, fighter.MaxHP);
  out.Int32(kFighterHit, fighter.Hit);
  for (std::size_t i = 0; i < fighter.Swords.size(); ++i) {
    std::optional<std::pair<TSword, std::string>>& slot = memo.slots[i];
    if (!slot || slot->first != fighter.Swords[i]) {
      std::optional<std::string> sword = EncodeSword(fighter.Swords[i]);
      if (!sword) {
        out.Fail();
        break;
      }
      slot.emplace(fighter.Swords[i], std::move(*sword));
    }
    out.Bytes(kFighterSwords + i * kSwordRecordSize, slot->second);
  }
  out.Int32(kFighterSwordCount, fighter.SwordCount);
  out.Int32(kFighterCard, fighter.Card);
  for (std::size_t i = 0; i < fighter.Cards.size(); ++i) out.Int32(kFighterCards + 4 * i, fighter.Cards[i]);
  return std::move(out).Result();
}

std::optional<std::string> EncodePlayerData(const TPlayerData& data) {
  RecordWriter out(kPlayerRecordSize);
  const std::optional<std::string> fighter = EncodeFighter(data.Fighter);
  if (!fighter) return std::nullopt;
  out.Bytes(kPlayerFighter, *fighter);
  out.String(kPlayerName, kSwordNameCapacity, data.PlayerName);
  out.Int32(kPlayerDepth, data.Depth);
  out.Bool(kPlayerCleared, data.Cleared);
  out.Bool(kPlayerKingDefeated, data.KingDefeated);
  for (std::size_t k = 1; k < data.Obtained.size(); ++k) out.Bool(kPlayerObtained + k, data.Obtained[k]);
  out.Int32(kPlayerBattleCount, data.BattleCount);
  return std::move(out).Result();
}

std::optional<TPlayerData> DecodePlayerData(std::string_view record) {
  if (record.size() < kPlayerRecordSize) return std::nullopt;
  RecordReader in(record.substr(0, kPlayerRecordSize), true);
  TPlayerData data;
  RecordReader fighter = in.Part(kPlayerFighter, kFighterRecordSize, true);
  data.Fighter = ReadFighter(fighter);
  in.Require(fighter.ok());
  data.PlayerName = in.String(kPlayerName, kSwordNameCapacity);
  data.Depth = in.Int32(kPlayerDepth);
  in.Require(data.Depth >= 0 && data.Depth <= kMaxDepth);
  data.Cleared = in.Bool(kPlayerCleared);
  data.KingDefeated = in.Bool(kPlayerKingDefeated);
  for (std::size_t k = 1; k < data.Obtained.size(); ++k) data.Obtained[k] = in.Bool(kPlayerObtained + k);
  data.BattleCount = in.Int32(kPlayerBattleCount);
  in.Require(data.BattleCount >= 0);
  // Only a record whose sword slots are sound can be checked against its swords.
  if (!in.ok() || !FighterIsSound(data.Fighter)) return std::nullopt;
  return data;
}

namespace {

// The code is a polynomial in the record's bytes for each multiplier: byte i
// weighs the multiplier to the power of the bytes after it, and the seed the
// power of them all. A zero byte (two thirds of the record) adds nothing, and
// the rest add products that are reduced once at the end: every screen of a
// recording takes its check code. Two weights share a 64-bit word, one in
// each half, so one product adds to two sums at once.
constexpr std::size_t kWeightPairs = kCheckCodeLength / 2;
static_assert(kCheckCodeLength % 2 == 0);
// A half's sum is at most 255 * 51 for each of the 1124 bytes: it never carries into the other.
static_assert(255u * (kCheckModulus - 1) * kSaveRecordSize < (std::uint64_t{1} << 32));

struct CheckWeights {
  std::array<std::array<std::uint64_t, kWeightPairs>, kSaveRecordSize> of_byte{};
  std::array<int, kCheckCodeLength> of_seed{};
};

constexpr CheckWeights kCheckWeights = [] {
  CheckWeights weights;
  for (std::size_t k = 0; k < kCheckCodeLength; ++k) {
    int power = 1;
    for (std::size_t i = kSaveRecordSize; i-- > 0;) {
      weights.of_byte[i][k / 2] |= static_cast<std::uint64_t>(power) << (k % 2 * 32);
      power = power * kCheckMultipliers[k] % kCheckModulus;
    }
    weights.of_seed[k] = kCheckSeeds[k] * power % kCheckModulus;
  }
  return weights;
}();

}  // namespace

std::string MakeCheckCode(std::string_view record) {
  // The record as checked: cut or zero-padded to its size, the salt in the code's place.
  std::array<std::uint64_t, kWeightPairs> sums{};
  const auto add = [&sums](std::size_t at, unsigned char byte) {
    if (byte == 0) return;
    for (std::size_t j = 0; j < kWeightPairs; ++j) sums[j] += byte * kCheckWeights.of_byte[at][j];
  };
  const std::size_t size = std::min(record.size(), kSaveRecordSize);
  for (std::size_t i = 0; i < std::min(size, kCheckCodeOffset); ++i) add(i, static_cast<unsigned char>(record[i]));
  add(kCheckCodeOffset, static_cast<unsigned char>(kCheckSalt.size()));
  for (std::size_t j = 0; j < kCheckSalt.size(); ++j) add(kCheckCodeOffset + 1 + j, static_cast<unsigned char>(kCheckSalt[j]));
  for (std::size_t i = kCheckCodeOffset + 1 + kCheckSalt.size(); i < size; ++i) {
    add(i, static_cast<unsigned char>(record[i]));
  }
  std::string code;
  for (std::size_t k = 0; k < kCheckCodeLength; ++k) {
    const std::uint64_t sum = (sums[k / 2] >> (k % 2 * 32)) & 0xFFFFFFFFu;
    code += IntToAlf(static_cast<int>((static_cast<std::uint64_t>(kCheckWeights.of_seed[k]) + sum) % kCheckModulus));
  }
  return code;
}

std::optional<std::string> EncodeSaveRecord(const TPlayerData& data) {
  std::optional<std::string> record = EncodePlayerData(data);
  if (!record) return std::nullopt;
  record->resize(kSaveRecordSize, '\0');
  const std::string code = MakeCheckCode(*record);
  (*record)[kCheckCodeOffset] = static_cast<char>(code.size());
  record->replace(kCheckCodeOffset + 1, code.size(), code);
  return record;
}

bool CheckCodeMatches(std::string_view record) {
  if (record.size() < kSaveRecordSize) return false;
  const std::string code = MakeCheckCode(record);
  return static_cast<unsigned char>(record[kCheckCodeOffset]) == code.size() &&
         record.substr(kCheckCodeOffset + 1, code.size()) == code;
}

}  // namespace zemra
