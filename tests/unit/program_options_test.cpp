// The command line every program shares: what each word sets, and what is refused.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "options/program_options.h"

namespace zemra {
namespace {

// Thin wrapper so each case can pass a plain vector of words straight to ParseProgramOptions.
ProgramOptions Parse(const std::vector<std::string_view>& args) { return ParseProgramOptions(args); }

// Each case parses without a usage error. Fields a line does not name stay at their defaults: no
// seed, no language and flags false. --lang keeps its text as given, in both the spaced form and
// the = form.
TEST(ProgramOptionsTest, UsableCommandLinesSetTheirFields) {
  struct Case {
    std::vector<std::string_view> args;
    bool desktop;
    std::optional<std::uint64_t> seed;
    bool help;
    bool version;
    std::optional<std::string> language = std::nullopt;
  };
  // --seed=0 gives seed 0, which is distinct from no seed. 18446744073709551615, the largest
  // uint64, is accepted. With two --seed words the later one wins: 1 then 2 gives 2. --version
  // does not stop a later --seed from being read.
  const Case cases[] = {
      {{}, false, std::nullopt, false, false},
      {{"--lang", "en"}, false, std::nullopt, false, false, "en"},
      {{"--lang=ja", "--desktop"}, true, std::nullopt, false, false, "ja"},
      {{"--desktop"}, true, std::nullopt, false, false},
      {{"--seed", "7"}, false, 7, false, false},
      {{"--seed=0"}, false, 0, false, false},
      {{"--seed", "18446744073709551615"}, false, 18446744073709551615ULL, false, false},
      {{"--seed", "1", "--desktop", "--seed", "2"}, true, 2, false, false},
      {{"--help"}, false, std::nullopt, true, false},
      {{"--version", "--seed", "3"}, false, 3, false, true},
  };
  for (const Case& c : cases) {
    const ProgramOptions options = Parse(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(options.usage_error, std::nullopt);
    EXPECT_EQ(options.desktop, c.desktop);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.show_help, c.help);
    EXPECT_EQ(options.show_version, c.version);
    EXPECT_EQ(options.language, c.language);
  }
}

// A refused line yields usage_error naming the word at fault. Letters, overflow past uint64, a
// sign, leading or trailing junk and an empty = all get the same number message. A following
// option is taken as --seed's value, so --seed --desktop fails on '--desktop'. A --help ahead of
// an unknown word does not excuse it.
TEST(ProgramOptionsTest, UnusableCommandLinesAreUsageErrorsThatNameTheWord) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  const std::string needs_number = "--seed needs a whole number from 0 to 18446744073709551615, not ";
  const Case cases[] = {
      {{"--seed"}, "--seed needs a value N"},
      {{"--desktop", "--seed"}, "--seed needs a value N"},
      {{"--seed", "abc"}, needs_number + "'abc'"},
      {{"--seed", "99999999999999999999"}, needs_number + "'99999999999999999999'"},
      {{"--seed", "-1"}, needs_number + "'-1'"},
      {{"--seed", "+1"}, needs_number + "'+1'"},
      {{"--seed", "12x"}, needs_number + "'12x'"},
      {{"--seed", " 12"}, needs_number + "' 12'"},
      {{"--seed="}, needs_number + "''"},
      {{"--seed", "--desktop"}, needs_number + "'--desktop'"},
      {{"--desktop=yes"}, "--desktop takes no value"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"-s"}, "unknown option '-s'"},
      {{"--help", "--nope"}, "unknown option '--nope'"},
      {{"save.dat"}, "unexpected word 'save.dat'"},
      {{"--lang"}, "--lang needs a value LANG"},
      {{"--lang", "xx"}, "--lang takes ja or en, not 'xx'"},
      {{"--lang=EN"}, "--lang takes ja or en, not 'EN'"},
      {{"--rate", "many"}, "--rate needs a whole number from 0 to 18446744073709551615, not 'many'"},
      {{"--db"}, "--db needs a value FILE|URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(Parse(c.args).usage_error, c.error);
  }
}

// FinishBeforeStart returns no status when the game should start. It returns 0 after writing help
// or version to out, and 2 after writing a usage error to err. The empty-stream checks make sure
// nothing is written to the other stream.
TEST(ProgramOptionsTest, OnlyAUsableCommandLineLetsTheGameStart) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<int> status;
    std::string out_start;
    std::string err_start;
    Program program = Program::kText;
  };
  const std::string server_usage =
      "Usage: zemra6-server [--site DIR] [--listen ADDRESS:PORT] [--db FILE|URL] [--rate N]\n";
  // Each program judges the words by its own options. --last needs --replay, and the window does
  // not know it. --daily needs --server, its own seed and recordings in the text program, but not
  // in the window. Help wins over version. An unknown word wins over both, giving the error line
  // followed by the usage.
  const Case cases[] = {
      {{"--seed", "5"}, std::nullopt, "", ""},
      {{"--help"}, 0, "Usage: zemra6-text [--desktop] [--new-run] [--seed N] [--replay FILE] [--last] [--no-record] [--lang LANG] [--server URL] [--daily]\n", ""},
      {{"--version"}, 0, "zemra6-text ", ""},
      {{"--help", "--version"}, 0, "Usage: ", ""},
      {{"--replay", "a.zrec", "--last"}, std::nullopt, "", ""},
      {{"--last"}, 2, "", "zemra6-text: --last goes with --replay FILE\n"},
      {{"--version", "--bad"}, 2, "", "zemra6-text: unknown option '--bad'\nUsage: zemra6-text [--desktop] [--new-run] [--seed N] [--replay FILE] [--last] [--no-record] [--lang LANG] [--server URL] [--daily]\n"},
      {{"--replay", "a.zrec", "--last"}, 2, "", "zemra6: unknown option '--last'\n", Program::kWindow},
      {{"--site", "web"}, 2, "", "zemra6-text: unknown option '--site'\n"},
      {{"--daily"}, 2, "", "zemra6-text: --daily goes with --server URL\n"},
      {{"--server", "http://h:1", "--daily", "--seed", "3"}, 2, "", "zemra6-text: --daily plays on the day's own seed"},
      {{"--server", "http://h:1", "--daily"}, std::nullopt, "", ""},
      {{"--server", "http://h:1", "--daily", "--no-record"}, 2, "", "zemra6-text: --daily is proven by its recordings"},
      {{"--server", "http://h:1", "--daily"}, std::nullopt, "", "", Program::kWindow},
      {{"--daily"}, std::nullopt, "", "", Program::kWindow},
      {{"--db", "r.sqlite", "--rate", "0", "--site", "web", "--listen", "[::1]:80"}, std::nullopt, "", "", Program::kServer},
      {{"--help"}, 0, server_usage, "", Program::kServer},
      {{"--version"}, 0, "zemra6-server ", "", Program::kServer},
      {{"--help", "--seed", "1"}, 2, "", "zemra6-server: unknown option '--seed'\n" + server_usage, Program::kServer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(FinishBeforeStart(c.program, Parse(c.args), out, err), c.status);
    EXPECT_TRUE(out.str().starts_with(c.out_start)) << out.str();
    EXPECT_TRUE(err.str().starts_with(c.err_start)) << err.str();
    EXPECT_EQ(out.str().empty(), c.out_start.empty());
    EXPECT_EQ(err.str().empty(), c.err_start.empty());
  }
}

