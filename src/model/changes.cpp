/*
 * Keeps the listeners in the order they joined and calls each one in turn, on the notifier's own
 * stack, before `notify` returns.
 */
#include "model/changes.h"

#include <algorithm>

namespace vimra {

void ChangeChannel::notify(ChangeKind kind, int slot, const QRect& rect) const {
    notify(RecordChange{kind, slot, rect});
}

void ChangeChannel::notify(const RecordChange& change) const {
    // A listener may unlisten while it hears: walk a copy.
    const std::vector<Entry> listeners = listeners_;
    // A listener removed during the walk is still called this time, because the copy holds it.
    for (const Entry& e : listeners) e.listener(change);
}

int ChangeChannel::listen(Listener listener) const {
    const int id = next_id_++;
    listeners_.push_back(Entry{id, std::move(listener)});
    return id;
}

void ChangeChannel::unlisten(int id) const {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

}  // namespace vimra
