// Every program's options, read from one table.
#include "options/program_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "engine/translate.h"

namespace zemra {
namespace {

// Apply switches on these to choose the ProgramOptions member an option sets, and Synopsis skips
// the kHelp and kVersion rows by this value rather than by name.
enum class Field {
  kDesktop, kNewRun, kSeed, kReplay, kLast, kNoRecord, kLang, kServer, kDaily, kSite, kListen, kDb, kRate, kHelp, kVersion
};

// Which programs offer an option.
enum Offered : unsigned { kWindowOffers = 1, kTextOffers = 2, kServerOffers = 4, kGamesOffer = 3, kAllOffer = 7 };

// Gives the program's bit in a row's offered mask. kWeb gets 0, so no row is offered to it: its
// synopsis and help list no option, and FinishBeforeStart refuses any option given to it as
// unknown.
unsigned OfferedBit(Program program) {
  switch (program) {
    case Program::kWindow: return kWindowOffers;
    case Program::kText: return kTextOffers;
    case Program::kServer: return kServerOffers;
    case Program::kWeb: break;
  }
  return 0;
}

// The default offered value is kGamesOffer, the window and text bits together (1 | 2), so a row
// that sets no fifth value is not offered to the server.
struct OptionRow {
  std::string_view name;
  std::string_view value_name;  // empty for an option without a value
  std::string_view help;        // wrapped for --help, two lines at most
  Field field;
  unsigned offered = kGamesOffer;
};

// The row order is the order of the synopsis and of the help's option list. FindOption scans from
// the top, so a repeated name would only ever find its first row.
constexpr std::array kOptions{
    OptionRow{"--desktop", "",
              "keep the save and the report in $XDG_DATA_HOME/zemra6\n(by default ~/.local/share/zemra6) instead of the working folder",
              Field::kDesktop},
    OptionRow{"--new-run", "", "start at the title page even when a save exists;\nthe old save is kept as save.dat.bak", Field::kNewRun},
    OptionRow{"--seed", "N", "start the random source from N (0 to 18446744073709551615)", Field::kSeed},
    OptionRow{"--replay", "FILE", "play the recording FILE instead of a sitting of your own;\nyour save, report and recordings stay untouched", Field::kReplay},
    OptionRow{"--last", "", "with --replay, print only the last screen", Field::kLast, kTextOffers},
    OptionRow{"--no-record", "", "do not record this sitting in recordings/ beside the save", Field::kNoRecord},
    OptionRow{"--lang", "LANG", "show the game in LANG: {languages};\nby default the locale's, where the game has it, else ja",
              Field::kLang},
    OptionRow{"--server", "URL", "send a journey on a day's seed, once it ends, to the records'\nserver at URL (http://HOST:PORT)", Field::kServer},
    OptionRow{"--daily", "", "with --server, play today's journey on the server's seed,\nin the save folder's daily/ beside your own journey", Field::kDaily},
    OptionRow{"--site", "DIR", "serve the page in DIR beside the API, on the same origin", Field::kSite, kServerOffers},
    OptionRow{"--listen", "ADDRESS:PORT", "take requests on ADDRESS:PORT (by default 127.0.0.1:8080)", Field::kListen,
              kServerOffers},
    OptionRow{"--db", "FILE|URL", "keep the records in the SQLite file FILE (by default\n$XDG_DATA_HOME/zemra6/records.sqlite) or the postgresql:// URL",
              Field::kDb, kServerOffers},
    OptionRow{"--rate", "N", "answer at most N API requests a second from one address, in\nbursts of up to 2N (by default 20; 0 for no limit)",
              Field::kRate, kServerOffers},
    OptionRow{"--help", "", "show this help and exit", Field::kHelp, kAllOffer},
    OptionRow{"--version", "", "show the version and exit", Field::kVersion, kAllOffer},
};

// Exact, case-sensitive match on the name with its dashes, so "--Seed" or "-s" finds nothing. The
// caller has already cut any "=value" off the word.
const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// std::from_chars takes plain decimal digits with no sign, space or '+', and the whole text must
// be used. "12x" stops early and "18446744073709551616" is out of range; both give nullopt, as
// does the empty text of "--seed=".
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// "ja or en", "ja, en or fr" (with their names: "ja (日本語) or en (English)"):
// the languages the game speaks, as po/LINGUAS lists them.
std::string LanguageCodes(bool named = false) {
  const std::vector<Language> languages = Languages();
  std::string codes;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    // The separator goes before every code but the first: " or " before the last code and ", "
    // before the others, so a single language prints with no separator and an empty list gives "".
    if (i > 0) codes += i + 1 == languages.size() ? " or " : ", ";
    codes += LanguageCode(languages[i]);
    if (named) codes += " (" + std::string(LanguageName(languages[i])) + ")";
  }
  return codes;
}

// Stores one option's value; returns the error when the value is unusable.
std::optional<std::string> Apply(const OptionRow& row, std::optional<std::string_view> value, ProgramOptions& options) {
  // An option with a value name reaches here only with a value, because the parser reports a
  // missing one first. Options without a value ignore it. A returned error becomes usage_error and
  // stops the parse.
  switch (row.field) {
    case Field::kDesktop: options.desktop = true; break;
    case Field::kNewRun: options.new_run = true; break;
    case Field::kReplay: options.replay = std::string(*value); break;
    case Field::kLast: options.last_only = true; break;
    case Field::kNoRecord: options.no_record = true; break;
    case Field::kServer: options.server = std::string(*value); break;
    case Field::kDaily: options.daily = true; break;
    case Field::kSite: options.site = std::string(*value); break;
    case Field::kListen: options.listen = std::string(*value); break;
    case Field::kDb: options.db = std::string(*value); break;
    case Field::kHelp: options.show_help = true; break;
    case Field::kVersion: options.show_version = true; break;
    case Field::kLang:
      // This message lists the bare codes, without the names the help adds.
      if (!ParseLanguage(*value)) return "--lang takes " + LanguageCodes() + ", not '" + std::string(*value) + "'";
      options.language = std::string(*value);
      break;
    case Field::kRate:
    case Field::kSeed: {
      // --rate shares --seed's parsing and message, so its message also offers the full 64-bit
      // range. The conditional on the next line picks which optional receives the number. 0 is
      // stored like any other number, so the optional is still set.
      const auto number = ParseNumber(*value);
      if (!number) {
        return std::string(row.name) + " needs a whole number from 0 to 18446744073709551615, not '" + std::string(*value) + "'";
      }
      (row.field == Field::kSeed ? options.seed : options.rate) = *number;
      break;
    }
  }
  return std::nullopt;
}

// Prints every offered option except --help and --version, as "[--name VALUE]" in table order. For
// kServer this is "Usage: zemra6-server [--site DIR] [--listen ADDRESS:PORT] [--db FILE|URL]
// [--rate N]".
std::string Synopsis(Program program) {
  std::string line = "Usage: " + std::string(ProgramName(program));
  for (const OptionRow& row : kOptions) {
    if (row.field == Field::kHelp || row.field == Field::kVersion) continue;
    if (!(row.offered & OfferedBit(program))) continue;
    line += " [" + std::string(row.name) + (row.value_name.empty() ? "" : " " + std::string(row.value_name)) + "]";
  }
  return line + "\n";
}

}  // namespace

