// The module's own memcpy and memmove: a text's copy seldom has its source
// and target on one alignment. Built without builtins, and outside link-time
// optimisation: the compiler makes calls to memcpy itself after the bitcode
// has been chosen.
#include <cstddef>

#include "word_bytes.h"

extern "C" void* memcpy(void* __restrict target, const void* __restrict source, std::size_t count) {
  zemra::word::Copy(static_cast<unsigned char*>(target), static_cast<const unsigned char*>(source), count);
  return target;
}

extern "C" void* memmove(void* target, const void* source, std::size_t count) {
  zemra::word::Move(static_cast<unsigned char*>(target), static_cast<const unsigned char*>(source), count);
  return target;
}
