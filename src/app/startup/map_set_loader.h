#pragma once
// Loads the map set of "\map\": the map at 25 %, 50 % and 100 % and the overview. The four
// images are decoded at the same time on worker threads; the caller still sees them become ready
// one after the other, in the order 25 %, 50 %, 100 %, overview.

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <future>

namespace vimra {

enum class MapLoadError {
    None,
    Missing,  // an image file does not exist
    Damaged,  // cannot be read or decoded, or the three maps are not in the ratio 1:2:4
};

struct MapSet {
    QImage map025;
    QImage map050;
    QImage map100;
    QImage overview;
};

struct MapLoadResult {
    MapLoadError error = MapLoadError::None;
    int error_number = 0;  // the run-time error number of a Damaged failure
    QString path;          // the file that failed (empty for a ratio mismatch)
    MapSet maps;           // complete only when error is None
};

// The files in load order, relative to the program folder, and the progress reached when each
// one is ready (the bar shows 0 before the first).
inline const std::array<QString, 4> kMapFiles = {
    QStringLiteral("\\map\\map025.jpg"), QStringLiteral("\\map\\map050.jpg"),
    QStringLiteral("\\map\\map100.jpg"), QStringLiteral("\\map\\overview.jpg")};
inline constexpr std::array<int, 4> kMapProgress = {25, 50, 95, 100};

struct DecodedImage {
    QImage image;
    MapLoadError error = MapLoadError::None;
    int error_number = 0;
};

// Decodes one image into the format the map is painted from (32-bit RGB). Safe on any thread.
DecodedImage decode_map_image(const QString& path);

// The decoding of the set, started on worker threads; finish collects the images in load order.
// Starting early lets the decoding overlap whatever the program does until it needs the maps.
struct MapSetLoad {
    std::array<QString, 4> paths;
    std::array<std::future<DecodedImage>, 4> pending;
};
MapSetLoad start_map_set_load(const QString& app_path);
MapLoadResult finish_map_set_load(MapSetLoad& load, const std::function<void(int)>& progress);

// Loads the whole set. `progress` (may be empty) is called on the calling thread with 0 first and
// then with each step of kMapProgress as its image is ready; after a failure no further step is
// reported. Returns only when no worker is left running.
MapLoadResult load_map_set(const QString& app_path, const std::function<void(int)>& progress);

}  // namespace vimra
