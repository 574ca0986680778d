// The module's own memcmp and memchr: the core compares and searches short
// texts all the time. Built without builtins, so neither loop becomes a call
// to itself.
#include <cstddef>

#include "word_bytes.h"

extern "C" int memcmp(const void* left, const void* right, std::size_t count) {
  return zemra::word::Compare(static_cast<const unsigned char*>(left), static_cast<const unsigned char*>(right), count);
}

extern "C" void* memchr(const void* text, int wanted, std::size_t count) {
  const unsigned char* found =
      zemra::word::Find(static_cast<const unsigned char*>(text), static_cast<unsigned char>(wanted), count);
  return const_cast<unsigned char*>(found);
}
