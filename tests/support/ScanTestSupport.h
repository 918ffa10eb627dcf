#pragma once

#include "labels/LabelFixture.h"
#include "support/LaunchedApplication.h"

#include <QImage>
#include <QString>
#include <QStringList>

class ScanCameraViewController;
class ScanCropViewController;
class ScanProcessViewController;
namespace platform {
class NavigationController;
class View;
class ViewController;
} // namespace platform

namespace testsupport {

// The whole application launched on the manual clock with the scan tab as the start tab
// and the camera named by `cameraArguments` as on the command line ("--camera", PATH or
// "--no-camera"); the scan tab's root has just appeared.
class ScanApplication : public ApplicationOnManualClock {
public:
    explicit ScanApplication(const QStringList& cameraArguments, bool tipsOn = false);

    platform::NavigationController* scanStack() const;
    platform::ViewController* top() const;
    template <class T> T* topAs() const { return dynamic_cast<T*>(top()); }
    ScanCameraViewController* camera() const;

    // Lets `seconds` pass on the manual clock and the event loop turn.
    void wait(double seconds);
    // Lets the half second pass after which the root opens the camera screen.
    ScanCameraViewController* openCamera();
    // Taps the overlay's Scan; the camera delivers its photo at once, and the photo goes on
    // half a second later.
    void tapScan();
    // Taps Scan and lets the half second pass: the crop screen, when cropping is on.
    ScanCropViewController* scanToCrop();
    // With cropping off: opens the camera, takes its photo and lets the processing screen
    // read it whole; the processing screen, showing what came of it.
    ScanProcessViewController* scanWholePhoto();
    void screenshot(const QString& name);
};

void tap(platform::View* view);
void tapAt(platform::View* view, QPointF point);

// The catalogue's numbers, in catalogue order.
QStringList catalogueNumbers();
// What a label prints, as the program finds numbers in text (a number printed inside a longer
// one counts too: "514ii" prints 514 and 514i as well), in catalogue order.
QStringList printedAdditives(const labels::LabelFixture& label);
// A clean rendered label of eight catalogue numbers on a photo small enough to read quickly.
labels::LabelFixture smallLabel();

// A photo of `size` whose pixel colour tells its column and row: red rises from 0 at the
// left to 255 at the right, green likewise from the top to the bottom; black lines and
// column numbers every 100 pixels, for the eye.
QImage numberedPhoto(QSize size);
// The column and row of `numberedPhoto` that a colour shows.
QPointF photoPositionOfColour(QRgb colour, QSize size);

} // namespace testsupport
