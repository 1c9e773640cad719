#pragma once
// The label file's commands: File > Save > "labels..." (mnuSaveLabels) and File > Load >
// "labels..." (mnuLoadLabels), also run by the batch and exit commands.
//
// The saver writes every label not tagged "del", converted to the base scale. The loader first
// asks whether the labels to load join the present ones (asked in every mode, warnings disabled
// or not; No removes the present labels at once, before the file is chosen), then reads and
// checks the whole file: a damaged one shows the load error and puts nothing on the map. Each
// label read becomes a new element after the present ones, visible whatever the View menu says;
// a font this computer lacks falls back to the first screen font.

#include "platform/ui/file_dialog.h"

#include <QString>

namespace vimra {

struct State;
class LabelControl;
template <class T>
class ControlArray;

// Whether labels in `family` are drawn in that face or in one the system puts in its place (as it
// does for the classic desktop faces: Arial by Liberation Sans, MS Sans Serif by DejaVu Sans).
bool font_installed(const QString& family);

class LabelFileCommands {
public:
    LabelFileCommands(State& state, ControlArray<LabelControl>& lblUser, FileDialog& dialog);

    // False when the labels are not safe on disk: the dialog was cancelled or the save failed.
    bool mnuSaveLabels_Click();
    void mnuLoadLabels_Click();
    // Every element 1 .. label_count off the map, deleted ones included; label_count 0.
    void remove_all();

private:
    bool ask_add_or_replace();
    void load_from(const QString& path);

    State& s_;
    ControlArray<LabelControl>& labels_;
    FileDialog& dialog_;
};

}  // namespace vimra
