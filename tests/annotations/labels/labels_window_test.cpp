// User labels as the user meets them: the label tool and its dialog, the zoom, the mouse on the
// labels, and the label file through the File menu; then what the map, the file and the messages
// show.

#include "annotations/labels/frm_userlabel.h"
#include "app/frm_map.h"
#include "files/commands/label_commands.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/support_address.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/unit_layer.h"
#include "interaction/map_mouse.h"
#include "platform/canvas/line_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vimra {
namespace {

const QByteArray kTwoLabels =
    "2\r\n"
    "\"Bridge\",120,340,0,16777215,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0\r\n"
    "\"Hill\r\n203\",88,1012,255,-2147483643,#TRUE#,#FALSE#,\"Times New "
    "Roman\",#FALSE#,12,#FALSE#,1,1\r\n";

const QString kAddOrReplace = QStringLiteral("Do you want to add the loaded labels to the\n"
                                             "ones allready present? If so, click 'Yes'.\n"
                                             "If not, click 'No' and your present labels\n"
                                             "will be deleted.");

QByteArray label_line(const char* caption, int top, int left, const char* font = "Arial", int size = 10) {
    return QByteArray("\"") + caption + "\"," + QByteArray::number(top) + "," + QByteArray::number(left) +
           ",0,16777215,#FALSE#,#FALSE#,\"" + font + "\",#FALSE#," + QByteArray::number(size) +
           ",#FALSE#,1,1\r\n";
}

struct LabelsWindow : testing_units::MainWindowTest {
    MapPicture* map() const { return w->view().picMap(); }
    ControlArray<LabelControl>& labels() const {
        return map()->array<LabelControl>(QStringLiteral("lblUser"));
    }
    LabelControl& label(int i) const { return labels()(i); }

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QByteArray read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void load(const QString& path) {
        script.file(path);
        w->action("mnuLoadLabels")->trigger();
    }
    void save(const QString& path) {
        script.file(path);
        w->action("mnuSaveLabels")->trigger();
    }
    // With the label tool on, a click at `p` and `act` on the dialog it opens.
    bool place_at(QPoint p, const std::function<void(FrmUserlabel&)>& act) {
        return with_modal<FrmUserlabel>([&] { click_map(p); }, act);
    }
    static void type_ok(FrmUserlabel& d, const QString& text) {
        d.txtLabeltext->setPlainText(text);
        d.cmdOk->click();
    }
    void tool_on() {
        if (!s->label_mode) w->button("cmdLabel")->click();
    }
    QPoint centre_of(const LabelControl& l) const { return l.pixel_rect().center(); }
};

TEST_F(LabelsWindow, TheToolPlacesLabelsCentredOnTheClickUntilItIsSwitchedOff) {
    EXPECT_EQ(w->action("mnuAddLabel")->shortcut(), QKeySequence(Qt::Key_F2));
    tool_on();
    EXPECT_TRUE(s->label_mode);
    EXPECT_TRUE(w->button("cmdLabel")->isEnabled());
    EXPECT_FALSE(w->button("cmdAddUnits")->isEnabled());

    ASSERT_TRUE(place_at({300, 200}, [](FrmUserlabel& d) { type_ok(d, QStringLiteral("A&B")); }));
    ASSERT_EQ(s->label_count, 1);
    LabelControl& l = label(1);
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(s->labels_saved);
    EXPECT_EQ(l.caption(), QStringLiteral("A&B"));
    EXPECT_DOUBLE_EQ(l.left() + l.width() / 2, 300);
    EXPECT_DOUBLE_EQ(l.top() + l.height() / 2, 200);
    // The ampersand is a character of the text: the label is as wide as all three, bordered.
    const QFont font = make_font(l.font());
    EXPECT_EQ(l.font().size, 14);
    EXPECT_EQ(l.font().name, s->label_font);
    EXPECT_DOUBLE_EQ(l.width(), std::ceil(QFontMetricsF(font).size(0, QStringLiteral("A&B")).width()) + 4);
    EXPECT_GT(l.width(), QFontMetricsF(font).horizontalAdvance(QStringLiteral("AB")) + 4);

    // The tool stays on; the dialog keeps what it held, so the next label is the same.
    ASSERT_TRUE(place_at({500, 300}, [](FrmUserlabel& d) { d.cmdOk->click(); }));
    ASSERT_EQ(s->label_count, 2);
    EXPECT_EQ(label(2).caption(), QStringLiteral("A&B"));
    EXPECT_EQ(label(2).font(), l.font());

    // Cancel leaves no label; the next one takes the same index.
    ASSERT_TRUE(place_at({100, 100}, [](FrmUserlabel& d) { d.cmdCancel->click(); }));
    EXPECT_EQ(s->label_count, 2);
    EXPECT_FALSE(labels().exists(3));
    ASSERT_TRUE(place_at({100, 100}, [](FrmUserlabel& d) { d.close(); }));  // the close box cancels too
    EXPECT_EQ(s->label_count, 2);

    w->button("cmdLabel")->click();
    EXPECT_FALSE(s->label_mode);
    EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());
    EXPECT_FALSE(place_at({100, 100}, [](FrmUserlabel& d) { d.cmdOk->click(); }));
}

