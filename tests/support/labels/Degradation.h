#pragma once

#include <QByteArray>
#include <QImage>
#include <random>

namespace labels {

// How a hurried phone photo spoils a label: a slight tilt, dull ink on dull paper under
// uneven light, soft focus, sensor noise and JPEG compression.
struct Degradation {
    double rotationDegrees = 0; // anticlockwise; negative turns clockwise
    int paperGray = 255;
    int inkGray = 0;
    double lightFalloff = 0; // how much darker the far corner is, 0 to 1
    double blurPixels = 0;   // width of the soft-focus smear
    int noiseSigma = 0;      // standard deviation of the noise, in gray levels
    int jpegQuality = -1;    // -1: no compression

    // The degradation of the degraded fixtures: each value drawn from a moderate range.
    static Degradation typical(std::mt19937& random);

    QImage blurred(const QImage& picture) const;
    QImage withNoise(const QImage& picture, std::mt19937& random) const;
    // The JPEG file of the picture; empty when it cannot be written.
    QByteArray compressed(const QImage& picture) const;
};

} // namespace labels
