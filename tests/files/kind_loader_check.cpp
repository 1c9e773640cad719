#include "kind_loader_check.h"

#include "files/arrow_file.h"
#include "files/commands/arrow_commands.h"
#include "files/commands/file_kind.h"
#include "files/commands/fire_support_commands.h"
#include "files/commands/label_commands.h"
#include "files/commands/map_area_commands.h"
#include "files/commands/objective_commands.h"
#include "files/commands/polyline_commands.h"
#include "files/gs_file.h"
#include "files/label_file.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/op_file.h"
#include "files/polyline_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/target_file.h"
#include "files/text_data_file.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vimra::check {
namespace {

using samples::Kind;

enum class Naming { Dialog, LoadAny, Named };

struct Scene {
    int zoom = 2;
    int fill = 0;
    Naming naming = Naming::Dialog;
    bool pref_zoom_labels = false;
    bool flag = false;
};

Scene scene_of(unsigned byte) {
    Scene scene;
    scene.zoom = 1 + static_cast<int>(byte & 3u) % 3;
    scene.fill = static_cast<int>((byte >> 2) & 3u);
    scene.naming = static_cast<Naming>(((byte >> 4) & 3u) % 3);
    scene.pref_zoom_labels = (byte & 0x40u) != 0;
    scene.flag = (byte & 0x80u) != 0;
    return scene;
}

bool fire_kind(Kind kind) {
    return kind == Kind::Targets || kind == Kind::ObsPoints || kind == Kind::Missions;
}

int capacity(Kind kind) {
    switch (kind) {
    case Kind::Arrows: return kMaxArrows;
    case Kind::Objectives: return kMaxObjectives;
    case Kind::MapAreas: return kMaxMapAreas;
    case Kind::Polylines: return kMaxPolylines;
    case Kind::Targets: return kMaxArtyTargets;
    case Kind::ObsPoints: return kMaxObsPoints;
    case Kind::Missions: return kMaxGsMissions;
    default: return 0;
    }
}

// The items the map may already hold before a load: none, a few, three short of the capacity, all.
int present_items(Kind kind, int fill) {
    if (kind == Kind::Labels) return fill % 2 == 0 ? 0 : 2;
    // For the polylines the counter is the next free index: 3 holds two lines.
    const int extra = kind == Kind::Polylines ? 1 : 0;
    const int counts[] = {0, 2 + extra, capacity(kind) - 3, capacity(kind)};
    return counts[fill];
}

// Every counter and saved flag: what a load of one kind may change is only its own counter.
struct Counters {
    std::int16_t counts[10];
    bool saved[6];
    friend bool operator==(const Counters&, const Counters&) = default;
};

Counters counters(const State& s) {
    return {{s.unit_count, s.label_count, s.arrow_count, s.objective_count, s.map_area_count, s.polyline_cur,
             s.polyline_in_progress, s.target_count, s.op_count, s.gs_count},
            {s.units_saved, s.labels_saved, s.arrows_saved, s.objectives_saved, s.map_areas_saved,
             s.polylines_saved}};
}

// Where the kind's counter is in Counters: in the kinds' order, polyline_in_progress after polylines.
int counter_index(Kind kind) {
    const int k = static_cast<int>(kind);
    return k <= static_cast<int>(Kind::Polylines) ? k : k + 1;
}

// The icons of one fire-support kind, as the map would hold them; one slot may refuse its icon.
class FakeIcons : public FireIconMap {
public:
    std::array<bool, kMaxArtyTargets + 1> loaded{};
    std::array<bool, kMaxArtyTargets + 1> deleted{};
    int fail_at = 0;
    std::string fault;

    bool is_deleted(int slot) const override { return slot >= 0 && slot <= kMaxArtyTargets && deleted[slot]; }
    void place_loaded(int slot) override {
        if (slot < 1 || slot > kMaxArtyTargets) {
            fault = "an icon placed outside the slots";
            return;
        }
        if (loaded[slot]) fault = "an icon placed over one already there";
        if (slot == fail_at) throw RunTimeError(err::kInvalidPicture);
        loaded[slot] = true;
    }
    void remove_loaded(int slot) noexcept override {
        if (slot >= 1 && slot <= kMaxArtyTargets) loaded[slot] = false;
    }
};

class FakeObjectives : public ObjectiveMapPlacer {
public:
    std::vector<int> placed;
    void place_loaded_objective(int index) override { placed.push_back(index); }
};

// What lives from one input to the next: building a state, a map picture and the fonts each time
// would be most of a run.
// The folder of the inputs and the files saved from them; removed when the process ends.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

struct Environment {
    QTemporaryDir& dir = folder();
    ScriptedUiServices ui;
    ScopedUi scoped{ui};
    std::unique_ptr<State> state = std::make_unique<State>();
    FakeIcons icons;
    FakeObjectives objectives;
    MapPicture* picture = nullptr;
    ControlArray<LabelControl>* labels = nullptr;

