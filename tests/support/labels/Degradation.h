#pragma once

#include "labels/LabelLevel.h"

#include <QByteArray>
#include <QImage>
#include <random>

namespace labels {

// What the phone's optics and sensor do to a photo: soft focus, sensor noise and JPEG
// compression.
struct Degradation {
    double blurPixels = 0; // width of the soft-focus smear
    int noiseSigma = 0;    // standard deviation of the brightness noise, in gray levels
    int jpegQuality = -1;  // -1: no compression

    // Clean: none. Photo: 1.2 to 2.8 pixels of blur, noise of 3 to 10 levels, JPEG at 50 to
    // 85. Hard: 2.5 to 4 pixels, 10 to 18 levels, JPEG at 35 to 60. Blur is for a
    // 2592-pixel-wide photo and grows with `scale`.
    static Degradation forLevel(Level level, double scale, std::mt19937& random);

    QImage blurred(const QImage& picture) const;
    // Brightness noise, the same on the three channels, and half as much colour noise.
    QImage withNoise(const QImage& picture, std::mt19937& random) const;
    // The JPEG file of the picture; empty when it cannot be written.
    QByteArray compressed(const QImage& picture) const;
};

} // namespace labels
