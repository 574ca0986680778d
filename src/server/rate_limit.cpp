// A token bucket an address: refilled at the rate, never above the burst.
#include "server/rate_limit.h"

#include <algorithm>

namespace zemra {
namespace {

// Past this many addresses, the full buckets (addresses quiet long enough)
// are forgotten, so the table stays small under a crowd of passers-by.
constexpr std::size_t kForgetPast = 10000;

}  // namespace

bool RateLimit::Allow(const std::string& address, Clock::time_point now) {
  if (per_second_ <= 0) return true;
  const std::lock_guard lock(mutex_);
  const auto refilled = [&](const Bucket& bucket) {
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    return std::min(burst_, bucket.tokens + seconds * per_second_);
  };
  if (buckets_.size() > kForgetPast) {
    std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second) >= burst_; });
  }
  const auto [found, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = found->second;
  bucket.tokens = refilled(bucket);
  bucket.at = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

}  // namespace zemra