    void make_labels() {
        if (labels) return;
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "fuzz";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives as long as the process
        }
        picture = new MapPicture;  // as the application: destroyed by none, reachable by all
        labels = &picture->add_array<LabelControl>(QStringLiteral("lblUser"), 0);
        LabelControl& t = (*labels)(0);  // the template every label starts from
        t.set_visible(false);
        t.set_border_style(label_style::kSingleBorder);
        t.set_auto_size(true);
    }
};

Environment& environment() {
    static Environment* e = new Environment;  // never destroyed: it may own widgets
    return *e;
}

// Item lines without the count line, so that the items of a file can be found in another.
QByteArray joined(const std::vector<TextLineWriter>& lines) {
    QByteArray out;
    for (const TextLineWriter& line : lines) out.append(line.bytes()).append("\r\n");
    return out;
}

// The packed records of `kind` in slots [from, to): the program's own packers make records
// comparable whatever their type. Fire-support slots flagged in `skip` are left out.
QByteArray packed(const State& s, Kind kind, int from, int to, const FakeIcons* skip = nullptr) {
    ItemWriter w;
    std::vector<ArtyTarget> targets;
    std::vector<ObservationPoint> points;
    std::vector<GsMission> missions;
    for (int i = from; i < to; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (skip && skip->is_deleted(i)) continue;
        switch (kind) {
        case Kind::Arrows: pack_arrow(w, s.arrows[k]); break;
        case Kind::Objectives: pack_objective(w, s.objectives[k]); break;
        case Kind::MapAreas: pack_map_area(w, s.map_areas[k]); break;
        case Kind::Polylines: pack_polyline(w, s.polylines[k]); break;
        case Kind::Targets: targets.push_back(s.arty_targets[k]); break;
        case Kind::ObsPoints: points.push_back(s.obs_points[k]); break;
        case Kind::Missions: missions.push_back(s.gs_missions[k]); break;
        default: break;
        }
    }
    if (kind == Kind::Targets) return joined(target_file_lines(targets));
    if (kind == Kind::ObsPoints) return joined(op_file_lines(points));
    if (kind == Kind::Missions) return joined(gs_file_lines(missions));
    return w.bytes();
}

// Whether slots [from, to) of the kind's array still hold what they held when this was made.
using SlotsKept = std::function<bool(const State&, int from, int to)>;

template <class T, std::size_t N>
SlotsKept kept(const std::array<T, N>& now, std::array<T, N> State::*array) {
    return [copy = now, array](const State& s, int from, int to) {
        const auto& a = s.*array;
        return std::equal(a.begin() + from, a.begin() + to, copy.begin() + from);
    };
}

SlotsKept slots_kept(const State& s, Kind kind) {
    switch (kind) {
    case Kind::Arrows: return kept(s.arrows, &State::arrows);
    case Kind::Objectives: return kept(s.objectives, &State::objectives);
    case Kind::MapAreas: return kept(s.map_areas, &State::map_areas);
    case Kind::Polylines: return kept(s.polylines, &State::polylines);
    case Kind::Targets: return kept(s.arty_targets, &State::arty_targets);
    case Kind::ObsPoints: return kept(s.obs_points, &State::obs_points);
    case Kind::Missions: return kept(s.gs_missions, &State::gs_missions);
    default: return [](const State&, int, int) { return true; };
    }
}

// The same for the labels present: their captions and places.
SlotsKept labels_kept(const ControlArray<LabelControl>& labels, int count) {
    std::vector<std::pair<QString, QRectF>> now;
    for (int i = 1; i <= count; ++i) now.emplace_back(labels(i).caption(), labels(i).geometry());
    return [&labels, now](const State&, int from, int to) {
        for (int i = std::max(from, 1); i < std::min(to, static_cast<int>(now.size()) + 1); ++i) {
            const auto& [caption, place] = now[static_cast<std::size_t>(i - 1)];
            if (!labels.exists(i) || labels(i).caption() != caption || labels(i).geometry() != place)
                return false;
        }
        return true;
    };
}

