// The last resort: a run-time error thrown by a slot on one of Qt's own signals passes through
// Qt's frames and is caught by the application object's event loop, which reports it in the
// error window; the program goes on.

#include "escaped_error_fixture.h"

#include "map/map_view.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_app::EscapedError;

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

}  // namespace
}  // namespace vimra
