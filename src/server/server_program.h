// zemra6-server's program: its command line, its store and its HTTP server,
// with the verifier handed in (the replay's, or a test's stand-in).
#pragma once

#include <functional>
#include <memory>

#include "server/journey_verifier.h"

namespace zemra {

int RunServerProgram(int argc, const char* const* argv, const std::function<std::unique_ptr<JourneyVerifier>()>& make_verifier);

}  // namespace zemra
