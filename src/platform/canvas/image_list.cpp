/*
 * Stores each picture twice, once flattened on white and once with its white pixels cleared, and
 * composes pairs of the cleared ones over a colour. make_entry does this work when a picture is
 * added, so overlay only has to fill and draw. The image size is fixed by the constructor, the
 * setter or the first picture, and every later picture is scaled to it. Indexes are checked in
 * entry, which throws when one is out of range.
 */
#include "platform/canvas/image_list.h"

#include "platform/canvas/system_colour.h"
#include "platform/core/run_time_error.h"

#include <QPainter>

namespace vimra {

ImageList::ImageList(QSize image_size) : size_(image_size) {}

void ImageList::set_image_size(QSize size) {
    if (!entries_.empty()) throw RunTimeError(kErrSizeReadOnly);
    size_ = size;
}

ImageList::Entry ImageList::make_entry(const QImage& picture, const QString& tag) {
    if (picture.isNull()) throw RunTimeError(err::kInvalidPicture);
    // Must come before the scaling, which needs a size to scale to.
    if (size_.isEmpty()) size_ = picture.size();
    QImage fitted = picture.size() == size_
                        ? picture
                        : picture.scaled(size_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Entry e;
    e.picture = QImage(size_, QImage::Format_RGB32);
    e.picture.fill(Qt::white);
    {
        QPainter p(&e.picture);
        p.drawImage(0, 0, fitted);
    }
    // Made from the flattened picture, so pixels that were fully transparent are now white and get
    // cleared as well.
    e.masked = e.picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < e.masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(e.masked.scanLine(y));
        for (int x = 0; x < e.masked.width(); ++x) {
            // Only pure white is cleared; 0xFEFFFF stays opaque.
            if ((row[x] & 0x00FFFFFFu) == 0x00FFFFFFu) row[x] = 0;
        }
    }
    e.masked = e.masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    e.tag = tag;
    return e;
}

int ImageList::add(const QImage& picture, const QString& tag) {
    entries_.push_back(make_entry(picture, tag));
    return count();
}

void ImageList::add_at(int index, const QImage& picture, const QString& tag) {
    // With 3 images the indexes 1 to 4 are accepted, 4 meaning an append.
    if (index < 1 || index > count() + 1) throw RunTimeError(kErrIndexOutOfBounds);
    Entry e = make_entry(picture, tag);
    entries_.insert(entries_.begin() + (index - 1), std::move(e));
}

void ImageList::remove(int index) {
    // Called for its range check alone, before the iterator arithmetic below.
    entry(index);
    entries_.erase(entries_.begin() + (index - 1));
}

const ImageList::Entry& ImageList::entry(int index) const {
    if (index < 1 || index > count()) throw RunTimeError(kErrIndexOutOfBounds);
    return entries_[static_cast<std::size_t>(index - 1)];
}

const QImage& ImageList::image(int index) const { return entry(index).picture; }

const QString& ImageList::tag(int index) const { return entry(index).tag; }

void ImageList::set_tag(int index, const QString& tag) {
    entry(index);
    entries_[static_cast<std::size_t>(index - 1)].tag = tag;
}

QImage ImageList::overlay(int bottom, int top, std::int32_t background) const {
    const Entry& lower = entry(bottom);
    const Entry& upper = entry(top);
    // Composed on one scratch picture and handed out as a copy: a picture that was painted on
    // keeps its paint engine until it is destroyed, and a zoom step that replaced a thousand
    // icons spent most of its time destroying their engines.
    if (scratch_.size() != size_ || scratch_.isNull()) scratch_ = QImage(size_, QImage::Format_RGB32);
    scratch_.fill(resolve_colour(background));
    {
        QPainter p(&scratch_);
        p.drawImage(0, 0, lower.masked);
        p.drawImage(0, 0, upper.masked);
    }
    return scratch_.copy();
}

}  // namespace vimra
