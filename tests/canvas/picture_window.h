#pragma once
// A shown window laid out like the main window: a viewport holding a large map picture, and an
// overview picture beside it. Mouse input goes through the window system, so that the picture
// that got the press keeps the mouse as it does on screen.

#include "platform/canvas/map_picture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <QWidget>
#include <QWindow>

namespace vimra::test {

struct PictureWindow {
    QWidget window;
    QWidget* viewport = nullptr;
    MapPicture* map = nullptr;
    MapPicture* overview = nullptr;

    PictureWindow() {
        window.resize(700, 500);
        viewport = new QWidget(&window);
        viewport->setGeometry(200, 50, 400, 300);
        map = new MapPicture(viewport);
        map->set_back_colour(0xFFFFFF);
        map->resize(1000, 800);
        overview = new MapPicture(&window);
        overview->set_back_colour(0xFFFFFF);
        overview->setGeometry(10, 50, 100, 80);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWindow* handle() { return window.windowHandle(); }
    QPoint at(QWidget* w, QPoint p) { return w->mapTo(&window, p); }

    void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(handle(), b, m, at(w, p));
    }
    void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mouseRelease(handle(), b, m, at(w, p));
    }
    void move(QWidget* w, QPoint p) { QTest::mouseMove(handle(), at(w, p)); }
    void double_click(QWidget* w, QPoint p) { QTest::mouseDClick(handle(), Qt::LeftButton, {}, at(w, p)); }
};

}  // namespace vimra::test
