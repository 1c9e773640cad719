#pragma once
// Shared ground of the add/edit unit dialog tests: one program folder with both sides' pictures
// loaded into the image lists for the whole run (writing and reading 364 pictures per test would
// dominate the run), a fresh state per test whose program folder is a temporary folder of its
// own for force lists, and the scripted UI.

#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/unit_pictures_folder.h"
#include "units/frm_addunits.h"
#include "units/unit_graphics.h"
#include "units/unit_graphics_loader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace vimra::testing_units {

// Both sides' pictures, named b1..b91 and r1..r91, loaded once.
inline UnitGraphics& shared_graphics() {
    static ProgramFolder* folder = [] {
        auto* f = new ProgramFolder;
        f->write_complete();
        return f;
    }();
    static UnitGraphics* graphics = [] {
        auto* g = new UnitGraphics(folder->root());
        ScriptedUiServices quiet;
        ScopedUi guard(quiet);
        EXPECT_EQ(load_unit_graphics(*g, QStringLiteral("nobody")), UnitGraphicsStatus::Loaded);
        return g;
    }();
    return *graphics;
}

struct ReportedError {
    QString place;
    int number = 0;
};

class AddUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        s->app_path = dir.path();
        script.set_auto_ok(true);
    }
    void TearDown() override { delete dlg.data(); }

    // The dialog as the program loads it: on first use, with the error window and the deleted
    // marks wired to this test.
    FrmAddunits& dialog() {
        if (!dlg) {
            AddunitsServices services;
            services.report_error = [this](const QString& place, const RunTimeError& e) {
                errors.push_back({place, e.number()});
            };
            services.is_deleted = [this](int i) { return deleted.count(i) > 0; };
            dlg = new FrmAddunits(*s, shared_graphics(), services);
        }
        return *dlg;
    }

    void write_file(const QString& relative, const QByteArray& bytes) const {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Runs `act` on the modal window of class W that `open` shows, once it is up.
    template <class W>
    static void while_modal(const std::function<void()>& open, const std::function<void(W&)>& act) {
        bool acted = false;
        QObject scope;  // a call left waiting when `open` shows nothing dies with this frame
        QTimer::singleShot(0, &scope, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<W*>(w); window && window->isVisible()) {
                    acted = true;
                    act(*window);
                    if (window->isVisible()) window->hide();
                    return;
                }
            }
        });
        open();
        EXPECT_TRUE(acted) << "the window was not shown";
    }

    QTemporaryDir dir;
    std::unique_ptr<State> s = std::make_unique<State>();
    ScriptedUiServices script;
    ScopedUi guard{script};
    std::vector<ReportedError> errors;
    std::set<int> deleted;
    // The close box destroys the dialog itself, as it does in the program.
    QPointer<FrmAddunits> dlg;
};

}  // namespace vimra::testing_units
