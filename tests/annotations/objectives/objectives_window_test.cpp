// Objectives as the user meets them: F4 and the objective dialog, clicks and drags on the map,
// double clicks on the name labels, the zoom, and File > Save / Load "objectives...", then what
// the map, the file and the messages show.

#include "annotations/objectives/frm_add_obj.h"
#include "files/objective_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/shape_control.h"
#include "interaction/map_mouse.h"
#include "support/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtEndian>

namespace vimra {
namespace {

// label(i) and shape(i) are the two controls that show s->objectives[i], and the tests rely on
// these three staying in step. An objective is placed in two stages: the dialog's Place arms the
// map, and the next click on it puts the objective down.
struct ObjectivesWindow : testing_units::MainWindowTest {
    MapPicture* map() const { return w->view().picMap(); }
    LabelControl& label(int i) const { return map()->array<LabelControl>(QStringLiteral("lblObject"))(i); }
    ShapeControl& shape(int i) const { return map()->array<ShapeControl>(QStringLiteral("shpObject"))(i); }
    // Whether the element exists is a different question from whether it shows. Element 0 stays in
    // the array after its objective is deleted and is only hidden, while later elements are
    // removed.
    bool loaded(int i) const { return map()->array<LabelControl>(QStringLiteral("lblObject")).exists(i); }
    FrmAddObj* dialog() const { return w->findChild<FrmAddObj*>(QStringLiteral("frmAddObj")); }

    // F4, `act` on the dialog (by default "Place on map").
    bool open_dialog(const std::function<void(FrmAddObj&)>& act = [](FrmAddObj& d) {
        d.cmdPlace()->click();
    }) {
        // A dialog that closed leaves no window active; the shortcut works in the active one.
        w->activateWindow();
        // The action that opens the dialog and the steps to take in it are handed over together,
        // because a modal dialog keeps control until it is closed.
        return with_modal<FrmAddObj>([this] { w->action("mnuObject")->trigger(); }, act);
    }
    // A map point in the middle of the view, wherever a zoom step scrolled it.
    QPoint in_view(int dx = 0, int dy = 0) const {
        QWidget* view = w->view().picMainMap();
        // The view's centre is translated to map coordinates, so the point can be clicked whatever
        // the scroll bars say. The offsets keep several objectives in one view apart.
        return map()->mapFrom(view, view->rect().center()) + QPoint(dx, dy);
    }
    void place_at(QPoint p) {
        ASSERT_TRUE(open_dialog());
        click_map(p);
    }
    QPoint centre_of(const LabelControl& l) const {
        // Labels can stand at half pixels, while a mouse position is whole, so the centre is cut
        // down to a whole pixel inside the label.
        return QPoint(static_cast<int>(l.left() + l.width() / 2), static_cast<int>(l.top() + l.height() / 2));
    }
    // The pointer arrives at p: a move over a label records where it holds the label.
    void hover(QPoint p) {
        // The first move goes one pixel off, so that the second is a real change of position even
        // when the pointer already rests at p.
        QTest::mouseMove(w->windowHandle(), at(map(), p + QPoint(1, 1)));
        QTest::mouseMove(w->windowHandle(), at(map(), p));
    }
    void double_click(int i, const std::function<void(FrmAddObj&)>& act) {
        const QPoint p = centre_of(label(i));
        // The label must see the pointer arrive before the button goes down, or the place where it
        // is held would be left over from an earlier move.
        hover(p);
        ASSERT_TRUE(with_modal<FrmAddObj>(
            [&] { QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at(map(), p)); }, act));
    }
    void zoom_in() { w->action("mnuZoomIn")->trigger(); }
    void zoom_out() { w->action("mnuZoomOut")->trigger(); }

