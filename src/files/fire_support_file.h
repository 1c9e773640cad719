#pragma once
// What reading a target, observation-point or mission file gives: the count line, and the items
// read and checked against what their records may hold. The whole file is read before anything is
// handed out; the first fault ends the reading.

#include "files/text_data_file.h"
#include "platform/core/run_time_error.h"

#include <QByteArrayView>
#include <span>
#include <vector>

namespace vimra {

template <class Item>
struct FireSupportFile {
    // The run-time error number of a count line that is no count (a negative one included); 0
    // when `count` holds what line 1 says.
    int count_error = 0;
    int count = 0;
    // The error number of the first fault after the count line: an item that cannot be read, a
    // value its record may not hold, fewer items than counted. 0 when every item is in `items`.
    int item_error = 0;
    std::vector<Item> items;
    bool not_found = false;  // read from a file that does not exist

    bool ok() const { return count_error == 0 && item_error == 0; }
};

// The container's result for one layout, its items made into records by `make`, which returns
// false for an item holding a value out of range.
template <class Item, class Make>
FireSupportFile<Item> fire_support_items(const TextDataContents& contents, Make make) {
    FireSupportFile<Item> file;
    file.not_found = contents.status.error == FileError::NotFound;
    if (!contents.count || *contents.count < 0) {
        file.count_error = contents.ok() ? err::kInvalidPropertyValue : contents.error_number();
        return file;
    }
    file.count = *contents.count;
    if (!contents.ok()) {
        file.item_error = contents.error_number();
        return file;
    }
    file.items.reserve(contents.items.size());
    for (const TextDataItem& fields : contents.items) {
        Item item;
        if (!make(fields, item)) {
            file.item_error = err::kInvalidPropertyValue;
            file.items.clear();
            return file;
        }
        file.items.push_back(std::move(item));
    }
    return file;
}

}  // namespace vimra
