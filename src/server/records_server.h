// The server's HTTP side: the API over the store and the verifier, the
// page's files on the same origin, and the limits every request meets.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "server/journey_verifier.h"
#include "server/record_store.h"

namespace zemra {

struct ServerSettings {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port, announced when bound
  std::optional<std::filesystem::path> site;
  double requests_per_second = 20;  // from one address; 0 for no limit
  std::size_t max_body_bytes = 512 * 1024;
};

// "127.0.0.1:8080", "[::1]:8080", "localhost:0" as host and port; none for
// anything else.
std::optional<std::pair<std::string, int>> ParseListenAddress(const std::string& text);

// Serves until SIGINT or SIGTERM; says "listening on HOST:PORT" on `announce`
// once the port is bound. Returns the exit status.
int RunRecordsServer(const ServerSettings& settings, RecordStore& store, const JourneyVerifier& verifier,
                     std::ostream& announce, std::ostream& log);

}  // namespace zemra
