// Every load and save command of the File and Reports menus given a name that leads to something
// other than a regular file, through its menu item and the file dialog: the kind's own message,
// nothing on the map changed, the FIFO, device or link still what it was, and no wait. Then what
// a regular file reached through a symlink, a name of 255 bytes and a save killed midway do.

#include "app/frm_map.h"
#include "app/startup/frm_about.h"
#include "app/startup/frm_startup.h"
#include "files/arrow_file.h"
#include "files/commands/file_kind.h"
#include "files/export/frm_save_map.h"
#include "files/label_file.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/polyline_file.h"
#include "files/save_file.h"
#include "files/unit_file.h"
#include "model/colors.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/file_size_limit.h"
#include "support/main_window.h"
#include "support/special_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace vimra {
namespace {

using test::Special;

// A kind's two commands and its messages for error 75, which is what a name that is no regular
// file gives every kind.
struct Kind {
    const char* load_item;
    const char* save_item;
    const char* extension;
    const FileKind& (*row)();
};

const Kind kKinds[] = {
    {"mnuLoadUnits", "mnuSaveUnits", ".uni", unit_file_kind},
    {"mnuLoadLabels", "mnuSaveLabels", ".lbl", label_file_kind},
    {"mnuLoadArrows", "mnuSaveArrows", ".arw", arrow_file_kind},
    {"mnuLoadObj", "mnuSaveObj", ".obj", objective_file_kind},
    {"mnuLoadMapAreas", "mnuSaveMapArea", ".map", map_area_file_kind},
    {"mnuLoadPolylines", "mnuSavePolylines", ".pol", polyline_file_kind},
    {"mnuLoadArtyTarget", "mnuSaveArtyTarget", ".trg", target_file_kind},
    {"mnuLoadOP", "mnuSaveOP", ".obp", op_file_kind},
    {"mnuLoadGS", "mnuSaveGS", ".gsp", gs_file_kind},
};

// What is on the map, kind by kind.
auto counts(const State& s) {
    return std::make_tuple(s.unit_count, s.label_count, s.arrow_count, s.objective_count, s.map_area_count,
                           s.polyline_cur, s.target_count, s.op_count, s.gs_count);
}

auto saved_flags(const State& s) {
    return std::make_tuple(s.units_saved, s.labels_saved, s.arrows_saved, s.objectives_saved,
                           s.map_areas_saved, s.polylines_saved);
}

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct SpecialFiles : testing_units::MainWindowTest {
    QString path(const QString& name) const { return folder.file(name); }

    // One item of each of the nine kinds, on the map through "Load named files...".
    void load_one_of_each() {
        const QString seed = path(QStringLiteral("seed"));
        Unit u = testing_units::dialog_writes(*s, QStringLiteral("Alpha"));
        u.top = 300;
        u.left = 400;
        ASSERT_TRUE(write_unit_file(seed + QStringLiteral(".uni"), std::vector<Unit>{u}).ok());
        std::vector<LabelFileItem> labels(1);
        labels[0].caption = QStringLiteral("Hill 203");
        labels[0].top = 88;
        labels[0].left = 1013;
        labels[0].back_color = kSysWindowBackground;
        labels[0].font_name = QStringLiteral("Arial");
        labels[0].font_size = 12;
        ASSERT_TRUE(write_label_file(seed + QStringLiteral(".lbl"), labels).ok());
        const std::vector<Arrow> arrows{Arrow{rgb(255, 0, 0), 5, 101, 203, 151, 263, 140, 250, 148, 247}};
        ASSERT_TRUE(write_arrow_file(seed + QStringLiteral(".arw"), arrows).ok());
        const std::vector<Objective> objectives{
            Objective{QStringLiteral("OBJECT 1"), 160, 100, 0x0000C0, kShapeOval, 9, 400, 600}};
        ASSERT_TRUE(write_objective_file(seed + QStringLiteral(".obj"), objectives).ok());
        std::vector<MapArea> areas(1);
        areas[0].name = QStringLiteral("Forest");
        areas[0].fill_mode = kFillColor;
        areas[0].draw_mode = kDrawSemiTransparent;
        areas[0].fill = 255;
        areas[0].next_node = 4;
        areas[0].nodes[1] = {200, 300};
        areas[0].nodes[2] = {260, 310};
        areas[0].nodes[3] = {240, 390};
        ASSERT_TRUE(write_map_area_file(seed + QStringLiteral(".map"), areas).ok());
        std::vector<Polyline> lines(1);
        lines[0].next_node = 3;
        lines[0].nodes[1] = {102, 42};
        lines[0].nodes[2] = {152, 92};
        lines[0].color = kSysWindowText;
        lines[0].width = 3;
        ASSERT_TRUE(write_polyline_file(seed + QStringLiteral(".pol"), lines).ok());
        put(seed + QStringLiteral(".trg"), "1\r\n\"T12\",\"Bridge\",\"SAFE\",4892,5860\r\n");
        put(seed + QStringLiteral(".obp"), "1\r\n\"OP North\",\"Church tower\",1500,4892,5860\r\n");
        put(seed + QStringLiteral(".gsp"),
            "1\r\n999,\"2nd Battery\",0,\"1\",3,24,\"0600\",\"0630\",\"4892\",\"5860\"\r\n");
        for (const char* colour : {"green", "red"}) {
            folder.write_picture(QStringLiteral("data/pictures/trp%1.gif").arg(QLatin1String(colour)),
                                 testing_units::solid(QSize(21, 21), QColor(QLatin1String(colour)).rgb()));
        }
        const bool warnings_off = s->pref_no_warnings;
        s->pref_no_warnings = true;  // no hint before the named set's dialog
        script.file(seed + QStringLiteral(".uni"));
        w->action("mnuLoadNamed")->trigger();
        s->pref_no_warnings = warnings_off;
        ASSERT_EQ(counts(*s), std::make_tuple(1, 1, 1, 1, 1, 2, 1, 1, 1));
    }

    // The labels ask whether the loaded ones are added before their dialog.
    void choose(const Kind& k, const QString& file, bool loading) {
        if (loading && k.row == label_file_kind && s->label_count > 0) script.answer(MsgAnswer::Yes);
        script.file(file);
    }
    void load(const Kind& k, const QString& file) {
        choose(k, file, true);
        w->action(k.load_item)->trigger();
    }
    void save(const Kind& k, const QString& file) {
        choose(k, file, false);
        w->action(k.save_item)->trigger();
    }
    void run(const char* item, const QString& file) {
        script.file(file);
        w->action(item)->trigger();
    }
    void save_map_picture(const QString& file) {
        script.file(file);
        with_modal<FrmSaveMap>([this] { w->action("mnuSaveMap")->trigger(); },
                               [](FrmSaveMap& d) { d.cmdSave()->click(); });
    }
    QStringList folder_entries() const {
        return QDir(folder.root())
            .entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(SpecialFiles, NoKindLoadsOrSavesAnythingButARegularFile) {
    load_one_of_each();
    script.set_auto_ok(true);
    const auto on_map = counts(*s);
    const auto flags = saved_flags(*s);
    for (const Special special : test::kSpecials) {
        for (const Kind& k : kKinds) {
            const QString name = path(QStringLiteral("special-%1").arg(static_cast<int>(special)) +
                                      QString::fromLatin1(k.extension));
            SCOPED_TRACE(std::string(k.extension) + " as " + test::special_name(special));
            VIMRA_MAKE_SPECIAL(name, special);
            const QStringList before = folder_entries();

            script.clear_records();
            test::without_waiting(name, [&] { load(k, name); });
            EXPECT_EQ(script.messages().mid(k.row == label_file_kind ? 1 : 0),
                      QStringList{k.row().load_error(75)});
            EXPECT_EQ(counts(*s), on_map);

            script.clear_records();
            test::without_waiting(name, [&] { save(k, name); });
            EXPECT_EQ(script.messages(), QStringList{k.row().save_error(75)});
            EXPECT_EQ(saved_flags(*s), flags);

            EXPECT_TRUE(test::still_special(name, special));
            EXPECT_EQ(folder_entries(), before);  // no temporary left beside it
        }
    }
}

TEST_F(SpecialFiles, NoReportOrPictureIsWrittenOverAnythingButARegularFile) {
    load_one_of_each();
    script.set_auto_ok(true);
    const QString report_error = QStringLiteral("Error when saving report. Error number:  75");
    const QString picture_error = QStringLiteral("Error while saving picture. Error number: 75");
    for (const Special special : test::kSpecials) {
        const QString name = path(QStringLiteral("special-%1.txt").arg(static_cast<int>(special)));
        SCOPED_TRACE(test::special_name(special));
        VIMRA_MAKE_SPECIAL(name, special);
        const QStringList before = folder_entries();
        const std::pair<std::function<void()>, QString> writers[] = {
            {[&] { run("mnuOverview", name); }, report_error},
            {[&] { run("mnuSingleUnit", name); }, report_error},
            {[&] { save_map_picture(name); }, picture_error},
            {[&] { run("mnuSaveSnapshot", name); }, picture_error},
        };
        for (const auto& [write, message] : writers) {
            script.clear_records();
            test::without_waiting(name, write);
            EXPECT_EQ(script.messages(), QStringList{message});
            EXPECT_TRUE(test::still_special(name, special));
        }
        EXPECT_EQ(folder_entries(), before);
    }
}

// A named set whose member is no regular file: that kind's load and save tell its error and
// leave the member as it was, a link loop as much as a FIFO; the set's other kinds go their way.
TEST_F(SpecialFiles, ANamedSetsMemberThatIsNoRegularFileIsToldNotSkipped) {
    load_one_of_each();
    script.set_auto_ok(true);
    s->pref_no_warnings = true;  // no hint before the named set's dialog
    const Kind& arrows = kKinds[2];
    for (const Special special : test::kSpecials) {
        SCOPED_TRACE(test::special_name(special));
        const QString base = path(QStringLiteral("set-%1").arg(static_cast<int>(special)));
        const QString member = base + QString::fromLatin1(arrows.extension);
        VIMRA_MAKE_SPECIAL(member, special);
        const auto on_map = counts(*s);

        script.clear_records();
        script.file(base + QStringLiteral(".uni"));
        script.answer(MsgAnswer::Yes);  // the labels' question, asked in every mode
        test::without_waiting(member, [&] { w->action("mnuLoadNamed")->trigger(); });
        EXPECT_EQ(script.messages().mid(1), QStringList{arrows.row().load_error(75)});
        EXPECT_EQ(counts(*s), on_map);

        script.clear_records();
        test::without_waiting(member, [&] { run("mnuSaveNamed", base); });
        EXPECT_EQ(script.messages(), QStringList{arrows.row().save_error(75)});
        EXPECT_TRUE(test::still_special(member, special));
        EXPECT_TRUE(QFileInfo(base + QStringLiteral(".obp")).isFile());
    }
}

// The program's own pictures (the splash's and the map window's logo, the toolbar's buttons, the
// about box's artwork) read from its folder: one that is a FIFO or a link loop is not waited on;
// its place stays empty, a toolbar button shows its text instead.
TEST(ProgramPictures, APictureThatIsNoRegularFileIsNotWaitedOn) {
    ScriptedUiServices script;
    const ScopedUi scoped{script};
    testing_units::ProgramFolder folder;
    const QString pictures = folder.file(QStringLiteral("data/pictures/ui"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QStringList fifos{pictures + QStringLiteral("/logo.png"), pictures + QStringLiteral("/about.png"),
                            pictures + QStringLiteral("/cmdArrows.png")};
    for (const QString& fifo : fifos) VIMRA_MAKE_SPECIAL(fifo, Special::Fifo);
    VIMRA_MAKE_SPECIAL(pictures + QStringLiteral("/cmdGrid.png"), Special::LinkLoop);
    folder.write_picture(QStringLiteral("data/pictures/ui/cmdZoomIn.png"),
                         testing_units::solid(QSize(24, 24), qRgb(0, 0, 255)));

    State s;
    s.app_path = folder.root();
    test::without_waiting(
        fifos, [&] { FrmStartup splash(s, folder.root(), pictures + QStringLiteral("/logo.png")); });
    s.pic_map025 = testing_units::solid(QSize(1325, 1015), testing_units::kLand);
    s.pic_map050 = testing_units::solid(QSize(2650, 2030), testing_units::kLand);
    s.pic_map100 = testing_units::solid(QSize(5300, 4060), testing_units::kLand);
    s.pic_overview = testing_units::solid(QSize(246, 188), testing_units::kLand);
    folder.write_complete();
    std::unique_ptr<FrmMap> w;
    test::without_waiting(fifos, [&] {
        w = std::make_unique<FrmMap>(s, pictures);
        EXPECT_TRUE(w->init_map());
    });
    ASSERT_TRUE(w);
    const auto* arrows = w->findChild<QToolButton*>(QStringLiteral("cmdArrows"));
    const auto* grid = w->findChild<QToolButton*>(QStringLiteral("cmdGrid"));
    const auto* zoom_in = w->findChild<QToolButton*>(QStringLiteral("cmdZoomIn"));
    ASSERT_TRUE(arrows && grid && zoom_in);
    EXPECT_EQ(arrows->text(), QStringLiteral("Arr"));
    EXPECT_EQ(grid->text(), QStringLiteral("Grid"));
    EXPECT_FALSE(zoom_in->icon().isNull());

    testing_units::show_main_window(*w);
    bool opened = false;
    test::without_waiting(fifos, [&] {
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* about = qobject_cast<FrmAbout*>(QApplication::activeModalWidget());
            if (about == nullptr) return;
            opened = true;
            about->reject();
        });
        w->action("mnuAbout")->trigger();
    });
    EXPECT_TRUE(opened);
    for (const QString& fifo : fifos) EXPECT_TRUE(test::still_special(fifo, Special::Fifo));
}

// A load never creates a file: a name typed that does not exist is told, whatever the kind, and a
// named set's missing member passes in silence.
TEST_F(SpecialFiles, ALoadByANameThatDoesNotExistCreatesNothing) {
    script.set_auto_ok(true);
    s->polyline_cur = 1;  // as the polyline loader makes it before it reads: the next free index
    const auto on_map = counts(*s);
    const QStringList before = folder_entries();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.extension);
        const QString name = path(QStringLiteral("missing") + QString::fromLatin1(k.extension));
        script.clear_records();
        load(k, name);
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Sorry, but I didn't find any file called ") +
                                                 name + QStringLiteral(" Continuing.")});
        EXPECT_EQ(counts(*s), on_map);
    }
    EXPECT_EQ(folder_entries(), before);

    const std::vector<Arrow> arrows{Arrow{rgb(255, 0, 0), 5, 101, 203, 151, 263, 140, 250, 148, 247}};
    ASSERT_TRUE(write_arrow_file(path(QStringLiteral("set.arw")), arrows).ok());
    s->pref_no_warnings = true;  // no hint before the named set's dialog
    script.clear_records();
    run("mnuLoadNamed", path(QStringLiteral("set.arw")));
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
    EXPECT_EQ(s->arrow_count, 1);
    EXPECT_EQ(folder_entries(), before + QStringList{QStringLiteral("set.arw")});
}