// For each program the first line of the help is the synopsis. Every bracketed part of it, plus
// --help and --version, must appear on a line indented by two spaces and followed by two spaces.
// The help must also name the program's manual page as NAME(6).
TEST(ProgramOptionsTest, TheHelpOfEachProgramNamesEveryOptionAndItsManualPage) {
  for (const Program program : {Program::kWindow, Program::kText, Program::kServer}) {
    const std::string help = HelpText(program);
    // Every option of the synopsis, and the two it leaves out, stands whole on
    // a line of its own, with at least two spaces before its explanation.
    std::vector<std::string> options{"--help", "--version"};
    const std::string synopsis = help.substr(0, help.find('\n'));
    // Each '[' opens one option, and the text up to the next ']' is taken whole. So "[--seed N]"
    // gives "--seed N", and the option's line must show the value name as well.
    for (std::size_t open = 0; (open = synopsis.find('[', open)) != std::string::npos; ++open) {
      options.push_back(synopsis.substr(open + 1, synopsis.find(']', open) - open - 1));
    }
    // The server's synopsis has four bracketed options; with --help and --version that makes six.
    // This is the smallest count, and it catches a synopsis that was split wrongly or is empty.
    EXPECT_GE(options.size(), 6u) << ProgramName(program);
    for (const std::string& option : options) {
      EXPECT_NE(help.find("\n  " + option + "  "), std::string::npos) << ProgramName(program) << " " << option << "\n" << help;
    }
    EXPECT_NE(help.find(std::string(ProgramName(program)) + "(6)"), std::string::npos);
    // The languages come from the catalogues the build made, each with its name.
    if (program != Program::kServer) {
      // The server's synopsis carries no --lang, so the language line is looked for only in the
      // window's and text program's help.
      EXPECT_NE(help.find("LANG: ja (日本語) or en (English);"), std::string::npos) << help;
    }
  }
}

}  // namespace
}  // namespace zemra
