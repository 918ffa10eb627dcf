/*
 * Tests ImageHelper's operations on platform::Image: rotating by a flag, making a gray copy,
 * shrinking to a longest side, the combined shrunk grayscale, and scaling a rectangle between
 * sizes. The helpers build pictures whose pixels can be traced. numbered gives each pixel a colour
 * of its own, so expectMapping can check where every source pixel lands. noise fills every byte at
 * random, so byte-for-byte comparisons catch any difference in resampling. filled gives one flat
 * colour. Most tests walk a table of cases and tag each check with SCOPED_TRACE or a streamed
 * message, so a failure names its case.
 */
#include "ImageHelper.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using platform::Image;
using platform::Rect;
using platform::Size;

namespace {

// Every pixel a colour of its own, so any pixel's source can be told.
QImage numbered(int width, int height) {
    // Red is 10 + c and green is 20 + r, so those two channels alone tell pixels apart. For
    // example, (3, 1) becomes (13, 21, 61). Channels stay within 0..255 only for small pictures;
    // the tests use 4 by 2, where blue is at most 61.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            picture.setPixel(c, r, qRgb(10 + c, 20 + r, 30 + 10 * c + r));
    return picture;
}

// Every byte drawn at random: no two neighbours alike, so any difference in how pixels are
// mixed shows.
QImage noise(int width, int height, QImage::Format format, unsigned seed) {
    QImage picture(width, height, format);
    // The seed fixes the sequence, so each case draws the same picture on every run and the
    // byte-for-byte comparison is repeatable.
    std::mt19937 random(seed);
    for (int r = 0; r < height; ++r) {
        uchar* line = picture.scanLine(r);
        // Every byte of the scan line is written, including any row padding and alpha bytes. With
        // an alpha format, transparency is random too.
        for (qsizetype b = 0; b < picture.bytesPerLine(); ++b)
            line[b] = static_cast<uchar>(random());
    }
    return picture;
}

QImage filled(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Where source pixel (c, r) of a W by H picture lands.
using Mapping = std::function<QPoint(int c, int r, int W, int H)>;

// Checks only the output positions the mapping reaches, one per source pixel. Callers therefore
// assert the output size first. A failure names the source pixel, not the output position.
void expectMapping(const QImage& source, const QImage& output, const Mapping& land) {
    for (int r = 0; r < source.height(); ++r)
        for (int c = 0; c < source.width(); ++c) {
            const QPoint at = land(c, r, source.width(), source.height());
            EXPECT_EQ(output.pixel(at), source.pixel(c, r)) << "source pixel " << c << "," << r;
        }
}

} // namespace

// Flags 2 and 3 swap the sides, so 4 by 2 becomes 2 by 4. Traced for flag 3: source (0, 0) goes to
// (H-1-0, 0) = (1, 0), the top-right of the 2 by 4 output. Every case expects the output tagged
// Up.
TEST(ImageHelper, RotationFlagsMoveEveryPixelWhereTheFlagSays) {
    struct Case {
        int flag;
        QSize size;
        Mapping land;
    };
    const Case cases[] = {
        {0, {4, 2}, [](int c, int r, int, int) { return QPoint(c, r); }},
        {1, {4, 2}, [](int c, int r, int W, int H) { return QPoint(W - 1 - c, H - 1 - r); }},
        // Quarter turn anticlockwise: the top row becomes the left column, read upwards.
        {2, {2, 4}, [](int c, int r, int W, int) { return QPoint(r, W - 1 - c); }},
        // Quarter turn clockwise: the top row becomes the right column, read downwards.
        {3, {2, 4}, [](int c, int r, int, int H) { return QPoint(H - 1 - r, c); }},
        // No caller passes any other flag; they give the stored pixels unchanged.
        {4, {4, 2}, [](int c, int r, int, int) { return QPoint(c, r); }},
        {-1, {4, 2}, [](int c, int r, int, int) { return QPoint(c, r); }},
    };
    const QImage source = numbered(4, 2);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.flag);
        const Image output = ImageHelper::rotateImage(Image(source), test.flag);
        // ASSERT rather than EXPECT, so a wrong size stops the case before expectMapping reads
        // pixels outside the output.
        ASSERT_EQ(output.pixels().size(), test.size);
        EXPECT_EQ(output.orientation(), Image::Orientation::Up);
        expectMapping(source, output.pixels(), test.land);
    }
}

