// The verifier zemra6-server runs: submissions read with the game's own
// rules, journeys proven by replaying them with the core in this process.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "server/journey_verifier.h"

namespace zemra {

// Replays with the content (the story file) found in content_roots.
std::unique_ptr<JourneyVerifier> MakeReplayVerifier(std::vector<std::filesystem::path> content_roots);

}  // namespace zemra