// A symlink to a regular file works as the file does: the load reads it, the save writes the file
// it leads to, and the link stays a link.
TEST_F(SpecialFiles, ASymlinkToARegularFileIsReadAndWrittenThrough) {
    load_one_of_each();
    ASSERT_TRUE(QDir(folder.root()).mkdir(QStringLiteral("real")));
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.extension);
        const QString ext = QString::fromLatin1(k.extension);
        const QString direct = path(QStringLiteral("direct") + ext);
        const QString target = path(QStringLiteral("real/target") + ext);
        const QString link = path(QStringLiteral("link") + ext);
        save(k, direct);
        put(target, {});  // empty: a record file keeps an old file's bytes beyond its items
        ASSERT_TRUE(QFile::link(QStringLiteral("real/target") + ext, link));

        script.clear_records();
        save(k, link);
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(bytes_of(target), bytes_of(direct));
        EXPECT_FALSE(bytes_of(target).isEmpty());

        const auto before = counts(*s);
        script.clear_records();
        load(k, link);
        EXPECT_EQ(script.messages().size(), k.row == label_file_kind ? 1 : 0);  // the labels' question
        EXPECT_NE(counts(*s), before);
    }
    EXPECT_EQ(QDir(path(QStringLiteral("real")))
                  .entryList(QDir::Hidden | QDir::Files)
                  .filter(QStringLiteral(".vimra")),
              QStringList{});  // no temporary left
    // The reports and pictures too.
    script.set_auto_ok(true);
    const QString report_target = path(QStringLiteral("real/report.txt"));
    put(report_target, "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("real/report.txt"), path(QStringLiteral("report.txt"))));
    run("mnuOverview", path(QStringLiteral("report.txt")));
    EXPECT_TRUE(bytes_of(report_target).contains("DETAILED OVERVIEW REPORT"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("report.txt"))).isSymLink());
    EXPECT_TRUE(script.messages().isEmpty());
}

