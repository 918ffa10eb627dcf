/*
 * Checks the pure functions of ScanCropGeometry against worked numbers for a 320 x 400 view,
 * without any widgets. The cases cover how a photo is scaled and placed, the first selection 20
 * points inside it, and the 30-point handle placed at the selection's corner. They also cover
 * turning a selection into photo pixels, the containment tests, and move and resize steps held
 * inside the photo.
 */
#include "ScanCropGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using platform::Point;
using platform::Rect;
using platform::Size;
using Geometry = ScanCropGeometry;

namespace {

// Compares each of the four components separately, within 1e-3 points unless a looser tolerance is
// given.
void expectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

const Size View{320, 400};

struct PlacementCase {
    Size photo;
    double ratio;
    Rect photoRect;
    Rect selection;
    Rect handle;
};

TEST(ScanCropGeometry, PhotosAreDrawnInTheirOwnProportionsAndSelectedTwentyPointsIn) {
    // For 1600 x 1200 the ratio is 1600 / 300 = 5.333, so the height is 1200 / 5.333 = 225 and the
    // top is 145 - 112.5 = 32.5; the selection is then 20 points in on each side, 30 + 260 = 290
    // and 52.5 + 185 = 237.5.
    const std::vector<PlacementCase> cases = {
        // Wide: the view's width less 10 points at each side; the middle at 145.
        {{1600, 1200},
         1600.0 / 300,
         {10, 32.5, 300, 225},
         {30, 52.5, 260, 185},
         {262, 209.5, 30, 30}},
        {{2592, 1936},
         2592.0 / 300,
         {10, 32.9630, 300, 224.0741},
         {30, 52.9630, 260, 184.0741},
         {262, 209.0370, 30, 30}},
        // Square and nearly square photos, and tall ones, are 270 points high from y 10.
        {{1600, 1600}, 1600.0 / 270, {25, 10, 270, 270}, {45, 30, 230, 230}, {247, 232, 30, 30}},
        {{1600, 1500}, 1500.0 / 270, {16, 10, 288, 270}, {36, 30, 248, 230}, {256, 232, 30, 30}},
        {{1200, 1600},
         1600.0 / 270,
         {58.75, 10, 202.5, 270},
         {78.75, 30, 162.5, 230},
         {213.25, 232, 30, 30}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.photo.width) + " x " + std::to_string(c.photo.height));
        const Geometry::Placement placement = Geometry::scalePhoto(View, c.photo);
        EXPECT_NEAR(placement.scaleRatio, c.ratio, 1e-5);
        expectRect(placement.photoRect, c.photoRect);
        // The photo rectangle has the photo's own proportions.
        EXPECT_NEAR(placement.photoRect.width() / placement.photoRect.height(),
                    c.photo.width / c.photo.height, 1e-4);
        const Rect selection = Geometry::initialSelection(placement.photoRect);
        expectRect(selection, c.selection);
        // The handle overlaps the selection's bottom-right corner by 28 points and sticks out by
        // 2: 30 + 260 - 28 = 262 and 52.5 + 185 - 28 = 209.5.
        expectRect(Geometry::moveZoomRectToPosition({0, 0, 30, 30}, selection), c.handle);
    }
}

TEST(ScanCropGeometry, TheCropRectangleIsTheSelectionInPhotoPixels) {
    const Size photo{1600, 1200};
    const Geometry::Placement placement = Geometry::scalePhoto(View, photo);
    const double r = 1600.0 / 300;
    // The selection's offset from the photo rectangle, 20 points on each axis, is multiplied by r
    // to give photo pixels.
    expectRect(Geometry::scaleClippingRect(Geometry::initialSelection(placement.photoRect),
                                           placement, photo),
               Rect(20 * r, 20 * r, 260 * r, 185 * r), 1e-2f);
    // The whole photo selected is the whole photo read, not 100 pixels less.
    const Rect whole = Geometry::scaleClippingRect(placement.photoRect, placement, photo);
    expectRect(whole, Rect(0, 0, 1600, 1200), 1e-2f);
    EXPECT_LE(whole.x() + whole.width(), 1600.0f);
    EXPECT_LE(whole.y() + whole.height(), 1200.0f);
    // A column on screen is the same column of the photo wherever it lies.
    for (const float x : {10.0f, 100.0f, 200.0f, 309.0f}) {
        const Rect thin(x, 100, 1, 10);
        EXPECT_NEAR(Geometry::scaleClippingRect(thin, placement, photo).x(), (x - 10) * r, 1e-2);
    }
}

