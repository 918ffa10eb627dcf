/*
 * Fits the scan photo into the crop view and turns finger steps into selection rectangles, then
 * maps the final selection back to photo pixels. scalePhoto gives the Placement, which is the
 * photo's rectangle in view points and its pixels-per-point ratio. initialSelection, moveRect and
 * resizeRect work in view points inside that rectangle, and scaleClippingRect converts using the
 * same Placement. No state is kept between calls: the caller holds the selection and passes it
 * back with each step.
 */
#include "ScanCropGeometry.h"

#include <algorithm>
#include <cmath>

using platform::Point;
using platform::Rect;
using platform::Size;

// The larger of the two ratios wins, so the photo fits both limits. In a 320 by 400 view the
// middle is 200 - 55 = 145. A 1200 by 900 photo gives 1200 / 300 = 4 and 900 / 270 ≈ 3.33, so the
// ratio is 4 and the photo is drawn 300 by 225 at x = 160 - 150 = 10 and y = 145 - 112.5 = 32.5.
ScanCropGeometry::Placement ScanCropGeometry::scalePhoto(Size view, Size photo) {
    const float middle = view.height * 0.5f - MiddleAboveBandMiddle;
    const float widthRatio = photo.width / (view.width - 2 * SideMargin);
    const float heightRatio = photo.height / (2 * (middle - TopMargin));
    Placement placement;
    placement.scaleRatio = std::max(widthRatio, heightRatio);
    const auto height = static_cast<float>(photo.height / placement.scaleRatio);
    const auto width = static_cast<float>(photo.width / placement.scaleRatio);
    const float y = middle - height * 0.5f;
    const float x = view.width * 0.5f - width * 0.5f;
    placement.photoRect = Rect(x, y, width, height);
    return placement;
}

// The quarter cap keeps half of each side. A 60-point wide photo gets an inset of min(20, 15) =
// 15, which leaves a 30-point wide selection.
Rect ScanCropGeometry::initialSelection(const Rect& photoRect) {
    const float insetX = std::min(SelectionInset, photoRect.width() / 4);
    const float insetY = std::min(SelectionInset, photoRect.height() / 4);
    return Rect(photoRect.x() + insetX, photoRect.y() + insetY, photoRect.width() - 2 * insetX,
                photoRect.height() - 2 * insetY);
}

bool ScanCropGeometry::doesRectContainPoint(const Rect& rect, Point point) {
    // Comparisons with a NaN are false, so such a point is outside.
    return rect.x() <= point.x && point.x <= rect.x() + rect.width() && rect.y() <= point.y &&
           point.y <= rect.y() + rect.height();
}

// Both rectangles are axis-aligned, so having all four corners of inner within outer is enough for
// the whole of inner to lie inside.
bool ScanCropGeometry::doesRectContainRect(const Rect& inner, const Rect& outer) {
    const float right = inner.x() + inner.width();
    const float bottom = inner.y() + inner.height();
    return doesRectContainPoint(outer, {inner.x(), inner.y()}) &&
           doesRectContainPoint(outer, {right, inner.y()}) &&
           doesRectContainPoint(outer, {inner.x(), bottom}) &&
           doesRectContainPoint(outer, {right, bottom});
}

Rect ScanCropGeometry::moveRect(const Rect& selection, Point from, Point to,
                                const Rect& photoRect) {
    const float x = distanceBetweenTwoPoints(from.x, to.x) + selection.x();
    const float y = distanceBetweenTwoPoints(from.y, to.y) + selection.y();
    const Size size = selection.size;
    const float newX =
        doesRectContainRect(Rect({x, selection.y()}, size), photoRect) ? x : selection.x();
    // The vertical test uses the unrefused x, so a horizontal step that left the photo also fails
    // here, and y stays put.
    const float newY = doesRectContainRect(Rect({x, y}, size), photoRect) ? y : selection.y();
    return Rect({newX, newY}, size);
}

Rect ScanCropGeometry::resizeRect(const Rect& selection, Point from, Point to,
                                  const Rect& photoRect) {
    const float width = distanceBetweenTwoPoints(from.x, to.x) + selection.width();
    const float height = distanceBetweenTwoPoints(from.y, to.y) + selection.height();
    const Point origin = selection.origin;
    float newWidth = doesRectContainRect(Rect(origin, {width, selection.height()}), photoRect)
                         ? width
                         : selection.width();
    float newHeight =
        doesRectContainRect(Rect(origin, {width, height}), photoRect) ? height : selection.height();
    // The minimum never carries the selection past the photo's edge: a photo narrower than
    // it leaves the selection what remains of the photo.
    newWidth = std::max(newWidth, std::min(MinimumSide, photoRect.maxX() - origin.x));
    // If the photo's right edge is 300 and origin.x is 270, the width floor is min(50, 30) = 30
    // rather than 50.
    newHeight = std::max(newHeight, std::min(MinimumSide, photoRect.maxY() - origin.y));
    return Rect(origin, {newWidth, newHeight});
}

// The handle's size comes from the argument and only its position changes. Its origin sits 28
// points left of and above the selection's bottom-right corner, so a 30-point handle overhangs
// that corner by 2 points.
Rect ScanCropGeometry::moveZoomRectToPosition(const Rect& handle, const Rect& selection) {
    return Rect(selection.x() + selection.width() - HandleReach,
                selection.y() + selection.height() - HandleReach, handle.width(), handle.height());
}

// The offset from the photo's corner is scaled by the pixel ratio. With the photo at x = 10, a
// selection at x = 30 and a ratio of 4, x becomes 80 pixels, and a 100-point width becomes 400
// pixels, capped at photo.width - 80.
Rect ScanCropGeometry::scaleClippingRect(const Rect& selection, const Placement& placement,
                                         Size photo) {
    const float offsetX = selection.x() - placement.photoRect.x();
    const float offsetY = selection.y() - placement.photoRect.y();
    const double ratio = placement.scaleRatio;
    // Rounding may carry an edge a hair past the photo; the rectangle read stays inside it.
    const float x = std::clamp(static_cast<float>(offsetX * ratio), 0.0f, photo.width);
    const float y = std::clamp(static_cast<float>(offsetY * ratio), 0.0f, photo.height);
    const float width = std::min(static_cast<float>(selection.width() * ratio), photo.width - x);
    const float height = std::min(static_cast<float>(selection.height() * ratio), photo.height - y);
    return Rect(x, y, width, height);
}
