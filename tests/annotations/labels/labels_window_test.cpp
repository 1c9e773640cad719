// User labels as the user meets them: the label tool and its dialog, the zoom, the mouse on the
// labels, and the label file through the File menu; then what the map, the file and the messages
// show.

#include "annotations/fire/fire_fixture.h"
#include "annotations/labels/frm_userlabel.h"
#include "annotations/objectives/frm_add_obj.h"
#include "app/frm_map.h"
#include "app/status_bar.h"
#include "files/commands/label_commands.h"
#include "files/label_file.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/support_address.h"
#include "platform/ui/qt_ui_services.h"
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
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Serves as input and, byte for byte, as the expected output of a save, so an edit must keep the
// exact form the program writes: CR LF line ends, quoted texts and upper-case booleans.
const QByteArray kTwoLabels =
    "2\r\n"
    "\"Bridge\",120,340,0,16777215,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,0\r\n"
    "\"Hill\r\n203\",88,1012,255,-2147483643,#TRUE#,#FALSE#,\"Times New "
    "Roman\",#FALSE#,12,#FALSE#,1,1\r\n";

// Compared whole with the recorded message, so the spelling and the line breaks have to match the
// text the program shows.
const QString kAddOrReplace = QStringLiteral("Do you want to add the loaded labels to the\n"
                                             "ones allready present? If so, click 'Yes'.\n"
                                             "If not, click 'No' and your present labels\n"
                                             "will be deleted.");

// Builds one label line without the count line, which the caller puts in front. The caption and
// font go in unescaped, so a double quote in either would damage the line. The colours, the border
// and the back style are fixed, and every boolean is false.
QByteArray label_line(const char* caption, int top, int left, const char* font = "Arial", int size = 10) {
    return QByteArray("\"") + caption + "\"," + QByteArray::number(top) + "," + QByteArray::number(left) +
           ",0,16777215,#FALSE#,#FALSE#,\"" + font + "\",#FALSE#," + QByteArray::number(size) +
           ",#FALSE#,1,1\r\n";
}

struct LabelsWindow : testing_units::MainWindowTest {
    // A test that stops inside a drag must not hand it to the next one.
    void TearDown() override {
        if (MapPicture::drag_active()) MapPicture::dragged_control()->cancel_drag();
    }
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
    // Through the window, as the window system sends it: the widget overload would leave the
    // button marked pressed for every later test of this executable.
    void double_click_map(QPoint p) {
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at(map(), p));
    }
    // A mouse event at a map pixel that may hold fractions, as a high-density screen sends it.
    void send_mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, map()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(map(), &e);
    }
    bool edit_at(QPoint p, const std::function<void(FrmUserlabel&)>& act) {
        return with_modal<FrmUserlabel>([&] { double_click_map(p); }, act);
    }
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
    // The expected width is measured with the label's own font, because text widths differ between
    // machines. It is rounded up to a whole pixel, and 4 pixels are added for the bordered label.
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
    // With the tool off the click opens nothing, so the OK in the callback is never reached.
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

QString letters(int n) { return QString(n, u'x'); }
QString breaks(int n) { return QString(n, u'\n'); }

