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
#include <map>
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

    bool exists(int index) const { return elements_.count(index) != 0; }
    Control& element(int index) const;
    void load(int index);
    void unload(int index);
    // Unloads every element loaded at run time.
    void unload_all();
    int count() const { return static_cast<int>(elements_.size()); }
    std::vector<int> indices() const;

    // The event handlers shared by all elements.
    ArrayHandlers& handlers() { return handlers_; }
    const ArrayHandlers& handlers() const { return handlers_; }

protected:
    ControlArrayBase(MapPicture& picture, QString name, ControlKind kind);
    // A new element: a copy of model's properties, or default ones without a model.
    virtual std::unique_ptr<Control> create(const Control* model) const = 0;
    void add_design_time(int index);

    std::map<int, std::unique_ptr<Control>> elements_;

private:
    friend class MapPicture;
    Control& insert(int index, bool design_time);
    void detach_all();

    MapPicture& picture_;
    QString name_;
    ControlKind kind_;
    ArrayHandlers handlers_;
};

template <class T>
class ControlArray : public ControlArrayBase {
    using Map = std::map<int, std::unique_ptr<Control>>;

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
        explicit iterator(typename Map::const_iterator it) : it_(it) {}
        T& operator*() const { return static_cast<T&>(*it_->second); }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        typename Map::const_iterator it_;
    };
    iterator begin() const { return iterator(elements_.cbegin()); }
    iterator end() const { return iterator(elements_.cend()); }

protected:
    std::unique_ptr<Control> create(const Control* model) const override {
        if (model) return std::unique_ptr<Control>(new T(static_cast<const T&>(*model)));
        return std::unique_ptr<Control>(new T());
    }
};

}  // namespace vimra
