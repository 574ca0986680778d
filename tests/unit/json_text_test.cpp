// The screen's JSON written directly must be the JSON library's own bytes,
// whatever a text holds: the page, the tests and the parity check read it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "text/json_text.h"

namespace zemra {
namespace {

// The reference bytes: compact output (indent -1), non-ASCII left as UTF-8, and invalid UTF-8
// replaced with U+FFFD by error_handler_t::replace instead of throwing.
std::string LibraryDump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// plain is true only for the valid UTF-8 texts with no quote, backslash or control byte. Whatever
// plain says, String must still give exactly the library's bytes, including replacement characters
// for the broken, overlong, surrogate and out-of-range sequences.
TEST(JsonTextTest, TextsComeOutAsTheLibraryWritesThem) {
  const struct {
    const char* what;
    std::string text;
    bool plain;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "dat/popon.wav", true},
      {"Japanese", "剣聖の「斬子」", true},
      {"four-byte character", "\xF0\x9F\x97\xA1", true},
      {"quote and backslash", "say \"a\\b\"", false},
      {"console line break", "one\r\ntwo\ttab", false},
      {"other control bytes", std::string("\x01\x1F\x7F", 3) + std::string(1, '\0'), false},
      {"stray continuation byte", "a\x80z", false},
      {"cut sequence at the end", "剣\xE5\x89", false},
      {"overlong slash", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"Shift-JIS bytes", "\x8C\x95\x90\xB9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlainJsonText(c.text), c.plain);
    JsonText out;
    out.String(c.text);
    EXPECT_EQ(out.Take(), LibraryDump(c.text));
  }
}

// Nesting empty and filled arrays and objects checks that commas go only between siblings and
// never after an opening bracket. Int must also write 9'000'000'000, which is past 32 bits, in
// full.
TEST(JsonTextTest, NestedValuesAreSeparatedAsTheLibrarySeparatesThem) {
  JsonText out;
  out.BeginObject();
  out.Key("a").BeginArray().EndArray();
  out.Key("b").BeginArray().Int(-3).Null().BeginArray().String("x").Bool(true).EndArray().EndArray();
  out.Key("c").BeginObject().Key("d").Bool(false).Key("e").Int(9'000'000'000).EndObject();
  out.Key("f").BeginObject().EndObject();
  out.EndObject();
  const nlohmann::json expected = {{"a", nlohmann::json::array()},
                                   {"b", {-3, nullptr, {"x", true}}},
                                   {"c", {{"d", false}, {"e", 9'000'000'000}}},
                                   {"f", nlohmann::json::object()}};
  EXPECT_EQ(out.Take(), LibraryDump(expected));
}

}  // namespace
}  // namespace zemra