// The items the kind's reader takes from a file, packed as above; nothing when it refuses them.
std::optional<QByteArray> read_items(Kind kind, const QByteArray& bytes) {
    const auto image = [&bytes](int slot) { return RecordImage(slot, bytes); };
    ItemWriter w;
    switch (kind) {
    case Kind::Arrows: {
        const ArrowFileItems r = read_arrow_items(image(kArrowSlotLength));
        if (!r.ok()) return std::nullopt;
        for (const Arrow& a : r.arrows) pack_arrow(w, a);
        return w.bytes();
    }
    case Kind::Objectives: {
        const ObjectiveFileItems r = read_objective_items(image(kObjectiveSlotLength));
        if (!r.ok()) return std::nullopt;
        for (const Objective& o : r.items) pack_objective(w, o);
        return w.bytes();
    }
    case Kind::MapAreas: {
        const MapAreaFileItems r = read_map_area_items(image(kMapAreaSlotLength));
        if (!r.ok()) return std::nullopt;
        for (const MapArea& a : r.items) pack_map_area(w, a);
        return w.bytes();
    }
    case Kind::Polylines: {
        const PolylineFileItems r = read_polyline_items(image(kPolylineSlotLength));
        if (!r.ok()) return std::nullopt;
        for (const Polyline& p : r.polylines) pack_polyline(w, p);
        return w.bytes();
    }
    case Kind::Targets: {
        const auto r = parse_target_file(bytes);
        if (!r.ok()) return std::nullopt;
        return joined(target_file_lines(r.items));
    }
    case Kind::ObsPoints: {
        const auto r = parse_op_file(bytes);
        if (!r.ok()) return std::nullopt;
        return joined(op_file_lines(r.items));
    }
    case Kind::Missions: {
        const auto r = parse_gs_file(bytes);
        if (!r.ok()) return std::nullopt;
        return joined(gs_file_lines(r.items));
    }
    default: return std::nullopt;
    }
}

// The first slot of the kind's records and the slot after its last one in use.
std::pair<int, int> in_use(const State& s, Kind kind) {
    switch (kind) {
    case Kind::Arrows: return {0, s.arrow_count};
    case Kind::Objectives: return {0, s.objective_count};
    case Kind::MapAreas: return {0, s.map_area_count};
    case Kind::Polylines: return {1, std::max<int>(s.polyline_cur, 1)};
    case Kind::Targets: return {1, s.target_count + 1};
    case Kind::ObsPoints: return {1, s.op_count + 1};
    case Kind::Missions: return {1, s.gs_count + 1};
    case Kind::Labels: return {1, s.label_count + 1};
    default: return {0, 0};
    }
}

std::int16_t& counter(State& s, Kind kind) {
    switch (kind) {
    case Kind::Labels: return s.label_count;
    case Kind::Arrows: return s.arrow_count;
    case Kind::Objectives: return s.objective_count;
    case Kind::MapAreas: return s.map_area_count;
    case Kind::Polylines: return s.polyline_cur;
    case Kind::Targets: return s.target_count;
    case Kind::ObsPoints: return s.op_count;
    default: return s.gs_count;
    }
}

// Every slot of an array filled with sample items, made once: the counter says which are present,
// and the rest are the leftovers a map has beyond its counter.
template <class T, std::size_t N>
const std::array<T, N>& presets(T (*make)(int)) {
    static const std::array<T, N> all = [make] {
        std::array<T, N> a{};
        for (std::size_t i = 0; i < N; ++i) a[i] = make(static_cast<int>(i));
        return a;
    }();
    return all;
}

