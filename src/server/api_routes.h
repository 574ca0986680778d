// The API's routes: the daily seed, journeys sent and fetched, the boards.
#pragma once

#include <ostream>

#include "server/journey_verifier.h"
#include "server/record_store.h"

namespace httplib {
class Server;
}

namespace zemra {

void AddApiRoutes(httplib::Server& server, RecordStore& store, const JourneyVerifier& verifier, std::ostream& log);

// The JSON body of every refusal: {"error": reason}.
std::string ErrorBody(const std::string& reason);

}  // namespace zemra