TEST(ScanCropGeometry, PointsOnTheEdgeAreInsideAndNotANumberIsOutside) {
    const Rect rect(10, 20, 100, 50);
    EXPECT_TRUE(Geometry::doesRectContainPoint(rect, {10, 20}));
    // The far corner (110, 70) = (10 + 100, 20 + 50) counts as inside: both edges are inclusive.
    EXPECT_TRUE(Geometry::doesRectContainPoint(rect, {110, 70}));
    EXPECT_FALSE(Geometry::doesRectContainPoint(rect, {110.01f, 70}));
    EXPECT_FALSE(Geometry::doesRectContainPoint(rect, {9.99f, 30}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Any comparison with NaN is false, so a NaN coordinate never counts as inside.
    EXPECT_FALSE(Geometry::doesRectContainPoint(rect, {nan, 30}));
    EXPECT_FALSE(Geometry::doesRectContainPoint(rect, {50, nan}));
    EXPECT_TRUE(Geometry::doesRectContainRect(rect, rect));
    // The first rectangle is tested as lying inside the second; a rectangle 0.5 points wider is
    // not.
    EXPECT_FALSE(Geometry::doesRectContainRect({10, 20, 100.5f, 50}, rect));
}

struct StepCase {
    const char* what;
    Point from;
    Point to;
    Rect expected;
};

// The 1600 x 1200 photo: photo rectangle (10, 32.5, 300, 225), selection (30, 52.5, 260, 185).
const Rect Photo(10, 32.5, 300, 225);
const Rect Selection(30, 52.5, 260, 185);

TEST(ScanCropGeometry, AMoveStaysInThePhotoAxisByAxis) {
    const std::vector<StepCase> cases = {
        {"to both edges", {100, 100}, {80, 120}, {10, 72.5, 260, 185}},
        {"past the left edge: neither axis", {100, 100}, {70, 110}, Selection},
        {"past the bottom: sideways only", {100, 100}, {110, 130}, {40, 52.5, 260, 185}},
        {"inside", {100, 100}, {95, 90}, {25, 42.5, 260, 185}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(Geometry::moveRect(Selection, c.from, c.to, Photo), c.expected);
    }
}

TEST(ScanCropGeometry, AResizeKeepsTheOriginStaysInThePhotoAndKeepsFiftyPoints) {
    const std::vector<StepCase> cases = {
        {"to the right edge", {280, 230}, {300, 240}, {30, 52.5, 280, 195}},
        {"past the right edge: neither side", {280, 230}, {305, 240}, Selection},
        {"past the bottom: width only", {280, 230}, {270, 270}, {30, 52.5, 250, 185}},
        {"under the minimum", {280, 230}, {50, 230}, {30, 52.5, 50, 185}},
        {"both sides under the minimum", {280, 230}, {60, 60}, {30, 52.5, 50, 50}},
        {"a long drag left passes the photo: refused", {280, 230}, {-200, -100}, Selection},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect resized = Geometry::resizeRect(Selection, c.from, c.to, Photo);
        expectRect(resized, c.expected);
        // Only the size changes in a resize, never the origin.
        EXPECT_EQ(resized.origin, Selection.origin);
    }
    // For the 50-point-wide selection the handle moves to 30 + 50 - 28 = 52, its y unchanged.
    expectRect(Geometry::moveZoomRectToPosition({262, 209.5, 30, 30}, {30, 52.5, 50, 185}),
               {52, 209.5, 30, 30});
}

TEST(ScanCropGeometry, TinyPhotosKeepASelectionInsideThePhotoWithASize) {
    const std::vector<Size> photos = {{1, 1},    {1, 400},  {400, 1},  {3, 2},
                                      {60, 600}, {600, 60}, {100, 90}, {2, 5000}};
    for (const Size& photo : photos) {
        SCOPED_TRACE(std::to_string(photo.width) + " x " + std::to_string(photo.height));
        const Geometry::Placement placement = Geometry::scalePhoto(View, photo);
        const Rect& photoRect = placement.photoRect;
        ASSERT_GT(photoRect.width(), 0);
        ASSERT_GT(photoRect.height(), 0);

        // Checks that a selection is non-empty, lies inside the photo rectangle, and maps to a
        // crop that has a size and stays within the photo's pixels.
        const auto expectSound = [&](const Rect& selection) {
            EXPECT_GT(selection.width(), 0);
            EXPECT_GT(selection.height(), 0);
            EXPECT_TRUE(Geometry::doesRectContainRect(selection, photoRect));
            const Rect crop = Geometry::scaleClippingRect(selection, placement, photo);
            EXPECT_GT(crop.width(), 0);
            EXPECT_GT(crop.height(), 0);
            EXPECT_GE(crop.x(), 0);
            EXPECT_GE(crop.y(), 0);
            // The factor 1.00001 allows for float rounding at the far edge.
            EXPECT_LE(crop.x() + crop.width(), photo.width * 1.00001f);
            EXPECT_LE(crop.y() + crop.height(), photo.height * 1.00001f);
        };
        Rect selection = Geometry::initialSelection(photoRect);
        expectSound(selection);
        // Shrink it to next to nothing, then grow it a little: the minimum may not carry it
        // past the photo's edges.
        const Point corner{selection.maxX(), selection.maxY()};
        // Asks for a width and height of 0.5 points, far under the minimum, on photos that may be
        // smaller than that minimum.
        selection = Geometry::resizeRect(
            selection, corner,
            {corner.x - selection.width() + 0.5f, corner.y - selection.height() + 0.5f}, photoRect);
        expectSound(selection);
        selection =
            Geometry::resizeRect(selection, corner, {corner.x + 0.5f, corner.y + 0.5f}, photoRect);
        expectSound(selection);
        selection = Geometry::moveRect(selection, corner, {corner.x + 3, corner.y + 3}, photoRect);
        expectSound(selection);
        expectSound(photoRect);
    }
}

} // namespace