// The temporary of a save fits beside a name of the longest length a folder takes, whatever
// folder the path goes through; a save of such a name works every time.
TEST_F(SpecialFiles, ANameOf255BytesIsSavedAgainAndAgain) {
    load_one_of_each();
    ASSERT_TRUE(QDir(folder.root()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(QStringLiteral("real"), path(QStringLiteral("via"))));
    for (const Kind& k : {kKinds[2], kKinds[7]}) {
        const QString ext = QString::fromLatin1(k.extension);
        const QString name = QString(255 - ext.size(), u'n') + ext;
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(k.extension) + " round " + std::to_string(round));
            script.clear_records();
            save(k, path(QStringLiteral("via/") + name));
            EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        }
        save(k, path(QStringLiteral("short") + ext));
        EXPECT_EQ(bytes_of(path(QStringLiteral("real/") + name)),
                  bytes_of(path(QStringLiteral("short") + ext)));
    }
    EXPECT_EQ(QDir(path(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The single-unit list proposes the unit's name, cut to fit with its extension.
    s->units[0].name = QString(300, u'x');
    script.file(path(QStringLiteral("via/") + QString(251, u'x') + QStringLiteral(".txt")));
    w->action("mnuSingleUnit")->trigger();
    EXPECT_EQ(script.records().back().file.file_name, QString(251, u'x') + QStringLiteral(".txt"));
    EXPECT_TRUE(
        QFileInfo::exists(path(QStringLiteral("real/") + QString(251, u'x') + QStringLiteral(".txt"))));
    EXPECT_TRUE(script.messages().isEmpty());
}

// A process killed midway through a save leaves its temporary behind: the next save of the same
// file takes it away, while a save of another file and the user's files named like it leave them.
TEST_F(SpecialFiles, TheNextSaveOfAFileRemovesWhatAKilledSaveOfItLeft) {
    load_one_of_each();
    // The name of what a save of `file` killed midway leaves beside it.
    const auto killed_save = [this](const QString& file) {
        const QStringList before = folder_entries();
        const pid_t child = ::fork();
        if (child == 0) {
            SaveFile out(file);
            const bool begun = out.open() == SaveOutcome::Saved && out.write("half of a file");
            ::_exit(begun ? 0 : 1);  // no destructor runs, as under SIGKILL
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QStringList left = folder_entries();
        for (const QString& e : before) left.removeAll(e);
        EXPECT_EQ(left.size(), 1);
        return left.value(0);
    };
    const QString mine = killed_save(path(QStringLiteral("mine.arw")));
    const QString others = killed_save(path(QStringLiteral("other.arw")));
    ASSERT_FALSE(mine.isEmpty() || others.isEmpty());
    EXPECT_NE(mine, others);
    // Names a user may have chosen: the same but for a letter, or with more after it.
    QString lookalike = mine;
    lookalike[mine.size() - 5] = mine[mine.size() - 5] == u'0' ? u'1' : u'0';
    const QStringList users{lookalike, mine + QStringLiteral(".bak"), QStringLiteral("x") + mine};
    for (const QString& user : users) put(path(user), "the user's");

    script.clear_records();
    save(kKinds[2], path(QStringLiteral("mine.arw")));
    EXPECT_TRUE(script.messages().isEmpty());
    QStringList after = folder_entries();
    EXPECT_FALSE(after.contains(mine));
    EXPECT_TRUE(after.contains(others));
    for (const QString& user : users) {
        EXPECT_TRUE(after.contains(user)) << user.toStdString();
        EXPECT_EQ(bytes_of(path(user)), "the user's");
    }
    save(kKinds[2], path(QStringLiteral("other.arw")));
    EXPECT_FALSE(folder_entries().contains(others));
    EXPECT_EQ(bytes_of(path(QStringLiteral("mine.arw"))), bytes_of(path(QStringLiteral("other.arw"))));
}

// Saves larger than the 16 KB a buffered writer holds, on a disk that fills up after 20 000 bytes:
// a write that gets only part of its bytes onto the disk fails the save, which says so, and the
// old file stays as it was.
TEST_F(SpecialFiles, ASaveThatRunsOutOfDiskSaysSoAndKeepsTheOldFile) {
    const QString long_text(1000, u'w');
    QByteArray targets = "100\r\n", points = "100\r\n", missions = "100\r\n";
    std::vector<LabelFileItem> labels(100);
    std::vector<Unit> units;
    for (int k = 0; k < 100; ++k) {
        const QByteArray text = long_text.toLatin1();
        targets += "\"T" + QByteArray::number(k) + "\",\"" + text + "\",\"SAFE\",4892,5860\r\n";
        points += "\"OP" + QByteArray::number(k) + "\",\"" + text + "\",1500,4892,5860\r\n";
        missions += "999,\"" + text + "\",0,\"1\",3,24,\"0600\",\"0630\",\"4892\",\"5860\"\r\n";
        labels[k].caption = long_text;
        labels[k].top = 10 * k;
        labels[k].left = 20;
        labels[k].back_color = kSysWindowBackground;
        labels[k].font_name = QStringLiteral("Arial");
        labels[k].font_size = 10;
        units.push_back(testing_units::dialog_writes(*s, QStringLiteral("Unit %1").arg(k)));
    }
    for (const char* colour : {"green", "red"}) {
        folder.write_picture(QStringLiteral("data/pictures/trp%1.gif").arg(QLatin1String(colour)),
                             testing_units::solid(QSize(21, 21), QColor(QLatin1String(colour)).rgb()));
    }
    put(path(QStringLiteral("big.trg")), targets);
    put(path(QStringLiteral("big.obp")), points);
    put(path(QStringLiteral("big.gsp")), missions);
    ASSERT_TRUE(write_label_file(path(QStringLiteral("big.lbl")), labels).ok());
    ASSERT_TRUE(write_unit_file(path(QStringLiteral("big.uni")), units).ok());
    for (const Kind& k : {kKinds[0], kKinds[1], kKinds[6], kKinds[7], kKinds[8]})
        load(k, path(QStringLiteral("big") + QString::fromLatin1(k.extension)));
    ASSERT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
    ASSERT_EQ(counts(*s), std::make_tuple(100, 100, 0, 0, 0, 0, 100, 100, 100));

    struct Case {
        const char* what;
        std::function<void(const QString&)> save;
        QString message;
    };
    const QString report_error = QStringLiteral("Error when saving report. Error number:  57");
    const QString picture_error = QStringLiteral("Error while saving picture. Error number: 57");
    const Case cases[] = {
        {"labels", [this](const QString& f) { save(kKinds[1], f); }, label_file_kind().save_error(57)},
        {"targets", [this](const QString& f) { save(kKinds[6], f); }, target_file_kind().save_error(57)},
        {"observation points", [this](const QString& f) { save(kKinds[7], f); },
         op_file_kind().save_error(57)},
        {"missions", [this](const QString& f) { save(kKinds[8], f); }, gs_file_kind().save_error(57)},
        {"the detailed unit list", [this](const QString& f) { run("mnuOverview", f); }, report_error},
        {"the map picture", [this](const QString& f) { save_map_picture(f); }, picture_error},
        {"the snapshot", [this](const QString& f) { run("mnuSaveSnapshot", f); }, picture_error},
    };
    script.set_auto_ok(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("old file"));
        put(file, "the old file");
        const QStringList before = folder_entries();
        c.save(path(QStringLiteral("whole")));  // the same with room on the disk
        EXPECT_GT(QFileInfo(path(QStringLiteral("whole"))).size(), 20000);
        QFile::remove(path(QStringLiteral("whole")));
        script.clear_records();
        {
            const test::FileSizeLimit full_disk(20000);
            c.save(file);
        }
        EXPECT_EQ(script.messages(), QStringList{c.message});
        EXPECT_EQ(bytes_of(file), "the old file");
        EXPECT_EQ(folder_entries(), before);
    }
}

}  // namespace
}  // namespace vimra
