#pragma once

#include <QString>

namespace labels {

// How hard a label photo is to read. Clean: the pack flat and square to the camera, even
// light, no blur or noise. Photo: what a steady hand in a shop gives, tilted up to 4
// degrees, perhaps curved or in perspective, uneven light, a shadow edge or glare, some blur,
// sensor noise and JPEG. Hard: tilted up to 6 degrees, faded print (low contrast) in dim
// uneven light, heavy noise and blur.
enum class Level { Clean, Photo, Hard };

inline QString nameOf(Level level) {
    switch (level) {
    case Level::Photo:
        return QStringLiteral("photo");
    case Level::Hard:
        return QStringLiteral("hard");
    case Level::Clean:
        break;
    }
    return QStringLiteral("clean");
}

} // namespace labels