TEST_F(LabelsWindow, APlacementThatFailsLeavesNothingCountedBehind) {
    s->label_count = 32767;
    tool_on();
    bool error_shown = false;
    QObject scope;  // a call left waiting when no window shows dies with the test
    QTimer::singleShot(0, &scope, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            error_shown = m->objectName() == QStringLiteral("frmError");
            m->close();
        }
    });
    click_map(300, 200);
    EXPECT_TRUE(error_shown);
    EXPECT_EQ(s->label_count, 32767);
    EXPECT_EQ(labels().count(), 1);  // the template alone
}

TEST_F(LabelsWindow, TheCaptionRefusesADoubleQuoteAndTooLongATextAtEntry) {
    tool_on();
    script.set_auto_ok(true);
    ASSERT_TRUE(place_at({300, 200}, [this](FrmUserlabel& d) {
        d.txtLabeltext->setPlainText(QStringLiteral("Hill"));
        d.txtLabeltext->moveCursor(QTextCursor::End);
        d.txtLabeltext->insertPlainText(QStringLiteral("\"203"));
        EXPECT_EQ(d.txtLabeltext->toPlainText(), QStringLiteral("Hill203"));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains(QStringLiteral("double quote")))
            << script.messages()[0].toStdString();

        d.txtLabeltext->setPlainText(QString(1025, u'x'));
        d.cmdOk->click();
        EXPECT_TRUE(d.isVisible());  // refused: the dialog stays
        ASSERT_EQ(script.messages().size(), 2);
        EXPECT_TRUE(script.messages()[1].contains(QStringLiteral("1024")))
            << script.messages()[1].toStdString();
        type_ok(d, QString(1024, u'x'));
    }));
    ASSERT_EQ(s->label_count, 1);
    EXPECT_EQ(label(1).caption().size(), 1024);
}

TEST_F(LabelsWindow, TheFontDialogOffersTheLabelsTextColourNotTheLastColourChosen) {
    tool_on();
    const std::int32_t red = rgb(255, 0, 0);
    const std::int32_t green = rgb(0, 128, 0);
    script.colour(red);
    script.font(FontChoice{QStringLiteral("Arial"), 20, true, false, false, false,
                           from_qcolor(resolve_colour(syscolour::kWindowText))});
    ASSERT_TRUE(place_at({300, 200}, [](FrmUserlabel& d) {
        d.txtLabeltext->setPlainText(QStringLiteral("Ford"));
        d.cmdBackcolor->click();
        d.cmdFont->click();
        d.cmdOk->click();
    }));
    const auto& records = script.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].font.colour, from_qcolor(resolve_colour(syscolour::kWindowText)));
    LabelControl& l = label(1);
    EXPECT_EQ(l.back_colour(), red);
    EXPECT_EQ(l.fore_colour(), syscolour::kWindowText);  // still the reference: the colour was kept
    EXPECT_EQ(l.font().size, 20);
    EXPECT_TRUE(l.font().bold);

    // A new text colour, then the font dialog offers that one; Cancel changes nothing.
    script.clear_records();
    script.colour(green).font_cancel().colour_cancel();
    ASSERT_TRUE(place_at({300, 400}, [](FrmUserlabel& d) {
        d.cmdFontcolor->click();
        d.cmdFont->click();
        d.cmdBackcolor->click();
        d.chkBorder->click();
        d.chkTransp->click();
        d.cmdOk->click();
    }));
    EXPECT_EQ(script.records().at(1).font.colour, green);
    EXPECT_EQ(label(2).fore_colour(), green);
    EXPECT_EQ(label(2).back_colour(), red);
    EXPECT_EQ(label(2).border_style(), 0);
    EXPECT_EQ(label(2).back_style(), 0);
}

