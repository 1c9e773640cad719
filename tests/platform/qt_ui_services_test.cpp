/*
 * Opens the real Qt dialogs through QtUiServices and checks both what they show and what the calls
 * return. Each service call blocks until its dialog closes, so a test first queues its action with
 * when_shown and then makes the call. The action runs inside the dialog's event loop, notes what
 * it sees in variables captured by reference and closes the dialog. The checks on those variables
 * follow once the call has returned.
 */
#include "platform/ui/qt_ui_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Runs `act` on the modal dialog once it is up (the services block in exec() until then). The
// call dies with the object returned: kept until the dialog's call returns, it cannot run in a
// later test with the references it holds gone, should no dialog have shown.
template <class Dialog>
[[nodiscard]] std::unique_ptr<QObject> when_shown(std::function<void(Dialog*)> act) {
    auto scope = std::make_unique<QObject>();
    // A zero timer fires only when an event loop runs, which here is the one the dialog starts.
    // `scope` is the context object: once it is destroyed, Qt drops a call still waiting.
    QTimer::singleShot(0, scope.get(), [act] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // Also fails when a modal dialog of another type is up, since qobject_cast then gives
        // null.
        ASSERT_NE(d, nullptr);
        act(d);
    });
    return scope;
}

TEST(QtUiServices, MessageBoxCarriesTheProgramTitleAndMapsTheButtons) {
    QtUiServices services;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    const auto shown = when_shown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        default_button = box->standardButton(box->defaultButton());
        // No is neither the default nor the cancel button, so this answer can only come from the
        // click.
        box->button(QMessageBox::No)->click();
    });
    const MsgAnswer a = services.message_box(QStringLiteral("Save units?"), MsgButtons::YesNoCancel,
                                             MsgIcon::Question);
    EXPECT_EQ(a, MsgAnswer::No);
    EXPECT_EQ(title, QStringLiteral("Vimra"));
    EXPECT_EQ(text, QStringLiteral("Save units?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(default_button, QMessageBox::Yes);
}

TEST(QtUiServices, InputBoxCancelGivesTheEmptyText) {
    QtUiServices services;
    QString title;
    const auto shown = when_shown<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        d->reject();
    });
    // The suggested "5" must not come back after a cancel.
    EXPECT_EQ(services.input_box(QStringLiteral("Transfer how many?"), QStringLiteral("5")),
              QStringLiteral(""));
    EXPECT_EQ(title, QStringLiteral("Vimra"));

    // A second object is needed because each one carries a single call; the first has already
    // fired.
    const auto shown_again = when_shown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->textValue(), QStringLiteral("new name here"));
        d->accept();
    });
    EXPECT_EQ(
        services.input_box(QStringLiteral("Enter a new name for this are."), QStringLiteral("new name here")),
        QStringLiteral("new name here"));
}

class QtFileDialogTest : public ::testing::Test {
protected:
    // Types `name` into the dialog and accepts it; records the offered filters.
    void type_and_accept(const QString& name, int pick_filter = 0) {
        // `name` and `pick_filter` are captured by value because the action runs after
        // type_and_accept has returned. It has to be queued before choose_file is called.
        shown_ = when_shown<QFileDialog>([this, name, pick_filter](QFileDialog* d) {
            offered_filters_ = d->nameFilters();
            // Qt's options are worded as negatives, hence the inversion here and in the next line.
            confirms_overwrite_ = !d->testOption(QFileDialog::DontConfirmOverwrite);
            native_ = !d->testOption(QFileDialog::DontUseNativeDialog);
            suffix_ = d->defaultSuffix();
            // Read before a filter is picked, so it holds what the dialog itself preselected.
            selected_filter_ = d->selectedNameFilter();
            // Filters count from 1, as in the answer's filter_index; 0 leaves the preselected one.
            // A pick of 2 takes offered_filters_.at(1), the "All" entry.
            if (pick_filter > 0) d->selectNameFilter(offered_filters_.at(pick_filter - 1));
            // The name Qt gives the input line of its own dialog. A native dialog has no such
            // child.
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            // QFileDialog declares accept() as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");  // the OK button's slot
        });
    }
    FileRequest request(FileRequest::Mode mode) const {
        FileRequest r;
        r.mode = mode;
        r.initial_folder = dir_.path();
        // Pairs of label and pattern, separated by bars. The dialog offers each pair as one entry,
        // such as "All (*.*)".
        r.filter = QStringLiteral("Unit text report|*.txt|All|*.*");
        r.overwrite_prompt = true;
        return r;
    }

    QtUiServices services_;
    QTemporaryDir dir_;
    std::unique_ptr<QObject> shown_;  // the call of type_and_accept
    QStringList offered_filters_;
    QString selected_filter_;
    QString suffix_;
    // This value and the next are the opposite of what the save test expects, so that test cannot
    // pass on values nobody has set.
    bool confirms_overwrite_ = false;
    bool native_ = true;
};

