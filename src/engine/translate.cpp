/*
 * Keeps the current language in a function-local static and maps each Language value N to
 * catalogue N-1, with 0 as Japanese, which has no catalogue. Lookups are binary searches over
 * entries sorted by key. Each Tr variant falls back to the Japanese key itself when no entry
 * matches. Context keys join the context and the text with \x04, plural entries split their forms
 * at '\0', and FormatText fills numbered arguments, choosing a name's owner form and capital from
 * the text around it.
 */
#include "engine/translate.h"

#include <algorithm>
#include <cctype>

namespace zemra {
namespace {

Language& Current() {
  static Language language = Language::kJapanese;
  return language;
}

constexpr char kContextGlue = '\x04';  // gettext's own joint of a context and its text

// Returns null for Japanese or for a value past the list. With two catalogues, value 2 maps to
// all[1] and value 3 to null.
const LanguageCatalogue* CatalogueFor(Language language) {
  const auto index = static_cast<std::size_t>(language);
  const std::span<const LanguageCatalogue> all = Catalogues();
  return index == 0 || index > all.size() ? nullptr : &all[index - 1];
}

// lower_bound needs the entries sorted by the same byte order that string_view comparison uses.
// The exact match is checked afterwards. Japanese has an empty span, so the lookup always returns
// nullopt.
std::optional<std::string_view> Find(Language language, std::string_view key) {
  const std::span<const CatalogueEntry> entries = CatalogueOf(language);
  const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                      [](const CatalogueEntry& entry, std::string_view k) { return entry.key < k; });
  if (found == entries.end() || found->key != key) return std::nullopt;
  return found->text;
}

std::string ContextKey(std::string_view context, std::string_view japanese) {
  std::string key(context);
  key += kContextGlue;
  key += japanese;
  return key;
}

// A sentence opens at the start of the text and after its end marks.
bool OpensSentence(std::string_view before) {
  // Trailing spaces are skipped, so "Hit. " ends in '.' and opens a sentence. An empty or
  // all-space text also opens one.
  const std::size_t last = before.find_last_not_of(' ');
  if (last == std::string_view::npos) return true;
  const char c = before[last];
  return c == '.' || c == '!' || c == '?' || c == '\n';
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "ja") return Language::kJapanese;
  const std::span<const LanguageCatalogue> all = Catalogues();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].code == code) return static_cast<Language>(i + 1);
  }
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  const LanguageCatalogue* catalogue = CatalogueFor(language);
  return catalogue == nullptr ? "ja" : catalogue->code;
}

std::string_view LanguageName(Language language) {
  const LanguageCatalogue* catalogue = CatalogueFor(language);
  return catalogue == nullptr ? "日本語" : catalogue->name;
}

std::vector<Language> Languages() {
  std::vector<Language> languages{Language::kJapanese};
  // Value i stands for catalogue i-1, matching the order ParseLanguage uses.
  for (std::size_t i = 1; i <= Catalogues().size(); ++i) languages.push_back(static_cast<Language>(i));
  return languages;
}

std::span<const CatalogueEntry> CatalogueOf(Language language) {
  const LanguageCatalogue* catalogue = CatalogueFor(language);
  if (catalogue == nullptr) return {};
  return {catalogue->entries, catalogue->size};
}

Language CurrentLanguage() { return Current(); }
void SetLanguage(Language language) { Current() = language; }

std::string Tr(std::string_view japanese) { return TrIn(Current(), japanese); }

std::string_view TrView(std::string_view japanese) {
  // An empty text is returned as it is and is never looked up.
  if (japanese.empty()) return japanese;
  return Find(Current(), japanese).value_or(japanese);
}

std::string TrIn(Language language, std::string_view japanese) {
  if (japanese.empty()) return std::string();
  return std::string(Find(language, japanese).value_or(japanese));
}

std::string TrCtx(std::string_view context, std::string_view japanese) { return TrCtxIn(Current(), context, japanese); }

std::string TrCtxIn(Language language, std::string_view context, std::string_view japanese) {
  if (japanese.empty()) return std::string();
  // The context "button" and the text "剣" give the key "button\x04剣".
  const std::optional<std::string_view> found = Find(language, ContextKey(context, japanese));
  return std::string(found.value_or(japanese));
}

bool HasTrCtx(std::string_view context, std::string_view japanese) {
  return Find(Current(), ContextKey(context, japanese)).has_value();
}

std::string TrN(std::string_view japanese, std::string_view japanese_plural, unsigned long n) {
  const LanguageCatalogue* catalogue = CatalogueFor(Current());
  const std::optional<std::string_view> forms = Find(Current(), japanese);
  // Without a catalogue entry, the singular is used only when n is 1. For example, n = 0 gives the
  // plural.
  if (catalogue == nullptr || !forms) return std::string(n == 1 ? japanese : japanese_plural);
  std::string_view rest = *forms;
  // Skips as many '\0'-separated forms as plural_form picks. It stops early when no separator is
  // left, so a form number that is too high yields the last form. With "a\0b\0c", form 1 gives
  // "b".
  for (std::size_t form = catalogue->plural_form(n); form > 0 && rest.find('\0') != std::string_view::npos; --form) {
    rest.remove_prefix(rest.find('\0') + 1);
  }
  return std::string(rest.substr(0, rest.find('\0')));
}

std::string CrLfLines(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
  // Room for the pattern and every argument once, so a line grows at most once more
  // (an owner form may be longer), and the text between marks goes in whole.
  std::size_t room = pattern.size();
  for (const FormatArg& arg : args) room += arg.Text().size();
  std::string text;
  text.reserve(room);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t mark = pattern.find('%', i);
    text.append(pattern.substr(i, mark == std::string_view::npos ? std::string_view::npos : mark - i));
    if (mark == std::string_view::npos) break;
    i = mark + 1;
    // A lone '%' at the end of the pattern is kept as a literal.
    if (i >= pattern.size()) {
      text += '%';
      break;
    }
    const char next = pattern[i];
    if (next == '%') {
      text += '%';
      ++i;
      continue;
    }
    // "%0", "%a" or a number past the argument count puts a literal '%'. The next character is
    // then copied as ordinary text, so "%5" with two arguments stays "%5".
    const auto number = static_cast<std::size_t>(next - '1');
    if (next < '1' || next > '9' || number >= args.size()) {
      text += '%';
      continue;
    }
    const FormatArg& arg = *(args.begin() + number);
    ++i;
    const ShownName* name = arg.Name();
    if (name == nullptr) {
      text += arg.Text();
      continue;
    }
    // Whether a sentence opens is decided from the text built so far, before the name is appended.
    const bool capital = name->capital && OpensSentence(text);
    const std::size_t at = text.size();
    // The "'s" right after the mark is consumed, and the owner form replaces it.
    if (pattern.substr(i).starts_with("'s")) {
      text += name->possessive;
      i += 2;
    } else {
      text += name->text;
    }
    // Only the first byte is raised. The check on at skips an empty form.
    if (capital && at < text.size()) text[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  }
  return text;
}

}  // namespace zemra
