#pragma once
// Windows of the program: loading is constructing one, unloading is destroying it, showing it
// modally runs QDialog::exec(), which returns as soon as the dialog hides itself. Dialogs hand
// their results over the way the program expects: OK and Cancel only hide the dialog, and the
// opener reads its controls and public members after show_modal returns.

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>

namespace vimra {

// The most a desktop's frame adds around a window: borders of 8 pixels and a title bar of 31.
// Every window is laid out to fit, with it, the work area of a 1366 x 768 laptop (1366 x 728
// above its task bar).
inline constexpr QSize kWindowFrameAllowance(16, 39);

// Shows the dialog modally and returns when it hides itself (or is closed).
void show_modal(QDialog& dialog);

// Shows a window without waiting; the caller goes on at once.
void show_modeless(QWidget& window);

// The one instance of a window, loaded on first use and kept until unloaded.
template <class Form>
class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    explicit FormSlot(Factory factory = [] { return std::make_unique<Form>(); })
        : factory_(std::move(factory)) {}
    ~FormSlot() { unload(); }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    // The window, loading it first when it is not loaded.
    Form& get() {
        if (form_.isNull()) form_ = factory_().release();
        return *form_;
    }
    // The window when loaded, else nullptr; never loads.
    Form* loaded() const { return form_.data(); }

    // Hides and destroys the window. The destruction is deferred to the event loop, because a
    // window often unloads itself from one of its own handlers (or while shown modally), and
    // the widget must outlive that call. loaded() is nullptr at once.
    void unload() {
        if (form_.isNull()) return;
        Form* form = form_.data();
        form_.clear();
        form->hide();
        form->deleteLater();
    }

private:
    Factory factory_;
    QPointer<Form> form_;  // null also when something else deleted the window
};

}  // namespace vimra
