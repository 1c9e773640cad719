#pragma once
// A group of option buttons of which at most one is selected. A handler runs when the user
// clicks an option (also one already selected) and when code selects an option that was not
// selected; selecting the selected one again from code runs nothing. The group can show none
// selected. Dialogs that fill themselves from a record rely on the handlers running then.
//
// Any checkable button serves: radio buttons, or push/tool buttons for the push-button look.
// Code may select through the group or with the button's own setChecked(true); both count as a
// code selection.

#include <QButtonGroup>
#include <QObject>
#include <functional>
#include <map>

class QAbstractButton;

namespace vimra {

class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds an option with the next free index (0, 1, ...) or with the given index (a control
    // array whose elements are not in index order); returns its index. The option's own handler
    // runs first, then the group handler with the index.
    int add(QAbstractButton* button, std::function<void()> on_click = {});
    void add(int index, QAbstractButton* button, std::function<void()> on_click = {});
    void set_handler(std::function<void(int index)> on_click) { group_handler_ = std::move(on_click); }

    // Code selection: runs the handlers when the option was not selected.
    // An index that is not in the group is RunTimeError(err::kElementDoesNotExist).
    void select(int index);
    // Show none selected; runs no handler.
    void clear();
    // Deselects that option if it is the selected one (then none is selected); no handler.
    void deselect(int index);

    int selected() const;  // -1 when none
    bool is_selected(int index) const { return selected() == index && index >= 0; }
    QAbstractButton* button(int index) const;

private:
    void run_handlers(int index);

    QButtonGroup group_;
    std::map<int, std::function<void()>> handlers_;
    std::function<void(int)> group_handler_;
    QAbstractButton* pressed_while_selected_ = nullptr;
};

}  // namespace vimra