    void save_as(const QString& name) {
        // The file name is queued first, because the dialog asks for it while the menu action is
        // running.
        script.file(folder.file(name));
        w->action("mnuSaveObj")->trigger();
    }
    void load_from(const QString& path) {
        script.file(path);
        w->action("mnuLoadObj")->trigger();
    }
};

struct Placed {
    int level;
    double width, height, points;
};

// The design at zoom level 2 is scaled to the level placed at; earlier objectives follow the zoom.
TEST_F(ObjectivesWindow, PlacedObjectiveTakesTheDesignScaledToTheZoom) {
    place_at(QPoint(400, 300));
    ASSERT_EQ(s->objective_count, 1);
    const Objective& o = s->objectives[0];
    EXPECT_EQ(o.width, 160);
    EXPECT_EQ(o.height, 100);
    EXPECT_EQ(o.fill_color, 0x000000C0);
    EXPECT_EQ(o.draw_mode, 9);
    EXPECT_EQ(o.shape, kShapeOval);
    EXPECT_EQ(o.name, QStringLiteral("OBJECT 1"));
    EXPECT_DOUBLE_EQ(label(0).font().size, 14.25);
    // The shape is centred on the click: half of 160 taken from 400 gives 320, and half of 100
    // taken from 300 gives 250.
    EXPECT_EQ(shape(0).geometry(), QRectF(320, 250, 160, 100));
    EXPECT_DOUBLE_EQ(label(0).left() + label(0).width() / 2, 400);
    EXPECT_TRUE(label(0).visible() && shape(0).visible());
    // The last control in the z order lies on top, so the name is not covered by its own shape and
    // can take the double click.
    EXPECT_EQ(map()->z_order().back(), &label(0));
    EXPECT_FALSE(s->objective_mode);
    EXPECT_FALSE(s->objectives_saved);

    zoom_out();
    EXPECT_EQ(s->objectives[0].width, 80);
    EXPECT_DOUBLE_EQ(label(0).font().size, 7.125);
    // Placed at level 1, this objective is 80 wide and is doubled twice on the way to level 3,
    // giving 320. The one placed at level 3 must get the same 320 and 28.5 points at once, since
    // both come from the design's 160 and 14.25.
    place_at(in_view(-100));
    zoom_in();
    zoom_in();
    place_at(in_view(100));
    const Placed expected[] = {{3, 320, 200, 28.5}, {1, 80, 50, 7.125}, {3, 320, 200, 28.5}};
    ASSERT_EQ(s->objective_count, 3);
    // Objective 1 was placed at level 1 and zoomed twice; objective 2 placed at level 3.
    for (int i = 1; i < 3; ++i) {
        // Objective 1 is compared with row 0 and objective 2 with row 2. Row 1 is kept for
        // objective 3, which is placed after the two steps back down to level 1.
        const Placed& e = expected[i == 1 ? 0 : 2];
        EXPECT_EQ(s->objectives[static_cast<std::size_t>(i)].width, e.width) << i;
        EXPECT_EQ(s->objectives[static_cast<std::size_t>(i)].height, e.height) << i;
        EXPECT_DOUBLE_EQ(label(i).font().size, e.points) << i;
    }
    zoom_out();
    zoom_out();
    place_at(in_view(0, 100));
    EXPECT_EQ(s->objectives[3].width, expected[1].width);
    EXPECT_DOUBLE_EQ(label(3).font().size, expected[1].points);
}

// On the bare map any button places an armed objective, centred on the click.
TEST_F(ObjectivesWindow, ARightOrMiddleClickPlacesAnArmedObjective) {
    struct Case {
        Qt::MouseButton button;
        QPoint at;
    };
    const Case cases[] = {{Qt::RightButton, {400, 300}}, {Qt::MiddleButton, {600, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Placing an objective switches the mode off again, so the dialog has to arm it anew for
        // each button.
        ASSERT_TRUE(open_dialog());
        const int n = s->objective_count;
        QTest::mouseClick(w->windowHandle(), c.button, {}, at(map(), c.at));
        ASSERT_EQ(s->objective_count, n + 1);
        EXPECT_DOUBLE_EQ(shape(n).left() + shape(n).width() / 2, c.at.x());
        EXPECT_DOUBLE_EQ(shape(n).top() + shape(n).height() / 2, c.at.y());
        EXPECT_DOUBLE_EQ(label(n).left() + label(n).width() / 2, c.at.x());
        EXPECT_TRUE(label(n).visible() && shape(n).visible());
        EXPECT_FALSE(s->objective_mode);
    }
}

// Whatever element 0 holds after a deletion and a zoom step, a new label has the design size.
TEST_F(ObjectivesWindow, NewLabelFontDoesNotInheritFromElementZero) {
    zoom_out();
    // At level 1 the label of element 0 gets 7.125 points. That element outlives the deletion, so
    // a new objective that took its font over would be too small, or would depend on the zoom
    // steps in between.
    place_at(in_view());
    double_click(0, [](FrmAddObj& d) { d.cmdDel()->click(); });
    EXPECT_EQ(s->objective_count, 0);
    EXPECT_FALSE(label(0).visible());
    EXPECT_TRUE(label(0).caption().isEmpty());
    zoom_in();
    place_at(in_view());
    EXPECT_DOUBLE_EQ(label(0).font().size, 14.25);
    EXPECT_EQ(s->objectives[0].width, 160);
}

TEST_F(ObjectivesWindow, DeletingShiftsTheLaterObjectivesDown) {
    ASSERT_TRUE(open_dialog([](FrmAddObj& d) {
        d.txtObjName()->setText(QStringLiteral("A"));
        // With this box ticked, the click that places an objective opens the dialog again. That is
        // why the map clicks below are themselves wrapped in with_modal.
        d.chkReturn()->setChecked(true);
        d.cmdPlace()->click();
    }));
    // With "return here" the dialog comes back after each placing click: A at 100, B at 250, C
    // at 400, and Cancel ends the loop.
    auto rename_and_place = [](const char* name) {
        return [name](FrmAddObj& d) {
            d.txtObjName()->setText(QString::fromLatin1(name));
            d.cmdPlace()->click();
        };
    };
    ASSERT_TRUE(with_modal<FrmAddObj>([this] { click_map(QPoint(100, 300)); }, rename_and_place("B")));
    ASSERT_TRUE(with_modal<FrmAddObj>([this] { click_map(QPoint(250, 300)); }, rename_and_place("C")));
    // Place was pressed in the dialog that came back, so the map is still armed for C. The next
    // click puts C down, and Cancel in the dialog after it switches the mode off.
    ASSERT_TRUE(s->objective_mode);
    with_modal<FrmAddObj>([this] { click_map(QPoint(400, 300)); },
                          [](FrmAddObj& d) { d.cmdCancel()->click(); });
    EXPECT_FALSE(s->objective_mode);
    ASSERT_EQ(s->objective_count, 3);
    // Taken before the deletion, so that the whole record can be compared once it has moved from
    // index 2 to index 1.
    const Objective c = s->objectives[2];

    double_click(0, [](FrmAddObj& d) { d.cmdDel()->click(); });
    ASSERT_EQ(s->objective_count, 2);
    EXPECT_EQ(s->objectives[0].name, QStringLiteral("B"));
    EXPECT_EQ(s->objectives[1], c);
    // The controls must move down with the records: element 1 now shows C's name, with the shape
    // at C's old centre of 400, and element 2, which has no record any more, is removed.
    EXPECT_EQ(label(1).caption(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(shape(1).left() + shape(1).width() / 2, 400);
    EXPECT_FALSE(loaded(2));
}

// Editing shows the objective's base-scale size; Update keeps the label's corner; Cancel returns
// the dialog to adding.
TEST_F(ObjectivesWindow, DoubleClickEditsAndCancelReturnsToAdding) {
    zoom_in();
    place_at(in_view());
    // Remembered because the new name and size may change the label's extent. Update has to keep
    // this corner and centre the shape on the label again.
    const QPointF corner = label(0).geometry().topLeft();
    double_click(0, [](FrmAddObj& d) {
        // The map is at level 3, where the record holds 320 by 200, but the dialog shows the base
        // scale. The 200 entered below therefore becomes 400 in the record.
        EXPECT_EQ(d.scrlWidth()->value(), 160);
        EXPECT_EQ(d.scrlHeight()->value(), 100);
        EXPECT_FALSE(d.cmdPlace()->isEnabled());
        EXPECT_TRUE(d.cmdUpdate()->isEnabled() && d.cmdDel()->isEnabled());
        d.optRect()->click();
        d.scrlWidth()->setValue(200);
        d.txtObjName()->setText(QStringLiteral("Ridge"));
        d.cmdUpdate()->click();
    });
    EXPECT_EQ(s->objectives[0].width, 400);
    EXPECT_EQ(s->objectives[0].shape, kShapeRectangle);
    EXPECT_EQ(label(0).caption(), QStringLiteral("Ridge"));
    EXPECT_EQ(label(0).geometry().topLeft(), corner);
    EXPECT_DOUBLE_EQ(shape(0).left() + shape(0).width() / 2, label(0).left() + label(0).width() / 2);

    // Cancelling an edit must also end the editing state. The dialog opened next from the menu has
    // to offer Place again and keep Update disabled.
    double_click(0, [](FrmAddObj& d) { d.cmdCancel()->click(); });
    ASSERT_TRUE(open_dialog([](FrmAddObj& d) {
        EXPECT_TRUE(d.cmdPlace()->isEnabled());
        EXPECT_FALSE(d.cmdUpdate()->isEnabled());
        d.cmdCancel()->click();
    }));
    EXPECT_FALSE(s->objective_mode);
    EXPECT_EQ(s->objective_count, 1);
}

TEST_F(ObjectivesWindow, TwoHundredObjectivesRefuseAnotherPlacement) {
    for (int i = 0; i < 199; ++i) {
        // Only the records and the count are filled, and no controls are created for them. The
        // click that follows takes the last index, 199, and has to create its label there.
        s->objectives[static_cast<std::size_t>(i)] = s->objectives[0];
    }
    s->objective_count = 199;
    ASSERT_TRUE(open_dialog());
    EXPECT_TRUE(s->objective_mode);
    click_map(QPoint(300, 300));
    EXPECT_EQ(s->objective_count, 200);
    EXPECT_TRUE(loaded(199));
    script.answer(MsgAnswer::OK);
    ASSERT_TRUE(open_dialog([](FrmAddObj& d) {
        d.cmdPlace()->click();
        // The refusal leaves the dialog open and does not arm the map, so no click could go on to
        // write past the 200th record.
        EXPECT_TRUE(d.isVisible());
    }));
    EXPECT_EQ(script.messages().back(),
              QStringLiteral("No more than 200 objectives allowed. You must delete some first."));
    EXPECT_FALSE(s->objective_mode);
}

// A press on a label and a release elsewhere moves it; its shape follows.
TEST_F(ObjectivesWindow, DraggingTheLabelMovesTheObjective) {
    place_at(QPoint(400, 300));
    // Set by hand so that the last check shows the drag itself marking the objectives as unsaved.
    s->objectives_saved = true;
    const QPoint from = centre_of(label(0));
    hover(from);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), from));
    // The button is held down through two moves, as in a real drag, and only the last one reaches
    // the offset of (100, 50). The label's centre goes from 400 to 500; one pixel of play allows
    // for the whole-pixel pointer.
    QTest::mouseMove(w->windowHandle(), at(map(), from + QPoint(40, 20)));
    QTest::mouseMove(w->windowHandle(), at(map(), from + QPoint(100, 50)));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), from + QPoint(100, 50)));
    EXPECT_NEAR(label(0).left() + label(0).width() / 2, 500, 1);
    EXPECT_NEAR(shape(0).left() + shape(0).width() / 2, label(0).left() + label(0).width() / 2, 0.01);
    EXPECT_NEAR(shape(0).top() + shape(0).height() / 2, label(0).top() + label(0).height() / 2, 0.01);
    // The record keeps a whole number, the label's position rounded with halves going to the even
    // neighbour, while the label itself may stand at a fraction.
    EXPECT_EQ(s->objectives[0].left, static_cast<std::int16_t>(std::nearbyint(label(0).left())));
    EXPECT_FALSE(s->objectives_saved);
}