// Stored 4 by 2 but tagged Right, the photo reports 2 by 4. Flag 0 redraws the stored pixels as
// they lie, so the result is 4 by 2 again and the tag is reset to Up.
TEST(ImageHelper, FlagZeroKeepsASidewaysPhotoSidewaysAndDropsItsTag) {
    const QImage stored = numbered(4, 2);
    const Image photo(stored, Image::Orientation::Right);
    ASSERT_EQ(photo.size(), (Size{2, 4}));

    const Image redrawn = ImageHelper::rotateImage(photo, 0);

    EXPECT_EQ(redrawn.orientation(), Image::Orientation::Up);
    EXPECT_EQ(redrawn.size(), (Size{4, 2}));
    expectMapping(stored, redrawn.pixels(), [](int c, int r, int, int) { return QPoint(c, r); });
}

// The gray level is the source's green value copied into all three channels. For example,
// qRgb(200, 77, 10) becomes qRgb(77, 77, 77). Red and blue are ignored, so pure red and pure blue
// both give 0.
TEST(ImageHelper, GrayCopyTakesTheGreenChannelAlone) {
    struct Case {
        QRgb colour;
        int gray;
    };
    const Case cases[] = {{qRgb(255, 0, 0), 0},    {qRgb(0, 0, 255), 0},
                          {qRgb(0, 255, 0), 255},  {qRgb(255, 255, 255), 255},
                          {qRgb(200, 77, 10), 77}, {qRgb(0, 0, 0), 0}};
    for (const Case& test : cases) {
        const QImage source = filled(3, 2, test.colour);
        const Image gray = ImageHelper::convertToGrayscale(Image(source));
        ASSERT_EQ(gray.pixels().size(), QSize(3, 2));
        EXPECT_EQ(gray.pixels().depth(), 32);
        EXPECT_EQ(gray.pixels().pixel(2, 1), qRgb(test.gray, test.gray, test.gray))
            << std::hex << test.colour;
        // The Image is built from the QImage source, and the test checks that the conversion
        // leaves that source's pixels as they were.
        EXPECT_EQ(source.pixel(0, 0), test.colour) << "the photo itself is left as it was";
    }
}

// For a tagged photo, the gray copy follows the picture as shown (uprightPixels), not as stored: 2
// by 4, with each pixel's green matching the upright picture's green.
TEST(ImageHelper, GrayCopyOfATaggedPhotoIsThePictureAsShown) {
    const QImage stored = numbered(4, 2);
    const Image photo(stored, Image::Orientation::Right);

    const QImage gray = ImageHelper::convertToGrayscale(photo).pixels();

    ASSERT_EQ(gray.size(), QSize(2, 4));
    const QImage shown = photo.uprightPixels();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(qGreen(gray.pixel(c, r)), qGreen(shown.pixel(c, r)));
}

// The scale factor is 800 over the longer side, applied only when that side is over 800. For
// example, 1600 by 1200 becomes 800 by 600, and 640 by 480 is kept. For 5000 by 2, the short side
// would be 0.32, which rounds to 0, yet the case expects 1.
TEST(ImageHelper, ShrinkFitsTheLargestSideAndNeverEnlarges) {
    struct Case {
        QSize photo;
        QSize shrunk;
    };
    const Case cases[] = {
        {{1600, 1200}, {800, 600}},
        {{1200, 1600}, {600, 800}},
        {{640, 480}, {640, 480}},
        {{800, 800}, {800, 800}},
        {{1000, 1000}, {800, 800}},
        // 800 by 597.53: the fractional side is rounded.
        {{2592, 1936}, {800, 598}},
        {{5000, 2}, {800, 1}},
    };
    for (const Case& test : cases) {
        const Image shrunk =
            ImageHelper::scaleImage(Image(filled(test.photo.width(), test.photo.height(), 0)), 800);
        EXPECT_EQ(shrunk.pixels().size(), test.shrunk)
            << test.photo.width() << "x" << test.photo.height();
    }
}

