#pragma once

#include "ScanCropGeometry.h"

#include "Platform/Image.h"
#include "Platform/View.h"

// The photo in a band 400 points high with a white selection frame and a corner handle:
// drag inside the selection to move it, drag the handle to resize it, double-tap the
// photo to select all of it. The view keeps no state between touch events.
class ScanCameraCropView : public platform::View {
    Q_OBJECT

public:
    // Only the frame's x and width are used: the view lies at the top of its parent.
    ScanCameraCropView(const platform::Rect& frame, const platform::Image& photo);

    // The selection in pixels of the photo, origin at its top left.
    platform::Rect getCropRect() const { return scaleClippingRect(); }

    const platform::Image& rawImage() const { return rawImage_; }
    const platform::Rect& clippingRect() const { return clippingRect_; }
    const platform::Rect& zoomRect() const { return zoomRect_; }
    const platform::Rect& photoRect() const { return placement_.photoRect; }
    double scaleRatio() const { return placement_.scaleRatio; }

protected:
    void drawRect(const platform::Rect& rect) override;
    void touchesBegan(const std::vector<platform::Touch>& touches,
                      const platform::Event& event) override;
    void touchesMoved(const std::vector<platform::Touch>& touches,
                      const platform::Event& event) override;
    void touchesEnded(const std::vector<platform::Touch>& touches,
                      const platform::Event& event) override;

private:
    void setDrawingProperties();
    platform::Rect scaleClippingRect() const;

    bool isZoomRequired(const platform::Touch& touch) const;
    bool isPanRequired(const platform::Touch& touch) const;
    bool isTouchedInsidePhoto(const platform::Touch& touch) const;
    void zoomClipping(const platform::Touch& touch);
    void panClipping(const platform::Touch& touch);
    void maxZoomClipping();

    void drawPhoto();
    void drawClipping();
    void drawZoom();

    platform::Image rawImage_;
    platform::Rect clippingRect_;
    platform::Rect zoomRect_;
    platform::Image zoomImage_;
    ScanCropGeometry::Placement placement_;
};
