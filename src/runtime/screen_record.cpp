// Remembers each visibility the core sets before passing it on.
#include "runtime/screen_record.h"

namespace zemra {

void ScreenRecord::SetVisible(Control control, bool visible) {
  const auto i = static_cast<std::size_t>(control);
  // Every command shows the buttons and the cards again, mostly as they were.
  if (skips_repeats_ && told_[i] && visible_[i] == visible) return;
  visible_[i] = visible;
  told_[i] = true;
  host_.SetVisible(control, visible);
}

void ScreenRecord::Terminate() {
  terminated_ = true;
  host_.Terminate();
}

}  // namespace zemra
