/*
 * Turns an image into palette indexes and has giflib encode them into a byte array, which
 * write_gif then stores. encode_gif first collects the colours in one pass over the pixels, then
 * sends the header, an optional transparency block and the rows in the order the format demands.
 * An empty array is the failure signal between the two functions, so a failed encoding never
 * reaches the file.
 */
#include "gif_writer.h"

#include "output_folder.h"

#include <gif_lib.h>

#include <QHash>

#include <vector>

namespace vimra::mkfolder {

namespace {

// giflib's output callback: UserData is the array given to EGifOpen. The returned count must equal
// length, or the library takes it as a failed write.
int append_bytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

void fail(QString* error, const QString& what) {
    if (error) *error = what;
}

}  // namespace

QByteArray encode_gif(const QImage& image, QString* error) {
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width();
    const int h = src.height();
    std::vector<GifColorType> palette;
    QHash<QRgb, int> index_of;
    int transparent = -1;
    std::vector<GifPixelType> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = line[x];
            const bool clear = qAlpha(c) == 0;
            // Clear pixels collapse to key 0 whatever their hidden colour, and partly transparent
            // ones become opaque. Opaque black is 0xff000000, so it keeps an entry apart from the
            // transparent one even though both store RGB 0, 0, 0.
            c = clear ? 0u : (c | 0xff000000u);
            auto it = index_of.constFind(c);
            int idx;
            if (it != index_of.constEnd()) {
                idx = it.value();
            } else {
                idx = static_cast<int>(palette.size());
                if (idx >= 256) {
                    fail(error, QStringLiteral("more than 256 colours"));
                    return {};
                }
                index_of.insert(c, idx);
                palette.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                   static_cast<GifByteType>(qBlue(c))});
                if (clear) transparent = idx;
            }
            pixels[static_cast<size_t>(y) * w + x] = static_cast<GifPixelType>(idx);
        }
    }
    // A GIF colour table holds a power of two entries, at least 2. Five colours give bits = 3, and
    // three black entries pad the table to 8.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(palette.size())) ++bits;
    palette.resize(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});

    QByteArray out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, append_bytes, &err);
    if (!gif) {
        fail(error, QString::fromLatin1(GifErrorString(err)));
        return {};
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.size()), palette.data());
    bool ok = map != nullptr;
    // Transparency needs the GIF89 version, which must be set before the screen descriptor because
    // the header is written along with it.
    if (transparent >= 0) EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
    // The control block applies to the image that follows it, so it must precede the image
    // descriptor.
    if (ok && transparent >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, pixels.data() + static_cast<size_t>(y) * w, w) == GIF_OK;
    // The error code is read before the close below, which frees gif.
    if (!ok) fail(error, QString::fromLatin1(GifErrorString(gif->Error)));
    // Closing also appends the trailer to out, so the array is complete only after this call.
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

bool write_gif(const QString& path, const QImage& image, QString* error) {
    const QByteArray bytes = encode_gif(image, error);
    if (bytes.isEmpty()) return false;
    return write_file(path, bytes, error);
}

}  // namespace vimra::mkfolder