// Takes the last input's items off the map and puts `present` items of the kind on it, the
// fire-support ones with every third marked deleted.
void prepare(Environment& e, Kind kind, int present) {
    State& s = *e.state;
    switch (kind) {
    case Kind::Labels:
        for (int i = 1; i <= e.labels->count() + s.label_count + 1; ++i)
            if (e.labels->exists(i)) e.labels->unload(i);
        for (int i = 1; i <= present; ++i) {
            LabelControl& l = e.labels->load(i);
            l.set_caption(QStringLiteral("Present %1").arg(i));
            l.move(20.0 * i, 30.0);
            l.set_visible(true);
        }
        break;
    case Kind::Arrows: s.arrows = presets<Arrow, kMaxArrows + 1>(samples::sample_arrow); break;
    case Kind::Objectives:
        s.objectives = presets<Objective, kMaxObjectives + 1>(samples::sample_objective);
        e.objectives.placed.clear();
        break;
    case Kind::MapAreas: s.map_areas = presets<MapArea, kMaxMapAreas + 1>(samples::sample_map_area); break;
    case Kind::Polylines:
        s.polylines = presets<Polyline, kMaxPolylines + 1>(samples::sample_polyline);
        s.polyline_in_progress = 0;
        break;
    case Kind::Targets:
        s.arty_targets = presets<ArtyTarget, kMaxArtyTargets + 1>(samples::sample_target);
        break;
    case Kind::ObsPoints:
        s.obs_points = presets<ObservationPoint, kMaxObsPoints + 1>(samples::sample_obs_point);
        break;
    case Kind::Missions:
        s.gs_missions = presets<GsMission, kMaxGsMissions + 1>(samples::sample_mission);
        break;
    default: break;
    }
    if (fire_kind(kind)) {
        e.icons = FakeIcons{};
        for (int i = 1; i <= present; ++i) {
            e.icons.loaded[static_cast<std::size_t>(i)] = true;
            e.icons.deleted[static_cast<std::size_t>(i)] = i % 3 == 0;
        }
    }
    counter(s, kind) = static_cast<std::int16_t>(present);
}

void load(Environment& e, Kind kind, FileDialog& dialog) {
    State& s = *e.state;
    switch (kind) {
    case Kind::Labels: LabelFileCommands(s, *e.labels, dialog).mnuLoadLabels_Click(); return;
    case Kind::Arrows: load_arrows(s, dialog); return;
    case Kind::Objectives: load_objectives(s, e.objectives, dialog); return;
    case Kind::MapAreas: load_map_areas(s, dialog); return;
    case Kind::Polylines: load_polylines(s, dialog); return;
    case Kind::Targets: load_targets(s, e.icons, dialog); return;
    case Kind::ObsPoints: load_obs_points(s, e.icons, dialog); return;
    case Kind::Missions: load_gs_missions(s, e.icons, dialog); return;
    default: return;
    }
}

bool save(Environment& e, Kind kind, FileDialog& dialog) {
    State& s = *e.state;
    switch (kind) {
    case Kind::Labels: return LabelFileCommands(s, *e.labels, dialog).mnuSaveLabels_Click();
    case Kind::Arrows: return save_arrows(s, dialog);
    case Kind::Objectives: return save_objectives(s, dialog) == ObjectiveSaveResult::Saved;
    case Kind::MapAreas: return save_map_areas(s, dialog) == MapAreaSaveResult::Saved;
    case Kind::Polylines: return save_polylines(s, dialog);
    case Kind::Targets: return save_targets(s, e.icons, dialog) == FireSaveResult::Saved;
    case Kind::ObsPoints: return save_obs_points(s, e.icons, dialog) == FireSaveResult::Saved;
    case Kind::Missions: return save_gs_missions(s, e.icons, dialog) == FireSaveResult::Saved;
    default: return false;
    }
}

// The controls and icons agree with the counter: exactly the slots in use are on the map.
std::string map_agrees(const Environment& e, Kind kind, int loaded_from) {
    const State& s = *e.state;
    if (kind == Kind::Labels) {
        if (e.labels->count() != s.label_count + 1) return "the label counter disagrees with the labels";
        for (int i = 1; i <= s.label_count; ++i)
            if (!e.labels->exists(i)) return "a counted label has no control";
        for (int i = loaded_from; i <= s.label_count; ++i)
            if (!(*e.labels)(i).visible()) return "a loaded label is not shown";
        return {};
    }
    if (fire_kind(kind)) {
        if (!e.icons.fault.empty()) return e.icons.fault;
        const int n = counter(*e.state, kind);
        for (int i = 1; i <= kMaxArtyTargets; ++i)
            if (e.icons.loaded[static_cast<std::size_t>(i)] != (i <= n))
                return "the icons disagree with the counter";
        return {};
    }
    if (kind == Kind::Objectives) {
        std::vector<int> expected;
        for (int i = loaded_from; i < s.objective_count; ++i) expected.push_back(i);
        if (e.objectives.placed != expected) return "the objectives placed are not those loaded";
    }
    return {};
}

