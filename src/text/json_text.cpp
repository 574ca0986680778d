// Writes plain texts as they are and leaves any other to the library's own
// escaping, so both ways give the same bytes.
#include "text/json_text.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace zemra {

// Decodes each multi-byte sequence just far enough to check it; ASCII controls, quote, backslash
// and DEL send the text to the library's escaping instead.
bool PlainJsonText(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == '"' || lead == '\\' || lead == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // C0, C1 and F5 upward never lead valid UTF-8: the first two could only start overlong forms,
    // the others code points past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is not plain.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0u) != 0x80u) return false;
      // For E3 81 82 the code goes 0x3, then 0xC1, then 0x3042.
      code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // Overlong forms, surrogates and past U+10FFFF are not UTF-8.
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return false;
    // F0 80 80 80 is overlong and F4 90 80 80 is past U+10FFFF; both are refused here.
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return false;
    i += length;
  }
  return true;
}

// after_key_ makes the value that follows skip its comma; any comma before this member is written
// by the Separate here.
JsonText& JsonText::Key(std::string_view key) {
  Separate();
  Quoted(key);
  out_ += ':';
  after_key_ = true;
  return *this;
}

JsonText& JsonText::String(std::string_view text) {
  Separate();
  Quoted(text);
  return *this;
}

void JsonText::Quoted(std::string_view text) {
  if (PlainJsonText(text)) {
    out_ += '"';
    out_ += text;
    out_ += '"';
  } else {
    // No indent, ensure_ascii off and invalid bytes replaced by U+FFFD: the settings that make
    // this match a dump of the whole document.
    out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

JsonText& JsonText::Int(std::int64_t value) {
  Separate();
  // 24 bytes hold the longest int64, "-9223372036854775808", at 20 characters.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out_.append(digits.data(), end);
  return *this;
}

JsonText& JsonText::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  return *this;
}

JsonText& JsonText::Null() {
  Separate();
  out_ += "null";
  return *this;
}

// Written as given; nothing checks that it is JSON.
JsonText& JsonText::Raw(std::string_view json) {
  Separate();
  out_ += json;
  return *this;
}

JsonText& JsonText::Open(char bracket) {
  Separate();
  out_ += bracket;
  // The new level starts with nothing in it, so its first value gets no comma.
  first_[static_cast<std::size_t>(++depth_)] = true;
  return *this;
}

JsonText& JsonText::Close(char bracket) {
  // No Separate: the bracket follows its last value directly, and the enclosing level already
  // counts this value as written, so a sibling after it gets a comma.
  out_ += bracket;
  --depth_;
  return *this;
}

// At depth 0 no comma is ever written. BeginArray, String("a"), String("b") gives ["a","b"]: the
// second String finds first false and adds the comma.
void JsonText::Separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  bool& first = first_[static_cast<std::size_t>(depth_)];
  if (depth_ > 0 && !first) out_ += ',';
  first = false;
}

}  // namespace zemra
