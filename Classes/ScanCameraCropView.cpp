/*
 * Shows a photo scaled into a band at the top of its parent, shades what lies outside the
 * selection, and draws a white selection frame and a handle image. One-finger drags and double
 * taps change the selection. All geometry comes from ScanCropGeometry: setDrawingProperties places
 * the photo and the first selection, and each touch replaces clippingRect_ and then moves
 * zoomRect_ after it. drawRect paints the photo, then the shade and frame, then the handle.
 * getCropRect maps the selection back to photo pixels through the same placement.
 */
#include "ScanCameraCropView.h"

#include "Platform/GraphicsContext.h"

using platform::Rect;
using Geometry = ScanCropGeometry;

ScanCameraCropView::ScanCameraCropView(const Rect& frame, const platform::Image& photo)
    : View(Rect(frame.x(), 0, frame.width(), Geometry::BandHeight)) {
    setBackgroundColor(Qt::transparent);
    rawImage_ = photo;
    // Must follow the assignment of rawImage_, because the placement is worked out from the
    // photo's size and the view's bounds.
    setDrawingProperties();
}

void ScanCameraCropView::setDrawingProperties() {
    placement_ = Geometry::scalePhoto(bounds().size, rawImage_.size());
    clippingRect_ = Geometry::initialSelection(placement_.photoRect);
    // The handle starts as a HandleSide square at the origin and is then placed against the first
    // selection.
    zoomRect_ = Geometry::moveZoomRectToPosition(
        Rect(0, 0, Geometry::HandleSide, Geometry::HandleSide), clippingRect_);
}

Rect ScanCameraCropView::scaleClippingRect() const {
    return Geometry::scaleClippingRect(clippingRect_, placement_, rawImage_.size());
}

bool ScanCameraCropView::isZoomRequired(const platform::Touch& touch) const {
    // The test uses where the finger was before this move, so it checks against the rectangles as
    // they stood before the drag changes them.
    return Geometry::doesRectContainPoint(zoomRect_, touch.previousLocationInView(this));
}

bool ScanCameraCropView::isPanRequired(const platform::Touch& touch) const {
    return Geometry::doesRectContainPoint(clippingRect_, touch.previousLocationInView(this));
}

bool ScanCameraCropView::isTouchedInsidePhoto(const platform::Touch& touch) const {
    return Geometry::doesRectContainPoint(placement_.photoRect, touch.previousLocationInView(this));
}

void ScanCameraCropView::zoomClipping(const platform::Touch& touch) {
    clippingRect_ = Geometry::resizeRect(clippingRect_, touch.previousLocationInView(this),
                                         touch.locationInView(this), placement_.photoRect);
    // The handle follows the resized selection, so the next move still hits it.
    zoomRect_ = Geometry::moveZoomRectToPosition(zoomRect_, clippingRect_);
}

void ScanCameraCropView::panClipping(const platform::Touch& touch) {
    clippingRect_ = Geometry::moveRect(clippingRect_, touch.previousLocationInView(this),
                                       touch.locationInView(this), placement_.photoRect);
    zoomRect_ = Geometry::moveZoomRectToPosition(zoomRect_, clippingRect_);
}

void ScanCameraCropView::maxZoomClipping() {
    // The selection becomes the whole displayed photo, not the whole view.
    clippingRect_ = placement_.photoRect;
    zoomRect_ = Geometry::moveZoomRectToPosition(zoomRect_, clippingRect_);
}

void ScanCameraCropView::touchesBegan(const std::vector<platform::Touch>&, const platform::Event&) {
    // Nothing is decided at touch-down, but the touch is this view's.
}

void ScanCameraCropView::touchesMoved(const std::vector<platform::Touch>&,
                                      const platform::Event& event) {
    // Moves made with more than one finger are ignored.
    if (event.allTouches().size() != 1)
        return;
    const platform::Touch& touch = event.allTouches().front();
    // The handle first: where it overlaps the selection, a drag resizes.
    if (isZoomRequired(touch))
        zoomClipping(touch);
    else if (isPanRequired(touch))
        panClipping(touch);
    // Redraws on every one-finger move, even when the touch hit neither the handle nor the
    // selection.
    setNeedsDisplay();
}

void ScanCameraCropView::touchesEnded(const std::vector<platform::Touch>&,
                                      const platform::Event& event) {
    if (event.allTouches().size() != 1)
        return;
    const platform::Touch& touch = event.allTouches().front();
    // A double tap outside the photo does nothing.
    if (touch.tapCount() == 2 && isTouchedInsidePhoto(touch)) {
        maxZoomClipping();
        setNeedsDisplay();
    }
}

void ScanCameraCropView::drawRect(const Rect&) {
    drawPhoto();
    drawClipping();
    drawZoom();
}

void ScanCameraCropView::drawPhoto() {
    platform::GraphicsContext::current()->drawImage(rawImage_, placement_.photoRect);
}

void ScanCameraCropView::drawClipping() {
    platform::GraphicsContext* context = platform::GraphicsContext::current();
    // The part of the photo left out is shaded, so the white frame shows on pale paper too.
    const QColor shade(0, 0, 0, 110);
    const Rect& photo = placement_.photoRect;
    const Rect& selection = clippingRect_;
    // Four bands cover the photo outside the selection. Top and bottom span the photo's full
    // width, while left and right span only the selection's height, so no area is shaded twice.
    // For example, with the photo at (0,50,320,300) and the selection at (40,100,200,150), the
    // bands are 50 high on top, 100 high below, 40 wide on the left and 80 wide on the right.
    context->fillRect(Rect(photo.x(), photo.y(), photo.width(), selection.y() - photo.y()), shade);
    context->fillRect(
        Rect(photo.x(), selection.maxY(), photo.width(), photo.maxY() - selection.maxY()), shade);
    context->fillRect(Rect(photo.x(), selection.y(), selection.x() - photo.x(), selection.height()),
                      shade);
    context->fillRect(
        Rect(selection.maxX(), selection.y(), photo.maxX() - selection.maxX(), selection.height()),
        shade);
    context->setStrokeColor(Qt::white);
    context->setLineWidth(2);
    // The frame is stroked after the shading, so the shade never covers it.
    context->strokeRect(clippingRect_);
}

void ScanCameraCropView::drawZoom() {
    // The handle picture is looked up again on every draw.
    zoomImage_ = platform::Image::named(QStringLiteral("CropEdge.png"));
    platform::GraphicsContext::current()->drawImage(zoomImage_, zoomRect_);
}
