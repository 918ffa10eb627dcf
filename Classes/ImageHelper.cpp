#include "ImageHelper.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

using platform::Image;
using platform::Rect;
using platform::Size;

namespace {

// The formats whose 32-bit pixel words carry red, green and blue where the gray copy reads
// them, with colour already multiplied by alpha as drawing onto an opaque bitmap would do.
bool isDrawnFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

QImage drawnPixels(const QImage& pixels) {
    return isDrawnFormat(pixels.format())
               ? pixels
               : pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::uint32_t grayFromGreen(std::uint32_t pixel) {
    const std::uint32_t green = (pixel >> 8) & 0xffu;
    return 0xff000000u | green << 16 | green << 8 | green;
}

// One row of gray pixel words. A 12-megapixel photo must not take much longer than copying
// its pixels, so the loop is written for the compiler to vectorise at -O2: rows that never
// overlap, and blocks of a fixed count (the cheap vectoriser leaves loops of unknown length).
void grayRowFromGreen(const std::uint32_t* __restrict in, std::uint32_t* __restrict out,
                      int width) {
    constexpr int kBlock = 8;
    int column = 0;
    for (; column + kBlock <= width; column += kBlock)
        for (int k = 0; k < kBlock; ++k)
            out[column + k] = grayFromGreen(in[column + k]);
    for (; column < width; ++column)
        out[column] = grayFromGreen(in[column]);
}

void fillFromGreen(const QImage& source, QImage& gray) {
    for (int row = 0; row < source.height(); ++row)
        grayRowFromGreen(reinterpret_cast<const std::uint32_t*>(source.constScanLine(row)),
                         reinterpret_cast<std::uint32_t*>(gray.scanLine(row)), source.width());
}

int wholePixels(float side) {
    return std::max(1, static_cast<int>(std::lround(side)));
}

// The size a picture of `stored` size shrinks to, in whole pixels; none when it already fits.
std::optional<QSize> shrunkSize(Size stored, int largestSide) {
    const float side = static_cast<float>(largestSide);
    if (stored.width <= side && stored.height <= side)
        return std::nullopt;
    const float ratio = stored.width / stored.height;
    const Size fitted = ratio > 1 ? Size{side, side / ratio} : Size{side * ratio, side};
    return QSize(wholePixels(fitted.width), wholePixels(fitted.height));
}

QImage shrunk(const QImage& pixels, int largestSide) {
    const std::optional<QSize> size = shrunkSize(
        Size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())}, largestSide);
    return size ? pixels.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : pixels;
}

QImage grayFrom(const QImage& source) {
    if (source.isNull())
        return {};
    QImage gray(source.size(), QImage::Format_RGB32);
    if (!gray.isNull())
        fillFromGreen(source, gray);
    return gray;
}

} // namespace

Image ImageHelper::rotateImage(const Image& image, int flag) {
    const QImage stored = drawnPixels(image.pixels());
    switch (flag) {
    case 1:
        return Image(stored.mirrored(true, true));
    case 2:
        return Image(stored.transformed(QTransform().rotate(-90)));
    case 3:
        return Image(stored.transformed(QTransform().rotate(90)));
    default:
        return Image(stored);
    }
}

Image ImageHelper::convertToGrayscale(const Image& image) {
    // The picture as shown: for the upright photos that reach this, the stored pixels.
    const QImage gray = grayFrom(drawnPixels(image.uprightPixels()));
    return gray.isNull() ? Image() : Image(gray);
}

Image ImageHelper::scaleImage(const Image& image, int largestSide) {
    return Image(image.isNull() ? image.pixels() : shrunk(image.pixels(), largestSide));
}

Image ImageHelper::shrunkGrayscale(const Image& image, int largestSide) {
    const QImage gray = grayFrom(shrunk(drawnPixels(image.uprightPixels()), largestSide));
    return gray.isNull() ? Image() : Image(gray);
}

Rect ImageHelper::scaleRect(Size oldSize, Size newSize, Rect rect, int /*largestSide*/) {
    const float ratio = oldSize.width > oldSize.height ? newSize.width / oldSize.width
                                                       : newSize.height / oldSize.height;
    return {rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio};
}
