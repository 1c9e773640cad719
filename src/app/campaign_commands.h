#pragma once
// The commands that drive the nine kinds of data file together: "Load all files..." and "Save
// all files..." (a dialog per kind), "Load named files..." and "Save named files..." (one base
// name, no further dialog), "Load any file..." (one file handed to the loader of its extension),
// and "Clear everything...". The kinds' own commands do the work and report their own failures,
// so a batch always goes on with the next kind; the mode flags are cleared on every path.

#include "app/data_kinds.h"

#include <functional>

namespace vimra {

struct State;
class FileDialog;

void load_all_files(State& s, const DataKinds& kinds);
void save_all_files(State& s, const DataKinds& kinds);
void load_named_files(State& s, FileDialog& dialog, const DataKinds& kinds);
void save_named_files(State& s, FileDialog& dialog, const DataKinds& kinds);
void load_any_file(State& s, FileDialog& dialog, const DataKinds& kinds);

// Asks first unless warnings are disabled; then every kind's share, then `repaint`.
void clear_everything(State& s, const DataKinds& kinds, const std::function<void()>& repaint);

}  // namespace vimra
