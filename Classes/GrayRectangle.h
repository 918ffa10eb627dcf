#pragma once

struct Pix;

// Cuts a rectangle out of an interleaved picture as an 8-bit gray picture for the engine.
class GrayRectangle {
public:
    GrayRectangle() = delete;

    // Gray is the mean of the channels whose values vary inside the rectangle, so a constant
    // alpha or padding byte is ignored and three equal gray channels give that gray, in
    // whatever order the channels come. The caller owns the result (pixDestroy); null when
    // the rectangle is empty.
    static Pix* cut(const unsigned char* pixels, int bytesPerPixel, int bytesPerLine, int left,
                    int top, int width, int height);
};
