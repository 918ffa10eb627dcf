/*
 * Draws how much a photo is spoilt for a level and applies it: soft focus by scaling down and up,
 * noise from normal distributions, and JPEG encoding in memory. The fixture set applies them in
 * that order, with the generator advancing through the noise.
 */
#include "labels/Degradation.h"

#include "labels/Random.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace labels {

Degradation Degradation::forLevel(Level level, double scale, std::mt19937& random) {
    Degradation d;
    if (level == Level::Clean)
        return d;
    const bool hard = level == Level::Hard;
    // A 1296-pixel-wide canvas has scale 0.5, so photo-level blur of 1.2 to 2.8 becomes 0.6 to
    // 1.4, and below 1 blurred does nothing.
    d.blurPixels = scale * (hard ? between(random, 2.5, 4) : between(random, 1.2, 2.8));
    // Truncated, so a draw of 9.7 gives 9.
    d.noiseSigma = static_cast<int>(hard ? between(random, 10, 18) : between(random, 3, 10));
    d.jpegQuality = static_cast<int>(hard ? between(random, 35, 60) : between(random, 50, 85));
    return d;
}

// Soft focus by shrinking and enlarging again with smooth filtering: each output pixel then
// mixes a neighbourhood about `blurPixels` wide.
QImage Degradation::blurred(const QImage& picture) const {
    if (blurPixels <= 1)
        return picture;
    // Width 2592 with 2.5 pixels of blur shrinks to 1036 columns before growing back; max keeps at
    // least one.
    const QSize small(std::max(1, static_cast<int>(picture.width() / blurPixels)),
                      std::max(1, static_cast<int>(picture.height() / blurPixels)));
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Degradation::withNoise(const QImage& picture, std::mt19937& random) const {
    if (noiseSigma <= 0)
        return picture;
    QImage noisy = picture.convertToFormat(QImage::Format_RGB32);
    std::normal_distribution<float> brightness(0.0f, static_cast<float>(noiseSigma));
    std::normal_distribution<float> colour(0.0f, static_cast<float>(noiseSigma) / 2);
    for (int row = 0; row < noisy.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(noisy.scanLine(row));
        for (int column = 0; column < noisy.width(); ++column) {
            // One draw is shared by the three channels and a smaller one is added per channel;
            // each result is rounded and held to 0 to 255.
            const float shared = brightness(random);
            const auto shift = [&](int v) {
                return std::clamp(static_cast<int>(std::lround(v + shared + colour(random))), 0,
                                  255);
            };
            const QRgb p = pixel[column];
            pixel[column] = qRgb(shift(qRed(p)), shift(qGreen(p)), shift(qBlue(p)));
        }
    }
    return noisy;
}

QByteArray Degradation::compressed(const QImage& picture) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(jpegQuality);
    // An empty array tells the caller the encoding failed.
    return writer.write(picture) ? bytes : QByteArray();
}

} // namespace labels