std::int16_t i16_in(const QByteArray& file, int slot, int offset) {
    // Slot 0 holds the count, so the first objective is slot 1. Field offsets within an item must
    // include the length of its name.
    return qFromLittleEndian<qint16>(file.constData() + slot * kObjectiveSlotLength + offset);
}

// Sizes and positions go to the file at base scale and come back at the zoom of the load; the
// objectives on the map do not move.
TEST_F(ObjectivesWindow, SavedAtLevelThreeAndLoadedBack) {
    zoom_in();
    place_at(in_view());
    label(0).set_top(401);
    // Moving the label alone does not touch the record; this call takes the new position over into
    // it. 401 is odd so that halving it for the file leaves a fraction.
    w->map_mouse().tools().move_objective(0);
    ASSERT_EQ(s->objectives[0].top, 401);
    const Objective before = s->objectives[0];

    save_as(QStringLiteral("level3.obj"));
    EXPECT_TRUE(s->objectives_saved);
    EXPECT_EQ(s->objectives[0], before);
    QFile f(folder.file(QStringLiteral("level3.obj")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const int L = 8;  // "OBJECT 1"
    EXPECT_EQ(i16_in(bytes, 0, 0), 1);
    EXPECT_EQ(i16_in(bytes, 1, 2 + L), 160);
    EXPECT_EQ(i16_in(bytes, 1, 14 + L), 200);  // 200.5 to the even neighbour

    load_from(folder.file(QStringLiteral("level3.obj")));
    ASSERT_EQ(s->objective_count, 2);
    // The file holds 200 for a top of 401, and doubling gives 400, so the copy sits one pixel
    // above the original. Its font is 28 points, twice the 14 a loaded label starts from, where a
    // placed one would have 28.5.
    EXPECT_EQ(s->objectives[1].top, 400);
    EXPECT_EQ(s->objectives[1].width, 320);
    EXPECT_DOUBLE_EQ(label(1).font().size, 28);
    EXPECT_TRUE(label(1).visible() && shape(1).visible());
    EXPECT_TRUE(script.messages().isEmpty());
}

// A loaded label starts from 14 points, halved at level 1 and doubled at level 3.
TEST_F(ObjectivesWindow, ALoadedLabelTakesTheSizeOfItsZoomLevel) {
    const Objective hill{QStringLiteral("Hill"), 160, 100, 0x000000C0, kShapeOval,
                         kDrawSemiTransparent,   200, 300};
    const QString file = folder.file(QStringLiteral("hill.obj"));
    // The record goes straight to the file without passing through the map, so its numbers are
    // base scale as written.
    ASSERT_TRUE(write_objective_file(file, std::span(&hill, 1)).ok());
    struct Case {
        int level;
        double points;
        std::int16_t width;
    };
    const Case cases[] = {{1, 7, 80}, {2, 14, 160}, {3, 28, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        while (s->zoom_level > c.level) zoom_out();
        while (s->zoom_level < c.level) zoom_in();
        load_from(file);
        // Each load adds one more copy, so the newest is always the last. Copies from earlier
        // rounds stay on the map and follow the zoom.
        const int i = s->objective_count - 1;
        EXPECT_DOUBLE_EQ(label(i).font().size, c.points);
        EXPECT_EQ(s->objectives[static_cast<std::size_t>(i)].width, c.width);
        EXPECT_DOUBLE_EQ(shape(i).left() + shape(i).width() / 2, label(i).left() + label(i).width() / 2);
    }
    EXPECT_TRUE(script.messages().isEmpty());
}

// Halving takes odd sizes and positions to the even neighbour in the record, while the label and
// the shape keep the half pixel: the next step up gives the odd values back. Each field meets a
// half that rounds down (74.5) and one that rounds up (75.5).
TEST_F(ObjectivesWindow, OddValuesZoomOutToTheEvenNeighbourAndBack) {
    const Objective ford{QStringLiteral("Ford"), 161, 103, 0x000000C0, kShapeOval, kDrawOpaque, 149, 151};
    const Objective mill{QStringLiteral("Mill"), 163, 101, 0x000000C0, kShapeOval, kDrawOpaque, 151, 149};
    struct Case {
        const Objective& loaded;
        std::int16_t width, height, top, left;  // at zoom level 1
    };
    // For Ford, 161 gives 80.5 and so 80, 103 gives 51.5 and so 52, 149 gives 74 and 151 gives 76.
    // Mill turns each field's rounding direction around: 163 gives 82 and 101 gives 50.
    const Case cases[] = {{ford, 80, 52, 74, 76}, {mill, 82, 50, 76, 74}};
    const Objective both[] = {ford, mill};
    const QString file = folder.file(QStringLiteral("odd.obj"));
    ASSERT_TRUE(write_objective_file(file, both).ok());
    load_from(file);
    ASSERT_EQ(s->objective_count, 2);
    zoom_out();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const Objective& o = s->objectives[static_cast<std::size_t>(i)];
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.top, c.top);
        EXPECT_EQ(o.left, c.left);
    }
    zoom_in();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Objective& o = s->objectives[static_cast<std::size_t>(i)];
        const Objective& was = cases[i].loaded;
        // Doubling the rounded record would give 160 for Ford's width. Only the half pixel kept by
        // the controls, 80.5, leads back to 161.
        EXPECT_EQ(o.width, was.width);
        EXPECT_EQ(o.height, was.height);
        EXPECT_EQ(o.top, was.top);
        EXPECT_EQ(o.left, was.left);
    }
}

