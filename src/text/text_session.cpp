// The text front end's actions and its JSON view of the screen.
#include "text/text_session.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "data/player_data.h"
#include "game/game.h"
#include "record/input_log.h"
#include "runtime/console.h"
#include "runtime/status_panels.h"
#include "text/json_text.h"

namespace zemra {
namespace {

constexpr std::size_t kEditMaxChars = 16;  // the name field's own input limit, in characters

// Splits on any run of whitespace; empty or all-space text gives no words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be the number: no '+', no spaces, nothing after it; "12x", "" and values
// beyond long long all fail.
bool ParseInt(std::string_view text, long long& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Keeps at most n UTF-8 characters, as a line edit with a character limit would.
std::string FirstChars(std::string_view text, std::size_t n) {
  // Each pass steps over one lead byte and its continuation bytes: "aあb" with n 2 stops at byte 4
  // and keeps "aあ".
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < text.size() && count < n; ++count) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  }
  return std::string(text.substr(0, pos));
}

}  // namespace

// Names given by the "name" action are cut to this many characters before they reach the game.
std::string NameFieldText(std::string_view typed) { return FirstChars(typed, kEditMaxChars); }

namespace {

// The text's lines, split where the console breaks them (CR LF).
void WriteLines(JsonText& out, std::string_view text) {
  out.BeginArray();
  std::size_t start = 0;
  // "a\r\nb" gives ["a","b"]; a trailing CR LF adds no empty line, and empty text gives [].
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string_view::npos; start = at + 2) {
    out.String(text.substr(start, at - start));
  }
  if (start < text.size()) out.String(text.substr(start));
  out.EndArray();
}

void WriteFighter(JsonText& out, const TextHost& host, Control first) {
  // The fighter's labels sit at fixed offsets from its name label: life +1, hit +2, card +4, hand
  // from +6; keys follow in sorted order.
  const Control card = Offset(first, 4);
  out.BeginObject().Key("card");
  // The card shows only while its label is visible; otherwise null.
  if (host.Visible(card)) {
    out.String(host.Text(card));
  } else {
    out.Null();
  }
  out.Key("cards").BeginArray();
  for (int k = 0; k < kHandSize; ++k) out.String(host.Text(Offset(first, 6 + k)));
  out.EndArray();
  out.Key("hit").String(host.Text(Offset(first, 2)));
  out.Key("life").String(host.Text(Offset(first, 1)));
  out.Key("name").String(host.Text(first));
  out.EndObject();
}

void WriteSwords(JsonText& out, const TextHost& host) {
  const SwordPanelState& panel = SwordPanel();
  out.BeginObject();
  out.Key("clickable").Bool(SwordRowTakesClicks());
  out.Key("focusable").Bool(SwordRowTakesFocus());
  out.Key("frozen").Bool(panel.frozen);
  out.Key("highlight").BeginArray();
  for (int i = 0; i < kSwordLabelCount; ++i) {
    // Only the indices of highlighted labels, in ascending order.
    if (panel.highlighted[static_cast<std::size_t>(i)]) out.Int(i);
  }
  out.EndArray();
  out.Key("labels").BeginArray();
  for (int i = 0; i < kSwordLabelCount; ++i) out.String(host.Text(SwordLabel(i)));
  out.EndArray();
  out.Key("scheme").String(panel.scheme == SwordScheme::Self ? "self" : "enemy");
  out.EndObject();
}

void WriteRun(JsonText& out) {
  const TPlayerData& run = PlayerData();
  out.BeginObject();
  out.Key("battleCount").Int(run.BattleCount);
  out.Key("cleared").Bool(run.Cleared);
  out.Key("depth").Int(run.Depth);
  out.Key("kingDefeated").Bool(run.KingDefeated);
  out.Key("obtained").BeginArray();
  // Sword kinds are numbered from 1, so slot 0 of Obtained is never reported.
  for (int k = 1; k <= kSwordKindCount; ++k) {
    if (run.Obtained[static_cast<std::size_t>(k)]) out.Int(k);
  }
  out.EndArray();
  out.Key("playerName").String(run.PlayerName);
  out.EndObject();
}

std::string_view PageName(const TextHost& host) {
  // "main" wins when both pages are visible; with neither visible it reads as the title page.
  if (host.Visible(Control::PageMain)) return "main";
  if (host.Visible(Control::PageInputName)) return "name";
  return "title";
}

