#pragma once

#include "Platform/Geometry.h"

// The rectangle handed to the engine, in whole pixels of the picture it reads.
struct EngineRectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Truncates x, y, width and height toward zero each on its own (the right edge is the
    // truncated x plus the truncated width), then cuts the rectangle down to a picture of
    // `pictureWidth` by `pictureHeight`: the engine checks no bounds, so nothing outside
    // the picture may reach it. A rectangle wholly outside becomes empty.
    static EngineRectangle fromScaled(platform::Rect rect, int pictureWidth, int pictureHeight);

    friend bool operator==(const EngineRectangle&, const EngineRectangle&) = default;
};