TEST_F(LabelsWindow, ZoomKeepsTheCentreOrScalesTheLabelByThePreference) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Ridge", 100, 300, "Arial", 14)));
    LabelControl& l = label(1);
    ASSERT_DOUBLE_EQ(l.top(), 100);
    const double h = l.height();
    const double wd = l.width();

    s->pref_zoom_labels = false;
    w->mnuZoomIn_Click();
    EXPECT_DOUBLE_EQ(l.top(), 200 + h / 2);  // top 100, height 20 gives 210
    EXPECT_DOUBLE_EQ(l.left(), 600 + wd / 2);
    EXPECT_EQ(l.font().size, 14);
    w->mnuZoomOut_Click();
    EXPECT_DOUBLE_EQ(l.top(), 100);
    EXPECT_DOUBLE_EQ(l.left(), 300);

    s->pref_zoom_labels = true;
    w->mnuZoomIn_Click();
    EXPECT_DOUBLE_EQ(l.top(), 200);
    EXPECT_EQ(l.font().size, 28);
    w->mnuZoomOut_Click();
    EXPECT_DOUBLE_EQ(l.top(), 100);
    EXPECT_EQ(l.font().size, 14);
    EXPECT_TRUE(l.visible());

    // Hidden by the View menu, labels stay hidden through the zoom; a deleted one stays hidden.
    w->action("mnuShowLabels")->trigger();
    ASSERT_FALSE(s->labels_shown);
    w->mnuZoomOut_Click();
    EXPECT_FALSE(l.visible());
    w->action("mnuShowLabels")->trigger();
    EXPECT_TRUE(l.visible());
    l.set_tag(QStringLiteral("del"));
    l.set_visible(false);
    w->mnuZoomIn_Click();
    EXPECT_FALSE(l.visible());
}

TEST_F(LabelsWindow, AtLevelOneTheDialogWorksAtBaseScale) {
    s->pref_zoom_labels = true;
    w->mnuZoomOut_Click();
    tool_on();
    ASSERT_TRUE(place_at({300, 200}, [](FrmUserlabel& d) { type_ok(d, QStringLiteral("Small")); }));
    EXPECT_EQ(label(1).font().size, 7);  // chosen at 14 points
    w->button("cmdLabel")->click();

    // The editor shows 14 points; OK without changes keeps 7; Cancel keeps everything.
    s->labels_saved = true;
    const QPoint c = centre_of(label(1));
    double shown = 0;
    ASSERT_TRUE(with_modal<FrmUserlabel>([&] { QTest::mouseDClick(map(), Qt::LeftButton, {}, c); },
                                         [&](FrmUserlabel& d) {
                                             shown = d.preview().font.size;
                                             EXPECT_TRUE(d.cmdDelete->isEnabled());
                                             d.cmdOk->click();
                                         }));
    EXPECT_EQ(shown, 14);
    EXPECT_EQ(label(1).font().size, 7);
    EXPECT_FALSE(s->labels_saved);
}

