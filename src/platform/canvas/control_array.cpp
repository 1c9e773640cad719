/*
 * Owns the controls of an array in a vector whose position is the element index, with null for
 * gaps. Loading and design-time creation both go through insert, and unloading goes through
 * remove, which keep count_ equal to the occupied slots and tell the picture about each change.
 * The last slot is never left empty by a removal, so the vector ends at the highest existing
 * index.
 */
#include "platform/canvas/control_array.h"

#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"

namespace vimra {

ControlArrayBase::ControlArrayBase(MapPicture& picture, QString name, ControlKind kind)
    : picture_(picture), name_(std::move(name)), kind_(kind) {}

ControlArrayBase::~ControlArrayBase() = default;

Control& ControlArrayBase::element(int index) const {
    Control* control = slot(index);
    if (!control) throw RunTimeError(err::kElementDoesNotExist);
    return *control;
}

void ControlArrayBase::load(int index) {
    if (index < 0 || index > kMaxIndex) throw RunTimeError(err::kElementDoesNotExist);
    if (exists(index)) throw RunTimeError(err::kElementAlreadyLoaded);
    insert(index, false);
}

void ControlArrayBase::add_design_time(int index) { insert(index, true); }

// The index must be free and not negative: load checks this before calling, and nothing is checked
// here.
Control& ControlArrayBase::insert(int index, bool design_time) {
    // The model is picked before the new element is stored, so the element cannot be chosen as its
    // own model.
    const Control* model = nullptr;
    for (const auto& element : elements_) {
        if (element) {
            model = element.get();
            break;
        }
    }
    std::unique_ptr<Control> control = create(model);
    control->array_ = this;
    control->index_ = index;
    control->design_time_ = design_time;
    if (!design_time) control->visible_ = false;
    Control& added = *control;
    const auto at = static_cast<std::size_t>(index);
    // Loading 5 into an array that holds only 0 grows it to six slots, with 1 to 4 empty.
    if (at >= elements_.size()) elements_.resize(at + 1);
    elements_[at] = std::move(control);
    ++count_;
    // Attached last, when the index, visibility and ownership are already settled.
    picture_.attach_control(added);
    return added;
}

void ControlArrayBase::unload(int index) {
    Control* control = slot(index);
    if (!control) throw RunTimeError(err::kElementDoesNotExist);
    if (control->design_time()) throw RunTimeError(kErrDesignTimeElement);
    remove(index);
}

void ControlArrayBase::remove(int index) {
    auto& element = elements_[static_cast<std::size_t>(index)];
    // The picture must let go while the control still exists, because reset() destroys it.
    picture_.detach_control(*element);
    element.reset();
    --count_;
    while (!elements_.empty() && !elements_.back()) elements_.pop_back();
}

void ControlArrayBase::unload_all() {
    // The size is read again on each pass because remove may shorten the vector.
    for (int index = 0; index < static_cast<int>(elements_.size()); ++index) {
        const Control* control = slot(index);
        if (control && !control->design_time()) remove(index);
    }
}

std::vector<int> ControlArrayBase::indices() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i]) out.push_back(static_cast<int>(i));
    return out;
}

// Afterwards the controls no longer call into the picture when they change.
void ControlArrayBase::detach_all() {
    for (auto& control : elements_)
        if (control) control->picture_ = nullptr;
}

}  // namespace vimra
