#pragma once
// A named control array of one picture: elements addressed by index (sparse, in index order),
// loaded and unloaded at run time. An array may have one element from design time, which cannot
// be unloaded. A loaded element takes the properties of the array's lowest existing element,
// except that it starts invisible and on top of the other controls.
//
// Errors are the program's run-time errors: loading an index that exists, 360; addressing or
// unloading one that does not, 340; unloading the design-time element, 362.

#include "platform/canvas/control.h"
#include "platform/canvas/mouse_events.h"
#include "platform/core/run_time_error.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace vimra {

class ControlArrayBase {
public:
    static constexpr int kErrDesignTimeElement = err::kDesignTimeElement;
    static constexpr int kMaxIndex = 32767;

    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    MapPicture& picture() const { return picture_; }

    bool exists(int index) const { return slot(index) != nullptr; }
    Control& element(int index) const;
    void load(int index);
    void unload(int index);
    // Unloads every element loaded at run time.
    void unload_all();
    int count() const { return count_; }
    std::vector<int> indices() const;

    // The event handlers shared by all elements.
    ArrayHandlers& handlers() { return handlers_; }
    const ArrayHandlers& handlers() const { return handlers_; }

protected:
    ControlArrayBase(MapPicture& picture, QString name, ControlKind kind);
    // A new element: a copy of model's properties, or default ones without a model.
    virtual std::unique_ptr<Control> create(const Control* model) const = 0;
    void add_design_time(int index);
    Control* slot(int index) const {
        return index >= 0 && index < static_cast<int>(elements_.size())
                   ? elements_[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }

    // Indexed by element index, empty where none is loaded: a zoom step addresses every
    // element of a thousand-element array several times, and a lookup must not walk a tree.
    std::vector<std::unique_ptr<Control>> elements_;
    int count_ = 0;

private:
    friend class MapPicture;
    Control& insert(int index, bool design_time);
    void remove(int index);
    void detach_all();

    MapPicture& picture_;
    QString name_;
    ControlKind kind_;
    ArrayHandlers handlers_;
};

template <class T>
class ControlArray : public ControlArrayBase {
    using Slots = std::vector<std::unique_ptr<Control>>;

public:
    ControlArray(MapPicture& picture, QString name, std::optional<int> design_index)
        : ControlArrayBase(picture, std::move(name), T::kKind) {
        if (design_index) add_design_time(*design_index);
    }

    T& operator()(int index) const { return static_cast<T&>(element(index)); }
    T& load(int index) {
        ControlArrayBase::load(index);
        return (*this)(index);
    }

    // Elements in index order. Unloading while iterating invalidates the iteration: iterate
    // over indices() instead.
    class iterator {
    public:
        iterator(typename Slots::const_iterator it, typename Slots::const_iterator end) : it_(it), end_(end) {
            skip_empty();
        }
        T& operator*() const { return static_cast<T&>(**it_); }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            ++it_;
            skip_empty();
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        void skip_empty() {
            while (it_ != end_ && !*it_) ++it_;
        }
        typename Slots::const_iterator it_, end_;
    };
    iterator begin() const { return iterator(elements_.cbegin(), elements_.cend()); }
    iterator end() const { return iterator(elements_.cend(), elements_.cend()); }

protected:
    std::unique_ptr<Control> create(const Control* model) const override {
        if (model) return std::unique_ptr<Control>(new T(static_cast<const T&>(*model)));
        return std::unique_ptr<Control>(new T());
    }
};

}  // namespace vimra
