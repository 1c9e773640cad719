/*
 * Builds the landscape once, renders it at three scales and as an overview, and writes the four
 * JPEG files. Each image gets its ground layer first and the features over it. All images are held
 * in memory until their encoding has finished, and only then are files written.
 */
#include "map_set.h"

#include "map_features.h"
#include "map_terrain.h"
#include "output_folder.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>
#include <thread>
#include <vector>

namespace vimra::mkfolder {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kOverviewSupersample = 4;

// An empty array means that encoding failed; write_map_set relies on this.
QByteArray encode_jpeg(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(img)) return {};
    return bytes;
}

}  // namespace

QImage render_map(const Landscape& land, double px_per_km) {
    LevelStyle style;
    style.px_per_km = px_per_km;
    const int w = static_cast<int>(std::lround(land.width_km() * px_per_km));
    const int h = static_cast<int>(std::lround(land.height_km() * px_per_km));
    QImage img = render_terrain(land, style, w, h);
    draw_features(img, land, style);
    return img;
}

QImage render_overview(const Landscape& land) {
    // Drawn four times larger and reduced, so the small picture is smooth.
    LevelStyle style;
    style.overview = true;
    style.supersample = kOverviewSupersample;
    // The width sets the scale: 246 * 4 / 53 gives about 18.6 pixels per km. At that scale the
    // sheet is nearly 754 pixels high, so the 752 rows drawn leave out a thin strip at the bottom.
    style.px_per_km = kOverviewWidth * kOverviewSupersample / land.width_km();
    const int w = kOverviewWidth * kOverviewSupersample;
    const int h = kOverviewHeight * kOverviewSupersample;
    QImage img = render_terrain(land, style, w, h);
    draw_features(img, land, style);
    return img.scaled(kOverviewWidth, kOverviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool write_map_set(const QString& map_dir, QString* error) {
    const Landscape land = build_landscape(kSheetWidthKm, kSheetHeightKm, kSheetSeed);
    struct Level {
        const char* file;
        double px_per_km;
    };
    const Level levels[] = {{"map100.jpg", 100}, {"map050.jpg", 50}, {"map025.jpg", 25}};
    std::vector<std::pair<QString, QImage>> images;
    for (const Level& l : levels)
        images.emplace_back(QString::fromLatin1(l.file), render_map(land, l.px_per_km));
    images.emplace_back(QStringLiteral("overview.jpg"), render_overview(land));

    // JPEG encoding of the large images dominates; encode them side by side.
    std::vector<QByteArray> encoded(images.size());
    // The result vector already has its full size and each thread writes only its own element, so
    // no lock is needed. All threads must be joined before the results are read.
    std::vector<std::thread> workers;
    for (size_t i = 0; i < images.size(); ++i)
        workers.emplace_back([&, i] { encoded[i] = encode_jpeg(images[i].second); });
    for (auto& t : workers) t.join();

    WriteLog log;
    QString e;
    for (size_t i = 0; i < images.size(); ++i) {
        if (encoded[i].isEmpty()) {
            log.check(false, QStringLiteral("cannot encode ") + images[i].first);
            // A failed image does not keep the others from being written; the log makes the whole
            // call fail at the end.
            continue;
        }
        log.check(write_file(map_dir + QLatin1Char('/') + images[i].first, encoded[i], &e), e);
    }
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
