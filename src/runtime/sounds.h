// The sounds the game plays: one table, read by the screens that play them
// and by the window that loads them ahead.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string_view>

namespace zemra {

enum class Sound : std::uint8_t {
  TitleMusic, Break, Bub, Dh, Dun, Duty, Hyuun, Kin, Open,
  Popon, Roar, Suka, Thathatha, Turn, Up, Water, Weak, Zurl,
};

// The files in the dat folder, in the order of Sound.
inline constexpr std::array<std::string_view, 18> kSoundFiles{
    "04b.wav",       "break.wav", "bub.wav",  "dh.wav",    "dun.wav",  "duty.wav",
    "hyuun.wav",     "kin.wav",   "open.wav", "popon.wav", "roar.wav", "suka.wav",
    "thathatha.wav", "turn.wav",  "up.wav",   "water.wav", "weak.wav", "zurl.wav"};

// The content names, "dat/water.wav", joined once at compile time: most screens play a sound.
inline constexpr std::string_view kSoundFolder = "dat/";
inline constexpr std::size_t kSoundPathRoom = 24;
inline constexpr auto kSoundPathChars = [] {
  std::array<std::array<char, kSoundPathRoom>, kSoundFiles.size()> paths{};
  for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
    std::size_t at = 0;
    for (const char c : kSoundFolder) paths[i][at++] = c;
    for (const char c : kSoundFiles[i]) paths[i][at++] = c;
  }
  return paths;
}();

// The content name of a sound, "dat/water.wav".
inline std::string_view SoundPath(Sound sound) {
  const auto i = static_cast<std::size_t>(sound);
  return {kSoundPathChars[i].data(), kSoundFolder.size() + kSoundFiles[i].size()};
}

}  // namespace zemra
