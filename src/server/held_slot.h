// One of a semaphore's slots, held while in scope when it was taken.
#pragma once

namespace zemra {

template <class Semaphore>
class HeldSlot {
 public:
  // taken: what the semaphore's try_acquire answered.
  HeldSlot(Semaphore& slots, bool taken) : slots_(slots), held_(taken) {}
  ~HeldSlot() {
    if (held_) slots_.release();
  }
  HeldSlot(const HeldSlot&) = delete;
  HeldSlot& operator=(const HeldSlot&) = delete;
  bool Held() const { return held_; }

 private:
  Semaphore& slots_;
  bool held_;
};

}  // namespace zemra
