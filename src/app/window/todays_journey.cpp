#include "app/window/todays_journey.h"

#include <QMessageBox>
#include <iostream>

#include "app/window/qt_convert.h"
#include "daily/daily_sitting.h"
#include "engine/translate.h"
#include "game/game.h"
#include "options/program_options.h"

namespace zemra {
namespace {

void Tell(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cerr << "zemra6: " << line << '\n';
}

void TellInBox(const std::string& text) {
  QMessageBox::information(nullptr, QString::fromUtf8(kAppTitle), QString::fromStdString(text));
}

// What the server made of the journey, in the page's words; the server's
// own reason stays as it gave it.
std::string SentText(const JourneySent& sent, bool sent_again_later) {
  if (sent.kept && sent.place > 0) return Tf(N_("今日の旅を記録に送りました。\nこの日の%1位です。"), {std::to_string(sent.place)});
  if (sent.kept) return Tr(N_("今日の旅を記録に送りました。\nこの日の順位には、最初に送った旅が載ります。"));
  if (sent.refused) return Tf(N_("今日の旅の記録は受け付けられませんでした。\n（%1）"), {sent.line});
  if (sent_again_later) return Tr(N_("記録のサーバーに届きませんでした。\n次に今日の旅を開いたときに、もう一度送ります。"));
  return Tf(N_("記録のサーバーに届きませんでした。\n（%1）"), {sent.line});
}

}  // namespace

TodaysSitting BeginTodaysJourney(const std::optional<std::string>& server, std::filesystem::path& save_dir,
                                 std::uint64_t& seed, bool& new_run) {
  if (!server) {
    const std::string text =
        Tr(N_("今日の旅には記録のサーバーが要ります。\n--server URL か、zemra6.conf の [records] に server= を書いてください。"));
    std::cerr << "zemra6: " << text << '\n';
    TellInBox(text);
    return {std::nullopt, kUsageExitStatus};
  }
  DailySitting sitting = BeginDailySitting(*server, save_dir, seed, new_run);
  Tell(sitting.lines);
  if (sitting.over) {
    const std::string over = Tr(N_("今日の旅は終わりました。\n記録の表で順位を見られます。明日また新しい旅が始まります。"));
    // A journey sent again at this start: what became of it comes first.
    TellInBox(sitting.resent ? SentText(*sitting.resent, true) + "\n\n" + over : over);
    return {std::nullopt, 0};
  }
  if (!sitting.error.empty()) {
    Tell({sitting.error});
    TellInBox(Tf(N_("今日の旅を始められませんでした。\n（%1）"), {sitting.error}));
    return {std::nullopt, 1};
  }
  return {std::move(sitting.note), std::nullopt};
}

void SendEndedJourney(const std::string& server, const std::filesystem::path& save_dir, const std::string& name,
                      DailyNote* note) {
  const EndedRunSent outcome = SendEndedRun(server, save_dir, name, note);
  Tell(outcome.lines);
  if (outcome.sent) {
    TellInBox(SentText(*outcome.sent, note != nullptr));
  } else if (note != nullptr) {
    // Nothing could be sent: the run's first recording is gone, or no key could be kept.
    TellInBox(Tr(N_("今日の旅の最初の記録が残っていないため、記録に送れません。")));
  }
}

}  // namespace zemra
