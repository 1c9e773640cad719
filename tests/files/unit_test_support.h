#pragma once
// Shared pieces of the unit file tests: a map that stands in for the units' icons, a unit with
// every member filled, and the plumbing of files, state and scripted answers.

#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "files/commands/unit_map.h"
#include "model/state.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/scripted_ui_services.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace vimra::test {

// The icons of the unit slots, as the units subsystem would hold them. As a placer it records
// where each loaded unit goes and can be told to fail on one slot.
class FakeUnitMap : public UnitMapView, public UnitMapPlacer {
public:
    struct Icon {
        QPointF top_left;
        QSizeF size{29, 31};
        bool deleted = false;
        bool loaded = false;
    };

    explicit FakeUnitMap(const State& s) : state_(s) {}

    bool is_deleted(int slot) const override { return icons[slot].deleted; }
    QPointF icon_top_left(int slot) const override { return icons[slot].top_left; }
    QSizeF icon_size(int slot) const override { return icons[slot].size; }

    bool place_loaded_unit(int slot, QPointF icon_top_left) override {
        EXPECT_EQ(state_.cur_unit, slot);
        if (slot == fail_slot) {
            if (picture_missing) return false;
            throw RunTimeError(err::kInvalidPicture);
        }
        const bool small = state_.zoom_level == 1 && state_.pref_small_units;
        icons[slot] = {icon_top_left, small ? QSizeF(15, 16) : QSizeF(29, 31), false, true};
        placed.push_back(slot);
        return true;
    }
    void remove_loaded_unit(int slot) noexcept override {
        icons[slot] = Icon{};
        removed.push_back(slot);
    }
    void cancel_pending_placement() override { ++placements_cancelled; }

    std::array<Icon, kUnitSlots> icons{};
    std::vector<int> placed;
    std::vector<int> removed;
    int fail_slot = -1;
    bool picture_missing = false;  // the failing slot finds no picture rather than throwing
    int placements_cancelled = 0;

private:
    const State& state_;
};

// Every member set, texts of every kind, tagged values of every kind the files hold.
inline Unit full_unit(int seed, const QString& side = QStringLiteral("bluefor")) {
    Unit u;
    const QString tag = QString::number(seed);
    u.side = side;
    u.top = static_cast<std::int16_t>(100 + 2 * seed);
    u.left = static_cast<std::int16_t>(200 + 2 * seed);
    u.name = QStringLiteral("Unit ") + tag;
    u.type_text = QStringLiteral("Blue Force Infantry Battalion");
    u.echelon = 7;
    u.type_picture = 20;
    u.color = 0x00FF6633;
    u.supply = 85;
    u.force_count = 3;
    for (int i = 0; i < kMaxForceElements; ++i) {
        u.fe_name[i] = QStringLiteral("FE%1-%2").arg(tag).arg(i);
        u.fe_qty[i] = static_cast<std::int16_t>(i + 1);
        u.fe_strength[i] = static_cast<std::int16_t>(100 - i);
        u.fe_exp[i] = i % 2 ? QStringLiteral("Veteran") : QString();
    }
    u.experience = QStringLiteral("Mixed");
    u.orientation = 3;
    for (int k = 1; k <= kMaxAooPoints; ++k) u.aoo_points[k] = {10 * k + seed * 2, 20 * k};
    u.aoo_count = 5;
    for (int k = 1; k <= kMaxPathNodes; ++k) {
        u.wpt_points[k] = {300 + 2 * k, 400 + 4 * k};
        u.wpt_datetime[k] = k % 3 ? TaggedValue::of_text(QStringLiteral("Jun 0%1 1944 06:30").arg(k % 9 + 1))
                                  : TaggedValue::empty();
        u.wpt_speed[k] = k % 2 ? TaggedValue::of_single(12.5f * static_cast<float>(k))
                               : TaggedValue::of_text(QStringLiteral("8"));
    }
    u.wpt_count = 4;
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:00"));
    u.orders_end = TaggedValue::of_text(QString());
    u.free_text = QStringLiteral("Take the bridge at dawn; hold until relieved. \u00e9\u00e8");
    u.orders_speed = QStringLiteral("Normal");
    u.orders_combatmode = QStringLiteral("Assault");
    u.fow = 2;
    u.hidden = -1;
    u.orders_endcoord = QStringLiteral("31.20 - 74.50");
    u.player_name = QStringLiteral("Player ") + tag;
    u.player_email = QStringLiteral("player@example.org");
    u.gm_name = QStringLiteral("Umpire");
    u.gm_email = QStringLiteral("umpire@example.org");
    u.parent = QStringLiteral("2nd Brigade");
    for (int k = 1; k <= kMaxReservedTexts; ++k) u.reserved_text[k] = QStringLiteral("r%1").arg(k);
    u.reserved_text_count = 6;
    u.orders_color = TaggedValue::of_int(0x0000FF);
    u.symbol_size = QStringLiteral("Battalion");
    u.symbol_file = QStringLiteral("\\inf.gif");
    return u;
}