// The text box takes what the label file can hold, counted there: a line break is CR LF, two
// bytes, and a character the code page lacks is one '?'. A text at the limit places, saves and
// loads back; an edit past it is undone whole, so the save never fails.
TEST_F(LabelsWindow, TheCaptionRefusesAtEntryWhatTheLabelFileCannotHold) {
    const QString too_long = QStringLiteral(
        "This text is too long for a label: a label holds at most 1024 characters, and each line "
        "break counts as two of them.");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 halves, one byte
    struct Case {
        const char* what;
        QString before, pasted;
        bool taken;
    };
    const Case cases[] = {
        {"1023 letters and one", letters(1023), QStringLiteral("x"), true},
        {"1024 letters and one", letters(1024), QStringLiteral("x"), false},
        {"1000 letters, 11 breaks and a break", letters(1000) + breaks(11), breaks(1), true},
        {"1000 letters, 12 breaks and a letter", letters(1000) + breaks(12), QStringLiteral("x"), false},
        {"1001 letters, 11 breaks and a break", letters(1001) + breaks(11), breaks(1), false},
        {"1000 letters and 13 breaks at once", QString(), letters(1000) + breaks(13), false},
        {"1023 letters and a character the code page lacks", letters(1023), emoji, true},
    };
    tool_on();
    script.set_auto_ok(true);
    ASSERT_TRUE(place_at({300, 200}, [&](FrmUserlabel& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            d.txtLabeltext->setPlainText(c.before);
            script.clear_records();
            d.txtLabeltext->moveCursor(QTextCursor::End);
            d.txtLabeltext->insertPlainText(c.pasted);
            const QString box = d.txtLabeltext->toPlainText();
            const QString expected = c.taken ? c.before + c.pasted : c.before;
            EXPECT_TRUE(box == expected) << box.size() << " characters for " << expected.size();
            EXPECT_TRUE(d.preview().caption == box);
            EXPECT_EQ(script.messages(), c.taken ? QStringList{} : QStringList{too_long});
        }
        // A double quote is taken out and the rest kept.
        d.txtLabeltext->setPlainText(QStringLiteral("Hill"));
        script.clear_records();
        d.txtLabeltext->moveCursor(QTextCursor::End);
        d.txtLabeltext->insertPlainText(QStringLiteral("\"203"));
        EXPECT_EQ(d.txtLabeltext->toPlainText(), QStringLiteral("Hill203"));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains(QStringLiteral("double quote")))
            << script.messages()[0].toStdString();

        d.txtLabeltext->setPlainText(letters(1000) + breaks(12));
        d.cmdOk->click();
    }));
    ASSERT_EQ(s->label_count, 1);
    EXPECT_EQ(label(1).caption(), letters(1000) + breaks(12));

    script.clear_records();
    const QString path = folder.file(QStringLiteral("limit.lbl"));
    save(path);
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
    const QByteArray file = read(path);
    EXPECT_TRUE(file.contains('"' + QByteArray(1000, 'x') + QByteArray("\r\n").repeated(12) + '"'));
    script.answer(MsgAnswer::Yes);
    load(path);
    ASSERT_EQ(s->label_count, 2);
    EXPECT_EQ(label(2).caption(), label(1).caption());
}

