// The module's own byte routines, checked natively against the C library's
// on every length around their word steps and every overlap of a move.
#include "word_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

namespace {

using zemra::word::Compare;
using zemra::word::Copy;
using zemra::word::Find;
using zemra::word::Move;

constexpr std::size_t kRoom = 96;

std::array<unsigned char, kRoom> Numbered() {
  std::array<unsigned char, kRoom> bytes{};
  std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(1));
  return bytes;
}

int Sign(int x) { return (x > 0) - (x < 0); }

TEST(WordBytes, MoveMatchesMemmoveForEveryOverlap) {
  for (std::size_t count = 0; count <= 40; ++count) {
    for (std::size_t from = 0; from <= 20; ++from) {
      for (std::size_t to = 0; to <= 20; ++to) {
        auto ours = Numbered();
        auto theirs = Numbered();
        Move(ours.data() + to, ours.data() + from, count);
        std::memmove(theirs.data() + to, theirs.data() + from, count);
        ASSERT_EQ(ours, theirs) << count << " bytes from " << from << " to " << to;
      }
    }
  }
}

TEST(WordBytes, CopyMatchesMemcpyAtEveryAlignment) {
  for (std::size_t count = 0; count <= 40; ++count) {
    for (std::size_t from = 0; from < 8; ++from) {
      for (std::size_t to = 0; to < 8; ++to) {
        const auto source = Numbered();
        std::array<unsigned char, kRoom> ours{};
        std::array<unsigned char, kRoom> theirs{};
        Copy(ours.data() + to, source.data() + from, count);
        std::memcpy(theirs.data() + to, source.data() + from, count);
        ASSERT_EQ(ours, theirs) << count << " bytes from " << from << " to " << to;
      }
    }
  }
}

TEST(WordBytes, CompareAndFindMatchTheCLibrary) {
  // A difference or the byte looked for at each place, in texts of each length;
  // bytes above 0x7F order after those below, as unsigned.
  for (std::size_t count = 0; count <= 24; ++count) {
    for (std::size_t at = 0; at < count; ++at) {
      for (const unsigned char changed : std::array<unsigned char, 4>{0x00, 0x7F, 0x80, 0xE3}) {
        const auto left = Numbered();
        auto right = Numbered();
        right[at] = changed;
        EXPECT_EQ(Sign(Compare(left.data(), right.data(), count)), Sign(std::memcmp(left.data(), right.data(), count)))
            << count << " bytes differing at " << at;
        EXPECT_EQ(Find(right.data(), changed, count), std::memchr(right.data(), changed, count))
            << count << " bytes, " << int{changed} << " at " << at;
      }
    }
    const auto same = Numbered();
    EXPECT_EQ(Compare(same.data(), same.data(), count), 0);
    EXPECT_EQ(Find(same.data(), 0xFF, count), nullptr);
  }
}

}  // namespace
