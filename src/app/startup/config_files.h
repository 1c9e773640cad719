#pragma once
// The start-up reading of the two configuration files, each with its own recovery and messages,
// the installing of the loaded map set, and the preference writer of the preferences dialog.
// No windows: the messages go through ui().

#include "app/startup/map_set_loader.h"
#include "app/startup/preference_file.h"

#include <QString>

namespace vimra {

struct State;

inline const QString kPreferenceFile = QStringLiteral("\\data\\vimra.prf");

// The value a damaged default date/time is reset to, and the one used when the file itself
// cannot be read or written.
inline const QString kResetDateTime = QStringLiteral("Jan 01 2000 00:00");
inline const QString kFallbackDateTime = QStringLiteral("Jan 01 2005 00:00");

// Reads default.dat into default_datetime. A record that holds no date is reported ("#1"),
// reset to kResetDateTime and rewritten; a file that cannot be opened, read or rewritten is
// reported ("#2") and reset to kFallbackDateTime. A second failure to rewrite is not reported:
// the value then lives in memory for this run.
void read_default_datetime(State& state);

// Reads vimra.prf into the four preferences. A file that ends early gives the defaults silently;
// any other failure gives the defaults with a message. The file is never rewritten here.
void read_preferences(State& state);

// Steps 3 to 5 of the start-up: both files, then default_datetime_text. app_path must be set.
void read_configuration(State& state);

// Moves a loaded map set into the state. A failed load shows its message ("No mapset found!"
// or "Error <n>when loading the map files.") and returns false: the program must end.
bool install_map_set(State& state, MapLoadResult&& result);

// Preferences as the state holds them, and back.
Preferences preferences_of(const State& state);
void apply_preferences(State& state, const Preferences& prefs);

// Writes the state's preferences to vimra.prf; false when the file could not be written.
bool save_preferences(const State& state);

}  // namespace vimra
