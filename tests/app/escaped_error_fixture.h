#pragma once
// The main window under the program's application object with the error window installed as the
// program installs it; every error window is closed with "Continue" once it is shown, and its
// text kept.

#include "app/frm_map.h"
#include "app/program_application.h"
#include "app/startup/frm_error.h"
#include "orders/time/frm_datetime.h"
#include "platform/core/run_time_error.h"
#include "support/main_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vimra::testing_app {

struct EscapedError : testing_units::MainWindowTest {
    QStringList reports;  // the texts of the error windows, in the order shown
    QTimer poll;          // closes every error window with "Continue" once it is shown

    void SetUp() override {
        MainWindowTest::SetUp();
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

}  // namespace vimra::testing_app
