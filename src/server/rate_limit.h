// Requests a second from one address, with a burst: past it, 429.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zemra {

class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;
  // per_second 0: no limit. An address may spend `burst` requests at once.
  RateLimit(double per_second, double burst) : per_second_(per_second), burst_(burst) {}
  // Whether a request from the address may be answered now; counts it when so.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  double per_second_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zemra
