// The desktop's side of the records' server: what a server's answer to a sent
// journey means for sending it again, against a stand-in server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "daily/daily_client.h"
#include "support/stand_in_records_server.h"

namespace zemra::testing {
namespace {

TEST(DailyClient, OnlyTheServersLastWordSettlesAJourney) {
  struct Case {
    int status;
    std::string body;
    bool kept;
    bool refused;
    long long place;
    std::string line_holds;
  };
  // A 201 whose place is null still keeps the journey, with place 0. A 413 with an empty body, or
  // a 500 whose body is not JSON, gives a line naming the status in place of the server's error
  // text.
  const Case cases[] = {
      {201, R"({"id":7,"place":3,"ranked":true})", true, false, 3, "place 3 of its day"},
      {201, R"({"id":8,"place":null,"ranked":false})", true, false, 0, "ranks the first journey"},
      {400, R"({"error":"a screen's digest does not hold"})", false, true, 0, "a screen's digest does not hold"},
      {413, "", false, true, 0, "answered 413"},
      // Busy, limited or faulty: sent again later.
      {429, R"({"error":"too many requests"})", false, false, 0, "too many requests"},
      {503, R"({"error":"the server is busy"})", false, false, 0, "the server is busy"},
      {500, "not json", false, false, 0, "answered 500"},
  };
  // One server serves every case: Answer replaces the reply under the server's mutex before each
  // send, so the cases run in order against the same port.
  StandInRecordsServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server.Answer(c.status, c.body);
    const JourneySent sent = SendJourney(server.Url(), "name", std::string(64, 'a'), {"recording"});
    EXPECT_EQ(sent.kept, c.kept);
    EXPECT_EQ(sent.refused, c.refused);
    EXPECT_EQ(sent.place, c.place);
    EXPECT_NE(sent.line.find(c.line_holds), std::string::npos) << sent.line;
  }
}

TEST(DailyClient, AnUnreachableServerIsTriedAgainAndABadAddressIsNot) {
  // Nothing listens on port 1 of loopback.
  const JourneySent unreached = SendJourney("http://127.0.0.1:1", "n", "k", {});
  // Neither kept nor refused is the state that leaves the journey waiting for another attempt.
  EXPECT_FALSE(unreached.kept || unreached.refused);
  EXPECT_NE(unreached.line.find("could not be reached"), std::string::npos) << unreached.line;
  // An address whose scheme is not http is refused outright rather than tried again.
  const JourneySent bad = SendJourney("ftp://nowhere:21", "n", "k", {});
  EXPECT_TRUE(bad.refused);
}

// A seed is taken only from a 200 answer that is a JSON object whose seed is a decimal string
// within uint64. The largest value, 18446744073709551615, is read. One past it, a bare number, an
// array or a 404 gives no day and a non-empty error.
TEST(DailyClient, TheDaysSeedIsReadOnlyFromAWholeAnswer) {
  struct Case {
    int status;
    std::string body;
    bool has_day;
  };
  const Case cases[] = {
      {200, R"({"date":"2026-12-12","seed":"18446744073709551615"})", true},
      {200, R"({"date":"2026-12-12","seed":"18446744073709551616"})", false},
      {200, R"({"date":"2026-12-12","seed":12})", false},
      {200, "[]", false},
      {404, R"({"error":"no such day"})", false},
  };
  StandInRecordsServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    server.AnswerDaily(c.status, c.body);
    const DailyFetch fetched = FetchDailySeed(server.Url());
    EXPECT_EQ(fetched.day.has_value(), c.has_day) << fetched.error;
    if (fetched.day) {
      EXPECT_EQ(fetched.day->seed, 18446744073709551615ULL);
    } else {
      EXPECT_FALSE(fetched.error.empty());
    }
  }
}

}  // namespace
}  // namespace zemra::testing