inline QByteArray disk(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void put_on_disk(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A unit file made of raw items, each put at the start of its slot; the rest of a slot is `fill`.
inline QByteArray raw_unit_file(std::int16_t count, const std::vector<QByteArray>& items, char fill = '\0') {
    QByteArray file(static_cast<qsizetype>(items.size() + 1) * kUnitSlotLength, fill);
    file[0] = static_cast<char>(count & 0xFF);
    file[1] = static_cast<char>((count >> 8) & 0xFF);
    for (std::size_t k = 0; k < items.size(); ++k)
        file.replace(static_cast<qsizetype>(k + 1) * kUnitSlotLength, items[k].size(), items[k]);
    return file;
}

// write_unit_file for a braced list of units.
inline FileStatus write_units(const QString& path, const std::vector<Unit>& units) {
    return write_unit_file(path, units);
}

inline QByteArray item_bytes(const Unit& u) { return packed_unit(u).bytes(); }

inline QByteArray old_item_bytes(const OldUnit& u) {
    ItemWriter w;
    pack_old_unit(w, u);
    return w.bytes();
}

// Units of a file on disk, read back in the current layout.
inline std::vector<Unit> units_in_file(const QString& path) {
    const RecordFileContents file = read_record_file(path, kUnitSlotLength);
    EXPECT_TRUE(file.ok());
    std::vector<Unit> out(static_cast<std::size_t>(std::max<int>(file.image.count(), 0)));
    for (std::size_t k = 0; k < out.size(); ++k) {
        ItemReader r = file.image.item(static_cast<int>(k) + 1);
        unpack_unit(r, out[k]);
        EXPECT_TRUE(r.ok()) << "item " << k + 1;
    }
    return out;
}

// State, map, dialog and scripted answers for one test, with a folder to put files in.
class UnitFileFixture : public ::testing::Test {
protected:
    UnitFileFixture() : state_(std::make_unique<State>()), map_(*state_), scoped_(ui_) {
        state_->app_path = dir_.path();
    }

    // A state as start-up leaves it (built on the heap: it is large).
    void reset_state() {
        *state_ = std::move(*std::make_unique<State>());
        state_->app_path = dir_.path();
    }

    QString path(const QString& name = QStringLiteral("units.uni")) const { return dir_.filePath(name); }
    State& s() { return *state_; }

    // Puts `n` units on the map as placing them by hand would: records in slots 0 .. n - 1 and
    // their icons at the records' top and left.
    void put_units(const std::vector<Unit>& units) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            s().units[i] = units[i];
            map_.icons[i].top_left = QPointF(units[i].left, units[i].top);
            map_.icons[i].loaded = true;
        }
        s().unit_count = static_cast<std::int16_t>(units.size());
    }

    QTemporaryDir dir_;
    std::unique_ptr<State> state_;
    FakeUnitMap map_;
    FileDialog dialog_;
    ScriptedUiServices ui_;
    ScopedUi scoped_;
};

}  // namespace vimra::test
