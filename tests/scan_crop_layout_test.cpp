/*
 * Runs the whole app for a portrait, a landscape and a square photo, each taken through the camera
 * to the crop screen. Each case checks, in window coordinates, that the photo, the handle and the
 * Done button lie between the navigation bar and the tab bar, and that Done overlaps neither the
 * photo nor the handle. It checks this again after a double click selects the whole photo. The
 * fixture keeps the app, the crop screen and its crop view for the test body.
 */
#include "QuorlinAppDelegate.h"
#include "ScanCameraCropView.h"
#include "ScanCropViewController.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include "Platform/Button.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/Window.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A rectangle of `view` in the coordinates of its top-level window.
QRectF inWindow(const QWidget* view, const QRectF& rect) {
    // mapTo gives the view's origin in window coordinates, and the rectangle is shifted by that
    // offset.
    return rect.translated(view->mapTo(view->window(), QPointF(0, 0)));
}
QRectF inWindow(const platform::View* view, const platform::Rect& rect) {
    return inWindow(static_cast<const QWidget*>(view), rect.toQt());
}

struct CropLayoutCase {
    const char* name;
    QSize photo;
};
// Lets gtest print a parameter by its name and photo size in failure messages.
void PrintTo(const CropLayoutCase& c, std::ostream* os) {
    *os << c.name << ' ' << c.photo.width() << " x " << c.photo.height();
}

class ScanCropLayoutTest : public ::testing::TestWithParam<CropLayoutCase> {
protected:
    void SetUp() override {
        const QString file = QDir(folder.path()).filePath("photo.png");
        ASSERT_TRUE(testsupport::numberedPhoto(GetParam().photo).save(file));
        app = std::make_unique<testsupport::ScanApplication>(QStringList{"--camera", file});
        // The camera must be open before scanToCrop can take the photo to the crop screen.
        app->openCamera();
        crop = app->scanToCrop();
        ASSERT_NE(crop, nullptr);
        clip = crop->clipView();
    }

    // What the user sees of the screen: the window between the navigation bar and the tab
    // bar.
    QRectF visibleArea() const {
        const QWidget* navigationBar = app->scanStack()->navigationBar();
        const QWidget* tabBar = app->delegate()->tabBarController()->tabBar();
        const QRectF above = inWindow(navigationBar, navigationBar->rect());
        const QRectF below = inWindow(tabBar, tabBar->rect());
        // Spans the full window width from the navigation bar's bottom to the tab bar's top.
        return QRectF(0, above.bottom(), platform::Window::Width, below.top() - above.bottom());
    }

    // The photo, the handle and the Done button all show, and Done leaves the photo free.
    void expectEverythingInSight() const {
        const QRectF visible = visibleArea();
        const QRectF photo = inWindow(clip, clip->photoRect());
        const QRectF handle = inWindow(clip, clip->zoomRect());
        const platform::Button* done = crop->doneButton();
        const QRectF doneFrame = inWindow(done, done->rect());
        EXPECT_TRUE(visible.contains(photo)) << "photo " << photo.y() << " to " << photo.bottom();
        EXPECT_TRUE(visible.contains(handle))
            << "handle " << handle.y() << " to " << handle.bottom();
        EXPECT_TRUE(visible.contains(doneFrame));
        // Done must not cover any part of the photo or the handle, or a drag there would land on
        // the button.
        EXPECT_FALSE(doneFrame.intersects(photo)) << "Done from " << doneFrame.y();
        EXPECT_FALSE(doneFrame.intersects(handle));
    }

    QTemporaryDir folder;
    std::unique_ptr<testsupport::ScanApplication> app;
    ScanCropViewController* crop = nullptr;
    ScanCameraCropView* clip = nullptr;
};

TEST_P(ScanCropLayoutTest, PhotoHandleAndDoneShowBetweenTheBarsWithDoneClearOfThePhoto) {
    expectEverythingInSight();
    app->screenshot(QStringLiteral("scan-crop-%1").arg(GetParam().name));

    // A real double click, as the window system reports it, selects the whole photo: the
    // handle moves to the photo's corner and still shows.
    const QPoint middle = inWindow(clip, clip->photoRect()).center().toPoint();
    // Sent to the window's QWindow, so the double click goes through Qt's window system path and
    // not straight to the widget.
    QTest::mouseDClick(app->delegate()->window()->windowHandle(), Qt::LeftButton, {}, middle);
    testsupport::settle();
    // The double click must select the whole photo before the layout is checked again.
    ASSERT_EQ(clip->clippingRect(), clip->photoRect());
    expectEverythingInSight();
    app->screenshot(QStringLiteral("scan-crop-%1-whole").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Photos, ScanCropLayoutTest,
                         ::testing::Values(CropLayoutCase{"portrait", {1500, 2000}},
                                           CropLayoutCase{"landscape", {2000, 1500}},
                                           CropLayoutCase{"square", {1600, 1600}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