TEST_F(QtFileDialogTest, SaveUsesTheTypedNameExactly) {
    type_and_accept(QStringLiteral("report"), 2);
    const auto answer = services_.choose_file(request(FileRequest::Mode::Save));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->path, dir_.filePath(QStringLiteral("report")));  // no extension added from the filter
    EXPECT_EQ(answer->filter_index, 2);
    EXPECT_EQ(offered_filters_,
              QStringList({QStringLiteral("Unit text report (*.txt)"), QStringLiteral("All (*.*)")}));
    EXPECT_EQ(selected_filter_, QStringLiteral("Unit text report (*.txt)"));
    EXPECT_TRUE(confirms_overwrite_);
    EXPECT_FALSE(native_);
    // With a default suffix Qt would extend the typed "report" by itself.
    EXPECT_TRUE(suffix_.isEmpty());
}

TEST_F(QtFileDialogTest, OpenAcceptsANameThatDoesNotExist) {
    type_and_accept(QStringLiteral("missing.uni"));
    FileRequest r = request(FileRequest::Mode::Open);
    // The second entry, so "All (*.*)" has to be preselected when the dialog opens.
    r.filter_index = 2;
    const auto answer = services_.choose_file(r);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->path, dir_.filePath(QStringLiteral("missing.uni")));
    EXPECT_EQ(selected_filter_, QStringLiteral("All (*.*)"));
    EXPECT_FALSE(QFile::exists(answer->path));
    EXPECT_FALSE(confirms_overwrite_);  // only a save dialog asks
}

TEST_F(QtFileDialogTest, CancelGivesNothing) {
    const auto shown = when_shown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(services_.choose_file(request(FileRequest::Mode::Save)).has_value());
}

TEST(QtUiServices, ColourDialogSpeaksRedInTheLowByte) {
    QtUiServices services;
    QColor offered;
    const auto shown = when_shown<QColorDialog>([&](QColorDialog* d) {
        offered = d->currentColor();
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    // Red 10 is 0x0A in the low byte, green 20 is 0x14 above it and blue 30 is 0x1E on top, which
    // makes 0x1E140A. The offered 0xFF6633 is read the same way, with red 0x33.
    EXPECT_EQ(services.choose_colour(0xFF6633), 0x1E140A);
    EXPECT_EQ(offered, QColor(0x33, 0x66, 0xFF));

    const auto shown_again = when_shown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    // 0 is itself a colour, black, so a cancel has to give no value at all.
    EXPECT_FALSE(services.choose_colour(0).has_value());
}

TEST(QtUiServices, FontDialogReturnsTheEffectsAndKeepsTheColour) {
    QtUiServices services;
    // Bold and strikethrough are set and underline is not, so mixed-up effects would show. The
    // cast is required: the constant does not fit a signed 32-bit value, and braces forbid
    // narrowing.
    FontChoice initial{QString(), 14, true, false, false, true, static_cast<std::int32_t>(0x80000008u)};
    // Accepted untouched, so whatever comes back was first loaded into the dialog from `initial`.
    const auto shown = when_shown<QDialog>([](QDialog* d) { d->accept(); });
    const auto chosen = services.choose_font(initial, FontFaces::All);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_DOUBLE_EQ(chosen->size, 14);
    EXPECT_TRUE(chosen->bold);
    EXPECT_TRUE(chosen->strikethrough);
    EXPECT_FALSE(chosen->underline);
    EXPECT_EQ(chosen->colour, initial.colour);  // a colour reference stays a reference

    const auto shown_again = when_shown<QDialog>([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(services.choose_font(initial, FontFaces::All).has_value());
}

// Which faces the request asks for is what the face list is built to offer.
TEST(QtUiServices, FontDialogOffersTheFacesAskedFor) {
    QtUiServices services;
    const struct {
        FontFaces faces;
        QFontComboBox::FontFilters filters;
    } cases[] = {{FontFaces::All, QFontComboBox::AllFonts},
                 {FontFaces::Scalable, QFontComboBox::ScalableFonts}};
    // AllFonts is the zero flag and equals the starting value of `shown`, so it is the scalable
    // case that proves the face list was really read.
    for (const auto& c : cases) {
        QFontComboBox::FontFilters shown;
        const auto chooser = when_shown<QDialog>([&](QDialog* d) {
            if (auto* face = d->findChild<QFontComboBox*>(QStringLiteral("face")))
                shown = face->fontFilters();
            d->reject();
        });
        EXPECT_FALSE(services.choose_font(FontChoice{}, c.faces).has_value());
        EXPECT_EQ(shown, c.filters);
    }
}

}  // namespace
}  // namespace vimra
