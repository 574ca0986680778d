// A sword's name, drive or description: a view of the catalogue's own text
// where the sword came from the catalogue, or a text of its own (a name the
// player gave, a text read from a save). Swords are made and copied for every
// enemy, offer and spoil, and a view is copied without an allocation.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zemra {

class SwordText {
 public:
  SwordText() = default;

  // A text that lives as long as the program, such as the catalogue's.
  static SwordText Lasting(std::string_view text) {
    SwordText lasting;
    lasting.lasting_ = text;
    return lasting;
  }

  // Any other text is kept as a copy.
  SwordText& operator=(std::string_view text) { return Own(std::string(text)); }
  SwordText& operator=(std::string text) { return Own(std::move(text)); }
  SwordText& operator=(const char* text) { return Own(std::string(text)); }

  std::string_view View() const { return owns_ ? std::string_view(owned_) : lasting_; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor): read as text everywhere
  bool empty() const { return View().empty(); }
  std::size_t size() const { return View().size(); }

  friend bool operator==(const SwordText& a, const SwordText& b) { return a.View() == b.View(); }
  friend bool operator==(const SwordText& a, std::string_view b) { return a.View() == b; }

 private:
  SwordText& Own(std::string text) {
    owned_ = std::move(text);
    lasting_ = {};
    owns_ = true;
    return *this;
  }

  std::string owned_;
  std::string_view lasting_;
  bool owns_ = false;
};

}  // namespace zemra