// Sample points sit well inside each quarter, so smoothing along the colour edges cannot change
// them. Had the Down tag been applied, red would be found bottom-right.
TEST(ImageHelper, ShrinkKeepsThePictureUprightAndUnmirrored) {
    // Red top-left quarter, blue bottom-right quarter, white elsewhere; the tag is ignored.
    QImage photo = filled(1600, 1200, qRgb(255, 255, 255));
    QPainter painter(&photo);
    painter.fillRect(0, 0, 800, 600, QColor(255, 0, 0));
    painter.fillRect(800, 600, 800, 600, QColor(0, 0, 255));
    painter.end();
    const QImage shrunk =
        ImageHelper::scaleImage(Image(photo, Image::Orientation::Down), 800).pixels();

    EXPECT_EQ(shrunk.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shrunk.pixel(790, 590), qRgb(0, 0, 255));
    EXPECT_EQ(shrunk.pixel(790, 10), qRgb(255, 255, 255));
}

// shrunkGrayscale must give exactly the pixels of scaleImage applied to convertToGrayscale. The
// cases cover odd sides, a picture already under 800, alpha, premultiplied, 24-bit and one-channel
// formats, and a tagged photo.
TEST(ImageHelper, ShrunkGrayscaleHasThePixelsOfTheGrayCopyShrunk) {
    struct Case {
        const char* what;
        Image photo;
    };
    const Case cases[] = {
        {"camera photo", Image(noise(2592, 1936, QImage::Format_RGB32, 1))},
        {"upright photo", Image(noise(1936, 2592, QImage::Format_RGB32, 2))},
        {"odd sides", Image(noise(3001, 1999, QImage::Format_RGB32, 3))},
        {"square", Image(noise(1000, 1000, QImage::Format_RGB32, 4))},
        {"a line", Image(noise(5000, 2, QImage::Format_RGB32, 5))},
        {"already small", Image(noise(640, 480, QImage::Format_RGB32, 6))},
        {"with alpha", Image(noise(1200, 900, QImage::Format_ARGB32, 7))},
        {"premultiplied", Image(noise(1200, 900, QImage::Format_ARGB32_Premultiplied, 8))},
        {"24-bit", Image(noise(1601, 1201, QImage::Format_RGB888, 9))},
        {"one channel", Image(noise(1300, 700, QImage::Format_Grayscale8, 10))},
        {"tagged sideways",
         Image(noise(1700, 1200, QImage::Format_RGB32, 11), Image::Orientation::Right)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QImage expected =
            ImageHelper::scaleImage(ImageHelper::convertToGrayscale(test.photo), 800).pixels();
        const QImage made = ImageHelper::shrunkGrayscale(test.photo, 800).pixels();
        EXPECT_EQ(made.size(), expected.size());
        EXPECT_EQ(made.format(), expected.format());
        // QImage equality compares size, format and every pixel, so any rounding difference
        // between the two paths fails here.
        EXPECT_TRUE(made == expected) << "the same pixels, byte for byte";
    }
}

// The factor comes from the longer side of the old size. For example, 1600 to 800 is 0.5, so (100,
// 200, 400, 300) becomes (50, 100, 200, 150). When the old size is square, the heights decide: 250
// / 1000 = 0.25 gives (25, 50, 100, 75).
TEST(ImageHelper, RectangleScalesByTheRatioOfTheLongerSide) {
    struct Case {
        Size oldSize;
        Size newSize;
        Rect rect;
        Rect scaled;
    };
    const Case cases[] = {
        {{1600, 1200}, {800, 600}, {100, 200, 400, 300}, {50, 100, 200, 150}},
        {{1200, 1600}, {600, 800}, {100, 200, 400, 300}, {50, 100, 200, 150}},
        // A square takes the heights' ratio (here 0.25, the widths' would be 0.5).
        {{1000, 1000}, {500, 250}, {100, 200, 400, 300}, {25, 50, 100, 75}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ImageHelper::scaleRect(test.oldSize, test.newSize, test.rect, 800), test.scaled);
}