TEST_F(ObjectivesWindow, SaverCountsObjectivesNotTheFirstName) {
    script.answer(MsgAnswer::OK);
    w->action("mnuSaveObj")->trigger();
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No objectives to save!")});

    ASSERT_TRUE(open_dialog([](FrmAddObj& d) {
        d.txtObjName()->clear();
        d.cmdPlace()->click();
    }));
    click_map(QPoint(300, 300));
    save_as(QStringLiteral("unnamed.obj"));
    EXPECT_TRUE(s->objectives_saved);
    // The one message is still the refusal from the start of the test, so the second save went
    // through without any. An objective with a cleared name counts like any other.
    EXPECT_EQ(script.messages().size(), 1);
    const RecordFileContents file = read_record_file(folder.file(QStringLiteral("unnamed.obj")),
                                                     kObjectiveSlotLength);
    EXPECT_EQ(file.image.count(), 1);
}

TEST_F(ObjectivesWindow, NameTooLongIsRefusedBeforeAnyFileIsWritten) {
    ASSERT_TRUE(open_dialog([](FrmAddObj& d) {
        // One letter more than the 182 that fit. The dialog and the map accept such a name; the
        // limit belongs to the file and is checked on saving.
        d.txtObjName()->setText(QString(183, u'N'));
        d.cmdPlace()->click();
    }));
    click_map(QPoint(300, 300));
    script.answer(MsgAnswer::OK);
    w->action("mnuSaveObj")->trigger();  // no file dialog is shown
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith(QStringLiteral("The name of objective 1 is too long")));
    EXPECT_FALSE(s->objectives_saved);
    // Nothing scripted is left over: the one answer was used by the message about the name.
    EXPECT_EQ(script.pending(), 0u);
}

