/*
 * Fills the state at start-up from the default date file, the preference file and the decoded map
 * set, and writes preferences back later. The readers repair or replace bad values and carry on,
 * while install_map_set can report that the program must end. Both file paths are built from
 * app_path.
 */
#include "app/startup/config_files.h"

#include "files/default_datetime_file.h"
#include "platform/core/support_address.h"
#include "model/state.h"
#include "platform/core/paths.h"
#include "platform/ui/ui_services.h"

namespace vimra {

namespace {

void tell(const QString& text, MsgIcon icon = MsgIcon::None) { ui().message_box(text, MsgButtons::OK, icon); }

}  // namespace

// A record without a date becomes "Jan 01 2000 00:00" and is written back; if that write succeeds,
// the function is done. If the read or that write fails, the second block replaces the value with
// "Jan 01 2005 00:00".
void read_default_datetime(State& state) {
    const QString path = program_path(state.app_path, kDefaultDateFile);
    const DefaultFileRead read = read_default_file(path);
    bool failed = read.error != DefaultFileError::None;
    if (!failed) {
        state.default_datetime = read.value;
        if (!is_date_value(read.value)) {
            tell(QStringLiteral("Error occured at #1. Date found to be: ") + value_text(read.value));
            state.default_datetime = TaggedValue::of_text(kResetDateTime);
            failed = write_default_file(path, state.default_datetime) != DefaultFileError::None;
        }
    }
    if (failed) {
        tell(QStringLiteral(
            "Error reading default date/time file.\nSetting date & time to Jan 01 2005, 00:00"));
        // Runs before the fallback is assigned, so it shows the reset value after a failed
        // rewrite, or what the state held before the call after a failed read.
        tell(QStringLiteral("Error occured at #2. Date found to be: ") + value_text(state.default_datetime));
        state.default_datetime = TaggedValue::of_text(kFallbackDateTime);
        write_default_file(path, state.default_datetime);
    }
}

void read_preferences(State& state) {
    const PrefRead read = read_preference_file(program_path(state.app_path, kPreferenceFile));
    if (read.status == PrefReadStatus::Failed)
        tell(QStringLiteral("Error reading preference file! Probably due to a new Vimra2\n"
                            "version, but please check your preferences in the File menu."));
    // Applied whatever the status, so the state takes over the reader's preferences even after a
    // failure.
    apply_preferences(state, read.prefs);
}

void read_configuration(State& state) {
    read_default_datetime(state);
    read_preferences(state);
    // Derived last, because the recovery above may have replaced the value.
    state.default_datetime_text = value_text(state.default_datetime);
}

// Consumes the result: on success the four pictures are moved out of it, on failure the state's
// pictures stay as they were.
bool install_map_set(State& state, MapLoadResult&& result) {
    switch (result.error) {
    case MapLoadError::None:
        state.pic_map025 = std::move(result.maps.map025);
        state.pic_map050 = std::move(result.maps.map050);
        state.pic_map100 = std::move(result.maps.map100);
        state.pic_overview = std::move(result.maps.overview);
        return true;
    case MapLoadError::Missing:
        tell(QStringLiteral("No mapset found! Cannot run VIMRA. Please contact ") + support_address(),
             MsgIcon::Warning);
        return false;
    case MapLoadError::Damaged:
        tell(QStringLiteral("Error ") + QString::number(result.error_number) +
                 QStringLiteral("when loading the map files.\nPlease report this to ") + support_address(),
             MsgIcon::Warning);
        return false;
    }
    return false;
}

Preferences preferences_of(const State& state) {
    // Filled by position, so the order must match the field order of Preferences.
    return {state.pref_small_units, state.pref_zoom_labels, state.pref_no_warnings, state.pref_map_file_type};
}

void apply_preferences(State& state, const Preferences& prefs) {
    state.pref_small_units = prefs.small_units;
    state.pref_zoom_labels = prefs.zoom_labels;
    state.pref_no_warnings = prefs.no_warnings;
    state.pref_map_file_type = prefs.map_file_type;
}

bool save_preferences(const State& state) {
    return write_preference_file(program_path(state.app_path, kPreferenceFile), preferences_of(state));
}

}  // namespace vimra
