#pragma once
// An image list: pictures of one size under 1-based indexes, each with a text tag. White is the
// mask colour: white pixels (and fully transparent ones, as in GIF pictures) are left out when a
// picture is drawn, so the list's background colour shows through them. The unit icons are
// composed by overlaying an echelon marker on a type picture over the unit colour.

#include "platform/core/run_time_error.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace vimra {

inline constexpr QSize kNormalIconSize(29, 31);
inline constexpr QSize kSmallIconSize(15, 16);

class ImageList {
public:
    static constexpr int kErrIndexOutOfBounds = err::kImageListIndexOutOfBounds;
    static constexpr int kErrSizeReadOnly =
        err::kImageListSizeReadOnly;  // the size of a list that holds images

    // An empty size is taken from the first picture added.
    explicit ImageList(QSize image_size = QSize());

    QSize image_size() const { return size_; }
    // Only while the list is empty.
    void set_image_size(QSize size);
    std::int32_t background_colour() const { return background_; }
    void set_background_colour(std::int32_t colour) { background_ = colour; }

    int count() const { return static_cast<int>(entries_.size()); }
    // Appends a picture (scaled to the image size when it differs) and returns its index.
    int add(const QImage& picture, const QString& tag = QString());
    // Inserts at index 1..count + 1; later images move up one index.
    void add_at(int index, const QImage& picture, const QString& tag = QString());
    void remove(int index);
    void clear() { entries_.clear(); }

    // The picture as stored: opaque, transparent pixels turned white.
    const QImage& image(int index) const;
    const QString& tag(int index) const;
    void set_tag(int index, const QString& tag);

    // A new picture of the image size filled with the background colour, image bottom drawn
    // over it and image top over that, each without its white pixels. overlay(i, i) is image i
    // on the background.
    QImage overlay(int bottom, int top) const { return overlay(bottom, top, background_); }
    QImage overlay(int bottom, int top, std::int32_t background) const;

private:
    struct Entry {
        QImage picture;
        QImage masked;  // white pixels transparent
        QString tag;
    };
    Entry make_entry(const QImage& picture, const QString& tag);
    const Entry& entry(int index) const;

    QSize size_;
    std::int32_t background_ = 0xFFFFFF;
    std::vector<Entry> entries_;
    mutable QImage scratch_;  // where overlay composes, keeping its paint engine for the next
};

}  // namespace vimra
