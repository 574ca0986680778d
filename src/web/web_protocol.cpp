/*
 * Converts between the page's JSON and the core's structured values: inputs in both directions,
 * browser key presses into the desk's KeyPress, the desk's answer back out, the text host's screen
 * into a DeskScreen, and a replay turn into text. The field readers fall back to a default when a
 * field is missing or has another type, so a malformed object gives defaults instead of an
 * exception. Of the readers, only InputFromJson refuses, with nullopt. TurnJson builds its text
 * directly, so the screen's JSON, which is already text, goes in without being parsed again.
 */
#include "web/web_protocol.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/game.h"
#include "text/json_text.h"

namespace zemra {
namespace {

using nlohmann::json;

// A name missing from this table leaves the KeyPress's default key; both cases of "m" give M.
constexpr std::array<std::pair<std::string_view, DeskKey>, 13> kKeys{{
    {"Enter", DeskKey::Enter},
    {" ", DeskKey::Space},
    {"Escape", DeskKey::Escape},
    {"ArrowUp", DeskKey::Up},
    {"ArrowDown", DeskKey::Down},
    {"ArrowLeft", DeskKey::Left},
    {"ArrowRight", DeskKey::Right},
    {"Tab", DeskKey::Tab},
    {"BackTab", DeskKey::BackTab},
    {"F1", DeskKey::F1},
    {"m", DeskKey::M},
    {"M", DeskKey::M},
    {"Digit", DeskKey::Digit},
}};

// A float such as 2.0 or 2.5 is not an integer here, so it counts as absent and gives `otherwise`.
int Int(const json& object, const char* field, int otherwise = 0) {
  const auto found = object.find(field);
  return found != object.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

bool Bool(const json& object, const char* field, bool otherwise = false) {
  const auto found = object.find(field);
  return found != object.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

std::string String(const json& object, const char* field) {
  const auto found = object.find(field);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// Each kind writes only the fields InputFromJson reads for it; TitleClick and Leave carry nothing
// but the kind.
json InputToJson(const Input& input) {
  json object{{"kind", InputVerb(input.kind)}};
  switch (input.kind) {
    case InputKind::NameGiven: object["text"] = input.text; break;
    case InputKind::Answer: object["yes"] = input.yes; break;
    case InputKind::Command: object["index"] = input.index; object["caption"] = input.text; break;
    case InputKind::SwordClick:
    case InputKind::SwordHover:
    case InputKind::Chapter: object["index"] = input.index; break;
    case InputKind::ClockStep: object["ms"] = input.ms; break;
    case InputKind::Rolls: object["values"] = input.values; break;
    case InputKind::TitleClick:
    case InputKind::Leave: break;
  }
  return object;
}

std::optional<Input> InputFromJson(const json& object) {
  if (!object.is_object()) return std::nullopt;
  const std::string kind = String(object, "kind");
  // -1 when the index is missing or not an integer, so it fails every `index >= 0` check below and
  // that kind is refused.
  const int index = Int(object, "index", -1);
  if (kind == "title") return Input::TitleClick();
  if (kind == "name") return Input::NameGiven(String(object, "text"));
  // An answer without a boolean "yes" counts as yes.
  if (kind == "answer") return Input::Answer(Bool(object, "yes", true));
  if (kind == "command" && index >= 0) return Input::Command(index, String(object, "caption"));
  if (kind == "click" && index >= 0) return Input::SwordClick(index);
  if (kind == "hover" && index >= 0) return Input::SwordHover(index);
  if (kind == "leave") return Input::Leave();
  if (kind == "chapter" && index >= 0) return Input::Chapter(index);
  if (kind == "step") {
    const auto ms = object.find("ms");
    // Only an unsigned integer passes: {"ms": -5} and {"ms": 16.5} are both refused.
    if (ms == object.end() || !ms->is_number_unsigned()) return std::nullopt;
    return Input::ClockStep(ms->get<std::uint32_t>());
  }
  if (kind == "rolls") {
    const auto values = object.find("values");
    if (values == object.end() || !values->is_array()) return std::nullopt;
    std::vector<int> rolls;
    for (const json& value : *values) {
      // One non-integer value refuses the whole input; an empty array gives an empty roll list.
      if (!value.is_number_integer()) return std::nullopt;
      rolls.push_back(value.get<int>());
    }
    return Input::Rolls(std::move(rolls));
  }
  return std::nullopt;
}

KeyPress KeyPressFromJson(const json& object) {
  KeyPress press;
  if (!object.is_object()) return press;
  const std::string key = String(object, "key");
  for (const auto& [name, desk_key] : kKeys) {
    if (name == key) press.key = desk_key;
  }
  // A digit comes as its character, as the browser names it.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
    // "7" gives Digit with digit 7; "0" matches neither this test nor the table, so it keeps the
    // default key.
    press.key = DeskKey::Digit;
    press.digit = key[0] - '0';
  }
  press.repeat = Bool(object, "repeat");
  press.modified = Bool(object, "modified");
  press.typing = Bool(object, "typing");
  // A press without "onGame" counts as on the game; every other flag defaults to false.
  press.on_game = Bool(object, "onGame", true);
  press.from_row = Bool(object, "fromRow");
  return press;
}

json AnswerToJson(const DeskAnswer& answer) {
  // Indexed by the action's enum value, so the enum's order must match these five names, with the
  // empty string for no action.
  static constexpr std::array<std::string_view, 5> kActions{"", "keyHelp", "toggleMute", "submitName",
                                                            "pressCommand"};
  json inputs = json::array();
  for (const Input& input : answer.inputs) inputs.push_back(InputToJson(input));
  return json{{"used", answer.used},
              {"action", kActions[static_cast<std::size_t>(answer.action)]},
              {"command", answer.command},
              {"inputs", std::move(inputs)},
              {"focus", answer.focus}};
}

DeskScreen PageDeskScreen(const TextHost& host) {
  DeskScreen screen;
  screen.tab_leaves_row = true;
  // The checks run in order, so if several pages report visible, the last wins: Main over Name
  // over Title.
  if (host.Visible(Control::PageTitle)) screen.page = DeskPage::Title;
  if (host.Visible(Control::PageInputName)) screen.page = DeskPage::Name;
  if (host.Visible(Control::PageMain)) screen.page = DeskPage::Main;
  for (int i = 0; i < kSwordLabelCount; ++i) {
    // A slot counts as holding a sword when its label has text.
    screen.holds[static_cast<std::size_t>(i)] = !host.Text(SwordLabel(i)).empty();
  }
  screen.info_shown = host.Visible(Control::PanelMainSwordInfo);
  // Buttons count as shown only while the console takes presses, so a visible button is left out
  // of the desk's screen until then.
  const bool pressable = ConsoleTakesPresses();
  for (int i = 0; i < kCommandButtonCount; ++i) {
    screen.commands_shown[static_cast<std::size_t>(i)] = pressable && host.Visible(CommandButton(i));
  }
  return screen;
}

std::string TurnJson(const ReplayTurn& turn, std::string_view state) {
  JsonText out;
  out.BeginObject();
  out.Key("finished").Bool(turn.finished);
  out.Key("mark");
  // No mark is written as null; any kind other than Command is written as "sword".
  if (turn.mark.kind == ReplayMark::Kind::None) {
    out.Null();
  } else {
    out.BeginObject();
    out.Key("index").Int(turn.mark.index);
    out.Key("kind").String(turn.mark.kind == ReplayMark::Kind::Command ? "command" : "sword");
    out.EndObject();
  }
  out.Key("rearm").Bool(turn.rearm);
  out.Key("state");
  // An empty state means no input went in this turn.
  if (state.empty()) {
    out.Null();
  } else {
    out.Raw(state);
  }
  out.Key("wait");
  if (turn.wait_ms) {
    out.Int(*turn.wait_ms);
  } else {
    out.Null();
  }
  out.EndObject();
  return out.Take();
}

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace zemra
