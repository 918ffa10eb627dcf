#pragma once

#include "Platform/Image.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QuorlinAppDelegate;
class ScanCameraViewController;
namespace platform {
class NavigationController;
class View;
class ViewController;
} // namespace platform

namespace testsupport {

// What the process writes to standard error while it lives (the log's lines).
class StandardErrorRecorder {
public:
    StandardErrorRecorder();
    ~StandardErrorRecorder();
    StandardErrorRecorder(const StandardErrorRecorder&) = delete;
    StandardErrorRecorder& operator=(const StandardErrorRecorder&) = delete;
    // Everything written so far.
    QString text();

private:
    QTemporaryDir folder_;
    int saved_ = -1;
    int file_ = -1;
};

// The whole application launched on the manual clock with the scan tab as the start tab
// and the camera reading `cameraPath`; the scan tab's root has just appeared.
class ScanApplication {
public:
    explicit ScanApplication(const QStringList& cameraArguments, bool tipsOn = false);
    ~ScanApplication();
    ScanApplication(const ScanApplication&) = delete;
    ScanApplication& operator=(const ScanApplication&) = delete;

    QuorlinAppDelegate* delegate() const { return delegate_; }
    platform::NavigationController* scanStack() const;
    platform::ViewController* top() const;
    template <class T> T* topAs() const { return dynamic_cast<T*>(top()); }
    ScanCameraViewController* camera() const;

    // Lets `seconds` pass on the manual clock and the event loop turn.
    void wait(double seconds);
    // Opens the camera (half a second after the root appeared) and taps Scan; the photo
    // goes on half a second later.
    ScanCameraViewController* openCamera();
    void tapScan();
    void screenshot(const QString& name);

private:
    QuorlinAppDelegate* delegate_ = nullptr;
};

void tap(platform::View* view);
void tapAt(platform::View* view, QPointF point);

// A photo of `size` whose pixel colour tells its column and row: red rises from 0 at the
// left to 255 at the right, green likewise from the top to the bottom; black lines and
// column numbers every 100 pixels, for the eye.
QImage numberedPhoto(QSize size);
// The column and row of `numberedPhoto` that a colour shows.
QPointF photoPositionOfColour(QRgb colour, QSize size);

} // namespace testsupport
