#pragma once
// Driving the date/time dialogs as the user does: a click on a named button, the texts shown.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace vimra::testing_time {

inline void press(QWidget& dialog, const char* name, int times = 1) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    for (int i = 0; i < times; ++i) button->click();
}

inline QString text_of(QWidget& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// Runs `act` on the modal window of type D that `open` shows; one it leaves open is hidden.
template <class D>
bool while_modal(const std::function<void()>& open, const std::function<void(D&)>& act) {
    bool opened = false;
    QObject scope;  // a call left waiting when `open` shows nothing dies with this frame
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        opened = true;
        act(*dialog);
        if (dialog->isVisible()) dialog->hide();
    });
    open();
    return opened;
}

}  // namespace vimra::testing_time
