// zemra6-server: the records' server, proving journeys by replaying them
// with the content installed beside it.
#include "platform/program_locations.h"
#include "server/replay_verifier.h"
#include "server/server_program.h"

int main(int argc, char** argv) {
  return zemra::RunServerProgram(argc, argv, [] { return zemra::MakeReplayVerifier(zemra::ContentRootsFor(zemra::RunningProgramDir())); });
}
