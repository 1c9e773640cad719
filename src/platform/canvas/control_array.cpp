#include "platform/canvas/control_array.h"

#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"

namespace vimra {

ControlArrayBase::ControlArrayBase(MapPicture& picture, QString name, ControlKind kind)
    : picture_(picture), name_(std::move(name)), kind_(kind) {}

ControlArrayBase::~ControlArrayBase() = default;

Control& ControlArrayBase::element(int index) const {
    const auto it = elements_.find(index);
    if (it == elements_.end()) throw RunTimeError(err::kElementDoesNotExist);
    return *it->second;
}

void ControlArrayBase::load(int index) {
    if (index < 0 || index > kMaxIndex) throw RunTimeError(err::kElementDoesNotExist);
    if (exists(index)) throw RunTimeError(err::kElementAlreadyLoaded);
    insert(index, false);
}

void ControlArrayBase::add_design_time(int index) { insert(index, true); }

Control& ControlArrayBase::insert(int index, bool design_time) {
    const Control* model = elements_.empty() ? nullptr : elements_.begin()->second.get();
    std::unique_ptr<Control> control = create(model);
    control->array_ = this;
    control->index_ = index;
    control->design_time_ = design_time;
    if (!design_time) control->visible_ = false;
    Control& added = *control;
    elements_.emplace(index, std::move(control));
    picture_.attach_control(added);
    return added;
}

void ControlArrayBase::unload(int index) {
    const auto it = elements_.find(index);
    if (it == elements_.end()) throw RunTimeError(err::kElementDoesNotExist);
    if (it->second->design_time()) throw RunTimeError(kErrDesignTimeElement);
    picture_.detach_control(*it->second);
    elements_.erase(it);
}

void ControlArrayBase::unload_all() {
    for (auto it = elements_.begin(); it != elements_.end();) {
        if (it->second->design_time()) {
            ++it;
            continue;
        }
        picture_.detach_control(*it->second);
        it = elements_.erase(it);
    }
}

std::vector<int> ControlArrayBase::indices() const {
    std::vector<int> out;
    out.reserve(elements_.size());
    for (const auto& [index, control] : elements_) out.push_back(index);
    return out;
}

void ControlArrayBase::detach_all() {
    for (auto& [index, control] : elements_) control->picture_ = nullptr;
}

}  // namespace vimra