ProgramOptions ParseProgramOptions(std::span<const std::string_view> args) {
  ProgramOptions options;
  // The loop ends at the first usage error, so only one error is ever reported.
  for (std::size_t i = 0; i < args.size() && !options.usage_error; ++i) {
    std::string_view word = args[i];
    std::optional<std::string_view> value;
    // Only words that start with "--" are split, at their first '='. So "--seed=5" gives "--seed"
    // and "5", "--replay=a=b" keeps "a=b" as the value, and "-x=1" stays whole and is reported as
    // unknown.
    if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string_view::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    const OptionRow* row = FindOption(word);
    if (row == nullptr) {
      // A word with a leading dash is an unknown option and anything else is a stray word. Either
      // one ends the parse.
      options.usage_error = word.starts_with("-") ? "unknown option '" + std::string(word) + "'"
                                                  : "unexpected word '" + std::string(word) + "'";
    } else if (row->value_name.empty() && value) {
      options.usage_error = std::string(word) + " takes no value";
    } else if (!row->value_name.empty() && !value && i + 1 == args.size()) {
      options.usage_error = std::string(word) + " needs a value " + std::string(row->value_name);
    } else {
      // The next word is taken whatever it looks like, so "--replay --last" sets replay to
      // "--last", and --last is then never seen as an option.
      if (!row->value_name.empty() && !value) value = args[++i];
      options.usage_error = Apply(*row, value, options);
      // Every accepted option is recorded, even one this program does not offer; FinishBeforeStart
      // refuses those once the program is known. A repeated option is recorded twice, and its
      // later value overwrites the earlier one.
      options.given.push_back(row->name);
    }
  }
  return options;
}

ProgramOptions ParseProgramOptions(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  // argv[0] is skipped. The result holds none of these views: Apply copies values into strings,
  // and given holds views of the table's own names.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseProgramOptions(args);
}

std::string_view ProgramName(Program program) {
  switch (program) {
    case Program::kWindow: return "zemra6";
    case Program::kText: return "zemra6-text";
    case Program::kWeb: return "zemra6-web";
    case Program::kServer: return "zemra6-server";
  }
  return "zemra6";
}

