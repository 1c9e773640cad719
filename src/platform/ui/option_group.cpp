#include "platform/ui/option_group.h"

#include "platform/core/run_time_error.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace vimra {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) { group_.setExclusive(true); }

int OptionGroup::add(QAbstractButton* button, std::function<void()> on_click) {
    int index = 0;
    if (!handlers_.empty()) index = handlers_.rbegin()->first + 1;
    add(index, button, std::move(on_click));
    return index;
}

void OptionGroup::add(int index, QAbstractButton* button, std::function<void()> on_click) {
    button->setCheckable(true);
    // The group keeps the options exclusive; a radio button's own sibling exclusivity would
    // refuse to show none selected.
    if (auto* radio = qobject_cast<QRadioButton*>(button)) radio->setAutoExclusive(false);
    group_.addButton(button, index);
    handlers_[index] = std::move(on_click);

    // A click on an unselected option selects it, which runs the handlers through toggled();
    // a click on the selected option changes nothing in Qt, so clicked() runs them instead.
    connect(button, &QAbstractButton::pressed, this,
            [this, button] { pressed_while_selected_ = button->isChecked() ? button : nullptr; });
    connect(button, &QAbstractButton::clicked, this, [this, button, index] {
        const bool was_selected = pressed_while_selected_ == button;
        pressed_while_selected_ = nullptr;
        if (was_selected && button->isChecked()) run_handlers(index);
    });
    connect(button, &QAbstractButton::toggled, this, [this, index](bool on) {
        if (on) run_handlers(index);
    });
}

void OptionGroup::select(int index) {
    QAbstractButton* b = button(index);
    if (b == nullptr) throw RunTimeError(err::kElementDoesNotExist);
    if (!b->isChecked()) b->setChecked(true);  // toggled() runs the handlers
}

void OptionGroup::clear() {
    QAbstractButton* current = group_.checkedButton();
    if (current == nullptr) return;
    // An exclusive group refuses to uncheck its last option; lift that for the moment.
    group_.setExclusive(false);
    current->setChecked(false);
    group_.setExclusive(true);
}

void OptionGroup::deselect(int index) {
    if (is_selected(index)) clear();
}

int OptionGroup::selected() const { return group_.checkedId(); }

QAbstractButton* OptionGroup::button(int index) const { return group_.button(index); }

void OptionGroup::run_handlers(int index) {
    const auto it = handlers_.find(index);
    if (it != handlers_.end() && it->second) it->second();
    if (group_handler_) group_handler_(index);
}

}  // namespace vimra