// Each damaged file is refused whole with the kind's message; the next good file loads.
TEST_F(ObjectivesWindow, HostileFilesChangeNothing) {
    place_at(QPoint(300, 300));
    save_as(QStringLiteral("good.obj"));
    QFile good(folder.file(QStringLiteral("good.obj")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray sound = good.readAll();
    const int L = 8;
    // Each case replaces one 16-bit value at byte `at` of the sound file, and the load must then
    // show a message that begins with message_start.
    struct Damage {
        const char* what;
        int at;
        std::int16_t value;
        const char* message_start;
    };
    // The count is at byte 0 and the item starts at byte 200; fields after the name are moved by
    // its L letters. A count of 201 with one objective on the map makes 202, two over the limit,
    // which is the number in the message.
    const Damage cases[] = {
        {"count -1", 0, -1, "An error occured while loading objectives."},
        {"count 201", 0, 201, "Too many objectives allready present. You must delete 2 befor loading."},
        {"count 5, one item", 0, 5, "An error occured while loading objectives."},
        {"shape 1", 200 + 10 + L, 1, "An error occured while loading objectives."},
        {"draw mode 7", 200 + 12 + L, 7, "An error occured while loading objectives."},
        {"width 20000", 200 + 2 + L, 20000, "An error occured while loading objectives."},
        {"name past its slot", 200, 199, "An error occured while loading objectives."},
    };
    const Objective before = s->objectives[0];
    for (const Damage& c : cases) {
        QByteArray bytes = sound;
        qToLittleEndian<qint16>(c.value, bytes.data() + c.at);
        const QString path = folder.file(QStringLiteral("bad.obj"));
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(bytes);
        bad.close();
        script.clear_records();
        script.file(path).answer(MsgAnswer::OK);
        w->action("mnuLoadObj")->trigger();
        EXPECT_EQ(s->objective_count, 1) << c.what;
        EXPECT_EQ(s->objectives[0], before) << c.what;
        // No label may have been created either. A loader that placed items as it read them would
        // leave one behind when a later check failed.
        EXPECT_FALSE(loaded(1)) << c.what;
        ASSERT_EQ(script.messages().size(), 1) << c.what;
        EXPECT_TRUE(script.messages()[0].startsWith(QString::fromLatin1(c.message_start))) << c.what;
    }
    script.clear_records();
    // The good file has to load after all the refusals, which shows that none of them left
    // something behind that blocks the next attempt.
    load_from(folder.file(QStringLiteral("good.obj")));
    EXPECT_EQ(s->objective_count, 2);
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(ObjectivesWindow, AddingSwitchesTheObjectivesViewOn) {
    place_at(QPoint(300, 300));
    w->action("mnuViewObjective")->trigger();
    EXPECT_FALSE(label(0).visible());
    // Opening the dialog is enough to switch the view back on. It is cancelled here, so no
    // placement can be the cause.
    ASSERT_TRUE(open_dialog([](FrmAddObj& d) { d.cmdCancel()->click(); }));
    EXPECT_TRUE(w->action("mnuViewObjective")->isChecked());
    EXPECT_TRUE(label(0).visible() && shape(0).visible());
}

TEST_F(ObjectivesWindow, ClearEverythingsShareEmptiesTheMap) {
    place_at(QPoint(300, 300));
    place_at(QPoint(500, 300));
    // Set before clearing, because placing the two objectives marked them as unsaved. Clearing
    // must leave the flag set, since an empty map holds nothing to save.
    s->objectives_saved = true;
    w->data_kinds()[DataKind::Objectives].clear();
    EXPECT_EQ(s->objective_count, 0);
    EXPECT_FALSE(loaded(1));
    EXPECT_FALSE(label(0).visible() || shape(0).visible());
    EXPECT_TRUE(s->objectives_saved);
    // Element 0 was only hidden by the clearing, so placing again shows that it can be used for a
    // new objective.
    place_at(QPoint(300, 300));
    EXPECT_EQ(s->objective_count, 1);
}

}  // namespace
}  // namespace vimra
