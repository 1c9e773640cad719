// Decoding the 100 % map alone against loading the whole map set, whose four images are decoded
// at the same time. The whole set should take no more than 1.3 times the 100 % map alone.
//
// The map set is read from the program folder named by VIMRA_PROGRAM_DIR (default: ../vimra
// beside this executable, the build tree's program folder). Without a map set there, a synthetic
// one of the sample sheet's size (2650 x 2030 at 50 %) is written to a temporary folder.

#include "app/startup/map_set_loader.h"
#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "timing_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

QString g_program_dir;

QString program_dir_from_environment() {
    const QString given = qEnvironmentVariable("VIMRA_PROGRAM_DIR");
    if (!given.isEmpty()) return given;
    return QDir::cleanPath(vimra::executable_folder() + QStringLiteral("/../vimra"));
}

// A busy picture, so that the JPEG decoder has real work: a smooth shading with blotches and
// thin lines, like a scanned map.
QImage synthetic_map(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(180 + (x * 7 + y * 3) % 60, 200 + (x / 5 + y / 7) % 40, 150 + (x ^ y) % 50);
    }
    QPainter p(&image);
    QRandomGenerator random(7);
    const int lines = size.width() * size.height() / 4000;
    for (int k = 0; k < lines; ++k) {
        p.setPen(QColor::fromRgb(random.generate() | 0xFF000000u));
        const QPoint a(random.bounded(size.width()), random.bounded(size.height()));
        p.drawLine(a, a + QPoint(random.bounded(-60, 60), random.bounded(-60, 60)));
    }
    return image;
}

std::unique_ptr<QTemporaryDir> write_synthetic_set() {
    auto dir = std::make_unique<QTemporaryDir>();
    QDir(dir->path()).mkpath(QStringLiteral("map"));
    const QSize half(2650, 2030);
    synthetic_map(half / 2).save(dir->filePath(QStringLiteral("map/map025.jpg")), "JPG", 85);
    synthetic_map(half).save(dir->filePath(QStringLiteral("map/map050.jpg")), "JPG", 85);
    synthetic_map(half * 2).save(dir->filePath(QStringLiteral("map/map100.jpg")), "JPG", 85);
    synthetic_map(QSize(265, 203)).save(dir->filePath(QStringLiteral("map/overview.jpg")), "JPG", 85);
    return dir;
}

void BM_DecodeMap100Alone(benchmark::State& state) {
    const QString path = vimra::program_path(g_program_dir, vimra::kMapFiles[2]);
    for (auto _ : state) {
        vimra::DecodedImage decoded = vimra::decode_map_image(path);
        if (decoded.error != vimra::MapLoadError::None) state.SkipWithError("map100.jpg cannot be decoded");
        benchmark::DoNotOptimize(decoded.image.constBits());
    }
}
BENCHMARK(BM_DecodeMap100Alone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_LoadWholeMapSet(benchmark::State& state) {
    for (auto _ : state) {
        vimra::MapLoadResult result = vimra::load_map_set(g_program_dir, {});
        if (result.error != vimra::MapLoadError::None) state.SkipWithError("the map set cannot be loaded");
        benchmark::DoNotOptimize(result.maps.map100.constBits());
    }
}
BENCHMARK(BM_LoadWholeMapSet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);


}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    g_program_dir = program_dir_from_environment();
    std::unique_ptr<QTemporaryDir> synthetic;
    if (!QFile::exists(vimra::program_path(g_program_dir, vimra::kMapFiles[2]))) {
        std::printf("No map set in %s; writing a synthetic one of the sample sheet's size.\n",
                    qPrintable(g_program_dir));
        synthetic = write_synthetic_set();
        g_program_dir = synthetic->path();
    }
    std::printf("Map set: %s\n", qPrintable(g_program_dir));

    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double alone = reporter.time("BM_DecodeMap100Alone");
    const double whole = reporter.time("BM_LoadWholeMapSet");
    if (alone > 0 && whole > 0)
        std::printf("map100 alone: %.1f ms, whole set: %.1f ms, ratio %.2f (target: at most 1.30)\n", alone,
                    whole, whole / alone);
    return 0;
}