std::string_view TopName(const TextHost& host) {
  const Control shown = ShownTopPanel();
  Control top = shown;
  // When the remembered panel is hidden, the last visible of these three wins; with none visible
  // it stays the remembered one, and any panel but image or enemy reads as "sword".
  if (!host.Visible(shown)) {
    for (Control c : {Control::PanelMainImage, Control::PanelMainEnemy, Control::PanelMainSword}) {
      if (host.Visible(c)) top = c;
    }
  }
  if (top == Control::PanelMainImage) return "image";
  if (top == Control::PanelMainEnemy) return "enemy";
  return "sword";
}

}  // namespace

TextSession::TextSession(std::uint64_t seed, GameLocations locations, bool new_run, PictureSink* pictures)
    : host_(pictures) {
  // The game starts here and stops in the destructor, so a session lasts as long as its game.
  StartGame(host_, seed, std::move(locations), new_run);
}

TextSession::~TextSession() { StopGame(); }

std::string TextSession::Perform(std::string_view line) {
  // The verb ends at the first space; the rest keeps any further spaces, so a caption with spaces
  // is compared whole.
  const std::size_t space = line.find(' ');
  const std::string_view verb = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
  const std::string error = Act(verb, rest);
  // Every action is followed by a pass, as the window's loop runs one after every event.
  if (error.empty() && !host_.Terminated()) Apply(Input::ClockStep(0));
  // Termination during the action or during its pass ends the session.
  if (host_.Terminated()) finished_ = true;
  return StateJson(error);
}

// Every input goes through the log, so a recording holds each one.
std::string TextSession::Apply(const Input& input) { return ApplyLogged(input, log_, true); }

std::string TextSession::ApplyLine(std::string_view line) {
  // A line that is not an input applies nothing and comes back as the state with an error.
  const std::optional<Input> input = ParseInput(line);
  if (!input) return StateJson("not an input: " + std::string(line));
  return ApplyInput(*input);
}

// Unlike Perform, no clock pass follows the input.
std::string TextSession::ApplyInput(const Input& input) {
  const std::string error = Apply(input);
  if (host_.Terminated()) finished_ = true;
  return StateJson(error);
}

std::string TextSession::Act(std::string_view verb, std::string_view rest) {
  if (verb == "title") return Apply(Input::TitleClick());
  if (verb == "name") return Apply(Input::NameGiven(NameFieldText(rest)));
  if (verb == "answer") {
    if (rest != "yes" && rest != "no") return "answer takes yes or no";
    return Apply(Input::Answer(rest == "yes"));
  }
  if (verb == "press") {
    if (!ConsoleTakesPresses()) return "no console is shown";
    // Searched from the last button down, so when two visible buttons share a caption the
    // higher-numbered one is pressed.
    for (int button = kCommandButtonCount - 1; button >= 0; --button) {
      if (host_.Visible(CommandButton(button)) && host_.Text(CommandButton(button)) == rest) {
        return Apply(Input::Command(button, std::string(rest)));
      }
    }
    return "no command " + std::string(rest);
  }
  if (verb == "click" || verb == "hover") {
    long long index = 0;
    // Checked as long long before narrowing, so huge or negative numbers give the message instead
    // of a wrapped label.
    if (!ParseInt(rest, index) || index < 0 || index >= kSwordLabelCount) {
      return verb == "click" ? "click takes 0..7" : "hover takes 0..7";
    }
    const int label = static_cast<int>(index);
    return Apply(verb == "click" ? Input::SwordClick(label) : Input::SwordHover(label));
  }
  if (verb == "leave") return Apply(Input::Leave());
  if (verb == "rolls") {
    std::vector<int> values;
    for (const std::string& word : Words(rest)) {
      long long v = 0;
      // One bad word refuses the whole action with nothing applied; the upper bound keeps each
      // value within int. An empty rest applies an empty list.
      if (!ParseInt(word, v) || v < 0 || v > 0x7FFFFFFF) return "rolls takes numbers 0 and above";
      values.push_back(static_cast<int>(v));
    }
    return Apply(Input::Rolls(std::move(values)));
  }
  if (verb == "tick") {
    long long ms = 0;
    if (!ParseInt(rest, ms) || ms < 0 || ms > 0x7FFFFFFF) return "tick takes milliseconds";
    // Returns no error, so Perform follows the tick with its own ClockStep(0) pass as well.
    Tick(static_cast<std::uint32_t>(ms));
    return "";
  }
  if (verb == "chapter") {
    // A development aid: plays a memory chapter as its scroll's drive would.
    long long index = 0;
    if (!ParseInt(rest, index) || index < 0 || index >= kChapterInputCount) return "chapter takes 0..9";
    return Apply(Input::Chapter(static_cast<int>(index)));
  }
  if (verb == "quit") {
    // Ends the session without terminating the host; since the error is empty, Perform still runs
    // its pass first.
    finished_ = true;
    return "";
  }
  // "state" applies nothing of its own but, like any action without an error, still gets the pass.
  if (verb != "state") return "unknown action " + std::string(verb);
  return "";
}

