// The painted layers of the units as the user sees them after an edit through the main window:
// the unit panel's orientation options, the edit dialog, the unit commands, View > "Units" and
// the area-of-operations tool. The screen is what Qt repainted since the last look, laid over
// what it showed before; it must show the edit at once and match a map painted afresh.

#include "app/frm_map.h"
#include "map/map_view.h"
#include "map/overlay_painter.h"
#include "model/state.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/option_group.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/frm_addunits.h"
#include "units/frm_freetext.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vimra {
namespace {

using testing_units::kLand;

QRgb masked(QRgb a, QRgb b) { return qRgb(qRed(a) & qRed(b), qGreen(a) & qGreen(b), qBlue(a) & qBlue(b)); }

const QRgb kBlue = qRgb(51, 102, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlueArea = masked(kLand, kBlue);
const QRgb kRedArea = masked(kLand, kRed);

// Collects the regions Qt repaints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    QRegion take() { return std::exchange(painted_, QRegion()); }
    bool on = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (on && watched == widget_ && event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* widget_;
    QRegion painted_;
};

struct OverlayEdits : testing_units::MainWindowTest {
    std::unique_ptr<PaintWatch> watch;
    QImage screen_;

    void SetUp() override {
        MainWindowTest::SetUp();
        watch = std::make_unique<PaintWatch>(map());
        screen_ = grab();
    }
    void TearDown() override { watch.reset(); }

    MapPicture* map() const { return w->view().picMap(); }
    UnitInfoPanel& panel() const { return w->unit_panel(); }
    ImageControl& icon(int i) const { return w->unit_layer().icon(i); }
    QPoint centre(int i) const { return icon(i).geometry().center().toPoint(); }

    // The map picture as its paint draws it now.
    QImage grab() {
        watch->on = false;
        const QImage image = map()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        watch->on = true;
        return image;
    }
    // What the screen shows once the events of the edit are handled.
    const QImage& screen() {
        QApplication::processEvents();
        const QRegion painted = watch->take();
        const QImage now = grab();
        QPainter p(&screen_);
        p.setClipRegion(painted);
        p.drawImage(0, 0, now);
        return screen_;
    }
    // The map painted from nothing kept: what the screen must show.
    QImage afresh() {
        w->overlays().invalidate();
        return grab();
    }
    // The visible part of the map on the screen matches a map painted afresh.
    void expect_screen_is_afresh() {
        const QRect visible = map()->visibleRegion().boundingRect();
        ASSERT_FALSE(visible.isEmpty());
        const QImage shown = screen().copy(visible);
        const QImage truth = afresh().copy(visible);
        int differing = 0;
        for (int y = 0; y < truth.height(); ++y)
            for (int x = 0; x < truth.width(); ++x)
                differing += shown.pixel(x, y) != truth.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels of the screen unlike the map painted afresh";
    }

    // A unit of that side as the add/edit dialog writes it, placed with a click at (x, y).
    void place(const char* side, int x, int y) {
        testing_units::dialog_writes(*s, QStringLiteral("Unit %1").arg(s->unit_count),
                                     QString::fromLatin1(side));
        s->place_exit = true;
        click(QPoint(x, y));
        s->place_exit = false;
    }

    void mouse(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        const QPoint at = map()->mapTo(w.get(), p);
        QTest::mousePress(w->windowHandle(), button, keys, at);
        QTest::mouseRelease(w->windowHandle(), button, keys, at);
        QApplication::processEvents();
    }
    void click(QPoint p) { mouse(p); }
    void select(int i) { click(centre(i)); }
    void press(const char* name) { QTest::mouseClick(panel().button(name), Qt::LeftButton); }

    // The selected unit's area of operations, drawn with the panel's tool.
    void draw_area(const std::vector<QPoint>& corners) {
        press("cmdDrawArea");
        for (const QPoint& c : corners) click(c);
        mouse(corners.back(), Qt::RightButton);
    }
    // A square area around the unit's icon.
    void square_around(int i, int half) {
        select(i);
        const QPoint c = centre(i);
        draw_area({c + QPoint(-half, -half), c + QPoint(half, -half), c + QPoint(half, half),
                   c + QPoint(-half, half)});
    }

    // Pixels of `colour` in the column through x, within 10 pixels of row y.
    static int run_near(const QImage& image, int x, int y, QRgb colour) {
        int n = 0;
        for (int r = y - 10; r <= y + 10; ++r) n += image.pixel(x, r) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(OverlayEdits, AnOrientationChosenInThePanelMovesTheArcAtOnce) {
    place("bluefor", 300, 300);
    w->action("mnuUnitOrientation")->trigger();
    select(0);
    const QPoint c = centre(0);

    QTest::mouseClick(panel().optOrientation().button(0), Qt::LeftButton);  // N
    EXPECT_EQ(run_near(screen(), c.x(), c.y() - 25, kBlue), 4);
    EXPECT_EQ(run_near(screen(), c.x(), c.y() + 25, kBlue), 0);

    QTest::mouseClick(panel().optOrientation().button(4), Qt::LeftButton);  // S
    const QImage& shown = screen();
    EXPECT_EQ(run_near(shown, c.x(), c.y() - 25, kBlue), 0) << "the old arc stays on the map";
    EXPECT_EQ(run_near(shown, c.x(), c.y() + 25, kBlue), 4);
    expect_screen_is_afresh();
}

TEST_F(OverlayEdits, AUnitSwitchedToRedForceInTheDialogTurnsItsAreaAndArcRed) {
    place("bluefor", 300, 300);
    w->action("mnuUnitOrientation")->trigger();
    square_around(0, 60);
    QTest::mouseClick(panel().optOrientation().button(0), Qt::LeftButton);
    const QPoint inside = centre(0) + QPoint(40, 40);
    ASSERT_EQ(screen().pixel(inside), kBlueArea);

    QObject scope;  // a call left waiting when no dialog shows dies with the test
    QTimer::singleShot(0, &scope, [&] {
        auto* d = qobject_cast<FrmAddunits*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->optSide().button(1), Qt::LeftButton);
        QTest::mouseClick(d->cmdUpdate(), Qt::LeftButton);
        if (d->isVisible()) d->hide();
    });
    QTest::mouseClick(panel().button("cmdEditUnit"), Qt::LeftButton);
    ASSERT_EQ(s->units[0].side, QStringLiteral("opfor"));

    const QPoint top = centre(0) - QPoint(0, 25);
    const QImage& shown = screen();
    EXPECT_EQ(shown.pixel(inside), kRedArea);
    // An edited unit loses its facing.
    EXPECT_EQ(run_near(shown, top.x(), top.y(), kBlue), 0);
    QTest::mouseClick(panel().optOrientation().button(0), Qt::LeftButton);
    EXPECT_EQ(run_near(screen(), top.x(), top.y(), kRed), 4);
    expect_screen_is_afresh();
}

// Two units whose areas overlap, the first one's icon inside the second one's area.
TEST_F(OverlayEdits, RemovingUnitsTakesTheirAreasAndArcsOffWithoutHoles) {
    struct Case {
        const char* name;
        std::function<void(OverlayEdits&)> command;
        bool both;  // the command takes both units off
    };
    const Case cases[] = {
        {"Delete unit", [](OverlayEdits& t) { t.press("cmdDeleteUnit"); }, false},
        {"Hide unit", [](OverlayEdits& t) { t.press("cmdHideUnit"); }, false},
        {"Delete all units...",
         [](OverlayEdits& t) {
             t.script.answer(MsgAnswer::Yes);
             t.w->action("mnuDelAllUnits")->trigger();
         },
         true},
        {"View > Units off", [](OverlayEdits& t) { t.w->action("mnuViewUnit")->trigger(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watch.reset();
        w.reset();
        s = std::make_unique<State>();
        SetUp();
        place("bluefor", 300, 300);
        place("bluefor", 360, 300);
        w->action("mnuUnitOrientation")->trigger();
        square_around(1, 90);
        square_around(0, 50);
        select(0);
        QTest::mouseClick(panel().optOrientation().button(0), Qt::LeftButton);
        const QPoint first = centre(0);
        const QPoint only_first = first + QPoint(-40, -40);
        ASSERT_EQ(screen().pixel(only_first), kBlueArea);

        c.command(*this);
        const QImage& shown = screen();
        EXPECT_EQ(shown.pixel(only_first), kLand) << "the area stays";
        EXPECT_EQ(run_near(shown, first.x(), first.y() - 25, kBlue), 0) << "the arc stays";
        // Where the icon was, the other unit's area shows through, not bare map.
        EXPECT_EQ(shown.pixel(first), c.both ? kLand : kBlueArea);
        expect_screen_is_afresh();
    }
}

// A Ctrl+click selects another unit while the area is drawn: the corners, and the outline on the
// map, stay the tool's unit's, and the other unit keeps showing its own area.
TEST_F(OverlayEdits, TheAreaBeingDrawnIsTheToolsUnitAfterAnotherIsSelected) {
    place("bluefor", 300, 300);
    place("bluefor", 600, 300);
    square_around(1, 50);
    select(0);
    press("cmdDrawArea");
    click(QPoint(250, 200));
    click(QPoint(350, 200));
    QTimer::singleShot(0, [] {
        if (auto* note = qobject_cast<FrmFreetext*>(QApplication::activeModalWidget())) note->hide();
    });
    mouse(centre(1), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(s->cur_unit, 1);
    click(QPoint(350, 400));

    const QImage& shown = screen();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(shown.pixel(300, 200), black) << "the first edge of the tool's unit";
    EXPECT_EQ(shown.pixel(350, 300), black) << "its second edge";
    EXPECT_EQ(shown.pixel(centre(1) + QPoint(30, 30)), kBlueArea) << "the other unit's area";
    EXPECT_NE(shown.pixel(centre(1) + QPoint(0, -50)), black) << "drawn as the one being drawn";
    expect_screen_is_afresh();
}

}  // namespace
}  // namespace vimra
