/*
 * Decodes the map images on worker threads and gathers them in a fixed order into a result that is
 * either whole or without images. start_map_set_load launches one decode_map_image per file and
 * keeps the futures; finish_map_set_load waits for them in turn, checks the sizes and reports
 * progress. Workers return their failures as values, so the first failure in load order is the one
 * reported, whichever thread finished first. A load can be finished only once, as its futures are
 * spent by then.
 */
#include "app/startup/map_set_loader.h"

#include "app/startup/jpeg_structure.h"

#include "platform/core/paths.h"
#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <future>

namespace vimra {

namespace {

// Qt refuses images above 256 MB by default; a 20000 x 15000 map at 100 % needs 1.2 GB.
constexpr int kImageAllocationLimitMb = 4096;

DecodedImage failure(MapLoadError error, int number) { return {QImage(), error, number}; }

// Exact, with no rounding: 5000 x 3750 fits 10000 x 7500 but not 10001 x 7500.
bool ratio_holds(const QImage& small, const QImage& large) {
    return large.width() == 2 * small.width() && large.height() == 2 * small.height();
}

}  // namespace

DecodedImage decode_map_image(const QString& path) {
    QFile file;
    const RegularFile opened = open_regular_file(file, path);
    if (opened == RegularFile::Missing) return failure(MapLoadError::Missing, err::kFileNotFound);
    if (opened != RegularFile::Ok) return failure(MapLoadError::Damaged, err::kPathFileAccessError);
    QByteArray bytes = file.readAll();
    file.close();
    // QBuffer works on the array itself, not on a copy, so `bytes` must outlive both the buffer
    // and the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) return failure(MapLoadError::Damaged, err::kInvalidPicture);
    // A JPEG cut short decodes without an error, its missing part grey.
    if (reader.format() == "jpeg" && !jpeg_is_complete(bytes))
        return failure(MapLoadError::Damaged, err::kInvalidPicture);
    QImage image = reader.read();
    if (image.isNull()) return failure(MapLoadError::Damaged, err::kInvalidPicture);
    // A grey-scale JPEG, for example, decodes to another format. Converting here keeps that work
    // on the worker thread.
    if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) return failure(MapLoadError::Damaged, err::kOutOfMemory);
    }
    return {std::move(image), MapLoadError::None, 0};
}

MapSetLoad start_map_set_load(const QString& app_path) {
    // The limit applies to the whole process and must be in place before the first worker decodes.
    if (QImageReader::allocationLimit() < kImageAllocationLimitMb)
        QImageReader::setAllocationLimit(kImageAllocationLimitMb);
    MapSetLoad load;
    for (std::size_t k = 0; k < kMapFiles.size(); ++k) {
        load.paths[k] = program_path(app_path, kMapFiles[k]);
        // Without launch::async the library may defer the work until get(), and the images would
        // decode one by one. The task holds its own copy of the path, so `load` can be moved
        // meanwhile.
        load.pending[k] = std::async(std::launch::async, decode_map_image, load.paths[k]);
    }
    return load;
}

MapLoadResult finish_map_set_load(MapSetLoad& load, const std::function<void(int)>& progress) {
    const auto report = [&](int value) {
        if (progress) progress(value);
    };
    report(0);
    MapLoadResult result;
    // Same order as kMapFiles, since index k links path, future, target and progress step.
    std::array<QImage*, 4> targets = {&result.maps.map025, &result.maps.map050, &result.maps.map100,
                                      &result.maps.overview};
    for (std::size_t k = 0; k < load.pending.size(); ++k) {
        DecodedImage decoded = load.pending[k].get();
        if (decoded.error != MapLoadError::None) {
            result.error = decoded.error;
            result.error_number = decoded.error_number;
            result.path = load.paths[k];
            break;  // the remaining futures wait for their workers as they are destroyed
        }
        *targets[k] = std::move(decoded.image);
        // The zoom doubles and halves the map picture, so the three sizes must match exactly.
        if ((k == 1 && !ratio_holds(result.maps.map025, result.maps.map050)) ||
            (k == 2 && !ratio_holds(result.maps.map050, result.maps.map100))) {
            // The path stays empty: either picture of the pair may be the wrong size.
            result.error = MapLoadError::Damaged;
            result.error_number = err::kInvalidPicture;
            break;
        }
        report(kMapProgress[k]);
    }
    // Drops the images stored before the failure, so no caller sees part of a set.
    if (result.error != MapLoadError::None) result.maps = {};
    // Destroying a future from std::async waits for its task. After a failure at k = 0 this line
    // waits for the other three workers.
    load = {};
    return result;
}

MapLoadResult load_map_set(const QString& app_path, const std::function<void(int)>& progress) {
    MapSetLoad load = start_map_set_load(app_path);
    return finish_map_set_load(load, progress);
}

}  // namespace vimra
