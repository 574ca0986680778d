// Today's journey in the window: what starts, what is sent, and what the
// player is told in a box, against a stand-in records' server on loopback.
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <filesystem>

#include "app/window/todays_journey.h"
#include "engine/translate.h"
#include "platform/temp_folder.h"
#include "support/modal_answerer.h"
#include "support/stand_in_records_server.h"

namespace zemra::testing {
namespace {

// The player's key is kept in the user's data folder: a folder of the test's.
class TodaysJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguage(Language::kJapanese);
    const char* kept = std::getenv("XDG_DATA_HOME");
    if (kept != nullptr) data_home_ = kept;
    setenv("XDG_DATA_HOME", (folder_.Path() / "data").c_str(), 1);
  }
  void TearDown() override {
    if (data_home_) {
      setenv("XDG_DATA_HOME", data_home_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  TempFolder folder_;
  std::optional<std::string> data_home_;
};

// A sitting of zemra6-text that starts a new run on the seed in the folder, recorded there.
void PlaySitting(const std::filesystem::path& folder, std::uint64_t seed) {
  QProcess text;
  text.setWorkingDirectory(QString::fromStdString(folder.string()));
  text.start(QStringLiteral(ZEMRA_TEXT_PROGRAM),
             {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--new-run")});
  ASSERT_TRUE(text.waitForStarted(30000));
  text.write("tick 10\ntitle\n");  // a sitting with no input of the player's is not kept
  text.closeWriteChannel();
  ASSERT_TRUE(text.waitForFinished(60000));
  ASSERT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
}

TEST_F(TodaysJourneyTest, WithoutAServersSeedNothingStartsAndABoxSaysWhy) {
  StandInRecordsServer server;
  server.AnswerDaily(404, R"({"error":"no seed for that day"})");
  struct Case {
    std::optional<std::string> server;
    int status;
    const char* told;
  };
  const Case cases[] = {
      {std::nullopt, 2, "記録のサーバーが要ります"},
      {server.Url(), 1, "no seed for that day"},
      {"http://127.0.0.1:1", 1, "今日の旅を始められませんでした"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    const ModalAnswerer answerer(ModalAnswerer::Agree);
    std::filesystem::path save_dir = folder_.Path();
    std::uint64_t seed = 5;
    bool new_run = false;
    const TodaysSitting sitting = BeginTodaysJourney(c.server, save_dir, seed, new_run);
    EXPECT_EQ(sitting.status, c.status);
    EXPECT_EQ(seed, 5U);
    EXPECT_FALSE(new_run);
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_TRUE(answerer.Seen().front().contains(QString::fromUtf8(c.told))) << answerer.Seen().front().toStdString();
  }
}

TEST_F(TodaysJourneyTest, AnEndedJourneyIsSentUntilTheServerHasItsWordOnIt) {
  StandInRecordsServer server;
  server.AnswerDaily(200, R"({"date":"2026-12-12","seed":"77"})");
  std::filesystem::path save_dir = folder_.Path();
  std::uint64_t seed = 5;
  bool new_run = false;
  TodaysSitting sitting;
  {
    const ModalAnswerer answerer(ModalAnswerer::Agree);
    sitting = BeginTodaysJourney(server.Url(), save_dir, seed, new_run);
    EXPECT_TRUE(answerer.Seen().isEmpty());
  }
  ASSERT_FALSE(sitting.status);
  ASSERT_TRUE(sitting.note);
  EXPECT_EQ(save_dir, folder_.Path() / "daily");
  EXPECT_EQ(seed, 77U);
  EXPECT_TRUE(new_run);
  PlaySitting(save_dir, seed);

  // The server is busy when the run ends: sent again at the next start.
  server.Answer(503, R"({"error":"the server is busy"})");
  {
    const ModalAnswerer answerer(ModalAnswerer::Agree);
    SendEndedJourney(server.Url(), save_dir, "クロス", &*sitting.note);
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_TRUE(answerer.Seen().front().contains(QStringLiteral("もう一度送ります")));
  }
  EXPECT_EQ(ReadDailyNote(save_dir)->name, "クロス");
  EXPECT_FALSE(ReadDailyNote(save_dir)->settled);

  struct Start {
    int status;
    const char* answer;
    int sent;  // journeys the server has been sent by then
    const char* told;
  };
  const Start starts[] = {
      {201, R"({"id":4,"place":2,"ranked":true})", 2, "この日の2位です"},
      {201, R"({"id":5,"place":1,"ranked":true})", 2, "今日の旅は終わりました"},  // kept already: not sent again
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.told);
    server.Answer(start.status, start.answer);
    const ModalAnswerer answerer(ModalAnswerer::Agree);
    std::filesystem::path again = folder_.Path();
    EXPECT_EQ(BeginTodaysJourney(server.Url(), again, seed, new_run).status, 0);
    EXPECT_EQ(server.JourneysSent(), start.sent);
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_TRUE(answerer.Seen().front().contains(QString::fromUtf8(start.told))) << answerer.Seen().front().toStdString();
  }
  EXPECT_TRUE(ReadDailyNote(save_dir)->settled);

  // A refusal is the server's last word too.
  DailyNote note = *sitting.note;
  note.settled = false;
  server.Answer(400, R"({"error":"a screen's digest does not hold"})");
  const ModalAnswerer answerer(ModalAnswerer::Agree);
  SendEndedJourney(server.Url(), save_dir, "クロス", &note);
  ASSERT_EQ(answerer.Seen().size(), 1);
  EXPECT_TRUE(answerer.Seen().front().contains(QStringLiteral("a screen's digest does not hold")));
  EXPECT_TRUE(note.settled);
}

}  // namespace
}  // namespace zemra::testing
