// The daily note is a small JSON file beside the daily folder's save; the
// run's sittings are read from the recordings the sittings left.
#include "daily/daily_journey.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "engine/file_io.h"
#include "record/recording.h"
#include "record/recording_folder.h"

namespace zemra {
namespace {

using nlohmann::json;

// The note's file name inside the daily folder, shared by ReadDailyNote and WriteDailyNote.
constexpr char kNoteFile[] = "daily.json";

}  // namespace

std::optional<DailyNote> ReadDailyNote(const std::filesystem::path& folder) {
  const std::optional<std::string> text = ReadWholeFile(folder / kNoteFile);
  if (!text) return std::nullopt;
  // Parsing with exceptions off yields a discarded value on bad text, which fails is_object below.
  // A note without a string date or an unsigned integer seed counts as none. The keys ended,
  // settled and name default to false, false and empty.
  const json note = json::parse(*text, nullptr, false);
  if (!note.is_object() || !note.contains("date") || !note["date"].is_string() || !note.contains("seed") ||
      !note["seed"].is_number_unsigned()) {
    return std::nullopt;
  }
  return DailyNote{note["date"].get<std::string>(), note["seed"].get<std::uint64_t>(), note.value("ended", false),
                   note.value("settled", false), note.value("name", std::string())};
}

bool WriteDailyNote(const std::filesystem::path& folder, const DailyNote& note) {
  const json text{{"date", note.date}, {"seed", note.seed}, {"ended", note.ended}, {"settled", note.settled}, {"name", note.name}};
  // The note is written as compact JSON with a trailing newline, replacing the whole file.
  return WriteFileReplacing(folder / kNoteFile, text.dump() + "\n");
}

std::optional<RunSittings> RunRecordings(const std::filesystem::path& save_dir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // Errors go into error instead of throwing; a missing recordings folder yields no files, and so
  // none.
  for (const auto& entry : std::filesystem::directory_iterator(save_dir / kRecordingsFolder, error)) {
    if (entry.path().extension() == kRecordingExtension) files.push_back(entry.path());
  }
  // Sorted oldest first by file name. The walk below goes from newest to oldest and inserts each
  // text at the front, so the result stays oldest first.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return RecordingNamedEarlier(a.filename().string(), b.filename().string());
  });
  RunSittings run;
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    const std::optional<std::string> text = ReadWholeFile(*file);
    // A single unreadable or unparsable recording on the way gives none for the whole run.
    if (!text) return std::nullopt;
    const RecordingRead read = ReadRecording(*text);
    if (!read.recording) return std::nullopt;
    run.recordings.insert(run.recordings.begin(), *text);
    // A sitting with no save to load opened on the title page: the run began there.
    const RecordingHeader& header = read.recording->header;
    // The newest recording that began a run ends the walk, and its seed is the run's seed.
    if (header.new_run || !header.save) {
      run.seed = header.seed;
      return run;
    }
  }
  return std::nullopt;
}

std::string PlayerKey(const std::filesystem::path& file) {
  // A kept file is reused only when it holds exactly 64 characters. Otherwise a new key of 64 hex
  // digits is drawn from random_device and written. A failed write gives "", while a failed
  // permission change is ignored.
  if (const std::optional<std::string> kept = ReadWholeFile(file); kept && kept->size() == 64) return *kept;
  std::random_device random;
  std::string key;
  for (int i = 0; i < 64; ++i) key.push_back("0123456789abcdef"[random() % 16]);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!WriteFileReplacing(file, key)) return "";
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, error);
  return key;
}

}  // namespace zemra
