/*
 * Checks that GrayRectangle::cut turns a rectangle of a packed pixel buffer into an 8-bit
 * Leptonica picture of that size, for pixels of one, three or four bytes laid out in different
 * orders. A rectangle of zero width or height gives no picture. The arguments after the buffer are
 * bytes per pixel, bytes per line, then x, y, width and height.
 */
#include "GrayRectangle.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <vector>

namespace {

// A 3 by 2 picture whose gray levels are 10, 20, 30 / 40, 50, 60, each pixel written as
// `layout` says, with two bytes of row padding.
std::vector<unsigned char> picture(std::vector<int> (*layout)(int gray)) {
    // The pixel at column c of row r has gray 10 × (1 + c + 3r), so column 2 of row 1 gives 60.
    // Each row ends with two 0xee bytes, a value no pixel holds, so reading them would show in the
    // result.
    std::vector<unsigned char> bytes;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            for (int value : layout(10 * (1 + column + 3 * row)))
                bytes.push_back(static_cast<unsigned char>(value));
        bytes.insert(bytes.end(), 2, 0xee);
    }
    return bytes;
}

} // namespace

TEST(GrayRectangle, GivesTheGrayOfEqualChannelsInAnyOrderIgnoringAConstantByte) {
    struct Case {
        const char* layout;
        int bytesPerPixel;
        std::vector<int> (*pixel)(int gray);
    };
    const Case cases[] = {
        {"blue, green, red, opaque alpha", 4,
         [](int g) {
             return std::vector{g, g, g, 255};
         }},
        {"padding, blue, green, red", 4,
         [](int g) {
             return std::vector{0, g, g, g};
         }},
        {"red, green, blue", 3,
         [](int g) {
             return std::vector{g, g, g};
         }},
        {"gray", 1, [](int g) { return std::vector{g}; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.layout);
        const std::vector<unsigned char> bytes = picture(test.pixel);
        // Three pixels plus the two padding bytes: 14 bytes a line for four-byte pixels, 5 for
        // one-byte pixels.
        const int bytesPerLine = 3 * test.bytesPerPixel + 2;
        // The rectangle of the last two columns.
        Pix* gray = GrayRectangle::cut(bytes.data(), test.bytesPerPixel, bytesPerLine, 1, 0, 2, 2);
        ASSERT_NE(gray, nullptr);
        EXPECT_EQ(pixGetWidth(gray), 2);
        EXPECT_EQ(pixGetHeight(gray), 2);
        EXPECT_EQ(pixGetDepth(gray), 8);
        // Columns 1 and 2 of both rows.
        const int expected[2][2] = {{20, 30}, {50, 60}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                l_uint32 value = 0;
                pixGetPixel(gray, column, row, &value);
                EXPECT_EQ(static_cast<int>(value), expected[row][column]) << column << "," << row;
            }
        // The caller owns the returned Pix and must free it.
        pixDestroy(&gray);
    }
}

TEST(GrayRectangle, AnEmptyRectangleGivesNoPicture) {
    const unsigned char pixel[4] = {1, 2, 3, 4};
    // Zero height, then zero width.
    EXPECT_EQ(GrayRectangle::cut(pixel, 4, 4, 0, 0, 0, 1), nullptr);
    EXPECT_EQ(GrayRectangle::cut(pixel, 4, 4, 0, 0, 1, 0), nullptr);
}