// The dialog comes back with the focus in its text box, whatever had it when the dialog was last
// left: a key typed goes into the text, and a Space cannot press an OK that kept the focus.
TEST_F(LabelsWindow, TheDialogReopensWithTheFocusInItsTextBox) {
    tool_on();
    ASSERT_TRUE(place_at({300, 200}, [](FrmUserlabel& d) {
        EXPECT_EQ(d.focusWidget(), d.txtLabeltext);
        QTest::keyClicks(d.txtLabeltext, QStringLiteral("Ford"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    }));
    ASSERT_EQ(s->label_count, 1);
    // Each round leaves the dialog with a click on the button named, which takes the focus.
    const struct {
        const char* button;
        int placed;
        QPoint at;  // away from the labels placed before: a click on a label places none
    } rounds[] = {{"cmdOk", 1, {300, 400}}, {"cmdCancel", 0, {500, 400}}, {"cmdOk", 1, {500, 500}}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.button);
        const int before = s->label_count;
        ASSERT_TRUE(place_at(round.at, [&](FrmUserlabel& d) {
            ASSERT_EQ(d.focusWidget(), d.txtLabeltext);
            d.txtLabeltext->moveCursor(QTextCursor::End);
            QTest::keyClicks(d.focusWidget(), QStringLiteral(" x"));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.txtLabeltext->toPlainText(), QStringLiteral("Ford x"));
            d.txtLabeltext->setPlainText(QStringLiteral("Ford"));
            QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(round.button)), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_EQ(s->label_count, before + round.placed);
    }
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
    EXPECT_EQ(records[1].faces, FontFaces::Scalable);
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

// A bitmap face of one fixed size, registered with the program alone: the font list shows it
// unless it is asked for outline faces.
QString register_bitmap_face() {
    static const QString family = [] {
        const QByteArray bdf = "STARTFONT 2.1\n"
                               "FONT -misc-vimraprobe-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
                               "SIZE 8 75 75\n"
                               "FONTBOUNDINGBOX 8 8 0 0\n"
                               "STARTPROPERTIES 3\n"
                               "FAMILY_NAME \"Vimra Bitmap Probe\"\n"
                               "FONT_ASCENT 8\n"
                               "FONT_DESCENT 0\n"
                               "ENDPROPERTIES\n"
                               "CHARS 1\n"
                               "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
                               "FF\n81\n81\n81\n81\n81\n81\nFF\nENDCHAR\n"
                               "ENDFONT\n";
        const int id = QFontDatabase::addApplicationFontFromData(bdf);
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// The label's font dialog, as the program shows it, lists outline faces only.
TEST_F(LabelsWindow, TheFontDialogOffersOutlineFacesOnly) {
    const QString bitmap = register_bitmap_face();
    ASSERT_FALSE(bitmap.isEmpty());
    ASSERT_FALSE(QFontDatabase::isScalable(bitmap));
    const QString outline = QFontDatabase::families().value(0);
    ASSERT_TRUE(QFontDatabase::isScalable(outline));

    tool_on();
    ASSERT_TRUE(place_at({300, 200}, [&](FrmUserlabel& d) {
        QtUiServices qt;
        ScopedUi real{qt};
        QStringList faces;
        QObject scope;  // the call dies here should no chooser have opened
        QTimer::singleShot(0, &scope, [&] {
            QWidget* chooser = QApplication::activeModalWidget();
            ASSERT_NE(chooser, nullptr);
            if (auto* box = chooser->findChild<QFontComboBox*>()) {
                for (int i = 0; i < box->count(); ++i) faces << box->itemText(i);
            }
            chooser->close();
        });
        d.cmdFont->click();
        EXPECT_TRUE(faces.contains(outline));
        EXPECT_FALSE(faces.contains(bitmap)) << bitmap.toStdString();
        d.cmdCancel->click();
    }));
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
    // A label placed while they are hidden shows at once, and hides with the others on the next step.
    w->action("mnuShowLabels")->trigger();
    ASSERT_FALSE(s->labels_shown);
    tool_on();
    ASSERT_TRUE(place_at({500, 400}, [](FrmUserlabel& d) { type_ok(d, QStringLiteral("Placed")); }));
    w->button("cmdLabel")->click();
    ASSERT_EQ(s->label_count, 2);
    EXPECT_TRUE(label(2).visible());
    w->mnuZoomOut_Click();
    EXPECT_FALSE(l.visible());
    EXPECT_FALSE(label(2).visible());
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
    ASSERT_TRUE(edit_at(c, [&](FrmUserlabel& d) {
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

    s->labels_saved = false;
    const QString out = folder.file(QStringLiteral("again.lbl"));
    save(out);
    EXPECT_EQ(read(out), kTwoLabels);
    EXPECT_TRUE(s->labels_saved);
}

// The saver writes the font size at base scale as a whole number, a half to the even neighbour.
TEST_F(LabelsWindow, TheSaverRoundsTheFontSizeHalfToEven) {
    struct Case {
        int zoom;
        bool pref;
        double chosen;  // in the dialog, which shows the base scale
        int written;
    };
    const Case cases[] = {
        {2, false, 9.75, 10}, {2, false, 10.5, 10},
        {2, true, 11.5, 12},  {1, true, 10.5, 10},  // placed at 5.25 points
        {1, false, 9.25, 9},  {3, true, 12.5, 12},  // placed at 25 points
    };
    const QString path = folder.file(QStringLiteral("sizes.lbl"));
    int placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.zoom << ", " << c.chosen << " points");
        while (s->zoom_level > c.zoom) w->mnuZoomOut_Click();
        while (s->zoom_level < c.zoom) w->mnuZoomIn_Click();
        s->pref_zoom_labels = c.pref;
        QWidget* view = w->view().picMainMap();
        const QPoint spot = map()->mapFrom(view, view->rect().center()) + QPoint(-250 + 100 * placed, 0);
        script.font(FontChoice{QStringLiteral("Arial"), c.chosen, false, false, false, false, 0});
        tool_on();
        ASSERT_TRUE(place_at(spot, [](FrmUserlabel& d) {
            d.cmdFont->click();
            type_ok(d, QStringLiteral("Size"));
        }));
        w->button("cmdLabel")->click();
        ASSERT_EQ(s->label_count, ++placed);
        save(path);
        const LabelFileContents file = parse_label_file(read(path));
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(file.items.size(), static_cast<std::size_t>(placed));
        EXPECT_EQ(file.items.back().font_size, c.written);
    }
}

// A carriage return another editor left alone in a caption stays in the label and is written back
// as it was read.
TEST_F(LabelsWindow, ALoneCarriageReturnInACaptionSavesBackAsItWasRead) {
    const QByteArray file = "2\r\n" + label_line("a\rb", 50, 10) + label_line("c\r\n\r\nd\r", 90, 10);
    load(write(QStringLiteral("returns.lbl"), file));
    ASSERT_EQ(s->label_count, 2);
    EXPECT_EQ(label(2).caption(), QStringLiteral("c\n\nd\r"));
    const QString out = folder.file(QStringLiteral("returns again.lbl"));
    save(out);
    EXPECT_EQ(read(out), file);
}

TEST_F(LabelsWindow, ADeletedLabelIsNotWrittenNorCounted) {
    load(write(QStringLiteral("three.lbl"), "3\r\n" + label_line("One", 100, 100) +
                                                label_line("Two", 200, 200) + label_line("Three", 300, 300)));
    ASSERT_EQ(s->label_count, 3);
    const QPoint c = centre_of(label(2));
    // Delete marks the labels changed by itself (read before the dialog's opener resumes, and
    // before the release of the double click drops the label on its own place).
    bool saved_after_delete = true;
    ASSERT_TRUE(edit_at(c, [&](FrmUserlabel& d) {
        s->labels_saved = true;
        d.cmdDelete->click();
        saved_after_delete = s->labels_saved;
    }));
    EXPECT_FALSE(saved_after_delete);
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

    // Disabling warnings doesn't silence this question, because its answer decides whether labels
    // are deleted. Yes appends: two present and two loaded make four, and index 3 is the first of
    // the new ones.
    script.answer(MsgAnswer::Yes);
    load(folder.file(QStringLiteral("two.lbl")));
    EXPECT_EQ(script.messages(), QStringList{kAddOrReplace});
    EXPECT_EQ(s->label_count, 4);
    EXPECT_EQ(label(3).caption(), QStringLiteral("Bridge"));

    // No deletes the present labels before the file dialog opens, so cancelling that dialog
    // doesn't bring them back.
    script.answer(MsgAnswer::No).file_cancel();
    w->action("mnuLoadLabels")->trigger();
    EXPECT_EQ(s->label_count, 0);
    EXPECT_EQ(labels().count(), 1);
    // Both queued answers were used, which shows that the file dialog did open after the question.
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
                      support_address())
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
    // Label a names a face that doesn't exist, and b has a size that can't be set; these two cause
    // the two warnings. Label c names a face that may be supplied by a substitute and d an
    // ordinary one, and both must keep the name from the file.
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
    // An unusable size replaces the face as well, although Arial itself is available.
    EXPECT_EQ(label(2).font().name, first);
    EXPECT_EQ(label(2).font().size, 10);
    EXPECT_EQ(label(3).font().name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(label(4).font().name, QStringLiteral("Arial"));
    EXPECT_TRUE(font_installed(QStringLiteral("Arial")));
    EXPECT_FALSE(font_installed(QStringLiteral("No Such Face 123")));

    // With warnings disabled the same file loads silently.
    script.clear_records();
    s->pref_no_warnings = true;
    // No replaces the labels, so the count is 4 again and not 8. The only message left is the
    // question, which the preference doesn't suppress.
    script.answer(MsgAnswer::No);
    load(folder.file(QStringLiteral("fonts.lbl")));
    EXPECT_EQ(script.messages(), QStringList{kAddOrReplace});
    EXPECT_EQ(s->label_count, 4);
}

TEST_F(LabelsWindow, ALabelIsDraggedAndAClickWithoutMovingLeavesItInPlace) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Drag me", 100, 200)));
    LabelControl& l = label(1);
    s->labels_saved = true;
    // The events go to the window and not to the map, so they take Qt's normal route to the
    // control under the pointer. The label's corner is at (200, 100), so the press at (210, 105)
    // grips it 10 right and 5 down; releasing at (410, 305) must put the corner at (400, 300).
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
    // A press and release counts as a change even though the label didn't move.
    EXPECT_FALSE(s->labels_saved);
}

// The drawing tools' rows of a press on a label, as each kind hands them on: the map-area node
// takes the point with the offset inside the label rounded down (Q), the objective and the arrow
// point take it too on a user label, but the exact pointer (P) on an objective's label; the
// polyline tool does not reach a label at all. A drag follows unless a tool still waits.
TEST_F(LabelsWindow, ThePressOnALabelHandsTheDrawingToolsItsPointThenDrags) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Ridge", 100, 200)));
    ASSERT_TRUE(with_modal<FrmAddObj>([this] { w->action("mnuObject")->trigger(); },
                                      [](FrmAddObj& d) { d.cmdPlace()->click(); }));
    click_map(600, 300);
    ASSERT_TRUE(map()->array<LabelControl>(QStringLiteral("lblObject")).exists(0));
    LabelControl* kinds[] = {&label(1), &map()->array<LabelControl>(QStringLiteral("lblObject"))(0)};

    std::vector<std::string> log;
    MapTools& t = w->map_mouse().tools();
    const auto point = [&log](std::string name) {
        return [&log, name](double x, double y) {
            log.push_back(name + " " + QString::number(x).toStdString() + "," +
                          QString::number(y).toStdString());
        };
    };
    const auto plain = [&log](std::string name) { return [&log, name] { log.push_back(name); }; };
    t.add_map_area_node = point("add_map_area_node");
    t.end_map_area = plain("end_map_area");
    t.add_polyline_node = point("add_polyline_node");
    t.end_polyline = plain("end_polyline");
    t.place_objective = point("place_objective");
    t.add_arrow_point = point("add_arrow_point");
    t.arrow_tool_ended = plain("arrow_tool_ended");
    t.move_objective = [](int) {};

    // Each label in turn lies at (200.25, 100.25), drawn from the whole pixel (200, 100); the
    // pointer, at a fraction of a pixel as a high-density screen sends it, is 12.75 right of the
    // drawn corner and 6.5 below it.
    const QPointF corner(200.25, 100.25);
    const QPointF pointer(212.75, 106.5);
    const std::string q = " 212.25,106.25";
    const std::string p = " 213,106.75";
    struct Row {
        const char* what;
        Qt::MouseButton button;
        std::function<void(State&)> arm;
        std::vector<std::string> on_user, on_objective;
        bool drags;
    };
    const Row rows[] = {
        {"map area, left",
         Qt::LeftButton,
         [](State& st) { st.map_area_mode = true; },
         {"add_map_area_node" + q},
         {"add_map_area_node" + q},
         true},
        {"map area, right",
         Qt::RightButton,
         [](State& st) { st.map_area_mode = true; },
         {"end_map_area"},
         {"end_map_area"},
         true},
        {"polyline, left", Qt::LeftButton, [](State& st) { st.polyline_mode = true; }, {}, {}, true},
        {"polyline, right", Qt::RightButton, [](State& st) { st.polyline_mode = true; }, {}, {}, true},
        {"objective, left",
         Qt::LeftButton,
         [](State& st) { st.objective_mode = true; },
         {"place_objective" + q},
         {"place_objective" + p},
         false},
        {"objective, middle", Qt::MiddleButton, [](State& st) { st.objective_mode = true; }, {}, {}, false},
        {"arrow, left",
         Qt::LeftButton,
         [](State& st) { st.arrow_mode = true; },
         {"add_arrow_point" + q},
         {"add_arrow_point" + p},
         false},
        {"arrow, right, none half drawn",
         Qt::RightButton,
         [](State& st) { st.arrow_mode = true; },
         {"arrow_tool_ended"},
         {"arrow_tool_ended"},
         true},
        {"arrow, right, one half drawn",
         Qt::RightButton,
         [](State& st) {
             st.arrow_mode = true;
             st.arrow_wait_first = false;
         },
         {},
         {},
         false},
    };
    for (const Row& row : rows) {
        for (LabelControl* l : kinds) {
            SCOPED_TRACE(std::string(row.what) + " on " + l->name().toStdString());
            for (LabelControl* other : kinds) {
                const QPointF to = other == l ? corner : QPointF(600, 500);
                other->move(to.x(), to.y());
            }
            s->map_area_mode = s->polyline_mode = s->objective_mode = s->arrow_mode = false;
            s->arrow_wait_first = true;
            row.arm(*s);
            log.clear();
            send_mouse(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
            send_mouse(QEvent::MouseButtonPress, pointer, row.button, row.button);
            EXPECT_EQ(log, l == kinds[0] ? row.on_user : row.on_objective);
            EXPECT_EQ(MapPicture::dragged_control(), row.drags ? l : nullptr);
            send_mouse(QEvent::MouseButtonRelease, pointer, row.button, Qt::NoButton);
            EXPECT_FALSE(MapPicture::drag_active());
        }
    }
}

// The main window with the target pictures in its program folder, so that a target file loads.
struct LabelsOverTargets : LabelsWindow {
    void SetUp() override {
        testing_fire::write_target_pictures(folder);
        LabelsWindow::SetUp();
    }
};

// Over a target's icon the read-out follows the drag as on the bare map; dropped there, the label
// lands at the drop point less its grab offset, in front of the icon it was dropped on, and
// labels count as changed.
TEST_F(LabelsOverTargets, ALabelDraggedOverATargetIconShowsWhereItLandsAndDropsThere) {
    const QString trg = write(QStringLiteral("one.trg"), "1\r\n\"T1\",\"Ford\",\"SAFE\",3692,6860\r\n");
    script.file(trg);
    w->action("mnuLoadArtyTarget")->trigger();
    ASSERT_EQ(s->target_count, 1);
    const QPoint on_icon = map()->array<ImageControl>(QStringLiteral("imgTrp"))(1).pixel_rect().center();
    load(
        write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Ford", on_icon.y() - 150, on_icon.x() - 250)));
    LabelControl& l = label(1);
    // The same target again, loaded after the label: its icon stands in front of it.
    script.file(trg);
    w->action("mnuLoadArtyTarget")->trigger();
    ASSERT_EQ(s->target_count, 2);
    const ImageControl& icon = map()->array<ImageControl>(QStringLiteral("imgTrp"))(2);
    ASSERT_EQ(icon.pixel_rect().center(), on_icon);
    ASSERT_EQ(map()->z_order().back(), &icon);
    s->labels_saved = true;

    const QPoint on_label = l.pixel_rect().topLeft() + QPoint(5, 5);
    QTest::mouseMove(w->windowHandle(), at(map(), on_label), 600);  // no double click
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_label));
    ASSERT_EQ(MapPicture::dragged_control(), &l);
    // The map's own drag-over, told that the drag leaves it, reads the first point on the icon;
    // the next points are the icon's.
    QTest::mouseMove(w->windowHandle(), at(map(), on_icon - QPoint(100, 50)));
    QTest::mouseMove(w->windowHandle(), at(map(), on_icon - QPoint(4, 4)));
    QTest::mouseMove(w->windowHandle(), at(map(), on_icon));
    ASSERT_EQ(map()->control_at(on_icon), &icon);
    // The landing point of the map's read-out, with the dragged label's size in place of an icon's.
    const QPointF p = icon.geometry().topLeft() + QPointF(on_icon - icon.pixel_rect().topLeft());
    const GridText landing = pixel_to_grid(*s,
                                           static_cast<std::int16_t>(std::nearbyint(p.x() + l.width() / 2)),
                                           static_cast<std::int16_t>(std::nearbyint(p.y() + l.height() / 2)));
    EXPECT_EQ(w->sbarMap().panel(1).toStdString(),
              "Eastern: " + landing.east.toStdString() + " - Northern: " + landing.north.toStdString());

    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_icon));
    EXPECT_FALSE(MapPicture::drag_active());
    EXPECT_DOUBLE_EQ(l.left(), p.x() - 5);
    EXPECT_DOUBLE_EQ(l.top(), p.y() - 5);
    EXPECT_EQ(map()->z_order().back(), &l);
    EXPECT_FALSE(s->labels_saved);
}

// In range mode a click on a label anchors the range at the point under the pointer, and the
// label stays where it is. A unit's name tag is never dragged.
TEST_F(LabelsWindow, ToolsWorkThroughLabelsAndNameTagsAreNeverDragged) {
    load(write(QStringLiteral("one.lbl"), "1\r\n" + label_line("Ridge", 100, 200)));
    w->button("cmdRangecheck")->click();
    ASSERT_TRUE(s->range_mode);
    // The point lies 13 right and 7 down from the label's corner, so a range anchored at the
    // corner instead of the pointer would show up in x1 and y1.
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
    // Gripped 5 pixels inside the corner, so the drop has to leave the corner 5 pixels left of and
    // above the pointer.
    const QPoint on_label(l.pixel_rect().left() + 5, l.pixel_rect().top() + 5);
    QTest::mouseMove(w->windowHandle(), at(map(), on_label), 600);  // no double click
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_label));
    ASSERT_EQ(MapPicture::dragged_control(), &l);
    QTest::mouseMove(w->windowHandle(), at(map(), QPoint(400, 300)));
    QTest::mouseMove(w->windowHandle(), at(map(), on_tag));
    // Makes sure that the name tag really is the topmost control at the drop point; otherwise the
    // release would only test the bare map.
    EXPECT_EQ(map()->control_at(on_tag), &tag);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(map(), on_tag));
    EXPECT_NEAR(l.left(), on_tag.x() - 5, 0.5);
    EXPECT_NEAR(l.top(), on_tag.y() - 5, 0.5);
    EXPECT_FALSE(s->labels_saved);
}

}  // namespace
}  // namespace vimra
