// Read through QSettings in INI form. Each value is checked on its own, so a
// nonsense volume leaves a sound mute setting as it was written.
#include "app/desk/desk_settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <optional>

#include "engine/translate.h"

namespace zemra {
namespace {

// QSettings in INI form stores a key written as "section/name" under [section] as name=. So the
// server is read from [records] server=, and "language" goes to the [General] section.
constexpr char kMutedKey[] = "sound/muted";
constexpr char kVolumeKey[] = "sound/volume";
constexpr char kZoomKey[] = "window/zoom";
constexpr char kRecordKey[] = "record/enabled";
constexpr char kLanguageKey[] = "language";
constexpr char kServerKey[] = "records/server";

// Trims before converting. A missing key gives an empty string and so no value: " 40 " gives 40,
// while "40.5" or "" give nullopt.
std::optional<int> WholeNumber(const QVariant& value) {
  bool ok = false;
  const int number = value.toString().trimmed().toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

// Matched without regard to case. Any other text, including a missing key, gives nullopt so the
// default stays.
std::optional<bool> Flag(const QVariant& value) {
  const QString text = value.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return std::nullopt;
}

}  // namespace

QString DefaultDeskSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zemra6/zemra6.conf");
}

DeskSettings LoadDeskSettings(const QString& path) {
  DeskSettings settings;
  const QSettings file(path, QSettings::IniFormat);
  // A file QSettings cannot read or parse yields every default, not a mix.
  if (file.status() != QSettings::NoError) return settings;
  if (const auto muted = Flag(file.value(QLatin1String(kMutedKey)))) settings.muted = *muted;
  if (const auto volume = WholeNumber(file.value(QLatin1String(kVolumeKey)))) {
    // Example: 50 is kept; 45 fails the step and 110 fails the range. -10 passes the step but
    // fails the range, so each leaves 100.
    if (*volume >= 0 && *volume <= 100 && *volume % kVolumeStepPercent == 0) settings.volume_percent = *volume;
  }
  if (const auto zoom = WholeNumber(file.value(QLatin1String(kZoomKey)))) {
    // Only 1 through kMaxZoom are kept; 0 or 4 leave the zoom at 1.
    if (*zoom >= 1 && *zoom <= kMaxZoom) settings.zoom = *zoom;
  }
  if (const auto record = Flag(file.value(QLatin1String(kRecordKey)))) settings.record = *record;
  const QString language = file.value(QLatin1String(kLanguageKey)).toString().trimmed();
  // An unknown code leaves the empty default, which means the locale's language.
  if (ParseLanguage(language.toStdString())) settings.language = language;
  settings.server = file.value(QLatin1String(kServerKey)).toString().trimmed();
  return settings;
}

// Writes only mute, volume, zoom and language. Record and server entries already in the file are
// left as they were.
bool SaveDeskSettings(const QString& path, const DeskSettings& settings) {
  QSettings file(path, QSettings::IniFormat);
  file.setValue(QLatin1String(kMutedKey), settings.muted);
  file.setValue(QLatin1String(kVolumeKey), settings.volume_percent);
  file.setValue(QLatin1String(kZoomKey), settings.zoom);
  // An empty language removes the key rather than storing an empty value, so loading falls back to
  // the locale.
  if (settings.language.isEmpty()) {
    file.remove(QLatin1String(kLanguageKey));
  } else {
    file.setValue(QLatin1String(kLanguageKey), settings.language);
  }
  // Flushes now so status() reports this write's outcome before the object is gone.
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace zemra