void TextSession::Tick(std::uint32_t ms) {
  // A clock step at every moment a job falls due within the span, then one
  // for the rest. Past a bounded number of steps the rest of the span is
  // skipped at once and a job due many times runs once, as the window's loop
  // does after a long pause, so that any step answers promptly.
  constexpr int kMaxPassesPerTick = 1000;
  // Made before the first step and kept until every step of this tick, the last one included, is
  // applied.
  const InputLogBatch batch(log_);
  std::uint32_t left = ms;
  for (int pass = 0; pass < kMaxPassesPerTick && !host_.Terminated(); ++pass) {
    const auto wait = Scheduler().MsUntilNextDue();
    // Stops when nothing is due or the next job falls beyond what is left. With 100 ms and jobs
    // due in 30 and then 50, this applies 30 and 50, and 20 follows below.
    if (!wait || *wait > left) break;
    left -= *wait;
    Apply(Input::ClockStep(*wait));
  }
  // Runs even when nothing is left, as ClockStep(0), and after the pass limit it takes the whole
  // remainder at once.
  Apply(Input::ClockStep(left));
}

std::string TextSession::StateJson(const std::string& error) {
  // Only what can be pressed now: the sword information hides the console and its buttons.
  const ConsoleState& console = Console();
  // Read once, so buttons and commands agree for this state.
  const bool pressable = ConsoleTakesPresses();
  // Keys in sorted order, as the JSON library writes an object.
  JsonText out;
  out.BeginObject();
  out.Key("boxes").BeginArray();
  // Taking empties the host's list, so each box shows in one state only.
  for (const std::string& box : host_.TakeBoxes()) out.String(box);
  out.EndArray();
  out.Key("buttons").BeginArray();
  // Always kConsoleCommands entries, null where nothing can be pressed, so each button keeps its
  // position.
  for (int b = 0; b < kConsoleCommands; ++b) {
    if (pressable && host_.Visible(CommandButton(b))) {
      out.String(host_.Text(CommandButton(b)));
    } else {
      out.Null();
    }
  }
  out.EndArray();
  out.Key("commands").BeginArray();
  // Empty whenever the console takes no presses.
  for (int j = 0; pressable && j < console.command_count; ++j) {
    out.String(console.commands[static_cast<std::size_t>(j)].caption);
  }
  out.EndArray();
  out.Key("enemy");
  WriteFighter(out, host_, Control::LabEnemyName);
  // Present only with an error, between "enemy" and "image" where sorting puts it.
  if (!error.empty()) out.Key("error").String(error);
  out.Key("image");
  // An empty image name reads as null, not as an empty string.
  if (host_.Image().empty()) {
    out.Null();
  } else {
    out.String(host_.Image());
  }
  out.Key("info");
  // The info text appears only while its panel is visible.
  if (host_.Visible(Control::PanelMainSwordInfo)) {
    out.String(host_.Text(Control::LabSwordInfo));
  } else {
    out.Null();
  }
  out.Key("lines");
  WriteLines(out, host_.Text(Control::LabMainText));
  out.Key("page").String(PageName(host_));
  out.Key("run");
  WriteRun(out);
  out.Key("self");
  WriteFighter(out, host_, Control::LabSelfName);
  out.Key("sounds").BeginArray();
  // Each sound is a [file, loops] pair; taking them empties the list, as with boxes.
  for (const auto& [file, loop] : host_.TakeSounds()) out.BeginArray().String(file).Bool(loop).EndArray();
  out.EndArray();
  out.Key("swords");
  WriteSwords(out, host_);
  out.Key("terminated").Bool(host_.Terminated());
  out.Key("top").String(TopName(host_));
  out.EndObject();
  return out.Take();
}

}  // namespace zemra
