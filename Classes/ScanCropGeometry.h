#pragma once

#include "Platform/Geometry.h"

// Where the crop view places the photo and how its selection follows the finger, as plain
// arithmetic on rectangles in the view's points (origin at the top left, y downwards).
class ScanCropGeometry {
public:
    ScanCropGeometry() = delete;

    // The view's height, whatever frame it is given.
    static constexpr float BandHeight = 400;
    // A wide photo keeps this much room at each side.
    static constexpr float SideMargin = 10;
    // Every photo's middle lies this far above the band's, at 145: a wide photo then clears
    // the navigation bar above and the Done button below.
    static constexpr float MiddleAboveBandMiddle = 55;
    // A tall photo keeps this much room above, and as much below its middle: it ends by 280,
    // clear of the tab bar and of the Done button, also with the handle of the whole photo.
    static constexpr float TopMargin = 10;
    // How far the initial selection lies inside the photo.
    static constexpr float SelectionInset = 20;
    // The smallest side a resize leaves the selection.
    static constexpr float MinimumSide = 50;
    static constexpr float HandleSide = 30;
    // How far the handle reaches into the selection from its bottom-right corner.
    static constexpr float HandleReach = 28;

    struct Placement {
        platform::Rect photoRect;
        double scaleRatio = 1; // photo pixels per view point, the same on both axes
    };

    // The photo drawn in its own proportions, centred sideways with its middle at 145: as
    // wide as the view less its side margins, unless that would make it over 270 points high
    // (a tall or square photo), when it is 270 high.
    static Placement scalePhoto(platform::Size view, platform::Size photo);

    // The photo inset by 20 points on every side; by a quarter of the photo's side where
    // the photo is under 80 points, so the selection always keeps a size.
    static platform::Rect initialSelection(const platform::Rect& photoRect);

    // Edges count as inside; a coordinate that is not a number is outside.
    static bool doesRectContainPoint(const platform::Rect& rect, platform::Point point);
    static bool doesRectContainRect(const platform::Rect& inner, const platform::Rect& outer);
    static float distanceBetweenTwoPoints(float from, float to) { return to - from; }

    // The selection moved by the finger's step, each axis only while the selection stays in
    // the photo; a refused horizontal step refuses the vertical one too.
    static platform::Rect moveRect(const platform::Rect& selection, platform::Point from,
                                   platform::Point to, const platform::Rect& photoRect);
    // The selection's size changed by the finger's step under the same tests, origin kept;
    // no side ends under 50 points, or under what is left of the photo where that is less.
    static platform::Rect resizeRect(const platform::Rect& selection, platform::Point from,
                                     platform::Point to, const platform::Rect& photoRect);

    // The handle over the selection's bottom-right corner.
    static platform::Rect moveZoomRectToPosition(const platform::Rect& handle,
                                                 const platform::Rect& selection);

    // The selection in pixels of the photo, fractions kept, within the photo.
    static platform::Rect scaleClippingRect(const platform::Rect& selection,
                                            const Placement& placement, platform::Size photo);
};
