// zemra6-journeybench: journeys proven a second on one core. The recordings
// named on the command line are one journey (the first sitting first), on the
// given day's seed; it is checked again and again for the given seconds on
// this thread, and each check must hold. The figure is per second of this
// process's own CPU time, so a machine shared with other work gives it too.
// usage: zemra6-journeybench [--seconds N] DAY_SEED FILE...
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "journey/journey_check.h"
#include "platform/program_locations.h"

namespace {

double CpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  int at = 1;
  if (at + 1 < argc && std::string(argv[at]) == "--seconds") {
    seconds = std::atof(argv[at + 1]);
    at += 2;
  }
  if (argc - at < 2 || seconds <= 0) {
    std::fprintf(stderr, "usage: zemra6-journeybench [--seconds N] DAY_SEED FILE...\n");
    return 2;
  }
  const std::uint64_t day_seed = std::strtoull(argv[at++], nullptr, 10);
  std::vector<std::string> recordings;
  for (; at < argc; ++at) {
    const auto text = zemra::ReadWholeFile(argv[at]);
    if (!text) {
      std::fprintf(stderr, "zemra6-journeybench: %s cannot be read\n", argv[at]);
      return 2;
    }
    recordings.push_back(*text);
  }
  const auto content = zemra::ContentRootsFor(zemra::RunningProgramDir());
  const zemra::JourneyCheck first = zemra::CheckJourney(recordings, day_seed, content);
  if (!first.result) {
    std::fprintf(stderr, "zemra6-journeybench: the journey does not hold: %s\n", first.reason.c_str());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  const double cpu_start = CpuSeconds();
  int checks = 0;
  while (Clock::now() < until) {
    if (!zemra::CheckJourney(recordings, day_seed, content).result) return 1;
    ++checks;
  }
  const double spent = CpuSeconds() - cpu_start;
  const zemra::JourneyResult& r = *first.result;
  std::printf("journey: %d sittings, %d inputs, %d battles, depth %d, %s\n", r.sittings, r.inputs, r.battles, r.depth,
              r.cleared ? "cleared" : "game over");
  std::printf("%.1f journeys verified a second of one core's time (%.2f ms each, %.0f inputs a second)\n", checks / spent,
              1000 * spent / checks, checks * static_cast<double>(r.inputs) / spent);
  return 0;
}
