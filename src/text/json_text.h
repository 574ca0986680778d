// Writes JSON text straight into a string, for the screen a front end reads
// after every input: the same bytes nlohmann::json's dump gives (no spaces,
// UTF-8 as it is, a damaged sequence as U+FFFD) without building a tree.
// The caller gives an object's keys in sorted order, as dump writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zemra {

class JsonText {
 public:
  JsonText() { out_.reserve(2048); }

  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }
  // The key of the object's next member.
  JsonText& Key(std::string_view key);

  JsonText& String(std::string_view text);
  JsonText& Int(std::int64_t value);
  JsonText& Bool(bool value);
  JsonText& Null();
  // A value already written as JSON.
  JsonText& Raw(std::string_view json);

  std::string Take() { return std::move(out_); }

 private:
  JsonText& Open(char bracket);
  JsonText& Close(char bracket);
  void Quoted(std::string_view text);
  // A comma before every value but an array's first; a key has written its own.
  void Separate();

  std::string out_;
  std::array<bool, 8> first_{};  // per open level: nothing in it yet
  int depth_ = 0;
  bool after_key_ = false;
};

// True when TEXT goes into a JSON string as it is: valid UTF-8 with nothing to escape.
bool PlainJsonText(std::string_view text);

}  // namespace zemra
