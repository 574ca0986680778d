// The byte routines behind the module's own memcmp, memchr, memcpy and
// memmove: eight bytes at a time at any alignment, which WebAssembly reads
// and writes as cheaply as aligned words, where the C library's go byte by
// byte unless both addresses share an alignment.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zemra::word {

template <typename Word>
Word Load(const unsigned char* p) {
  Word word = 0;
  __builtin_memcpy(&word, p, sizeof word);  // one load, not a call
  return word;
}

template <typename Word>
void Store(unsigned char* p, Word word) {
  __builtin_memcpy(p, &word, sizeof word);
}

inline int Compare(const unsigned char* a, const unsigned char* b, std::size_t count) {
  // The first differing byte, if any, is in the eight where the words differ.
  for (; count >= 8 && Load<std::uint64_t>(a) == Load<std::uint64_t>(b); a += 8, b += 8, count -= 8) {
  }
  for (; count > 0; ++a, ++b, --count) {
    if (*a != *b) return *a - *b;
  }
  return 0;
}

inline const unsigned char* Find(const unsigned char* p, unsigned char byte, std::size_t count) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  const std::uint64_t spread = kOnes * byte;
  // A word holds the byte when one of its bytes xor the byte is zero.
  for (; count >= 8; p += 8, count -= 8) {
    const std::uint64_t x = Load<std::uint64_t>(p) ^ spread;
    if (((x - kOnes) & ~x & kHighs) != 0) break;
  }
  for (; count > 0; ++p, --count) {
    if (*p == byte) return p;
  }
  return nullptr;
}

// Up to eight bytes, every load before any store, so overlapping ranges copy too.
inline void CopyShort(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (n >= 4) {
    const auto head = Load<std::uint32_t>(s);
    const auto tail = Load<std::uint32_t>(s + n - 4);
    Store(d, head);
    Store(d + n - 4, tail);
  } else if (n > 0) {
    const unsigned char first = s[0];
    const unsigned char middle = s[n / 2];
    const unsigned char last = s[n - 1];
    d[0] = first;
    d[n / 2] = middle;
    d[n - 1] = last;
  }
}

// More than eight bytes, front to back: a target below the source may
// overlap it. The last word is read first and written last, over the words
// before it.
inline void CopyForward(unsigned char* d, const unsigned char* s, std::size_t n) {
  const auto tail = Load<std::uint64_t>(s + n - 8);
  for (std::size_t i = 0; i + 8 < n; i += 8) Store(d + i, Load<std::uint64_t>(s + i));
  Store(d + n - 8, tail);
}

// More than eight bytes, back to front, for a target above an overlapping source.
inline void CopyBackward(unsigned char* d, const unsigned char* s, std::size_t n) {
  const auto head = Load<std::uint64_t>(s);
  for (std::size_t i = n; i > 8; i -= 8) Store(d + i - 8, Load<std::uint64_t>(s + i - 8));
  Store(d, head);
}

inline void Copy(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (n <= 8) {
    CopyShort(d, s, n);
  } else {
    CopyForward(d, s, n);
  }
}

inline void Move(unsigned char* d, const unsigned char* s, std::size_t n) {
  if (n <= 8) {
    CopyShort(d, s, n);
  } else if (reinterpret_cast<std::uintptr_t>(d) - reinterpret_cast<std::uintptr_t>(s) >= n) {
    CopyForward(d, s, n);  // the target starts below the source, or past its end
  } else {
    CopyBackward(d, s, n);
  }
}

}  // namespace zemra::word