TEST_F(LabelsWindow, TheTwoLabelFileReloadsExactly) {
    s->labels_shown = false;  // a loaded label shows whatever the View menu says
    load(write(QStringLiteral("two.lbl"), kTwoLabels));
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(QStringLiteral("|")).toStdString();
    ASSERT_EQ(s->label_count, 2);
    const LabelControl& hill = label(2);
    EXPECT_EQ(hill.caption(), QStringLiteral("Hill\n203"));
    EXPECT_EQ(hill.back_colour(), syscolour::kWindowBackground);
    EXPECT_EQ(hill.fore_colour(), 255);
    EXPECT_EQ(hill.font().name, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(hill.font().bold);
    EXPECT_DOUBLE_EQ(hill.top(), 88);
    EXPECT_DOUBLE_EQ(hill.left(), 1012);
    EXPECT_TRUE(hill.visible());
    EXPECT_EQ(label(1).back_style(), 0);
    EXPECT_TRUE(s->labels_saved);  // loading changes no saved flag

    const QString out = folder.file(QStringLiteral("again.lbl"));
    save(out);
    EXPECT_EQ(read(out), kTwoLabels);
    EXPECT_TRUE(s->labels_saved);
}

TEST_F(LabelsWindow, ADeletedLabelIsNotWrittenNorCounted) {
    load(write(QStringLiteral("three.lbl"), "3\r\n" + label_line("One", 100, 100) +
                                                label_line("Two", 200, 200) + label_line("Three", 300, 300)));
    ASSERT_EQ(s->label_count, 3);
    const QPoint c = centre_of(label(2));
    ASSERT_TRUE(with_modal<FrmUserlabel>([&] { QTest::mouseDClick(map(), Qt::LeftButton, {}, c); },
                                         [](FrmUserlabel& d) { d.cmdDelete->click(); }));
    EXPECT_FALSE(label(2).visible());
    EXPECT_EQ(label(2).tag(), QStringLiteral("del"));
    EXPECT_EQ(s->label_count, 3);

    const QString out = folder.file(QStringLiteral("saved.lbl"));
    save(out);
    EXPECT_EQ(read(out), "2\r\n" + label_line("One", 100, 100) + label_line("Three", 300, 300));

    // Nothing but deleted labels: nothing to save, nothing written.
    label(1).set_tag(QStringLiteral("del"));
    label(3).set_tag(QStringLiteral("del"));
    script.set_auto_ok(true);
    w->action("mnuSaveLabels")->trigger();
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No labels to save!")});
    EXPECT_EQ(read(out).left(3), QByteArray("2\r\n"));
}

TEST_F(LabelsWindow, NoThenCancelLeavesNoLabelsEvenWithWarningsDisabled) {
    load(write(QStringLiteral("two.lbl"), kTwoLabels));
    ASSERT_EQ(s->label_count, 2);
    s->pref_no_warnings = true;

    script.answer(MsgAnswer::Yes);
    load(folder.file(QStringLiteral("two.lbl")));
    EXPECT_EQ(script.messages(), QStringList{kAddOrReplace});
    EXPECT_EQ(s->label_count, 4);
    EXPECT_EQ(label(3).caption(), QStringLiteral("Bridge"));

    script.answer(MsgAnswer::No).file_cancel();
    w->action("mnuLoadLabels")->trigger();
    EXPECT_EQ(s->label_count, 0);
    EXPECT_EQ(labels().count(), 1);
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(LabelsWindow, ADamagedFileChangesNothingAndTheNextGoodOneLoads) {
    const QString good = write(QStringLiteral("good.lbl"), "1\r\n" + label_line("Good", 10, 10));
    load(good);
    ASSERT_EQ(s->label_count, 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        int error;
    };
    const Case cases[] = {
        {"count -1", "-1\r\n", 63},
        {"count says 5, holds 2", "5\r\n" + label_line("a", 1, 1) + label_line("b", 2, 2), 62},
        {"unterminated quote", "1\r\n\"never closed,1,1,0,0\r\n", 62},
        {"a quote inside a text", "1\r\n\"open,1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,1\r\n",
         13},
        {"top past 16 bits", "1\r\n" + label_line("a", 40000, 1), 6},
        {"a word for a number", "1\r\n\"a\",x,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,1\r\n",
         13},
        {"colour", "1\r\n\"a\",1,1,0,33554432,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,1\r\n", 380},
        {"border style", "1\r\n\"a\",1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,3,1\r\n", 380},
        {"empty file", "", 62},
    };
    script.set_auto_ok(true);
    for (const Case& c : cases) {
        script.clear_records();
        script.answer(MsgAnswer::Yes);
        load(write(QStringLiteral("bad.lbl"), c.bytes));
        ASSERT_EQ(script.messages().size(), 2) << c.name;
        EXPECT_EQ(script.messages()[1],
                  QStringLiteral("An error occured while loading labels.\nThe error number was ") +
                      QString::number(c.error) + QStringLiteral(".\nPlease report this to ") +
                      support_address() + QStringLiteral("."))
            << c.name;
        EXPECT_EQ(s->label_count, 1) << c.name;
        EXPECT_EQ(labels().count(), 2) << c.name;
    }
    script.answer(MsgAnswer::Yes);
    load(good);
    EXPECT_EQ(s->label_count, 2);
    EXPECT_EQ(label(2).caption(), QStringLiteral("Good"));
}

TEST_F(LabelsWindow, AMissingFontFallsBackToTheFirstScreenFontAndASubstitutedOneIsKept) {
    const QString first = QFontDatabase::families().value(0);
    const QByteArray file = "4\r\n" + label_line("a", 10, 10, "No Such Face 123", 16) +
                            label_line("b", 50, 10, "Arial", 0) +
                            label_line("c", 90, 10, "MS Sans Serif", 12) +
                            label_line("d", 130, 10, "Arial", 12);
    script.set_auto_ok(true);
    load(write(QStringLiteral("fonts.lbl"), file));
    const QString warning = QStringLiteral(
                                "A label being loaded is refering to a font which doesn exist on\n"
                                "this computer, and/or the program is unable to set the fontsize.\n"
                                "Defaulting to the font ") +
                            first + QStringLiteral(" and setting fontsize = 10.");
    EXPECT_EQ(script.messages(), (QStringList{warning, warning}));
    ASSERT_EQ(s->label_count, 4);
    EXPECT_EQ(label(1).font().name, first);
    EXPECT_EQ(label(1).font().size, 16);  // a missing face keeps the size read
    EXPECT_EQ(label(2).font().name, first);
    EXPECT_EQ(label(2).font().size, 10);
    EXPECT_EQ(label(3).font().name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(label(4).font().name, QStringLiteral("Arial"));
    EXPECT_TRUE(font_installed(QStringLiteral("Arial")));
    EXPECT_FALSE(font_installed(QStringLiteral("No Such Face 123")));

    // With warnings disabled the same file loads silently.
    script.clear_records();
    s->pref_no_warnings = true;
    script.answer(MsgAnswer::No);
    load(folder.file(QStringLiteral("fonts.lbl")));
    EXPECT_EQ(script.messages(), QStringList{kAddOrReplace});
    EXPECT_EQ(s->label_count, 4);
}

TEST_F(LabelsWindow, ALabelIsDraggedAndAClickWithoutMovingLeavesItInPlace) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Drag me", 100, 200)));
    LabelControl& l = label(1);
    s->labels_saved = true;
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(210, 105)));
    QTest::mousePress(w->windowHandle(), Qt::RightButton, {}, at(map(), QPoint(210, 105)));
    EXPECT_EQ(MapPicture::dragged_control(), &l);  // with no tool, any button starts the drag
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(300, 200)));
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(410, 305)));
    QTest::mouseRelease(w->windowHandle(), Qt::RightButton, {}, at(map(), QPoint(410, 305)));
    EXPECT_FALSE(MapPicture::drag_active());
    EXPECT_NEAR(l.left(), 400, 0.5);
    EXPECT_NEAR(l.top(), 300, 0.5);
    EXPECT_FALSE(s->labels_saved);

    s->labels_saved = true;
    const QPoint c = centre_of(l);
    const QRectF before = l.geometry();
    QTest::mouseMove(w->windowHandle(), at(map(), c));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), c));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), c));
    EXPECT_NEAR(l.left(), before.left(), 0.5);
    EXPECT_NEAR(l.top(), before.top(), 0.5);
    EXPECT_FALSE(s->labels_saved);
}