// What the file's count says, -1 when it has none.
int items_counted(Kind kind, const QByteArray& file) {
    switch (kind) {
    case Kind::Arrows: return RecordImage(kArrowSlotLength, file).count();
    case Kind::Objectives: return RecordImage(kObjectiveSlotLength, file).count();
    case Kind::MapAreas: return RecordImage(kMapAreaSlotLength, file).count();
    case Kind::Polylines: return RecordImage(kPolylineSlotLength, file).count();
    default: return parse_text_data(file, {}).count.value_or(-1);
    }
}

const FileKind& file_kind(Kind kind) {
    switch (kind) {
    case Kind::Labels: return label_file_kind();
    case Kind::Arrows: return arrow_file_kind();
    case Kind::Objectives: return objective_file_kind();
    case Kind::MapAreas: return map_area_file_kind();
    case Kind::Polylines: return polyline_file_kind();
    case Kind::Targets: return target_file_kind();
    case Kind::ObsPoints: return op_file_kind();
    default: return gs_file_kind();
    }
}

// The kind's load error or its capacity warning.
bool refusal(Kind kind, const QString& message) {
    const FileKind& k = file_kind(kind);
    if (!k.capacity_prefix.isEmpty() && message.startsWith(k.capacity_prefix)) return true;
    return message.startsWith(k.load_error(0).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'));
}

// The labels at the end of `saved` against those `loaded` from a file, but for their fonts, which
// a computer without them replaces, and their line ends: a label holds a line feed, which is saved
// as CR LF, so a carriage return another editor put before a line break is not kept.
bool same_labels(const std::vector<LabelFileItem>& loaded, const std::vector<LabelFileItem>& saved) {
    if (saved.size() < loaded.size()) return false;
    const auto lines = [](QString caption) {
        while (caption.contains(QStringLiteral("\r\n")))
            caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return caption;
    };
    for (std::size_t k = 0; k < loaded.size(); ++k) {
        LabelFileItem a = loaded[k];
        LabelFileItem b = saved[saved.size() - loaded.size() + k];
        if (lines(a.caption) != lines(b.caption)) return false;
        a.caption = b.caption;
        a.font_name = b.font_name;
        a.font_size = b.font_size;
        if (!(a == b)) return false;
    }
    return true;
}

std::string check(Environment& e, Kind kind, const Scene& scene, const QByteArray& file) {
    State& s = *e.state;
    const QString ext = samples::extension(kind);
    const QString path = e.dir.filePath(QStringLiteral("in") + ext);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
            return "the input could not be written";
    }
    s.named_mode = scene.naming == Naming::Named;
    s.named_base = e.dir.filePath(QStringLiteral("in"));
    s.load_any_mode = scene.naming == Naming::LoadAny;
    FileDialog dialog;
    if (s.load_any_mode) dialog.file_name = path;
    e.ui.clear_records();
    const bool asks = kind == Kind::Labels && s.label_count > 0;
    const bool replace = asks && !scene.flag;
    if (asks) e.ui.answer(scene.flag ? MsgAnswer::Yes : MsgAnswer::No);
    if (scene.naming == Naming::Dialog) e.ui.file(path);
    if (fire_kind(kind) && scene.flag) e.icons.fail_at = counter(s, kind) + 2;

    const Counters counters_before = counters(s);
    const SlotsKept slots_before = kind == Kind::Labels ? labels_kept(*e.labels, s.label_count)
                                                        : slots_kept(s, kind);
    const int start = in_use(s, kind).first;
    // The first slot a load fills: after the items present, or the first of all once they are gone.
    const int first = replace ? 1 : in_use(s, kind).second;
    try {
        load(e, kind, dialog);
    } catch (const RunTimeError& err) {
        return "run-time error " + std::to_string(err.number()) + " escaped the loader";
    } catch (const std::exception& err) {
        return std::string("the loader asked what it should not: ") + err.what();
    }
    e.icons.fail_at = 0;
    s.named_mode = s.load_any_mode = false;
    if (e.ui.pending() != 0) return "the loader did not ask what it always asks";
    if (std::string agrees = map_agrees(e, kind, first); !agrees.empty()) return agrees;
    const int after = in_use(s, kind).second;
    QStringList told = e.ui.messages();
    if (asks) told.removeFirst();

    Counters expected = counters_before;
    if (kind == Kind::Polylines) expected.counts[5] = std::max<std::int16_t>(expected.counts[5], 1);
    if (replace) expected.counts[1] = 0;
    if (after == first) {
        // Nothing loaded: refused with one message, or an empty file in silence.
        if (counters(s) != expected) return "a load that did not happen changed a counter or saved flag";
        if (!slots_before(s, 0, kind == Kind::Labels ? first : capacity(kind) + 1))
            return "a refused file changed a record";
        if (kind != Kind::Labels && told.size() > 1) return "a refused file said more than why";
        if (told.isEmpty() && items_counted(kind, file) != 0)
            return "a file of items loaded nothing, silently";
        if (!told.isEmpty() && !refusal(kind, told.back())) return "a file was refused with another message";
        return {};
    }
    if (after < first) return "a load took items off the map";

    // Loaded: the whole file after the items present, which stay as they were.
    Counters now = counters(s);
    now.counts[counter_index(kind)] = expected.counts[counter_index(kind)];
    if (now != expected) return "a load changed another kind's counter or a saved flag";
    if (capacity(kind) > 0 && after - start > capacity(kind)) return "a load passed the capacity";
    if (!slots_before(s, start, first)) return "a load changed the items present";
    for (const QString& message : told)
        if (!message.startsWith(QStringLiteral("A label being loaded is refering to a font")))
            return "a load that worked showed a message";
    const int n = after - first;
    const std::optional<QByteArray> items = read_items(kind, file);
    if (kind == Kind::Labels) {
        if (static_cast<int>(parse_label_file(file).items.size()) != n)
            return "not every label of the file loaded";
    } else {
        if (!items) return "a file its reader refuses was loaded";
        if (s.zoom_level == 2 && packed(s, kind, first, after) != *items)
            return "the items loaded are not those of the file";
    }

    // What loaded saves again, and at zoom level 2 the saved file holds the very items on the map.
    const QString out = e.dir.filePath(QStringLiteral("out") + ext);
    QFile::remove(out);
    s.named_mode = true;
    s.named_base = e.dir.filePath(QStringLiteral("out"));
    e.ui.clear_records();
    const bool saved = save(e, kind, dialog);
    s.named_mode = false;
    if (!saved || !e.ui.messages().isEmpty()) return "what loaded could not be saved again";
    if (kind < Kind::Targets && !counters(s).saved[static_cast<int>(kind)]) return "a save set no saved flag";
    QFile written(out);
    if (!written.open(QIODevice::ReadOnly)) return "the save wrote no file";
    const QByteArray bytes = written.readAll();
    // Zoom level 3 doubles what it loads and halves it again to save: the file comes back whole.
    // Level 1 halves first, which an odd value does not survive.
    const bool exact = s.zoom_level != 1;
    if (kind == Kind::Labels) {
        const LabelFileContents back = parse_label_file(bytes);
        if (static_cast<int>(back.items.size()) != s.label_count) return "the labels saved do not read back";
        if (exact && !same_labels(parse_label_file(file).items, back.items))
            return "a label saved is not as loaded";
        return {};
    }
    const std::optional<QByteArray> back = read_items(kind, bytes);
    if (!back) return "the saved file does not read back";
    if (s.zoom_level == 2 && *back != packed(s, kind, start, after, fire_kind(kind) ? &e.icons : nullptr))
        return "the saved file does not hold the items on the map";
    if (exact && !back->endsWith(*items)) return "the items saved are not those loaded";
    return {};
}

}  // namespace

std::string check_kind_load(Kind kind, QByteArrayView input) {
    if (kind == Kind::Units) return "the unit loader has a check of its own";
    Environment& e = environment();
    if (kind == Kind::Labels) e.make_labels();
    State& s = *e.state;
    e.ui.set_auto_ok(true);
    const Scene scene = scene_of(input.isEmpty() ? 0u : static_cast<std::uint8_t>(input[0]));
    s.zoom_level = static_cast<std::int16_t>(scene.zoom);
    s.pixperkm = static_cast<std::int16_t>(25 << (scene.zoom - 1));
    s.pref_zoom_labels = scene.pref_zoom_labels;
    const bool saved = input.size() % 2 == 0;
    s.units_saved = s.labels_saved = s.arrows_saved = saved;
    s.objectives_saved = s.map_areas_saved = s.polylines_saved = !saved;
    prepare(e, kind, present_items(kind, scene.fill));
    return check(e, kind, scene, input.isEmpty() ? QByteArray() : input.sliced(1).toByteArray());
}

}  // namespace vimra::check
