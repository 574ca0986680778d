// A records' server on loopback that answers the day's seed and every
// journey sent with the status and body it is given, for the desktop's
// client and the window's today's journey.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace zemra::testing {

class StandInRecordsServer {
 public:
  StandInRecordsServer() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const bool daily = request.path == "/api/daily";
      const std::lock_guard hold(mutex_);
      response.status = daily ? daily_status_ : status_;
      response.set_content(daily ? daily_body_ : body_, "application/json");
      if (!daily) ++journeys_;
    };
    server_.Post("/api/journeys", answer);
    server_.Get("/api/daily", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only stops a server that runs: wait until it does (a few milliseconds).
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~StandInRecordsServer() {
    server_.stop();
    thread_.join();
  }
  StandInRecordsServer(const StandInRecordsServer&) = delete;
  StandInRecordsServer& operator=(const StandInRecordsServer&) = delete;

  // What a journey sent is answered.
  void Answer(int status, std::string body) {
    const std::lock_guard hold(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  // What the day's seed is answered.
  void AnswerDaily(int status, std::string body) {
    const std::lock_guard hold(mutex_);
    daily_status_ = status;
    daily_body_ = std::move(body);
  }
  int JourneysSent() const { return journeys_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::mutex mutex_;  // the answers are set by the test while the server's thread reads them
  int status_ = 201;
  std::string body_;
  int daily_status_ = 200;
  std::string daily_body_;
  std::atomic<int> journeys_ = 0;
  std::thread thread_;
};

}  // namespace zemra::testing
