#include "app/campaign_commands.h"

#include "model/state.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui_services.h"

#include <QChar>
#include <QString>

namespace vimra {
namespace {

constexpr DataKind kBatchOrder[] = {
    DataKind::Units,     DataKind::Labels,  DataKind::Arrows,    DataKind::Objectives, DataKind::MapAreas,
    DataKind::Polylines, DataKind::Targets, DataKind::ObsPoints, DataKind::Missions,
};

// The three-letter endings "Load any file..." knows, in the order it tries them.
struct Ending {
    const char* letters;
    DataKind kind;
};
constexpr Ending kEndings[] = {
    {"uni", DataKind::Units},      {"lbl", DataKind::Labels},    {"arw", DataKind::Arrows},
    {"obj", DataKind::Objectives}, {"obp", DataKind::ObsPoints}, {"map", DataKind::MapAreas},
    {"pol", DataKind::Polylines},  {"gsp", DataKind::Missions},  {"trg", DataKind::Targets},
};

QString vimra_files_filter() {
    return QStringLiteral("VIMRA files|*.uni;*.lbl;*.arw;*.obj;*.obp;*.map;*.pol;*.gsp;*.trg");
}

// Sets a mode flag for the length of a batch; an error that escapes a kind's command clears it too.
class ModeOn {
public:
    explicit ModeOn(bool& flag) : flag_(flag) { flag_ = true; }
    ~ModeOn() { flag_ = false; }
    ModeOn(const ModeOn&) = delete;
    ModeOn& operator=(const ModeOn&) = delete;

private:
    bool& flag_;
};

// The batch dialog; false when it was cancelled (the command then ends without a message).
bool choose(FileDialog& dialog, bool save) {
    dialog.cancel_error = true;
    try {
        save ? dialog.show_save() : dialog.show_open();
    } catch (const RunTimeError& e) {
        if (e.number() == err::kCancel) return false;
        throw;
    }
    return true;
}

void prepare_open(const State& s, FileDialog& dialog) {
    dialog.initial_folder = s.app_path;
    dialog.file_name.clear();
    dialog.filter = vimra_files_filter();
    dialog.filter_index = 1;
}

bool named_load_confirmed(const State& s) {
    if (s.pref_no_warnings) return true;
    const QChar lf(10);
    const QString text = QStringLiteral("Select a file (or enter a filename)in the next window.") + lf +
                         QStringLiteral("All Vimra2 files with the same name will be loaded automatically.") +
                         lf + QStringLiteral("NB! All files MUST BE IN THE VIMRA2 FOLDER !!!");
    return ui().message_box(text, MsgButtons::OKCancel, MsgIcon::None) == MsgAnswer::OK;
}

// The set's base: the chosen name without a three-letter extension. A name with no such
// extension is the base as it stands, never the base of an earlier set.
QString named_base_of(const QString& chosen) {
    if (chosen.size() >= 4 && chosen.at(chosen.size() - 4) == QLatin1Char('.'))
        return chosen.left(chosen.size() - 4);
    return chosen;
}

}  // namespace

void load_all_files(State&, const DataKinds& kinds) {
    for (DataKind kind : kBatchOrder) {
        if (kinds[kind].load) kinds[kind].load();
    }
}

void save_all_files(State&, const DataKinds& kinds) {
    for (DataKind kind : kBatchOrder) {
        if (kinds[kind].save) kinds[kind].save();
    }
}

void load_named_files(State& s, FileDialog& dialog, const DataKinds& kinds) {
    if (!named_load_confirmed(s)) return;
    prepare_open(s, dialog);
    if (!choose(dialog, false)) return;
    s.named_base = named_base_of(dialog.file_name);
    ModeOn named(s.named_mode);
    load_all_files(s, kinds);
}

void save_named_files(State& s, FileDialog& dialog, const DataKinds& kinds) {
    // The folder is the one the dialog was last given.
    dialog.file_name.clear();
    dialog.filter.clear();
    dialog.filter_index = 1;
    if (!choose(dialog, true)) return;
    s.named_base = dialog.file_name;
    ModeOn named(s.named_mode);
    save_all_files(s, kinds);
}

void load_any_file(State& s, FileDialog& dialog, const DataKinds& kinds) {
    prepare_open(s, dialog);
    if (!choose(dialog, false)) return;
    ModeOn any(s.load_any_mode);
    const QString ending = dialog.file_name.right(3);
    for (const Ending& e : kEndings) {
        if (ending != QLatin1String(e.letters)) continue;  // exact case: "OBP" is no "obp"
        if (kinds[e.kind].load) kinds[e.kind].load();
        return;
    }
}

void clear_everything(State& s, const DataKinds& kinds, const std::function<void()>& repaint) {
    if (!s.pref_no_warnings && ui().message_box(QStringLiteral("Do you want to remove everything?"),
                                                MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No)
        return;
    for (DataKind kind : kBatchOrder) {
        if (kinds[kind].clear) kinds[kind].clear();
    }
    if (repaint) repaint();
}

}  // namespace vimra
