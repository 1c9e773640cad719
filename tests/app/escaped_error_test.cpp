// A run-time error that escapes one of the program's event handlers ends in the error window, not
// in terminate(): driven through real mouse and key events of the main window; "Continue" goes on
// with the program.

#include "escaped_error_fixture.h"

#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"

#include <QTest>
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>

namespace vimra {
namespace {

using testing_app::EscapedError;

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

// A handler of the map, or of a control on it, that throws: the error window names the picture or
// the element and the event, and the next click reaches the map as before.
TEST_F(EscapedError, AThrowingMapHandlerReportsItsPlaceAndTheMapGoesOn) {
    MapPicture& map = *w->view().picMap();
    auto& probes = map.add_array<ImageControl>(QStringLiteral("imgProbe"), std::nullopt);
    ImageControl& probe = probes.load(3);
    probe.set_picture(testing_units::solid(QSize(20, 20), qRgb(200, 0, 0)));
    probe.move(300, 300);
    probe.set_visible(true);
    probes.handlers().mouse_down = [](int, int, int, double, double) { throw RunTimeError(err::kOverflow); };
    const auto program_mouse_down = map.handlers().mouse_down;
    map.handlers().mouse_down = [](int, int, double, double) { throw RunTimeError(err::kDivisionByZero); };
    map.handlers().dbl_click = [] { throw std::bad_alloc(); };

    click_map(100, 100);
    continue_errors(1);
    click_map(310, 310);
    continue_errors(2);
    int presses = 0;
    map.handlers().mouse_down = [&](int button, int shift, double x, double y) {
        ++presses;
        program_mouse_down(button, shift, x, y);
    };
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at(&map, QPoint(150, 150)));
    continue_errors(3);
    EXPECT_EQ(reports.join(u'\n').toStdString(),
              "Error occured in: 'picMap/mousebuttonpress'. Error number is: 11 (Division by zero)\n"
              "Error occured in: 'imgProbe(3)/mousebuttonpress'. Error number is: 6 (Overflow)\n"
              "Error occured in: 'picMap/mousebuttondblclick'. Error number is: 7 (Out of memory)");
    EXPECT_EQ(presses, 1);  // the double click's first press
}

}  // namespace
}  // namespace vimra