std::string HelpText(Program program) {
  std::string text = Synopsis(program);
  switch (program) {
    case Program::kWindow:
    case Program::kWeb: text += "ZEMRA6 (ヴァルミナ・クェル), a turn-based sword-and-card role-playing game.\n"; break;
    case Program::kText:
      text += "ZEMRA6 (ヴァルミナ・クェル) without a window: one action a line on standard\n"
              "input, one JSON object a line on standard output.\n";
      break;
    case Program::kServer:
      text += "The records' server of ZEMRA6 (ヴァルミナ・クェル): the daily journey's seed,\n"
              "journeys proven by replaying them, and the boards.\n";
      break;
  }
  text += "\nOptions:\n";
  // The explanations start in one column, two spaces past the widest option.
  const auto spelled = [](const OptionRow& row) {
    return "  " + std::string(row.name) + (row.value_name.empty() ? "" : " " + std::string(row.value_name));
  };
  const auto offers = [program](const OptionRow& row) { return (row.offered & OfferedBit(program)) != 0; };
  // The column is two past the widest offered spelling. For the games the widest is "  --replay
  // FILE" (15 characters), so the help starts at 17; for the server "  --listen ADDRESS:PORT" (23)
  // puts it at 25.
  std::size_t column = 0;
  for (const OptionRow& row : kOptions) {
    if (offers(row)) column = std::max(column, spelled(row).size() + 2);
  }
  for (const OptionRow& row : kOptions) {
    if (!offers(row)) continue;
    std::string left = spelled(row);
    // column is always at least two more than the spelling's length, so this only pads with spaces
    // and never cuts.
    left.resize(column, ' ');
    std::string filled(row.help);
    // Only the first "{languages}" is replaced, and with the codes' names as well, unlike the
    // --lang error message.
    if (const auto at = filled.find("{languages}"); at != std::string::npos) {
      filled.replace(at, std::string_view("{languages}").size(), LanguageCodes(true));
    }
    std::string_view help = filled;
    // Each '\n' in a help text ends an output line. The first line carries the option's spelling,
    // and later lines start with blanks up to the column. The text after the last '\n' is written
    // below the loop.
    for (std::size_t newline; (newline = help.find('\n')) != std::string_view::npos; help.remove_prefix(newline + 1)) {
      text += left + std::string(help.substr(0, newline)) + "\n";
      left.assign(column, ' ');
    }
    text += left + std::string(help) + "\n";
  }
  text += "\nThe manual page " + std::string(ProgramName(program)) + "(6) tells more.\n";
  return text;
}

std::string UsageText(Program program, std::string_view error) {
  const std::string name(ProgramName(program));
  // Gives "NAME: ERROR", then the synopsis line, then a pointer to --help.
  return name + ": " + std::string(error) + "\n" + Synopsis(program) + "Try '" + name + " --help' for more.\n";
}

std::string VersionText(Program program) { return std::string(ProgramName(program)) + " " + ZEMRA_VERSION + "\n"; }

std::optional<int> FinishBeforeStart(Program program, const ProgramOptions& options, std::ostream& out,
                                     std::ostream& err) {
  // The parser's own error comes first. After it, the options this program does not offer are
  // checked in the order given, then the pairings between options.
  std::optional<std::string> error = options.usage_error;
  for (const std::string_view name : options.given) {
    // Names in given come from rows that FindOption already found, so this lookup cannot miss. An
    // option that only another program offers, such as "zemra6-server --seed 5", gets the same
    // message as one that no program has.
    if (!error && !(FindOption(name)->offered & OfferedBit(program))) error = "unknown option '" + std::string(name) + "'";
  }
  if (!error && options.last_only && !options.replay) error = "--last goes with --replay FILE";
  // The window may find its server in its settings file instead.
  if (!error && options.daily && !options.server && program != Program::kWindow) error = "--daily goes with --server URL";
  // A seed counts here whenever it is set, so "--seed 0 --daily" is refused too.
  if (!error && options.daily && (options.seed || options.new_run)) error = "--daily plays on the day's own seed: leave out --seed and --new-run";
  if (!error && options.daily && options.no_record) error = "--daily is proven by its recordings: leave out --no-record";
  // Errors win over --help and --version, and --help wins over --version when both are given. Only
  // the error goes to err; help and version go to out with status 0.
  if (error) {
    err << UsageText(program, *error);
    return kUsageExitStatus;
  }
  if (options.show_help) {
    out << HelpText(program);
    return 0;
  }
  if (options.show_version) {
    out << VersionText(program);
    return 0;
  }
  return std::nullopt;
}

}  // namespace zemra
