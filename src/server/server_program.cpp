// Reads the options, opens the store (creating or migrating its schema) and
// serves until stopped.
#include "server/server_program.h"

#include <filesystem>
#include <iostream>

#include "options/program_options.h"
#include "platform/user_data_dir.h"
#include "server/records_server.h"

namespace zemra {
namespace {

// The SQLite file beside the game's own data, when --db names none.
std::optional<std::string> DefaultDatabase() {
  // Without a data folder there is no default file, and the caller then asks for --db.
  const auto dir = UserDataDir();
  if (!dir) return std::nullopt;
  // An error creating the folder is swallowed here. The path is still returned, and a folder that
  // could not be made shows up when the store is opened.
  std::error_code error;
  std::filesystem::create_directories(*dir, error);
  return (*dir / "records.sqlite").string();
}

}  // namespace

// The steps run in order: options are checked before anything is opened, the store is opened
// before the verifier is made, and serving starts only once both exist.
int RunServerProgram(int argc, const char* const* argv, const std::function<std::unique_ptr<JourneyVerifier>()>& make_verifier) {
  const ProgramOptions options = ParseProgramOptions(argc, argv);
  // A status here ends the program before any setting is applied.
  if (const auto status = FinishBeforeStart(Program::kServer, options, std::cout, std::cerr)) return *status;
  ServerSettings settings;
  if (options.listen) {
    const auto address = ParseListenAddress(*options.listen);
    if (!address) {
      std::cerr << UsageText(Program::kServer, "--listen takes ADDRESS:PORT, as 127.0.0.1:8080, not '" + *options.listen + "'");
      return kUsageExitStatus;
    }
    // --listen replaces both the default host and the default port.
    std::tie(settings.host, settings.port) = *address;
  }
  if (options.site) {
    if (!std::filesystem::is_directory(*options.site)) {
      std::cerr << "zemra6-server: the site folder " << *options.site << " is not a folder\n";
      return 1;
    }
    settings.site = *options.site;
  }
  // --rate replaces the default 20 a second; 0 turns the limit off.
  if (options.rate) settings.requests_per_second = static_cast<double>(*options.rate);
  // --db wins, so the default folder is created only when --db is absent.
  const std::optional<std::string> db = options.db ? options.db : DefaultDatabase();
  if (!db) {
    std::cerr << "zemra6-server: no data folder (HOME and XDG_DATA_HOME are unset); name the database with --db\n";
    return 1;
  }
  std::unique_ptr<RecordStore> store;
  try {
    store = OpenRecordStore(*db);
  } catch (const StoreUnavailable& fault) {
    std::cerr << "zemra6-server: " << fault.what() << "\n";
    return 1;
  }
  const std::unique_ptr<JourneyVerifier> verifier = make_verifier();
  return RunRecordsServer(settings, *store, *verifier, std::cout, std::cerr);
}

}  // namespace zemra
