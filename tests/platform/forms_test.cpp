#include "platform/ui/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// A dialog whose OK button only hides it, as the program's dialogs do.
class HidingDialog : public QDialog {
public:
    HidingDialog() {
        ok = new QPushButton(QStringLiteral("OK"), this);
        connect(ok, &QPushButton::clicked, this, [this] {
            picked = 42;
            hide();
        });
    }
    QPushButton* ok;
    int picked = 0;
};

void flush_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(Forms, ModalShowReturnsWhenTheDialogHidesItself) {
    HidingDialog dialog;
    bool hidden_by_timeout = false;
    QTimer::singleShot(0, dialog.ok, &QPushButton::click);
    // A safety net: should hiding not end the modal show, the test ends it and fails.
    QTimer::singleShot(3000, &dialog, [&] {
        hidden_by_timeout = true;
        dialog.reject();
    });
    show_modal(dialog);
    EXPECT_FALSE(hidden_by_timeout);
    EXPECT_EQ(dialog.picked, 42);  // the opener reads the dialog after it returns
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Forms, SlotLoadsOnFirstUseAndUnloadsEvenFromInsideTheForm) {
    FormSlot<HidingDialog> slot;
    EXPECT_EQ(slot.loaded(), nullptr);
    HidingDialog& first = slot.get();
    EXPECT_EQ(&slot.get(), &first);
    QPointer<HidingDialog> watch(&first);

    // The dialog's own handler unloads it while it is shown modally.
    QObject::connect(first.ok, &QPushButton::clicked, &first, [&slot] { slot.unload(); });
    QTimer::singleShot(0, first.ok, &QPushButton::click);
    show_modal(first);
    EXPECT_EQ(slot.loaded(), nullptr);
    flush_deferred_deletes();
    EXPECT_TRUE(watch.isNull());

    EXPECT_EQ(slot.get().picked, 0);  // a fresh window
    slot.unload();
    flush_deferred_deletes();
}

}  // namespace
}  // namespace vimra
