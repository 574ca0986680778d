// Plain HTTP with cpp-httplib: the server and the page share one origin, and a
// desktop program on another machine names it by http://HOST:PORT.
#include "daily/daily_client.h"

#include <httplib.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace zemra {
namespace {

using nlohmann::json;

constexpr int kConnectSeconds = 5;
constexpr int kAnswerSeconds = 120;  // the server replays the journey before it answers

// Plain http:// only: httplib throws for a scheme it does not speak, and a
// bare HOST:PORT would be taken as one.
bool IsHttpAddress(const std::string& server) { return server.starts_with("http://") && server.size() > 7; }

std::string NoAddress(const std::string& server) { return "'" + server + "' is no http://HOST:PORT address"; }

httplib::Client ClientOf(const std::string& server) {
  std::string base = server;
  while (base.ends_with('/')) base.pop_back();
  httplib::Client client(base);
  client.set_connection_timeout(kConnectSeconds);
  client.set_read_timeout(kAnswerSeconds);
  return client;
}

// The server's reason in its JSON answer, or the status alone.
std::string ReasonOf(const httplib::Result& result) {
  const json answer = json::parse(result->body, nullptr, false);
  if (answer.is_object() && answer.contains("error") && answer["error"].is_string()) {
    return answer["error"].get<std::string>();
  }
  return "the server answered " + std::to_string(result->status);
}

std::string Unreached(const std::string& server, const httplib::Result& result) {
  return "the records' server at " + server + " could not be reached (" + httplib::to_string(result.error()) + ")";
}

}  // namespace

DailyFetch FetchDailySeed(const std::string& server, const std::string& date) {
  if (!IsHttpAddress(server)) return {std::nullopt, NoAddress(server)};
  httplib::Client client = ClientOf(server);
  if (!client.is_valid()) return {std::nullopt, NoAddress(server)};
  const httplib::Result result = client.Get(date.empty() ? "/api/daily" : "/api/daily?date=" + date);
  if (!result) return {std::nullopt, Unreached(server, result)};
  if (result->status != 200) return {std::nullopt, ReasonOf(result)};
  const json answer = json::parse(result->body, nullptr, false);
  DailySeed day;
  if (!answer.is_object() || !answer.contains("date") || !answer["date"].is_string() || !answer.contains("seed") ||
      !answer["seed"].is_string()) {
    return {std::nullopt, "the server's answer holds no day's seed"};
  }
  day.date = answer["date"].get<std::string>();
  const std::string seed = answer["seed"].get<std::string>();
  const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), day.seed);
  if (error != std::errc() || end != seed.data() + seed.size()) return {std::nullopt, "the day's seed is no number"};
  return {day, ""};
}

JourneySent SendJourney(const std::string& server, const std::string& name, const std::string& key,
                        const std::vector<std::string>& recordings) {
  if (!IsHttpAddress(server)) return {false, true, NoAddress(server)};
  httplib::Client client = ClientOf(server);
  if (!client.is_valid()) return {false, true, NoAddress(server)};
  const std::string body = json{{"name", name}, {"key", key}, {"recordings", recordings}}.dump(
      -1, ' ', false, json::error_handler_t::replace);
  const httplib::Result result = client.Post("/api/journeys", body, "application/json");
  if (!result) return {false, false, Unreached(server, result)};
  if (result->status == 201) {
    const json answer = json::parse(result->body, nullptr, false);
    const bool ranked = answer.is_object() && answer.value("ranked", false);
    const long long place =
        ranked && answer.contains("place") && answer["place"].is_number_integer() ? answer["place"].get<long long>() : 0;
    if (place > 0) return {true, false, "today's journey was kept: place " + std::to_string(place) + " of its day", place};
    return {true, false, "today's journey was kept; the day's board ranks the first journey this key sent"};
  }
  // The server's own faults, its busy turns and its rate limit are worth
  // another try; a refusal is not.
  const bool refused = result->status < 500 && result->status != 429 && result->status != 408;
  return {false, refused, "the journey was not kept: " + ReasonOf(result)};
}

}  // namespace zemra
