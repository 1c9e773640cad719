// A run-time error that escapes an event handler ends in the error window, not in terminate():
// driven through real mouse and key events of the main window; "Continue" goes on with the program.

#include "app/frm_map.h"
#include "app/program_application.h"
#include "app/startup/frm_error.h"
#include "map/map_view.h"
#include "model/state.h"
#include "orders/time/frm_datetime.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace vimra {
namespace {

struct EscapedError : testing_units::MainWindowTest {
    QStringList reports;  // the texts of the error windows, in the order shown
    QTimer poll;          // closes every error window with "Continue" once it is shown

    void SetUp() override {
        MainWindowTest::SetUp();
        // As the program installs it: the error window over the main window.
        app().set_error_report(
            [this](const QString& place, const RunTimeError& e) { show_error(*s, place, e, w.get()); });
        QObject::connect(&poll, &QTimer::timeout, [this] {
            // cmdDateTime opens the default date/time dialog before the test's own handler runs.
            if (auto* dialog = qobject_cast<FrmDateTime*>(QApplication::activeModalWidget())) {
                dialog->cmdCancel_Click();
                return;
            }
            auto* window = qobject_cast<FrmError*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible()) return;
            reports << window->txtError()->toPlainText();
            window->findChild<QPushButton*>(QStringLiteral("cmdCont"))->click();
        });
        poll.start(5);
    }
    void TearDown() override { app().set_error_report({}); }
    static ProgramApplication& app() { return *static_cast<ProgramApplication*>(qApp); }

    // Lets the events run until `count` error windows were shown and closed.
    void continue_errors(int count) {
        for (int i = 0; i < 400 && reports.size() < count; ++i) QTest::qWait(5);
    }
    void click(QWidget* widget) {
        const QPoint at = widget->mapTo(w.get(), widget->rect().center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    }
};

TEST_F(EscapedError, AThrowingClickHandlerReportsItsPlaceAndTheProgramGoesOn) {
    QAbstractButton* button = w->button("cmdDateTime");
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] {
        if (++clicks == 1) throw RunTimeError(err::kSubscriptOutOfRange);
    });
    click(button);
    continue_errors(1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0],
              QStringLiteral("Error occured in: 'cmdDateTime/mousebuttonrelease'. Error number is: 9 "
                             "(Subscript out of range)"));
    // The program goes on: the same button and the keypad work again.
    click(button);
    EXPECT_EQ(clicks, 2);
    w->activateWindow();
    QScrollBar* h = w->view().scrlHmap();
    h->setValue(100);
    QTest::keyClick(w.get(), Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(h->value(), 150);
}

TEST_F(EscapedError, AnErrorWithoutANumberOfItsOwnIsAnInternalError) {
    w->next_unit = [] { throw std::out_of_range("no such unit"); };
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    continue_errors(1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("/keypress'. Error number is: 51 (Internal error)")))
        << reports[0].toStdString();
    // Two failures in a row: each error window shows only its own error.
    w->next_unit = [] { throw RunTimeError(err::kOverflow); };
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    continue_errors(2);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[1].endsWith(QStringLiteral("Error number is: 6 (Overflow)")))
        << reports[1].toStdString();
}

}  // namespace
}  // namespace vimra
