#include "labels/Degradation.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace labels {

namespace {

double between(std::mt19937& random, double low, double high) {
    return low + (high - low) * (static_cast<double>(random()) / std::mt19937::max());
}

} // namespace

Degradation Degradation::typical(std::mt19937& random) {
    Degradation d;
    d.rotationDegrees = between(random, 1.0, 3.0) * (random() % 2 ? 1 : -1);
    d.paperGray = static_cast<int>(between(random, 185, 215));
    d.inkGray = static_cast<int>(between(random, 70, 100));
    d.lightFalloff = between(random, 0.10, 0.25);
    d.blurPixels = between(random, 2.0, 3.0);
    d.noiseSigma = static_cast<int>(between(random, 6, 12));
    d.jpegQuality = static_cast<int>(between(random, 45, 65));
    return d;
}

// Soft focus by shrinking and enlarging again with smooth filtering: each output pixel then
// mixes a neighbourhood about `blurPixels` wide.
QImage Degradation::blurred(const QImage& picture) const {
    if (blurPixels <= 1)
        return picture;
    const QSize small(std::max(1, static_cast<int>(picture.width() / blurPixels)),
                      std::max(1, static_cast<int>(picture.height() / blurPixels)));
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The same noise on the three channels, as a sensor's brightness noise.
QImage Degradation::withNoise(const QImage& picture, std::mt19937& random) const {
    if (noiseSigma <= 0)
        return picture;
    QImage noisy = picture.convertToFormat(QImage::Format_RGB32);
    std::normal_distribution<float> noise(0.0f, static_cast<float>(noiseSigma));
    for (int row = 0; row < noisy.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(noisy.scanLine(row));
        for (int column = 0; column < noisy.width(); ++column) {
            const int delta = static_cast<int>(std::lround(noise(random)));
            const auto shift = [delta](int v) { return std::clamp(v + delta, 0, 255); };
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
    return writer.write(picture) ? bytes : QByteArray();
}

} // namespace labels