// In range mode a click on a label anchors the range at the point under the pointer, and the
// label stays where it is. A unit's name tag is never dragged.
TEST_F(LabelsWindow, ToolsWorkThroughLabelsAndNameTagsAreNeverDragged) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Ridge", 100, 200)));
    w->button("cmdRangecheck")->click();
    ASSERT_TRUE(s->range_mode);
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(213, 107)));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), QPoint(213, 107)));
    EXPECT_EQ(MapPicture::dragged_control(), nullptr);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), QPoint(213, 107)));
    const LineControl& band = w->map_mouse().linRange()(0);
    EXPECT_DOUBLE_EQ(band.x1(), 213);
    EXPECT_DOUBLE_EQ(band.y1(), 107);
    EXPECT_DOUBLE_EQ(label(1).left(), 200);
    w->button("cmdRangecheck")->click();
    ASSERT_FALSE(s->range_mode);

    s->unit_names_shown = true;
    testing_units::dialog_writes(*s, QStringLiteral("Tagged"));
    w->unit_layer().place_unit_on_map(350, 250);
    const LabelControl& tag = w->unit_layer().tag(0);
    ASSERT_TRUE(tag.visible());
    const QPoint on_tag = tag.pixel_rect().center();
    QTest::mouseMove(w->windowHandle(), at(map(), on_tag));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_tag));
    EXPECT_EQ(MapPicture::dragged_control(), nullptr);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_tag));

    // A user label dropped on a name tag ends where it would on the bare map.
    s->labels_saved = true;
    LabelControl& l = label(1);
    const QPoint on_label(l.pixel_rect().left() + 5, l.pixel_rect().top() + 5);
    QTest::mouseMove(w->windowHandle(), at(map(), on_label), 600);  // no double click
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_label));
    ASSERT_EQ(MapPicture::dragged_control(), &l);
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(400, 300)));
    QTest::mouseMove(w->windowHandle(), at(map(), on_tag));
    EXPECT_EQ(map()->control_at(on_tag), &tag);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_tag));
    EXPECT_NEAR(l.left(), on_tag.x() - 5, 0.5);
    EXPECT_NEAR(l.top(), on_tag.y() - 5, 0.5);
    EXPECT_FALSE(s->labels_saved);
}

}  // namespace
}  // namespace vimra
