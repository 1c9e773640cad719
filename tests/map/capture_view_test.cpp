// The picture of the visible view: its size, the part of the map it holds after scrolling, and
// the controls on top.

#include "map/capture_view.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"

#include "map/find_fixture.h"

#include <QScrollBar>

namespace vimra {
namespace {

using testing_find::MapViewFixture;

struct CaptureTest : MapViewFixture {
    ImageControl* icon = nullptr;
    void SetUp() override {
        MapViewFixture::SetUp();
        QImage picture(29, 31, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 255));
        icon = &view->picMap()->add_array<ImageControl>(QStringLiteral("imgTest"), 0)(0);
        icon->set_picture(picture);
        icon->move(501, 300);
    }
    QRgb map_at(int x, int y) const { return s->pic_map050.pixel(x, y); }
};

TEST_F(CaptureTest, HoldsTheScrolledPartOfTheMapWithItsControls) {
    view->scrlHmap()->setValue(400);
    view->scrlVmap()->setValue(250);
    const QImage shot = capture_map_view(*view);
    // The client area of the 715 x 592 view, inside its 2-pixel border.
    EXPECT_EQ(shot.size(), QSize(711, 588));
    EXPECT_EQ(shot.pixel(0, 0), map_at(400, 250));
    EXPECT_EQ(shot.pixel(710, 587), map_at(1110, 837));
    EXPECT_EQ(shot.pixel(50, 20), map_at(450, 270));
    // The icon covers 29 x 31 pixels from (501, 300).
    EXPECT_EQ(shot.pixel(101, 50), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(129, 80), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(130, 50), map_at(530, 300));
    icon->set_visible(false);
    EXPECT_EQ(capture_map_view(*view).pixel(101, 50), map_at(501, 300));
}

TEST_F(CaptureTest, IsTheViewLessItsBorderOnEachSide) {
    view->layout(600 + 299, 400 + 102);
    ASSERT_EQ(view->view_width(), 600);
    ASSERT_EQ(view->view_height(), 400);
    EXPECT_EQ(capture_map_view(*view).size(), QSize(596, 396));
}

TEST_F(CaptureTest, WithoutTheMapImageShowsTheWhiteSurfaceAndTheControls) {
    view->set_map_image_shown(false);
    const QImage shot = capture_map_view(*view);
    EXPECT_EQ(shot.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(510, 310), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace vimra
