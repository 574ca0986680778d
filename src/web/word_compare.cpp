// The module's own memcmp and memchr go eight bytes at a time where the C
// library's go byte by byte, and the core compares and searches short texts
// all the time. Built without builtins, so neither loop becomes a call to
// itself.
#include <cstddef>
#include <cstdint>

namespace {

std::uint64_t Load8(const unsigned char* p) {
  std::uint64_t word = 0;
  __builtin_memcpy(&word, p, 8);  // one unaligned 64-bit load in WebAssembly
  return word;
}

}  // namespace

extern "C" int memcmp(const void* left, const void* right, std::size_t count) {
  const auto* a = static_cast<const unsigned char*>(left);
  const auto* b = static_cast<const unsigned char*>(right);
  // The first differing byte, if any, is in the eight where the words differ.
  for (; count >= 8 && Load8(a) == Load8(b); a += 8, b += 8, count -= 8) {
  }
  for (; count > 0; ++a, ++b, --count) {
    if (*a != *b) return *a - *b;
  }
  return 0;
}

extern "C" void* memchr(const void* text, int wanted, std::size_t count) {
  const auto* p = static_cast<const unsigned char*>(text);
  const auto byte = static_cast<unsigned char>(wanted);
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  const std::uint64_t spread = kOnes * byte;
  // A word holds the byte when one of its bytes xor the byte is zero.
  for (; count >= 8; p += 8, count -= 8) {
    const std::uint64_t x = Load8(p) ^ spread;
    if (((x - kOnes) & ~x & kHighs) != 0) break;
  }
  for (; count > 0; ++p, --count) {
    if (*p == byte) return const_cast<unsigned char*>(p);
  }
  return nullptr;
}
